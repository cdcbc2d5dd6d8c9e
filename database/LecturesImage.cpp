/*
 * Reads each table once in the constructor and answers every lookup from maps, never from the
 * database. A missing id yields a reference to a function-local static default shaped like the
 * no-row result of the matching one-row read. Sub-address rows are also grouped by parent and
 * sorted by number, and link rows are indexed by both ends so that Esclaves and Maitres share one
 * filter.
 */
#include "database/LecturesImage.h"

#include <algorithm>

#include "database/FireBEmbed.h"
#include "database/LectureConfiguration.h"
#include "database/LecturesEnregistrements.h"
#include "database/TIdTypeAdresse.h"

namespace {

// Returns a reference into the map or to absent, so a caller that passes the reference on must
// give an absent that outlives the call, such as a static.
template <typename T>
const T& Trouver(const std::unordered_map<int, T>& table, int id, const T& absent) {
  const auto trouve = table.find(id);
  return trouve == table.end() ? absent : trouve->second;
}

}  // namespace

TLecturesImage::TLecturesImage(FireBEmbed* base)
    : Fonctions(LireInfosFonct(base)),
      Voies(LireInfosVoie(base)),
      Zones(LireInfosZones(base)),
      Nemros(LireInfosNemro(base)) {
  for (const TNoeudLu& noeud : LireLignesNoeuds(base)) {
    const TEnfantAdresse ligne{noeud.Libelle, noeud.Id, noeud.Numero, noeud.Modbus};
    Noeuds.emplace(noeud.Id, ligne);
    // Only sub-address rows join their parent's list, while every row, whatever its type, goes
    // into Noeuds.
    if (noeud.Type == itaSousAdresse) SousAdressesParVoie[noeud.Parent].push_back(ligne);
  }
  // stable_sort keeps the read order among equal numbers, so ModbusSousAdresse returns the first
  // row read for a repeated number.
  for (auto& [voie, enfants] : SousAdressesParVoie)
    std::stable_sort(enfants.begin(), enfants.end(),
                     [](const TEnfantAdresse& a, const TEnfantAdresse& b) {
                       return a.Adresse < b.Adresse;
                     });
  std::unordered_map<int, int> facettesParType;
  ParcourirLignes(base, "SELECT IDTypeFonction, NUMFACETTE FROM typefonction;",
                  [&](fb::Statement& r) {
                    int type = 0;
                    r.Get(1, type);
                    // operator[] creates the type's entry and Get fills it, so a repeated type
                    // keeps its last row's value.
                    r.Get(2, facettesParType[type]);
                  });
  // A function whose type has no typefonction row gets no Facettes entry, so Facette gives -1 for
  // it.
  for (const auto& [id, fonction] : Fonctions)
    if (const auto type = facettesParType.find(fonction.IDTypeFonction);
        type != facettesParType.end())
      Facettes[id] = type->second;
  for (const TLienLu& lien : LireLignesLiens(base)) {
    EsclavesParMaitre[lien.Maitre].push_back({lien.Esclave, lien.Proprietes});
    MaitresParEsclave[lien.Esclave].push_back({lien.Maitre, lien.Proprietes});
  }
}

int TLecturesImage::Modbus(int id) const {
  const auto trouve = Noeuds.find(id);
  return trouve == Noeuds.end() ? -1 : trouve->second.Modbus;
}

const std::string& TLecturesImage::Libelle(int id) const {
  static const TEnfantAdresse absent;
  return Trouver(Noeuds, id, absent).Libelle;
}

const std::vector<TEnfantAdresse>& TLecturesImage::SousAdresses(int voie) const {
  static const std::vector<TEnfantAdresse> aucune;
  return Trouver(SousAdressesParVoie, voie, aucune);
}

int TLecturesImage::ModbusSousAdresse(int voie, int numero) const {
  for (const TEnfantAdresse& enfant : SousAdresses(voie))
    if (enfant.Adresse == numero) return enfant.Modbus;
  return -1;
}

const TInfoFonct& TLecturesImage::Fonction(int id) const {
  static const TInfoFonct absent = [] {
    TInfoFonct info;
    info.Adresse = -1;
    return info;
  }();
  return Trouver(Fonctions, id, absent);
}

int TLecturesImage::Facette(int id) const { return Trouver(Facettes, id, -1); }

const TInfoVoie& TLecturesImage::Voie(int id) const {
  static const TInfoVoie absent = [] {
    TInfoVoie info;
    info.IDVoieTrans = -1;
    return info;
  }();
  return Trouver(Voies, id, absent);
}

const TInfoZone& TLecturesImage::Zone(int id) const {
  static const TInfoZone absent;
  return Trouver(Zones, id, absent);
}

const TInfoNemro& TLecturesImage::Nemro(int id) const {
  static const TInfoNemro absent = [] {
    TInfoNemro info;
    info.IdNemro = -1;
    return info;
  }();
  return Trouver(Nemros, id, absent);
}

// Keeps the ids whose Proprietes, masked by masque, equal valeur: masque 4 with valeur 4 keeps
// rows with bit 2 set, and masque 0 with valeur 0 keeps every row while masque 0 with any other
// valeur keeps none.
std::vector<int> TLecturesImage::Bouts(const std::unordered_map<int, std::vector<TBout>>& liens,
                                       int id, int masque, int valeur) {
  static const std::vector<TBout> aucun;
  std::vector<int> ids;
  for (const TBout& bout : Trouver(liens, id, aucun))
    if ((bout.Proprietes & masque) == valeur) ids.push_back(bout.Id);
  return ids;
}

std::vector<int> TLecturesImage::Esclaves(int maitre, int masque, int valeur) const {
  return Bouts(EsclavesParMaitre, maitre, masque, valeur);
}

std::vector<int> TLecturesImage::Maitres(int esclave, int masque, int valeur) const {
  return Bouts(MaitresParEsclave, esclave, masque, valeur);
}
