// Repeaters on a real database and a real main window.
#include <gtest/gtest.h>

#include <QTreeWidget>

#include "database/FireBEmbed.h"
#include "database/Liens.h"
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "model/TFonction.h"
#include "model/TNEMRO.h"
#include "model/TRack.h"
#include "model/TUGA.h"
#include "model/TZone.h"
#include "tests/model/AvecInstallation.h"
#include "ui/TForm1.h"

using namespace Installation;

namespace {

class Nemros : public AvecInstallation {
 protected:
  static int LignesDe(const TNEMRO* nemro) { return Lignes(nemro->Identifiant, -1); }
};

}  // namespace

// A CMSI brings every function and UGA of its racks 1 to 30 (rack 0 stays out), an ECS all its
// zones; each panel gets one record; a rack dropped again adds nothing.
TEST_F(Nemros, DepotsDePanneauxEtDeRacks) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  TRack* rack0 = CreerRack0(cmsi);
  TAdresse* f1 = AjouterFonction(Rack(cmsi, 1), 1);
  TAdresse* f2 = AjouterFonction(Rack(cmsi, 2), 9);
  TAdresse* uga = AjouterUGA(Rack(cmsi, 2), 1);
  TECS* ecs = AjouterECS(1);
  for (int numero : {1, 4}) ecs->AjouterZone(numero);
  TNEMRO* nemro = AjouterNemro(cmsi);

  for (TAdresse* depose : {static_cast<TAdresse*>(cmsi), static_cast<TAdresse*>(ecs)})
    ASSERT_TRUE(static_cast<TAdresse*>(nemro)->AccepteDepot(depose, false, false));
  static_cast<TAdresse*>(nemro)->Deposer(cmsi);
  EXPECT_EQ(nemro->Fonctions, (std::vector<TAdresse*>{f1, f2}));
  EXPECT_EQ(nemro->UGAs, std::vector<TAdresse*>{uga});
  EXPECT_EQ(LignesDe(nemro), 3);
  EXPECT_EQ(Proprietes(nemro, uga), mnNormale);
  ASSERT_EQ(nemro->Filtres.size(), 1u);
  EXPECT_EQ(nemro->Filtres[0]->Centrale, cmsi);
  EXPECT_EQ(nemro->Filtres[0]->NbElements, 3);

  static_cast<TAdresse*>(nemro)->Deposer(ecs);
  EXPECT_EQ(nemro->Zones, (std::vector<TAdresse*>{ecs->Enfants[0], ecs->Enfants[3]}));
  ASSERT_EQ(nemro->Filtres.size(), 2u);
  EXPECT_EQ(nemro->Filtres[1]->Centrale, ecs);
  EXPECT_EQ(nemro->Filtres[1]->NbElements, 2);
  EXPECT_EQ(static_cast<TZone*>(ecs->Enfants[3])->LiensNemro, std::vector<TNEMRO*>{nemro});

  static_cast<TAdresse*>(nemro)->Deposer(Rack(cmsi, 2));
  EXPECT_EQ(LignesDe(nemro), 5);
  // Rack 0 and its functions, dropped themselves, are never shown either.
  static_cast<TAdresse*>(nemro)->Deposer(rack0);
  static_cast<TAdresse*>(nemro)->Deposer(Item(rack0, 1));
  EXPECT_EQ(LignesDe(nemro), 5);
  EXPECT_EQ(nemro->Fonctions, (std::vector<TAdresse*>{f1, f2}));
  EXPECT_TRUE(static_cast<TFonction*>(Item(rack0, 1))->LiensNemro.empty());
  EXPECT_EQ(nemro->Filtres[0]->NbElements, 3);
  EXPECT_EQ(static_cast<TFonction*>(f2)->LiensNemro, std::vector<TNEMRO*>{nemro});

  EXPECT_FALSE(static_cast<TAdresse*>(nemro)->AccepteDepot(cmsi->Enfants[0], false, false));
  EXPECT_FALSE(static_cast<TAdresse*>(nemro)->AccepteDepot(nemro, false, false));
}

// Normal, neighbouring, local and normal again: the record's two sets and the row follow.
TEST_F(Nemros, ChangementsDeModeEnMemoireEtEnBase) {
  TCMSI* cmsi = AjouterCMSI(1);
  TECS* ecs = AjouterECS(1);
  ecs->AjouterZone(0);
  TAdresse* zone = ecs->Enfants[0];
  TNEMRO* nemro = AjouterNemro(cmsi);
  nemro->Lier(zone);
  struct Cas {
    int Mode;
    bool Voisine;
    bool Locale;
  };
  for (const Cas& c : {Cas{mnVoisine, true, false}, Cas{mnLocale, false, true},
                       Cas{mnVoisine, true, false}, Cas{mnNormale, false, false},
                       Cas{mnLocale, false, true}, Cas{mnNormale, false, false}}) {
    static_cast<TAdresse*>(nemro)->FixerProprietes(zone, c.Mode);
    EXPECT_EQ(Proprietes(nemro, zone), c.Mode);
    const TFiltreCentrale& filtre = *nemro->Filtres.at(0);
    EXPECT_EQ(filtre.Voisines.size(), c.Voisine ? 1u : 0u) << c.Mode;
    EXPECT_EQ(filtre.Locales.size(), c.Locale ? 1u : 0u) << c.Mode;
  }
  EXPECT_EQ(Lignes(nemro->Identifiant, zone->Identifiant), 1);
}

// A link read back twice is kept once; its mode comes from the row.
TEST_F(Nemros, LeChargementIgnoreUnDoublon) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  TAdresse* fonction = AjouterFonction(Rack(cmsi, 2), 1);
  TNEMRO* nemro = AjouterNemro(cmsi);
  nemro->Lier(fonction);
  static_cast<TAdresse*>(nemro)->FixerProprietes(fonction, mnLocale);
  nemro->ViderLiens();  // memory and rows gone; the row is put back as a file would hold it
  InsererLien(BaseConfig, nemro->Identifiant, fonction->Identifiant, mnLocale);
  nemro->LierChargement(fonction);
  nemro->LierChargement(fonction);
  EXPECT_EQ(nemro->Fonctions, std::vector<TAdresse*>{fonction});
  ASSERT_EQ(nemro->Filtres.size(), 1u);
  EXPECT_EQ(nemro->Filtres[0]->NbElements, 1);
  EXPECT_EQ(nemro->Filtres[0]->Locales, std::vector<TAdresse*>{fonction});
  EXPECT_EQ(static_cast<TFonction*>(fonction)->LiensNemro, std::vector<TNEMRO*>{nemro});
}

// An item moved to a rack of another panel moves to that panel's record with its mode; removing
// it afterwards leaves no record behind.
TEST_F(Nemros, LeFiltreSuitUnElementDeplaceVersUnAutrePanneau) {
  TCMSI* cmsi1 = NouvelleCMSI(1, 2);
  TCMSI* cmsi2 = NouvelleCMSI(2, 2);
  TAdresse* fonction = AjouterFonction(Rack(cmsi1, 2), 1);
  TAdresse* autre = AjouterFonction(Rack(cmsi2, 2), 1);
  TNEMRO* nemro = AjouterNemro(cmsi1);
  nemro->Lier(fonction);
  nemro->Lier(autre);
  static_cast<TAdresse*>(nemro)->FixerProprietes(fonction, mnVoisine);

  ASSERT_TRUE(fonction->InsererEnfant(2, Rack(cmsi2, 2)));
  ASSERT_EQ(fonction->LireCentrale(), cmsi2);
  ASSERT_EQ(nemro->Filtres.size(), 1u);
  EXPECT_EQ(nemro->Filtres[0]->Centrale, cmsi2);
  EXPECT_EQ(nemro->Filtres[0]->NbElements, 2);
  EXPECT_EQ(nemro->Filtres[0]->Voisines, std::vector<TAdresse*>{fonction});

  EXPECT_TRUE(nemro->RetirerLien(fonction));
  EXPECT_TRUE(nemro->RetirerLien(autre));
  EXPECT_TRUE(nemro->Filtres.empty());
  EXPECT_EQ(LignesDe(nemro), 0);
}

// Two repeaters selected one after the other (a multi-selection) never share their lines.
TEST_F(Nemros, DeuxRepeteursNeMelangentPasLeursLignes) {
  TCMSI* cmsi = AjouterCMSI(1);
  TECS* ecs = AjouterECS(1);
  for (int i = 0; i < 3; ++i) ecs->AjouterZone(0);
  TNEMRO* premier = AjouterNemro(cmsi);
  TNEMRO* second = AjouterNemro(cmsi);
  premier->Lier(ecs->Enfants[0]);
  premier->Lier(ecs->Enfants[1]);
  second->Lier(ecs->Enfants[2]);
  static_cast<TAdresse*>(premier)->Selectionner(true);
  ASSERT_EQ(Form1->ListViewZoneNemro->topLevelItemCount(), 2);
  static_cast<TAdresse*>(second)->Selectionner(true);
  EXPECT_EQ(Form1->ListViewZoneNemro->topLevelItemCount(), 1);
  EXPECT_FALSE(premier->Affiche);
  EXPECT_TRUE(second->Affiche);

  // A link made on a repeater that is not shown adds no line.
  second->Lier(ecs->Enfants[1]);
  EXPECT_EQ(Form1->ListViewZoneNemro->topLevelItemCount(), 2);
  premier->Lier(ecs->Enfants[2]);
  EXPECT_EQ(Form1->ListViewZoneNemro->topLevelItemCount(), 2);
}

// Removing a panel's last item drops its record; deleting the repeater leaves no item pointing
// back at it and no row.
TEST_F(Nemros, RetraitsEtSuppressionDuRepeteur) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  TAdresse* uga = AjouterUGA(Rack(cmsi, 2), 1);
  TECS* ecs = AjouterECS(1);
  ecs->AjouterZone(0);
  TAdresse* zone = ecs->Enfants[0];
  TNEMRO* nemro = AjouterNemro(cmsi);
  nemro->Lier(uga);
  nemro->Lier(zone);
  ASSERT_EQ(nemro->Filtres.size(), 2u);
  EXPECT_FALSE(nemro->RetirerLien(cmsi));
  EXPECT_TRUE(nemro->RetirerLien(uga));
  EXPECT_FALSE(nemro->RetirerLien(uga));
  ASSERT_EQ(nemro->Filtres.size(), 1u);
  EXPECT_EQ(nemro->Filtres[0]->Centrale, ecs);
  EXPECT_TRUE(static_cast<TUGA*>(uga)->LiensNemro.empty());

  nemro->Lier(uga);
  const int id = nemro->Identifiant;
  cmsi->SupprimerNemro(nemro->Numero);
  EXPECT_TRUE(static_cast<TUGA*>(uga)->LiensNemro.empty());
  EXPECT_TRUE(static_cast<TZone*>(zone)->LiensNemro.empty());
  EXPECT_EQ(Lignes(id, -1) + Lignes(-1, id), 0);
}
