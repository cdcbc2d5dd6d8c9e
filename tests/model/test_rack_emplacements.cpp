// Slots of a rack: where a new function or UGA goes, what it refuses, which rows and Modbus
// addresses follow, and the row counters through adds, deletes and a rebuild.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QTreeWidgetItem>

#include "database/FireBEmbed.h"
#include "model/LiensScenario.h"
#include "resources/TexteMulti.h"
#include "model/TFonction.h"
#include "model/TUGA.h"
#include "tests/model/AvecInstallation.h"

namespace {

using namespace Installation;

// One row of the table: the rack used, the slots before, which add is called with which requested
// slot, and the expected result and slots after. The cases show that Numero 0 appends after the
// last item and falls back to the first hole only when the rack is full, while a UGA needs four
// free slots that start on 1, 5, 9 and so on.
struct CasEmplacement {
  const char* Nom;
  int Rack;             // 1 (four slots) or 2 (thirty-two)
  std::string Avant;    // slots before: 'F' function, "UUUU" UGA, '.' empty
  bool UGA;             // AjouterUGA, else AjouterFonction
  int Numero;
  bool Resultat;
  std::string Apres;
};

// Prints only the case name, so a failing case shows up as its name rather than as a dump of its
// fields.
void PrintTo(const CasEmplacement& cas, std::ostream* os) { *os << cas.Nom; }

std::string Pleins(int n) { return std::string(n, 'F'); }

const CasEmplacement Cas[] = {
    {"Rack1PleinRefuseFonction", 1, "FFFF", false, 0, false, "FFFF"},
    {"Rack1PleinRefuseUGA", 1, "FFFF", true, 0, false, "FFFF"},
    {"Rack1VideUGAEnUn", 1, "", true, 1, true, "UUUU"},
    {"Rack1VideUGAEnDeuxRefusee", 1, "", true, 2, false, ""},
    {"Rack1VideUGASuivante", 1, "", true, 0, true, "UUUU"},
    {"FonctionSuivante", 2, "F.F", false, 0, true, "F.FF"},
    {"FonctionDansLeTrou", 2, "F.F", false, 2, true, "FFF"},
    {"FonctionSurPlaceOccupee", 2, "FF", false, 2, false, "FF"},
    {"FonctionAuDela", 2, "F", false, 4, true, "F..F"},
    {"FonctionAuDelaDuRack", 2, "", false, 33, false, ""},
    {"RackPleinPrendLePremierTrou", 2, Pleins(6) + "." + Pleins(25), false, 0, true, Pleins(32)},
    {"RackPleinSansTrou", 2, Pleins(32), false, 0, false, Pleins(32)},
    {"UGAApresCinq", 2, "FFFFF", true, 0, true, "FFFFF...UUUU"},
    {"UGAApresHuit", 2, Pleins(8), true, 0, true, Pleins(8) + "UUUU"},
    {"UGAPrendLesTroisSuivantes", 2, "FFFF.FFFF", true, 5, true, "FFFFUUUUF"},
    // The three functions removed were the end of the list: the UGA still gets its four slots.
    {"UGAFinDeListe", 2, "FFFF.FFF", true, 5, true, "FFFFUUUU"},
    {"UGAAuDela", 2, "F", true, 9, true, "F.......UUUU"},
    {"UGADerniereDebut", 2, "", true, 29, true, std::string(28, '.') + "UUUU"},
    {"UGAAuDelaDuDernierDebut", 2, "", true, 30, false, ""},
    {"UGASurPlaceOccupee", 2, "FFFF", true, 1, false, "FFFF"},
    {"UGAPremierGroupeLibre", 2, "FFFF....FFFF" + Pleins(20), true, 0, true,
     "FFFFUUUUFFFF" + Pleins(20)},
    {"UGASansGroupeLibre", 2, "FFF.FFF." + Pleins(24), true, 0, false, "FFF.FFF." + Pleins(24)},
};

class EmplacementsRack : public AvecInstallation,
                         public ::testing::WithParamInterface<CasEmplacement> {};

TEST_P(EmplacementsRack, PlaceLignesEtAdresse) {
  const CasEmplacement& cas = GetParam();
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  TRack* rack = Rack(cmsi, cas.Rack);
  Remplir(rack, cas.Avant);
  // This is the first free Modbus address before the add: a successful add must take exactly this
  // address, and a refused one must leave it free.
  const int libre = cmsi->ModbusFonctions.PremierLibre();
  // A refused add must leave the panel's slot count as it was.
  const int cases = cmsi->NbCasesFonction;

  const bool resultat = cas.UGA ? rack->AjouterUGA(cas.Numero) : rack->AjouterFonction(cas.Numero);

  EXPECT_EQ(resultat, cas.Resultat);
  EXPECT_EQ(Plan(rack), cas.Apres);
  // One row per distinct item, each at its slot, and the pool holds exactly the new address.
  int items = 0;
  // This holds the previous entry, so the second, third and fourth entries of a UGA are not
  // counted again.
  const TAdresse* precedent = nullptr;
  // Slots are numbered from 1, while Item takes the slot number.
  for (int s = 1; s <= rack->LireNbEnfants(); ++s) {
    const TAdresse* item = Item(rack, s);
    if (item && item != precedent) {
      ++items;
      EXPECT_EQ(item->Numero, s);
      EXPECT_EQ(Entier("SELECT Adresse FROM adresse WHERE IDAdresse = " +
                       std::to_string(item->Identifiant) + ";"),
                s);
    }
    precedent = item;
  }
  // The database has one row per item under the rack and no leftover rows, for example for
  // functions that a UGA took over, as in UGAPrendLesTroisSuivantes.
  EXPECT_EQ(Compter("adresse", "Parent = " + std::to_string(rack->Identifiant)), items);
  if (cas.Resultat) {
    EXPECT_NE(cmsi->ModbusFonctions.PremierLibre(), libre);
    // Exactly one row of type 8 was given the address that was free before the add.
    EXPECT_EQ(Compter("adresse", "IdType = 8 AND MODBUS = " + std::to_string(libre)), 1);
  } else {
    EXPECT_EQ(cmsi->ModbusFonctions.PremierLibre(), libre);
    EXPECT_EQ(cmsi->NbCasesFonction, cases);
  }
}

// Each test instance is named after its case, so the case shows in test output and can be picked
// with a filter.
INSTANTIATE_TEST_SUITE_P(Table, EmplacementsRack, ::testing::ValuesIn(Cas),
                         [](const auto& info) { return std::string(info.param.Nom); });

// The counters equal the entries of each row, the panel's slot count equals its items, and
// every item stands at its own slot in memory and in the database.
void VerifierRack(TCMSI* cmsi, TRack* rack, const std::string& etape) {
  // Each failure is labelled with the step at which it happened.
  SCOPED_TRACE(etape);
  // Eight slots make a row, and a UGA counts four entries. For "UUUUFFF.FFFFUUUUF" the expected
  // counts are 7, 8, 1 and then zeros.
  std::array<int, 8> attendus{};
  for (int i = 0; i < rack->LireNbEnfants(); ++i)
    if (rack->Enfants[i]) ++attendus[i / 8];
  EXPECT_EQ(rack->NbOccupesRangee, attendus);
  if (rack->LireNbEnfants() > 0) {
    // The entry list keeps no trailing empty slots, so its last entry holds an item.
    EXPECT_NE(rack->Enfants.back(), nullptr);
  }
  int cases = 0;
  // Racks 1 to 30 are counted and rack 0 is not; the loop stops at the first rack position past
  // the panel's entries. The total counts every UGA entry.
  for (int r = 1; r <= 30 && EmplacementRack(r) < cmsi->LireNbEnfants(); ++r)
    for (TAdresse* item : static_cast<TRack*>(cmsi->Enfants[EmplacementRack(r)])->Enfants)
      if (item) ++cases;
  EXPECT_EQ(cmsi->NbCasesFonction, cases);
  for (int s = 1; s <= rack->LireNbEnfants(); ++s) {
    TAdresse* item = rack->Enfants[s - 1];
    // Empty slots are skipped, and so are the second to fourth entries of a UGA, which repeat the
    // previous entry.
    if (!item || (s > 1 && rack->Enfants[s - 2] == item)) continue;
    EXPECT_EQ(item->Numero, s);
    EXPECT_EQ(LireEntier(BaseConfig, "SELECT Adresse FROM adresse WHERE IDAdresse = " +
                                         std::to_string(item->Identifiant) + ";"),
              s);
  }
}

class CompteursRack : public AvecInstallation {
 protected:
  // The configuration rebuilt from the database, as a reopened file is: the panel and the rack
  // are new objects.
  static TRack* RackReconstruit(TCMSI*& cmsi, int numero) {
    // The panel number is kept because Reconstruire replaces every object, which leaves the old
    // panel and rack pointers pointing to objects that are no longer used.
    const int panneau = cmsi->Numero;
    Reconstruire();
    cmsi = CMSI(panneau);
    return Rack(cmsi, numero);
  }
};

// Each deletion is checked on objects loaded from the database as well as on objects built in
// memory, since the counters must come out the same on both paths.
TEST_F(CompteursRack, SuiventLesEntreesAPresChaqueEtapeEtUneReconstruction) {
  TCMSI* cmsi = NouvelleCMSI(1, 3);
  TRack* rack = Rack(cmsi, 2);
  VerifierRack(cmsi, rack, "vide");
  Remplir(rack, "UUUUFFF.FFFFUUUUF");
  VerifierRack(cmsi, rack, "rempli");
  // The seventeen slots fill rows 0 and 1 and the first slot of row 2.
  EXPECT_EQ(rack->NbRangeesOccupees(), 3);

  // Deleting the function in slot 7 empties that slot only, and the items after it keep their
  // slots.
  rack->SupprimerEnfant(7);
  VerifierRack(cmsi, rack, "fonction de la rangée 0 supprimée");
  EXPECT_EQ(Plan(rack), "UUUUFF..FFFFUUUUF");

  rack = RackReconstruit(cmsi, 2);
  VerifierRack(cmsi, rack, "reconstruit");
  EXPECT_EQ(Plan(rack), "UUUUFF..FFFFUUUUF");

  // After a rebuild, the UGA of row 0 goes while two functions stay in its row: the row stays.
  rack->SupprimerEnfant(1);
  VerifierRack(cmsi, rack, "UGA supprimée");
  EXPECT_EQ(Plan(rack), "....FF..FFFFUUUUF");

  rack = RackReconstruit(cmsi, 2);
  // The empty trailing slot is dropped, so the plan ends with the UGA.
  rack->SupprimerEnfant(17);
  VerifierRack(cmsi, rack, "dernière fonction supprimée");
  EXPECT_EQ(Plan(rack), "....FF..FFFFUUUU");
  // Row 1 is not closed, because the UGA in slots 13 to 16 is still in it.
  for (int s : {9, 10, 11, 12}) rack->SupprimerEnfant(s);
  VerifierRack(cmsi, rack, "rangée 1 sans fonction");
  EXPECT_EQ(Plan(rack), "....FF......UUUU");
  rack = RackReconstruit(cmsi, 2);
  // With the last UGA gone, every slot from 7 on is empty and is dropped, but the empty slots 1 to
  // 4 stay, because row 0 still holds two functions.
  rack->SupprimerEnfant(13);
  VerifierRack(cmsi, rack, "dernière UGA supprimée");
  EXPECT_EQ(Plan(rack), "....FF");
  for (int s : {5, 6}) rack->SupprimerEnfant(s);
  VerifierRack(cmsi, rack, "rack vidé");
  EXPECT_EQ(Plan(rack), "");
  EXPECT_EQ(cmsi->NbCasesFonction, 0);
}

TEST_F(CompteursRack, UneRangeeVideSeFermeEtLesSuivantesRemontent) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  TRack* rack = Rack(cmsi, 2);
  // Row 1 holds only the function in slot 9, and the UGA in slot 17 and a function in slot 21
  // follow it.
  Remplir(rack, Pleins(8) + "F......." + "UUUUF");
  // The rebuild comes first so that the deletion runs on the objects loaded from the database.
  rack = RackReconstruit(cmsi, 2);
  ASSERT_EQ(Plan(rack), Pleins(8) + "F......." + "UUUUF");
  TAdresse* uga = Item(rack, 17);
  // Slot 9 was the only item in row 1, so the row closes and row 2 moves up eight slots: the UGA
  // goes from 17 to 9 and the function from 21 to 13.
  rack->SupprimerEnfant(9);
  ASSERT_EQ(Plan(rack), Pleins(8) + "UUUUF");
  EXPECT_EQ(uga->Numero, 9);
  VerifierRack(cmsi, rack, "rangée fermée");
  // Displayed numbers count each kind on its own, so the only UGA is number 1, and the function
  // after eight functions is number 9.
  EXPECT_EQ(uga->NumeroAffiche, 1);
  EXPECT_EQ(Item(rack, 13)->NumeroAffiche, 9);
}

TEST_F(CompteursRack, NumerosAffichesParSorte) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  TRack* rack = Rack(cmsi, 2);
  // Displayed numbers run in slot order within each kind: the functions in slots 1, 9 and 10 are
  // 1, 2 and 3, and the UGA in slot 5 is 1.
  Remplir(rack, "F...UUUUFF");
  EXPECT_EQ(Item(rack, 1)->NumeroAffiche, 1);
  EXPECT_EQ(Item(rack, 5)->NumeroAffiche, 1);
  EXPECT_EQ(Item(rack, 9)->NumeroAffiche, 2);
  EXPECT_EQ(Item(rack, 10)->NumeroAffiche, 3);
}

TEST_F(CompteursRack, PlusDePlaceAuDelaDe256CasesDuPanneau) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  TRack* rack = Rack(cmsi, 2);
  // The count is set directly to 256. One more function is still accepted, and then both a
  // function and a UGA are refused.
  cmsi->NbCasesFonction = 256;
  EXPECT_TRUE(rack->AjouterFonction(0));
  EXPECT_FALSE(rack->AjouterFonction(0));
  EXPECT_FALSE(rack->AjouterUGA(0));
  EXPECT_EQ(Plan(rack), "F");
}

// The expected values fit a count in which rack 1 gives its four slots and rack 2 gives eight
// slots for each row in use. Nine functions use two rows, so slot 3 of rack 3 is 4 + 16 + 3 = 23.
// A function of rack 0 gets 0.
TEST_F(CompteursRack, NumeroGlobal) {
  TCMSI* cmsi = NouvelleCMSI(1, 3);
  Remplir(Rack(cmsi, 1), "FFF");
  Remplir(Rack(cmsi, 2), Pleins(9));
  Remplir(Rack(cmsi, 3), "F.F");
  EXPECT_EQ(static_cast<TFonction*>(Item(Rack(cmsi, 1), 3))->NumeroGlobal(), 3);
  EXPECT_EQ(static_cast<TFonction*>(Item(Rack(cmsi, 2), 1))->NumeroGlobal(), 5);
  EXPECT_EQ(static_cast<TFonction*>(Item(Rack(cmsi, 3), 3))->NumeroGlobal(), 23);
  EXPECT_EQ(static_cast<TFonction*>(Item(CreerRack0(cmsi), 7))->NumeroGlobal(), 0);
}

TEST_F(CompteursRack, UnItemSansLigneNEstPasCree) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  TRack* rack = Rack(cmsi, 2);
  Remplir(rack, "F");
  const int libre = cmsi->ModbusFonctions.PremierLibre();
  // Without this procedure the database cannot insert a function, so each add fails before
  // anything is placed.
  ASSERT_TRUE(ExecuterSql(BaseConfig, "DROP PROCEDURE INSERT_FONCTION;"));
  EXPECT_FALSE(rack->AjouterFonction(0));
  EXPECT_FALSE(rack->AjouterUGA(0));
  EXPECT_EQ(Utilisateur().Prendre().size(), 2u);  // the database's message, once for each
  EXPECT_EQ(Plan(rack), "F");
  EXPECT_EQ(cmsi->NbCasesFonction, 1);
  EXPECT_EQ(cmsi->ModbusFonctions.PremierLibre(), libre);
  // No tree node is left for the refused items either.
  EXPECT_EQ(rack->Noeud->childCount(), 1);
}

}  // namespace

namespace {

TEST_F(CompteursRack, DeplacementDUnItemVersUnAutreRack) {
  TCMSI* cmsi = NouvelleCMSI(1, 3);
  TRack* depart = Rack(cmsi, 2);
  TRack* arrivee = Rack(cmsi, 3);
  Remplir(depart, Pleins(8) + "F");
  Remplir(arrivee, "UUUU");
  // This function is alone in row 1 of the departure rack, so moving it leaves only row 0 there.
  TAdresse* seul = Item(depart, 9);
  ASSERT_TRUE(arrivee->AccepteDepot(seul));
  arrivee->Deposer(seul);
  EXPECT_EQ(Plan(depart), Pleins(8));
  // In the arrival rack it lands after the UGA and is its first function.
  EXPECT_EQ(Plan(arrivee), "UUUUF");
  EXPECT_EQ(seul->NumeroAffiche, 1);
  VerifierRack(cmsi, depart, "rack de départ");
  VerifierRack(cmsi, arrivee, "rack d'arrivée");
}

TEST_F(CompteursRack, PageEtVoletDuRack) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  Remplir(Rack(cmsi, 1), "FF");
  Remplir(Rack(cmsi, 2), "FUUUU");
  // Selecting rack 1 builds its page: the background, the function pictures and the buttons of the
  // rack panel.
  static_cast<TAdresse*>(Rack(cmsi, 1))->Selectionner(false);
  EXPECT_EQ(Form1->RackAffiche, Rack(cmsi, 1));
  EXPECT_NE(Rack(cmsi, 1)->ImageFond1, nullptr);
  EXPECT_TRUE(static_cast<TFonction*>(Item(Rack(cmsi, 1), 2))->ImageConstruite);
  EXPECT_EQ(Form1->BtnAjouter->text(), TexteMulti(54));
  EXPECT_TRUE(Form1->BtnAjouter2->isVisibleTo(Form1));

  // Showing rack 2 frees what was built for rack 1.
  static_cast<TAdresse*>(Rack(cmsi, 1))->Deselectionner();
  static_cast<TAdresse*>(Rack(cmsi, 2))->Selectionner(false);
  EXPECT_EQ(Form1->RackAffiche, Rack(cmsi, 2));
  EXPECT_FALSE(Rack(cmsi, 1)->VueConstruite);
  EXPECT_EQ(Rack(cmsi, 1)->ImageFond1, nullptr);
  EXPECT_FALSE(static_cast<TFonction*>(Item(Rack(cmsi, 1), 2))->ImageConstruite);
  ASSERT_EQ(Plan(Rack(cmsi, 2)), "FUUUU");
  auto* uga = static_cast<TUGA*>(Item(Rack(cmsi, 2), 2));
  ASSERT_TRUE(uga->ImageConstruite);
  EXPECT_EQ(uga->Etiquette->text(), QStringLiteral("UGA 2-1 "));
  // The picture stands where the UGA's slot 2 places it.
  EXPECT_EQ(uga->Image->pos(), uga->PositionImage(2, false));
}

TEST_F(CompteursRack, DepotSurLImageDUneFonction) {
  TCMSI* cmsi = NouvelleCMSI(1, 3);
  TRack* rack = Rack(cmsi, 2);
  Remplir(rack, "FF");
  Remplir(Rack(cmsi, 3), "F");
  TRack* rack0 = CreerRack0(cmsi);
  // The view must be shown, since function pictures exist only once the rack's view is built.
  rack->AfficherVue();
  auto* cible = static_cast<TFonction*>(Item(rack, 2));
  ASSERT_NE(cible->Image, nullptr);
  ASSERT_TRUE(cible->Image->acceptDrops());

  // A drag that comes from neither a picture nor the tree carries nothing.
  const QMimeData donnees;
  // An empty QMimeData is used here.
  QDragMoveEvent dessus(QPoint(1, 1), Qt::MoveAction, &donnees, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(cible->Image, &dessus);
  EXPECT_FALSE(dessus.isAccepted());
  EXPECT_EQ(cible->ObjetGlisse, nullptr);

  // A drag from the picture of the function of rack 3 is stood in for by setting the dragged
  // object directly, and then the drop handler is called with no event.
  cible->ObjetGlisse = Item(Rack(cmsi, 3), 1);
  cible->Image->SurDeposer(cible->Image, nullptr);
  // The dropped function goes to the next slot of the target rack, and rack 3 is left empty.
  EXPECT_EQ(Plan(rack), "FFF");
  EXPECT_EQ(Plan(Rack(cmsi, 3)), "");
  VerifierRack(cmsi, rack, "après le dépôt");

  rack->CacherVue();
  rack0->AfficherVue();
  auto* fonction0 = static_cast<TFonction*>(Item(rack0, 1));
  ASSERT_NE(fonction0->Image, nullptr);
  // Pictures of rack 0 take no drops.
  EXPECT_FALSE(fonction0->Image->acceptDrops());
}

}  // namespace
