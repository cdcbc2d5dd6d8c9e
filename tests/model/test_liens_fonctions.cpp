// Scenario links between functions and UGAs: both sides agree in memory, one row goes from the
// driving item to the driven one, a refusal stores nothing, and no list keeps a deleted item.
#include <gtest/gtest.h>

#include <set>

#include "model/LiensScenario.h"
#include "platform/Ansi.h"
#include "model/TFonction.h"
#include "model/TUGA.h"
#include "tests/model/AvecInstallation.h"

namespace {

using namespace Installation;

// Helpers that check, for every rack item, that the scenario links agree on both sides and with
// the matricage rows.
class LiensFonctions : public AvecInstallation {
 protected:
  // Every item of the racks of every panel.
  std::set<TAdresse*> Items() const {
    // A set, so an item met in several slots is kept once; the cmsi test skips empty panel
    // entries, and racks whose position is past the panel's children or empty are skipped.
    std::set<TAdresse*> items;
    for (TCMSI* cmsi : Form1->TabCMSI)
      for (int r = 0; cmsi && r <= 30; ++r)
        if (EmplacementRack(r) < cmsi->LireNbEnfants() && cmsi->Enfants[EmplacementRack(r)])
          for (TAdresse* item : cmsi->Enfants[EmplacementRack(r)]->Enfants)
            if (item) items.insert(item);
    return items;
  }

  void VerifierLiens(const std::string& etape) {
    SCOPED_TRACE(etape);
    // Items are collected once, so any neighbour in a list that is not among them is a deleted
    // item; ASSERT stops before CotesScenario reads such a pointer.
    const std::set<TAdresse*> items = Items();
    for (TAdresse* item : items) {
      const TCotesScenario cotes = CotesScenario(item);
      for (TAdresse* entree : *cotes.Entrees) {
        ASSERT_TRUE(items.count(entree)) << "deleted input kept";
        EXPECT_TRUE(Contient(*CotesScenario(entree).Sorties, item));
        // Lignes(driver, driven) must be exactly 1: one row per link, in the driving-to-driven
        // direction, with no duplicate.
        EXPECT_EQ(Lignes(entree, item), 1);
      }
      for (TAdresse* sortie : *cotes.Sorties) {
        ASSERT_TRUE(items.count(sortie)) << "deleted output kept";
        EXPECT_TRUE(Contient(*CotesScenario(sortie).Entrees, item));
        EXPECT_EQ(Lignes(item, sortie), 1);
      }
      const std::string id = std::to_string(item->Identifiant);
      // The item's rows, counted on either column, equal its inputs plus outputs, so no row
      // outlives a link.
      EXPECT_EQ(Compter("matricage", "AdresseMaitre = " + id + " OR AdresseEsclave = " + id),
                static_cast<int>(cotes.Entrees->size() + cotes.Sorties->size()));
    }
  }
};

TEST_F(LiensFonctions, LienRefusLienRetireEtSuppression) {
  TCMSI* cmsi1 = NouvelleCMSI(1, 2);
  TCMSI* cmsi2 = NouvelleCMSI(2, 2);
  TRack* rack = Rack(cmsi1, 2);
  // Slots 1 and 2 are functions, 3 and 4 empty, 5 to 8 one UGA, 9 to 12 functions, which gives the
  // slot numbers read below.
  Remplir(rack, "FF..UUUUFFFF");
  Remplir(Rack(cmsi2, 2), "F");
  TAdresse* cp = Item(rack, 1);
  TAdresse* rupture = Item(rack, 2);
  TAdresse* uga = Item(rack, 5);
  TAdresse* catB = Item(rack, 9);
  TAdresse* report = Item(rack, 10);
  TAdresse* masque = Item(rack, 11);
  TAdresse* autre = Item(rack, 12);
  TAdresse* reportDistant = Item(Rack(cmsi2, 2), 1);
  FixerFacette(cp, 0);
  FixerFacette(rupture, 3);
  FixerFacette(catB, 2);
  FixerFacette(report, 6);
  FixerFilDeLEau(masque);
  FixerFacette(reportDistant, 6);
  VerifierLiens("départ");

  // With false the caller drives: cp becomes an input of rupture; with true the argument drives
  // the caller.
  cp->Lier(rupture, false);
  EXPECT_TRUE(Contient(static_cast<TFonction*>(rupture)->Entrees, cp));
  EXPECT_EQ(Proprietes(cp, rupture), 0);
  VerifierLiens("fonction vers fonction");
  rupture->Lier(cp, true);  // the same link from the other side
  uga->Lier(catB, true);
  autre->Lier(uga, true);
  // Relinking an existing pair from the other side must still leave one row, which VerifierLiens
  // checks through Lignes.
  VerifierLiens("UGA");

  // The fil-de-l'eau function refuses to drive a function: nothing is stored on either side,
  // though the driven function had nothing against it.
  autre->Lier(masque, true);
  EXPECT_EQ(Utilisateur().PrendreTextes(),
            std::vector<QString>{QStringLiteral("Choix incompatible avec le mode fil de l'eau")});
  EXPECT_FALSE(Contient(static_cast<TFonction*>(autre)->Entrees, masque));
  EXPECT_TRUE(static_cast<TFonction*>(masque)->Sorties.empty());
  VerifierLiens("lien refusé");

  // Two type-6 functions of different panels: deleting the driven one leaves no trace.
  report->Lier(reportDistant, false);
  VerifierLiens("report vers report distant");
  // Deleting slot 1 of the other panel's rack removes reportDistant; its driver in CMSI 1 must
  // lose it too.
  Rack(cmsi2, 2)->SupprimerEnfant(1);
  EXPECT_TRUE(static_cast<TFonction*>(report)->Sorties.empty());
  VerifierLiens("report distant supprimé");

  // The link is removed from each side in turn; afterwards cp keeps no output and no row names
  // either item.
  rupture->Delier(cp, true);
  cp->Delier(rupture, false);
  VerifierLiens("lien retiré");
  EXPECT_TRUE(static_cast<TFonction*>(cp)->Sorties.empty());

  // Slot 5 holds the UGA, driven by catB and driving autre, so both lists lose it.
  rack->SupprimerEnfant(5);
  EXPECT_TRUE(static_cast<TFonction*>(catB)->Sorties.empty());
  EXPECT_TRUE(static_cast<TFonction*>(autre)->Entrees.empty());
  VerifierLiens("UGA supprimée");
}

// Clearing the scenario of an item that is not shown leaves the entry list alone; clearing the
// shown one empties it.
TEST_F(LiensFonctions, ViderScenarioNeVideQueLesListesDeLItemAffiche) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  TRack* rack = Rack(cmsi, 2);
  Remplir(rack, "FFF");
  auto* affiche = static_cast<TFonction*>(Item(rack, 1));
  auto* autre = static_cast<TFonction*>(Item(rack, 2));
  // Item 3 drives both items, so affiche shows one input and no output.
  Item(rack, 3)->Lier(affiche, false);
  Item(rack, 3)->Lier(autre, false);
  rack->AfficherVue();
  affiche->Selectionner(false);
  ASSERT_EQ(Form1->ListViewSortie->topLevelItemCount(), 0);
  ASSERT_EQ(Form1->ListViewEntree->topLevelItemCount(), 1);

  autre->ViderScenario();
  EXPECT_EQ(Form1->ListViewEntree->topLevelItemCount(), 1);
  affiche->ViderScenario();
  EXPECT_EQ(Form1->ListViewEntree->topLevelItemCount(), 0);
}

TEST_F(LiensFonctions, UneLigneDeListePourUnLienDeLItemAffiche) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  TRack* rack = Rack(cmsi, 2);
  Remplir(rack, "FF");
  auto* affiche = static_cast<TFonction*>(Item(rack, 1));
  rack->AfficherVue();
  affiche->Selectionner(false);
  // A link made while affiche is shown adds its row at once, labelled with the driver's Intitule
  // followed by "2", and the driver becomes ObjetInsere.
  Item(rack, 2)->Lier(affiche, false);
  ASSERT_EQ(Form1->ListViewEntree->topLevelItemCount(), 1);
  EXPECT_EQ(Form1->ListViewEntree->topLevelItem(0)->text(0),
            DepuisAnsi(Item(rack, 2)->Intitule + "2"));
  EXPECT_EQ(Form1->ObjetInsere, Item(rack, 2));
}

}  // namespace
