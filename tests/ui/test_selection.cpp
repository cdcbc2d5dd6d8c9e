// The order of model objects and the tree's multi-selection, on real objects in a real window.
#include <gtest/gtest.h>

#include <QTreeWidgetItem>
#include <vector>

#include "database/FireBEmbed.h"
#include "tests/commun/Installation.h"
#include "tests/ui/OutilsFenetre.h"
#include "ui/ComparerAdresses.h"

namespace {

using namespace Installation;

// Two CMSIs (1 and 2) each with modules 1 to 5 on buses 1 to 3, racks 1 to 3 and repeater 1;
// ECS 1. The window owns them all.
class Selection : public TestFenetre {
 protected:
  // The window is built before the transaction opens, and the guard `lot` lives until the end of
  // SetUp, so the ECS and the clearing of the selection also fall within it.
  void SetUp() override {
    TestFenetre::SetUp();
    Fenetre();
    UneSeuleTransaction lot;
    for (int n = 1; n <= 2; ++n) {
      TCMSI* cmsi = AjouterCMSI(n);
      for (int bus = 1; bus <= 3; ++bus)
        for (int module = 1; module <= 5; ++module) AjouterModule(cmsi, bus);
      AjouterRack(cmsi);
      AjouterRack(cmsi);
      AjouterNemro(cmsi);
    }
    AjouterECS(1);
    // Nothing chosen yet: each test chooses its nodes in the tree itself.
    Fenetre().TreeMateriel->clearSelection();
  }

  // The call is qualified because, inside the class, an unqualified Module would name this member
  // itself rather than the Installation helper.
  static TAdresse* Module(int cmsi, int bus, int module) {
    return Installation::Module(CMSI(cmsi), bus, module);
  }
};

// Each case compares A with B. The exact cases expect the difference of the deciding numbers:
// module 2 against module 5 on the same bus gives 2 - 5 = -3, and buses 1 and 3 give -2 whatever
// the module numbers.
TEST_F(Selection, OrdreDesAdresses) {
  struct Cas {
    const char* Nom;
    TAdresse* A;
    TAdresse* B;
    int Signe;  // -1, 0, 1; or the exact difference when Exact
    bool Exact;
  };
  const Cas cas[] = {
      {"LePanneauDAbord", Module(1, 3, 5), Module(2, 1, 1), -1, false},
      {"PuisLeBus", Module(1, 1, 5), Module(1, 3, 1), -2, true},
      {"PuisLeNumero", Module(2, 2, 2), Module(2, 2, 5), -3, true},
      {"RacksDuMemePanneau", Rack(CMSI(1), 3), Rack(CMSI(1), 1), 2, true},
      {"TypesDifferentsQuelsQueSoientLesNumeros", Bus(CMSI(2), 3), Rack(CMSI(1), 1),
       tnBus - tnRack, true},
      {"PanneauxDeTypesDifferents", ECS(1), CMSI(2), tnECS - tnCMSI, true},
      {"PanneauxParLeurNumero", CMSI(2), CMSI(1), 1, true},
      {"NemrosDeMemeNumeroSousDeuxCMSI", Nemro(CMSI(1), 1), Nemro(CMSI(2), 1), 0, true},
      {"LeMemeObjet", Module(1, 2, 3), Module(1, 2, 3), 0, true},
  };
  for (const Cas& c : cas) {
    const int resultat = ComparerAdresses(c.A, c.B);
    // Without Exact, only the sign is checked: a result of -7 reduces to (0) - (1) = -1.
    if (c.Exact)
      EXPECT_EQ(resultat, c.Signe) << c.Nom;
    else
      EXPECT_EQ((resultat > 0) - (resultat < 0), c.Signe) << c.Nom;
  }
}

// The two repeaters numbered 1 compare equal (see NemrosDeMemeNumeroSousDeuxCMSI), so the expected
// list keeps them in input order, CMSI 2 before CMSI 1, after the modules sorted by panel, bus and
// number.
TEST_F(Selection, LeTriGardeLOrdreDesEgaux) {
  std::vector<TAdresse*> liste{Module(2, 1, 1), Nemro(CMSI(2), 1), Module(1, 1, 2),
                               Nemro(CMSI(1), 1), Module(1, 1, 1)};
  TrierAdresses(liste);
  EXPECT_EQ(liste, (std::vector<TAdresse*>{Module(1, 1, 1), Module(1, 1, 2), Module(2, 1, 1),
                                           Nemro(CMSI(2), 1), Nemro(CMSI(1), 1)}));
}

TEST_F(Selection, UnNoeudNulRetireSeulementCeQueLArbreNeMontrePlus) {
  TForm1& fenetre = Fenetre();
  TAdresse* premier = Module(1, 1, 1);
  TAdresse* second = Module(1, 1, 2);
  for (TAdresse* module : {premier, second}) {
    // The tree node is marked selected before SelectionnerNoeud is called, so the tree and the
    // window's list agree as they would after a real click.
    module->Noeud->setSelected(true);
    fenetre.SelectionnerNoeud(module->Noeud);
  }
  ASSERT_EQ(fenetre.Selection, (QList<QTreeWidgetItem*>{premier->Noeud, second->Noeud}));
  // premier is made the current object so the test can show that dropping its node clears
  // ObjetCourant.
  fenetre.ObjetCourant = premier;
  premier->Noeud->setSelected(false);

  // A null node makes the window recheck the tree, so only premier, no longer selected there,
  // leaves Selection.
  fenetre.SelectionnerNoeud(nullptr);

  EXPECT_EQ(fenetre.Selection, QList<QTreeWidgetItem*>{second->Noeud});
  // The dropped node's object was deselected; nothing was selected again.
  EXPECT_EQ(fenetre.ObjetCourant, nullptr);
}

TEST_F(Selection, UnNoeudDejaChoisiNEstPasChoisiDeNouveau) {
  TForm1& fenetre = Fenetre();
  TAdresse* module = Module(1, 2, 1);
  module->Noeud->setSelected(true);
  fenetre.SelectionnerNoeud(module->Noeud);
  ASSERT_EQ(fenetre.ObjetCourant, module);
  // ObjetCourant is cleared so that any second selection of the node would show up by setting it
  // again.
  fenetre.ObjetCourant = nullptr;

  fenetre.SelectionnerNoeud(module->Noeud);

  EXPECT_EQ(fenetre.ObjetCourant, nullptr);
  EXPECT_EQ(fenetre.Selection.size(), 1);
}

TEST_F(Selection, LaCopieDeSelectionNeDoubleAucunNoeud) {
  TForm1& fenetre = Fenetre();
  TAdresse* module = Module(2, 3, 4);
  module->Noeud->setSelected(true);
  fenetre.SelectionnerNoeud(module->Noeud);
  // The copy holds the node already in Selection, so a doubled entry would show as a size of 2 in
  // either list.
  fenetre.CopieSelection = {module->Noeud};
  fenetre.ObjetCourant = nullptr;

  fenetre.SelectionnerNoeud(nullptr);

  EXPECT_EQ(fenetre.Selection, QList<QTreeWidgetItem*>{module->Noeud});
  // Kept aside by a deletion, it is selected again all the same.
  EXPECT_EQ(fenetre.ObjetCourant, module);
  EXPECT_EQ(fenetre.CopieSelection.size(), 1);
}

TEST_F(Selection, PlusieursNoeudsChoisisFontUnChoixMultiple) {
  TForm1& fenetre = Fenetre();
  // A module chosen with others hides the channel panels; alone it leaves them.
  fenetre.GroupBoxBus[0]->show();
  Module(1, 1, 1)->Noeud->setSelected(true);
  fenetre.SelectionnerNoeud(Module(1, 1, 1)->Noeud);
  EXPECT_FALSE(fenetre.GroupBoxBus[0]->isHidden());
  Module(1, 1, 2)->Noeud->setSelected(true);
  fenetre.SelectionnerNoeud(Module(1, 1, 2)->Noeud);
  EXPECT_TRUE(fenetre.GroupBoxBus[0]->isHidden());
}

TEST_F(Selection, LeVoletDesZonesNeMontreSaListeQuePourUneZone) {
  TForm1& fenetre = Fenetre();
  // An ECS, not a zone, is current, so pane 3 shows while the zone list and its title stay hidden.
  fenetre.ObjetCourant = fenetre.TabECS[0];
  fenetre.AfficherVolet(3);
  EXPECT_FALSE(fenetre.ScrollBox3->isHidden());
  EXPECT_TRUE(fenetre.ListViewZone->isHidden());
  EXPECT_TRUE(fenetre.LabelTitreListeZone->isHidden());
}

TEST_F(Selection, LaFermetureLibereLesPanneauxSansToucherLaBase) {
  TForm1& fenetre = Fenetre();
  // The rows are counted before the close, so the final comparison shows the close removed none of
  // them.
  const int lignes = LireEntier(BaseConfig, "SELECT COUNT(*) FROM adresse;");
  ASSERT_TRUE(fenetre.close());
  for (TCMSI* cmsi : fenetre.TabCMSI) EXPECT_EQ(cmsi, nullptr);
  for (TECS* ecs : fenetre.TabECS) EXPECT_EQ(ecs, nullptr);
  EXPECT_EQ(fenetre.TreeMateriel->topLevelItemCount(), 0);
  EXPECT_TRUE(fenetre.IgnorerChangement);
  EXPECT_EQ(LireEntier(BaseConfig, "SELECT COUNT(*) FROM adresse;"), lignes);
}

}  // namespace
