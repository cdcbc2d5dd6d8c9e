/*
 * Writes what a panel's compile records about the other panels of the network, and keeps the
 * panel-to-panel rows of BaseConfig in step with it. AutresCentrales fixes the order of the other
 * panels, used by both EcrireConfigReseau and EcrireReseauECS, and NumeroReseau gives the number
 * each one is written under. EcrireLienZones and EcrireScenarioExterne set rows through
 * MarquerLien while compiling. EcrireConfigReseau then reads those rows back, adds the rack bits
 * and stores the result. TComparerProprietaireNumero caches one key pair per node for sorting.
 */
#include "transfer/SectionsReseau.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "database/LecturesImage.h"
#include "database/Liens.h"
#include "model/LiensScenario.h"
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "platform/Fichiers.h"
#include "transfer/RepertoireImage.h"
#include "transfer/fichier/TFichier.h"
#include "ui/TForm1.h"

namespace {

// PROPERTIES of the row (master, slave); -1 when there is none.
int LireLien(const TAdresse& maitre, const TAdresse& esclave) {
  // The callers take any negative result as meaning there is no row.
  return LireProprietesLien(BaseConfig, maitre.Identifiant, esclave.Identifiant);
}

// Inserts the row with creation when it is missing, otherwise ORs ajout into it.
void MarquerLien(const TAdresse& maitre, const TAdresse& esclave, int creation, int ajout) {
  // Reading first picks between the two writes. A missing row gets creation as it is, while an
  // existing row keeps its bits and gains ajout, so marking again with the same ajout changes
  // nothing more.
  const int proprietes = LireLien(maitre, esclave);
  if (proprietes < 0)
    InsererLien(BaseConfig, maitre.Identifiant, esclave.Identifiant, creation);
  else
    EcrireProprietesLien(BaseConfig, maitre.Identifiant, esclave.Identifiant, proprietes | ajout);
}

bool Tient(const std::vector<TAdresse*>& liste, const TAdresse* objet) {
  // This compares pointers: a node counts only if this very object is in the list.
  return std::find(liste.begin(), liste.end(), objet) != liste.end();
}

// Where an item of the compile list holds a remote node: among its outputs, its inputs.
std::pair<bool, bool> Tenue(TAdresse* item, const TAdresse* noeud) {
  const TCotesScenario cotes = CotesScenario(item);
  if (!cotes) return {false, false};
  return {Tient(*cotes.Sorties, noeud), Tient(*cotes.Entrees, noeud)};
}

// The ids of the racks 1 to 30 of a CMSI.
std::set<int> IdsRacks(const TAdresse& cmsi) {
  std::set<int> ids;
  // The loop starts at the slot of rack 1 and runs to the last child, skipping empty slots. The
  // set keeps each identifier once.
  for (int i = EmplacementRack(1); i < cmsi.LireNbEnfants(); ++i)
    if (cmsi.Enfants[i]) ids.insert(cmsi.Enfants[i]->Identifiant);
  return ids;
}

// The racks tied to the panel's racks 1 to 30 by a row, whatever its PROPERTIES: those that are
// masters of such a row, and those that are its slaves.
struct TVoisinsRacks {
  std::set<int> Maitres;
  std::set<int> Esclaves;
};

// Neighbours of all the panel's racks go into two sets, each identifier once, whichever rack it
// came through.
TVoisinsRacks LireVoisinsRacks(const TCMSI& cmsi, const TLecturesImage& lectures) {
  TVoisinsRacks voisins;
  for (const int rack : IdsRacks(cmsi)) {
    for (const int id : lectures.Maitres(rack, 0, 0)) voisins.Maitres.insert(id);
    for (const int id : lectures.Esclaves(rack, 0, 0)) voisins.Esclaves.insert(id);
  }
  return voisins;
}

bool UnDe(const std::set<int>& ids, const std::set<int>& parmi) {
  // Returns true as soon as one id is found in parmi; an empty ids gives false.
  return std::any_of(ids.begin(), ids.end(), [&parmi](int id) { return parmi.count(id) != 0; });
}

}  // namespace

int NumeroReseau(const TAdresse& centrale) {
  // For example, CMSI 3 is written as 35 and ECS 3 as 3.
  return centrale.Numero + (centrale.Type == tnCMSI ? 32 : 0);
}

// Worked through: for CMSI 2 among CMSI 1, 2 and 3 and ECS 1, the order is CMSI 3, ECS 1, CMSI 1.
// The panel itself, and any panel of its kind with the same number, is neither above nor below, so
// it is left out. Empty table slots are skipped.
std::vector<TAdresse*> AutresCentrales(const TAdresse* centrale) {
  std::vector<TAdresse*> memes, autres;
  if (centrale->Type == tnCMSI) {
    for (TCMSI* cmsi : Form1->TabCMSI)
      if (cmsi) memes.push_back(cmsi);
    for (TECS* ecs : Form1->TabECS)
      if (ecs) autres.push_back(ecs);
  } else {
    for (TECS* ecs : Form1->TabECS)
      if (ecs) memes.push_back(ecs);
    for (TCMSI* cmsi : Form1->TabCMSI)
      if (cmsi) autres.push_back(cmsi);
  }
  std::vector<TAdresse*> ordre;
  for (TAdresse* meme : memes)
    if (meme->Numero > centrale->Numero) ordre.push_back(meme);
  ordre.insert(ordre.end(), autres.begin(), autres.end());
  for (TAdresse* meme : memes)
    if (meme->Numero < centrale->Numero) ordre.push_back(meme);
  return ordre;
}

const std::pair<int, int>& TComparerProprietaireNumero::Cle(const TAdresse* noeud) {
  // The key is computed on the first call for a node and kept in Cles, so later comparisons of the
  // same node reuse it.
  auto place = Cles.find(noeud);
  if (place == Cles.end()) {
    const TAdresse* centrale = noeud->LireCentrale();
    place = Cles.emplace(noeud, std::pair{centrale ? centrale->LireModbus() : -1,
                                          noeud->LireModbus()})
                .first;
  }
  return place->second;
}

int TComparerProprietaireNumero::operator()(const TAdresse* a, const TAdresse* b) {
  const std::pair<int, int> cleA = Cle(a);
  const std::pair<int, int>& cleB = Cle(b);
  if (cleA < cleB) return -1;
  return cleB < cleA ? 1 : 0;
}

void EcrireLienZones(const TCMSI& cmsi, const TAdresse& ecs, int nbZones) {
  // Zero or negative counts leave the row untouched. For three zones and no row yet, the row is
  // inserted with both flags, the same result as an insert with lrSurveiller followed by two
  // OR-ings.
  if (nbZones <= 0) return;
  MarquerLien(cmsi, ecs, nbZones == 1 ? lrSurveiller : lrSurveiller | lrMarqueCompilation,
              lrSurveiller | lrMarqueCompilation);
}

void EcrireScenarioExterne(const TCMSI& cmsi, const TLiensDistants& distants,
                           const TListeCompil& compil, TFichier& externe, TFichier& scenario,
                           int& offsetScenario) {
  for (TAdresse* noeud : distants.Noeuds) {
    const TAdresse* centrale = noeud->LireCentrale();
    const int modbus = noeud->LireModbus();
    // The row is written for every node, but after the first node of the same panel it is left as
    // it was.
    MarquerLien(cmsi, *centrale, lrSurveiller, lrSurveiller);
    for (const int position : distants.Detenteurs.at(noeud)) {
      // An offset goes on each side where the item holds the node, and 0 on the other. For
      // offsetScenario 100 and two holders, the entries point at 100 and 104, and the offset ends
      // at 108.
      const auto [sortie, entree] = Tenue(compil.Lire(position), noeud);
      externe.EcrireMot(static_cast<std::uint16_t>(NumeroReseau(*centrale)));
      externe.EcrireMot(static_cast<std::uint16_t>(modbus));
      externe.EcrireLong(sortie ? static_cast<std::uint32_t>(offsetScenario) : 0);
      externe.EcrireLong(entree ? static_cast<std::uint32_t>(offsetScenario) : 0);
      scenario.EcrireMot(static_cast<std::uint16_t>(position));
      scenario.EcrireMot(0);
      offsetScenario += 4;
    }
  }
}

void EcrireConfigReseau(const TCMSI& cmsi, TFichier& fichier, int offsetPanneaux,
                        const TLecturesImage& lectures) {
  const std::vector<TAdresse*> autres = AutresCentrales(&cmsi);
  fichier.EcrireOctet(static_cast<std::uint8_t>(cmsi.LireModbus()));
  // The header is six bytes followed by the four-byte offsetPanneaux, ten bytes in all.
  fichier.EcrireOctet(static_cast<std::uint8_t>(NumeroReseau(cmsi)));
  fichier.EcrireOctet(static_cast<std::uint8_t>(cmsi.LireTypeReseau()));
  fichier.EcrireOctet(static_cast<std::uint8_t>(cmsi.LireClasseReseau()));
  fichier.EcrireOctet(static_cast<std::uint8_t>(autres.size()));
  fichier.EcrireOctet(TailleEnregReseau);
  fichier.EcrireLong(static_cast<std::uint32_t>(offsetPanneaux));

  // Racks mirrored between two CMSI tie them both ways; only once a row ties the panels.
  std::optional<TVoisinsRacks> voisins;
  for (TAdresse* autre : autres) {
    fichier.EcrireOctet(static_cast<std::uint8_t>(autre->LireModbus()));
    fichier.EcrireOctet(static_cast<std::uint8_t>(NumeroReseau(*autre)));
    fichier.EcrireOctet(static_cast<std::uint8_t>(autre->LireTypeReseau()));
    fichier.EcrireOctet(static_cast<std::uint8_t>(autre->LireClasseReseau()));
    int drapeaux = LireLien(cmsi, *autre);
    // Without a row the flags byte is 0, and no row is created.
    if (drapeaux < 0) {
      fichier.EcrireOctet(0);
      continue;
    }
    if (autre->Type == tnCMSI) {
      // Rack neighbours are read once, at the first CMSI that has a row, and reused for the later
      // ones.
      if (!voisins) voisins = LireVoisinsRacks(cmsi, lectures);
      const std::set<int> racks = IdsRacks(*autre);
      // Seen from the panel numbered above, a rack it mirrors counts only as watched.
      const int commeEsclave = autre->Numero > cmsi.Numero ? 3 : 1;
      if (UnDe(voisins->Maitres, racks)) drapeaux |= 3;
      if (UnDe(voisins->Esclaves, racks)) drapeaux |= commeEsclave;
    } else {
      // Towards an ECS these two bits are cleared, both in the file and in the stored row.
      drapeaux &= ~(lrReporter | lrRearmer);
    }
    EcrireProprietesLien(BaseConfig, cmsi.Identifiant, autre->Identifiant, drapeaux);
    fichier.EcrireOctet(static_cast<std::uint8_t>(drapeaux));
  }
}

std::filesystem::path FichierReseauECS(const TECS& ecs, const std::filesystem::path& dossier) {
  return dossier / ("CompilECSn" + std::to_string(ecs.Numero) + ".net");
}

int EcrireReseauECS(const TECS& ecs, const std::filesystem::path& dossier) {
  const std::vector<TAdresse*> autres = AutresCentrales(&ecs);
  std::string texte;
  const auto ligne = [&texte](int valeur) { texte += std::to_string(valeur) + "\n"; };
  // The header is ten lines: address, number, type, class, count of other panels, record size,
  // three zeros and TailleEnteteReseau.
  ligne(ecs.LireModbus());
  ligne(ecs.Numero);
  ligne(ecs.LireTypeReseau());
  ligne(ecs.LireClasseReseau());
  ligne(static_cast<int>(autres.size()));
  ligne(TailleEnregReseau);
  ligne(0);
  ligne(0);
  ligne(0);
  ligne(TailleEnteteReseau);
  for (const TAdresse* autre : autres) {
    ligne(autre->LireModbus());
    ligne(NumeroReseau(*autre));
    ligne(autre->LireTypeReseau());
    ligne(autre->LireClasseReseau());
    // A missing row is written as 0; the row is never created here.
    ligne(std::max(LireLien(ecs, *autre), 0));
  }
  // One of the program's own files, in its folder.
  return EcrireFichierTexte(FichierReseauECS(ecs, dossier), texte, TLien::Remplacer);
}
