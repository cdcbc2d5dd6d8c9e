/*
 * Builds the installation in two transactions. The first adds the panels, racks, modules with
 * their channel modes, repeaters and ECS zones. The tree is then rebuilt so each channel takes its
 * kind. The second links input channels and zones to functions, adds each panel's rows to every
 * ECS and gives each repeater its zones. A lot that cannot start or commit throws, and the address
 * and link counts are read from the database at the end.
 */
#include "bench/commun/InstallationMaximale.h"

#include <stdexcept>
#include <vector>

#include "database/FireBEmbed.h"
#include "database/Liens.h"
#include "database/Transactions.h"
#include "model/TAdresse.h"
#include "tests/commun/Installation.h"

using namespace Installation;

namespace {

constexpr int NbCMSI = 5;
constexpr int NbECS = 10;
constexpr int ModeEntree = 9;  // "DM Adressable"
constexpr int ModeSortie = 1;  // "DAS"
constexpr int ZonesParNemro = 16;

// A stretch of building in one transaction.
class TLot {
 public:
  // A transaction on the session's database that does not start throws at once.
  TLot() : portee_(BaseConfig) {
    if (!portee_.Active()) throw std::runtime_error("no transaction for the installation");
  }
  void Valider() {
    if (!portee_.Valider()) throw std::runtime_error("the installation was not committed");
  }

 private:
  TPorteeTransaction portee_;
};

// Racks from 1 on, filled by groups of eight slots (a UGA, then four functions) for as long as
// the panel takes items; rack 1 holds four functions.
void RemplirRacks(TCMSI* cmsi) {
  for (int numero = 1; numero <= 30; ++numero) {
    TRack* rack = Rack(cmsi, numero);
    if (numero == 1) {
      Remplir(rack, "FFFF");
      continue;
    }
    for (int groupe = 0; groupe < 4; ++groupe) {
      // The panel counts the slots of its racks; past its limit an add is refused.
      if (cmsi->NbCasesFonction > 256) return;
      AjouterUGA(rack, groupe * 8 + 1);
      for (int f = 5; f <= 8 && cmsi->NbCasesFonction <= 256; ++f) AjouterFonction(rack, groupe * 8 + f);
    }
  }
}

// Functions in rack order, the order the links below cycle through.
std::vector<TAdresse*> Fonctions(TCMSI* cmsi) {
  std::vector<TAdresse*> fonctions;
  for (int numero = 1; numero <= 30; ++numero)
    for (TAdresse* item : Rack(cmsi, numero)->EnfantsDistincts())
      if (item->Type == tnFonction) fonctions.push_back(item);
  return fonctions;
}

}  // namespace

TTailleInstallation ConstruireInstallationMaximale() {
  {
    TLot lot;
    for (int c = 1; c <= NbCMSI; ++c) {
      TCMSI* cmsi = AjouterCMSI(c);
      CreerRack0(cmsi);
      AjouterRacksJusquA(cmsi, 30);
      RemplirRacks(cmsi);
      for (int bus = 1; bus <= 4; ++bus) {
        for (int m = 1; m <= 32; ++m) {
          TKOVA* module = AjouterModule(cmsi, bus);
          for (int v = 1; v <= 4; ++v) {
            FixerModeVoie(Voie(module, v), v <= 2 ? ModeEntree : ModeSortie);
            FixerSousAdresses(Voie(module, v), 1);
          }
        }
      }
      for (int n = 1; n <= 32; ++n) AjouterNemro(cmsi);
    }
    for (int e = 1; e <= NbECS; ++e) {
      TECS* ecs = AjouterECS(e);
      for (int z = 1; z <= 512; ++z) AjouterZone(ecs);
    }
    lot.Valider();
  }
  // The channels take their kind from their mode.
  Reconstruire();
  TTailleInstallation taille;
  {
    TLot lot;
    std::vector<TAdresse*> toutes;
    for (int c = 1; c <= NbCMSI; ++c) {
      TCMSI* cmsi = CMSI(c);
      const std::vector<TAdresse*> fonctions = Fonctions(cmsi);
      toutes.insert(toutes.end(), fonctions.begin(), fonctions.end());
      // Each panel's 256 input channels (4 buses, 32 modules, 2 channels) take its functions in
      // turn, wrapping round when there are fewer.
      std::size_t suivante = 0;
      for (int bus = 1; bus <= 4; ++bus)
        for (int m = 1; m <= 32; ++m)
          for (int v = 1; v <= 2; ++v)
            static_cast<TAdresse*>(Voie(Module(cmsi, bus, m), v))
                ->Lier(fonctions[suivante++ % fonctions.size()], true);
      for (int e = 1; e <= NbECS; ++e) InsererLien(BaseConfig, cmsi->Identifiant, ECS(e)->Identifiant, 3);
    }
    // The 5120 zones (10 ECS of 512) take the functions of all panels in turn.
    std::size_t suivante = 0;
    for (int e = 1; e <= NbECS; ++e)
      for (int z = 1; z <= 512; ++z)
        static_cast<TAdresse*>(Zone(ECS(e), z))->Lier(toutes[suivante++ % toutes.size()], true);
    // Each repeater shows sixteen zones, no zone shown twice.
    int zone = 0;
    // Zone runs from 0 to 2559 (5 x 32 x 16), so zone 600 is ECS 2's zone 89 (600/512+1,
    // 600%512+1).
    for (int c = 1; c <= NbCMSI; ++c)
      for (int n = 1; n <= 32; ++n)
        for (int k = 0; k < ZonesParNemro; ++k, ++zone)
          static_cast<TAdresse*>(Nemro(CMSI(c), n))
              ->Lier(Zone(ECS(zone / 512 + 1), zone % 512 + 1), true);
    lot.Valider();
  }
  // Counted after the commit, from the stored rows.
  taille.Noeuds = LireEntier(BaseConfig, "SELECT COUNT(*) FROM adresse;");
  taille.Liens = LireEntier(BaseConfig, "SELECT COUNT(*) FROM matricage;");
  return taille;
}
