// What a CMSI counts and lists for its configuration image: the counts of its racks, the compile
// list of its functions and UGAs, its modules, multi-link channels and repeaters.
#include <unordered_map>

#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "model/TCMSI.h"
#include "model/TFonction.h"
#include "model/TNEMRO.h"
#include "model/TRack.h"
#include "model/TVoieTrans.h"

namespace {

// Racks 1 to 30 of the panel (rack 0 stands before them, in its own slot).
std::vector<TAdresse*> Racks(const TCMSI& cmsi, int premier = 1) {
  std::vector<TAdresse*> racks;
  for (int i = EmplacementRack(premier); i < cmsi.LireNbEnfants(); ++i)
    if (cmsi.Enfants[i]) racks.push_back(cmsi.Enfants[i]);
  return racks;
}

// Rack slots of racks 1 to 30 holding that kind of item (a UGA fills four).
int CompterEmplacements(const TCMSI& cmsi, TTypeNoeud type) {
  int n = 0;
  for (const TAdresse* rack : Racks(cmsi))
    for (const TAdresse* item : rack->Enfants)
      if (item && item->Type == type) ++n;
  return n;
}

int CompterFacette(const TCMSI& cmsi, int numFacette) {
  // The type codes in one read: a read per function would cost a compile dearly.
  const std::unordered_map<int, int> facettes = LireNumFacettes(BaseConfig);
  int n = 0;
  for (const TAdresse* rack : Racks(cmsi))
    for (const TAdresse* item : rack->EnfantsDistincts()) {
      if (item->Type != tnFonction) continue;
      const auto lue = facettes.find(item->Identifiant);
      if ((lue != facettes.end() ? lue->second : NumFacette(item)) == numFacette) ++n;
    }
  return n;
}

}  // namespace

int TCMSI::CompterRangees() const {
  int n = 0;
  for (const TAdresse* rack : Racks(*this, 2))
    n += static_cast<const TRack*>(rack)->NbRangeesOccupees();
  return n;
}

int TCMSI::CompterFonctions() const { return CompterEmplacements(*this, tnFonction); }

int TCMSI::CompterUGA() const { return CompterEmplacements(*this, tnUGA) / 4; }

int TCMSI::CompterUGAIGH() const { return CompterFacette(*this, nfUGAIGH); }

int TCMSI::CompterCatB() const { return CompterFacette(*this, nfCatB); }

int TCMSI::CompterAT() const { return CompterFacette(*this, nfAT); }

int TCMSI::NumeroterFonctions(TListeCompil& liste) {
  liste.Vider();
  std::vector<TAdresse*> racks = Racks(*this);
  if (LireNbEnfants() > EmplacementRack(0) && Enfants[EmplacementRack(0)])
    racks.push_back(Enfants[EmplacementRack(0)]);
  for (const TAdresse* rack : racks)
    for (TAdresse* item : rack->EnfantsDistincts()) item->IndexCompil = liste.Ajouter(item);
  return liste.LireNombre();
}

int TCMSI::ListerModules(TListeCompil& liste) const {
  liste.Vider();
  for (int bus = 0; bus < NbBus && bus < LireNbEnfants(); ++bus)
    if (Enfants[bus])
      for (TAdresse* module : Enfants[bus]->EnfantsDistincts()) liste.Ajouter(module);
  return liste.LireNombre();
}

int TCMSI::ListerVoiesMultiLiens(TListeCompil& liste) const {
  TListeCompil modules;
  ListerModules(modules);
  liste.Vider();
  for (const TAdresse* module : modules)
    for (TAdresse* enfant : module->EnfantsDistincts()) {
      const auto* voie = static_cast<const TVoieTrans*>(enfant);
      if (voie->Genre != gvNonUtilisee && voie->Liens.size() > 2) liste.Ajouter(enfant);
    }
  return liste.LireNombre();
}

int TCMSI::ListerNemros(std::vector<std::string>& noms, int& taille,
                        TMessagesCompil& messages) const {
  noms.clear();
  taille = 0;
  // The panel's image has room for 32 repeaters; more is reported rather than compiled short.
  if (Nemros.size() > NbMaxNemros) {
    messages.push_back("Plus de 32 Nemro : aucun Nemro n'est compilé");
    return 0;
  }
  for (const TNEMRO* nemro : Nemros) {
    if (nemro == nullptr) continue;
    noms.push_back(nemro->LireNomBase());
    taille += 78 + 428 * nemro->LireNbCentrales();
  }
  return static_cast<int>(noms.size());
}
