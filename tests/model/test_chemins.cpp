// The path of a linked object as its line in a link list shows it.
#include <gtest/gtest.h>

#include "database/EcrituresAdresse.h"
#include "database/FireBEmbed.h"
#include "tests/model/AvecInstallation.h"

using namespace Installation;

namespace {

class Chemins : public AvecInstallation {};

// Labels the object in the database, where the name suffix is read from.
TAdresse* Nomme(TAdresse* objet, const std::string& libelle) {
  EXPECT_TRUE(EcrireLibelleAdresse(BaseConfig, objet->Identifiant, libelle));
  return objet;
}

}  // namespace

// Ancestors nearest first, each with its own number (not the number shown in the tree), up to the
// panel and no further; a panel has no ancestor.
TEST_F(Chemins, AncetresDuPlusProcheAuPanneau) {
  TCMSI* cmsi = AjouterCMSI(1);
  AjouterModule(cmsi, 1);
  TKOVA* module = AjouterModule(cmsi, 1);
  TRack* rack = AjouterRack(cmsi);
  Remplir(rack, "UUUUF");
  TECS* ecs = AjouterECS(3);
  AjouterZone(ecs, 4);
  const struct {
    TAdresse* objet;
    std::string attendu;
  } cas[] = {
      {Nomme(Voie(module, 3), "Sirene hall"), "->Module 2->Bus 1->CMSI 1 : Sirene hall"},
      {Nomme(Item(rack, 5), "Porte"), "->Rack 2->CMSI 1 : Porte"},
      {Nomme(Zone(ecs, 4), "Etage"), "->ECS 3 : Etage"},
      {Nomme(cmsi, "Accueil"), " : Accueil"},
  };
  for (const auto& c : cas) EXPECT_EQ(TexteChemin(*c.objet), c.attendu) << c.attendu;
}
