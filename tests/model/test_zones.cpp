// Zones on a real database and a real main window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTreeWidget>
#include <array>

#include "database/FireBEmbed.h"
#include "database/EcrituresEntites.h"
#include "database/Lectures.h"
#include "model/LiensScenario.h"
#include "ui/ComparerAdresses.h"
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "model/TFonction.h"
#include "model/TNEMRO.h"
#include "model/TRack.h"
#include "model/TUGA.h"
#include "model/TZone.h"
#include "resources/TexteMulti.h"
#include "tests/model/AvecInstallation.h"
#include "ui/TForm1.h"

using namespace Installation;

namespace {

class Zones : public AvecInstallation {
 protected:
  // The slots of the ECS: the zone numbers, "-" for an empty slot.
  static std::string Emplacements(const TECS* ecs) {
    std::string texte;
    for (const TAdresse* zone : ecs->Enfants)
      texte += (texte.empty() ? "" : " ") + (zone ? std::to_string(zone->Numero) : "-");
    return texte;
  }
};

}  // namespace

TEST_F(Zones, NumerotationDesZonesAjoutees) {
  struct Cas {
    int Numero;
    const char* Attendu;  // nullptr: zone 512 is the last
    int Derniere = 0;     // a zone added after zones 1, 2 and 5
  };
  const Cas cas[] = {
      {0, "1 2 - - 5 6"}, {3, "1 2 3 - 5"},         {5, "1 2 - - 5"},   {2, "1 2 - - 5"},
      {9, "1 2 - - 5 - - - 9"}, {513, "1 2 - - 5"}, {-1, "1 2 - - 5"},  {512, nullptr},
      {0, nullptr, 511},
  };
  for (const Cas& c : cas) {
    TECS* ecs = AjouterECS(1);
    for (int numero : {1, 2, 5}) ecs->AjouterZone(numero);
    if (c.Derniere) ecs->AjouterZone(c.Derniere);
    const int avant = CompterLignes("zone");
    ecs->AjouterZone(c.Numero);
    if (c.Attendu) {
      EXPECT_EQ(Emplacements(ecs), c.Attendu) << c.Numero;
    } else {
      ASSERT_EQ(ecs->LireNbEnfants(), 512);
      ASSERT_NE(Zone(ecs, 512), nullptr);
      EXPECT_EQ(Zone(ecs, 512)->Numero, 512);
    }
    const bool creee = c.Numero == 0 || c.Numero == 3 || c.Numero == 9 || c.Numero == 512;
    EXPECT_EQ(CompterLignes("zone"), avant + (creee ? 1 : 0)) << c.Numero;
    for (const TAdresse* zone : ecs->Enfants) {
      if (zone == nullptr) continue;
      EXPECT_EQ(LireNumeroAdresse(BaseConfig, zone->Identifiant), zone->Numero);
    }
    Form1->LibererPanneaux();
  }
}

TEST_F(Zones, AucuneZoneApresLa512e) {
  TECS* ecs = AjouterECS(2);
  ecs->AjouterZone(512);
  ecs->AjouterZone(0);
  ASSERT_EQ(ecs->LireNbEnfants(), 512);
  EXPECT_EQ(CompterLignes("zone"), 1);
  ASSERT_NE(Zone(ecs, 512), nullptr);
  EXPECT_EQ(Zone(ecs, 512)->IndexCompil, 512);
}

// A zone takes a UGA and any function but those of types 2, 4 and 6; a "fil de l'eau" function
// is refused with its message; the row goes from the zone to the item, once.
TEST_F(Zones, TableDesLiensDUneZone) {
  TCMSI* cmsi = NouvelleCMSI(1, 3);
  TRack* rack = Rack(cmsi, 2);
  TECS* ecs = AjouterECS(1);
  ecs->AjouterZone(0);
  TZone* zone = Zone(ecs, 1);
  ASSERT_NE(zone, nullptr);
  struct Cas {
    int Facette;  // -1: a UGA
    bool FilDeLEau;
    bool Lie;
  };
  const Cas cas[] = {{0, false, true},  {1, false, true}, {2, false, false}, {3, false, true},
                     {4, false, false}, {5, false, true}, {6, false, false}, {7, false, true},
                     {8, false, true},  {9, false, true}, {7, true, false},  {-1, false, true}};
  int emplacement = 1;
  for (const Cas& c : cas) {
    TAdresse* item = c.Facette == -1 ? static_cast<TAdresse*>(AjouterUGA(Rack(cmsi, 3), 1))
                                     : FonctionDeType(rack, emplacement++, c.Facette);
    if (c.FilDeLEau) FixerFilDeLEau(item);
    if (zone->AccepteDepot(item)) zone->Deposer(item);
    const int lignes = c.Lie ? 1 : 0;
    EXPECT_EQ(Lignes(zone->Identifiant, item->Identifiant), lignes) << c.Facette;
    EXPECT_EQ(Proprietes(zone, item), c.Lie ? 0 : -1);
    const auto& entrees = item->Type == tnUGA ? static_cast<TUGA*>(item)->Entrees
                                              : static_cast<TFonction*>(item)->Entrees;
    EXPECT_EQ(entrees.size(), static_cast<std::size_t>(lignes)) << c.Facette;
    EXPECT_EQ(Contient(zone->Sorties, item), c.Lie);
    if (c.FilDeLEau) {
      const std::vector<QString> refus{
          QStringLiteral("Choix incompatible avec le mode fil de l'eau")};
      EXPECT_EQ(Utilisateur().PrendreTextes(), refus);
      item->Lier(zone, true);  // from the item's side, the same refusal
      EXPECT_EQ(Utilisateur().PrendreTextes(), refus);
      EXPECT_EQ(LignesNommant(item), 0);
    }
    // The same link again adds nothing.
    if (c.Lie) {
      zone->Lier(item);
      item->Lier(zone, true);
      EXPECT_EQ(Lignes(zone->Identifiant, item->Identifiant), 1);
      EXPECT_EQ(entrees.size(), 1u);
    }
  }
  for (std::size_t i = 1; i < zone->Sorties.size(); ++i)
    EXPECT_LT(ComparerAdresses(zone->Sorties[i - 1], zone->Sorties[i]), 0);
}

// Deleting a zone that three repeaters show and two functions take as input leaves no row naming
// it and no list holding it.
TEST_F(Zones, SupprimerUneZoneLaRetireDePartout) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  TRack* rack = Rack(cmsi, 2);
  auto* f1 = FonctionDeType(rack, 1, 3);
  auto* f2 = FonctionDeType(rack, 2, 0);
  TECS* ecs = AjouterECS(1);
  for (int i = 0; i < 3; ++i) ecs->AjouterZone(0);
  TZone* zone = Zone(ecs, 2);
  TZone* voisine = Zone(ecs, 3);
  ASSERT_NE(zone, nullptr);
  ASSERT_NE(voisine, nullptr);
  std::array<TNEMRO*, 3> nemros{};
  for (TNEMRO*& nemro : nemros) {
    ASSERT_TRUE(cmsi->AjouterNemro());
    nemro = cmsi->Nemros.back();
    nemro->Lier(zone);
    nemro->Lier(voisine);
  }
  zone->Lier(f1);
  f2->Lier(zone, true);
  static_cast<TAdresse*>(zone)->Selectionner(false);
  ASSERT_EQ(Form1->ListViewZone->topLevelItemCount(), 2);
  const int id = zone->Identifiant;

  ecs->SupprimerEnfant(2);

  EXPECT_EQ(Lignes(id, -1) + Lignes(-1, id), 0);
  EXPECT_EQ(Emplacements(ecs), "1 - 3");
  EXPECT_TRUE(f1->Entrees.empty());
  EXPECT_TRUE(f2->Entrees.empty());
  EXPECT_EQ(Form1->ZoneAffichee, nullptr);
  for (TNEMRO* nemro : nemros) {
    EXPECT_EQ(nemro->Zones, std::vector<TAdresse*>{voisine});
    ASSERT_EQ(nemro->Filtres.size(), 1u);
    EXPECT_EQ(nemro->Filtres[0]->Elements, std::vector<TAdresse*>{voisine});
    EXPECT_EQ(nemro->Filtres[0]->NbElements, 1);
  }
  EXPECT_EQ(voisine->LiensNemro.size(), 3u);
}

// A back-link to a repeater that does not show the zone does not keep the zone's leaving going.
TEST_F(Zones, QuitterLesRepeteursSeTermineToujours) {
  TCMSI* cmsi = AjouterCMSI(1);
  TECS* ecs = AjouterECS(1);
  ecs->AjouterZone(0);
  TZone* zone = Zone(ecs, 1);
  ASSERT_NE(zone, nullptr);
  ASSERT_TRUE(cmsi->AjouterNemro());
  ASSERT_TRUE(cmsi->AjouterNemro());
  cmsi->Nemros[0]->Lier(zone);
  zone->AjouterLienNemro(cmsi->Nemros[1]);
  zone->QuitterNemros();
  EXPECT_TRUE(zone->LiensNemro.empty());
  EXPECT_TRUE(cmsi->Nemros[0]->Zones.empty());
  EXPECT_EQ(LignesNommant(zone), 0);
}

// The zone pane shows one zone at a time: its title (name, timed or not) and its outputs.
TEST_F(Zones, VoletDesZones) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  TAdresse* uga = AjouterUGA(Rack(cmsi, 2), 1);
  TECS* ecs = AjouterECS(1);
  ecs->AjouterZone(0);
  ecs->AjouterZone(0);
  TZone* premiere = Zone(ecs, 1);
  TZone* seconde = Zone(ecs, 2);
  ASSERT_NE(premiere, nullptr);
  ASSERT_NE(seconde, nullptr);
  ASSERT_TRUE(EcrireTempoZone(BaseConfig, premiere->Identifiant, 1, 0));
  ASSERT_TRUE(EcrireTempoZone(BaseConfig, seconde->Identifiant, 0, 1));
  premiere->Lier(uga);
  static_cast<TAdresse*>(premiere)->Selectionner(false);
  EXPECT_EQ(Form1->ZoneAffichee, premiere);
  EXPECT_TRUE(premiere->ListeAffichee);
  EXPECT_TRUE(Form1->LabelZone->text().endsWith(TexteMulti(176)));
  EXPECT_EQ(Form1->ListViewZone->topLevelItemCount(), 1);
  premiere->Lier(AjouterUGA(Rack(cmsi, 2), 5));  // a link made while shown adds its line
  EXPECT_EQ(Form1->ListViewZone->topLevelItemCount(), 2);

  static_cast<TAdresse*>(premiere)->Deselectionner();
  static_cast<TAdresse*>(seconde)->Selectionner(false);
  EXPECT_FALSE(premiere->ListeAffichee);
  EXPECT_EQ(Form1->ZoneAffichee, seconde);
  EXPECT_TRUE(Form1->LabelZone->text().endsWith(TexteMulti(177)));
  EXPECT_EQ(Form1->ListViewZone->topLevelItemCount(), 0);
  EXPECT_EQ(seconde->LireCodeType(), 2);
  EXPECT_EQ(premiere->LireCodeType(), 1);
  EXPECT_EQ(premiere->LireDescription(), TexteMultiAnsi(178));
  EXPECT_EQ(seconde->LireDescription(), TexteMultiAnsi(179));
}
