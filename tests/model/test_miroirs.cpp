// Mirror racks: the copy of the source rack's items, labels and settings, the pair of rows of
// each item, and undoing the mirror.
#include <gtest/gtest.h>

#include <string>

#include "database/EcrituresAdresse.h"
#include "database/EcrituresEntites.h"
#include "database/InsertionsNoeuds.h"
#include "database/Liens.h"
#include "model/LiensScenario.h"
#include "model/TFonction.h"
#include "model/TUGA.h"
#include "tests/model/AvecInstallation.h"

namespace {

using namespace Installation;

// Fixture with two panels, where Source is rack 5 of panel 1 and Miroir is rack 3 of panel 2; the
// label checked after linking names that source panel and rack number.
class Miroirs : public AvecInstallation {
 protected:
  void SetUp() override {
    AvecInstallation::SetUp();
    Form1->ConfigChargee = true;
    Cmsi1 = NouvelleCMSI(1, 5);
    Cmsi2 = NouvelleCMSI(2, 3);
    Source = Rack(Cmsi1, 5);
    Miroir = Rack(Cmsi2, 3);
  }

  // Reads the label stored in the adresse row, so checks go by what was written to the database
  // rather than by objects in memory.
  std::string Libelle(const TAdresse* noeud) {
    return Texte("SELECT Libelle FROM adresse WHERE IDAdresse = " +
                 std::to_string(noeud->Identifiant) + ";");
  }
  // Joins eight columns of the fonction row with '/' into one string, so a single equality
  // compares every setting; the item's Identifiant is used as IDFonction.
  std::string Reglages(const TAdresse* item) {
    return Texte("SELECT Temporisation || '/' || Duree || '/' || NumInterdiction || '/' || "
                 "Synthese || '/' || ComUGA || '/' || FDO || '/' || FLAG || '/' || "
                 "IDTypeFonction FROM fonction WHERE IDFonction = " +
                 std::to_string(item->Identifiant) + ";");
  }

  // Same items in the same slots, with the source's labels and settings, each linked to its
  // source by the pair of mirror rows and by nothing else.
  void VerifierCopie(const std::string& etape) {
    // Each failure in the loop is tagged with the step name, since the same check runs after
    // several steps of a test.
    SCOPED_TRACE(etape);
    // Stopping here when the slot layouts differ keeps the per-slot loop from comparing items that
    // do not match.
    ASSERT_EQ(Plan(Miroir), Plan(Source));
    for (int s = 1; s <= Source->LireNbEnfants(); ++s) {
      TAdresse* o = Item(Source, s);
      TAdresse* m = Item(Miroir, s);
      // Empty slots are skipped, and an item returned for several consecutive slots is checked
      // only at its first slot.
      if (!o || (s > 1 && o == Item(Source, s - 1))) continue;
      EXPECT_EQ(Libelle(m), Libelle(o));
      EXPECT_EQ(Reglages(m), Reglages(o));
      // The two rows run in opposite directions: the mirror item holds lsMiroir toward its source,
      // and the source item holds lsMiroirReporte toward the mirror.
      EXPECT_EQ(Proprietes(m, o), lsMiroir);
      EXPECT_EQ(Proprietes(o, m), lsMiroirReporte);
      const std::vector<TAdresse*> seul{o};
      EXPECT_EQ(*CotesScenario(m).Entrees, seul);
      EXPECT_EQ(*CotesScenario(m).Sorties, seul);
      // The source item's scenario can hold other items, so only membership is checked here, while
      // the mirror item's scenario must hold the source alone.
      EXPECT_TRUE(Contient(*CotesScenario(o).Entrees, m));
      EXPECT_TRUE(Contient(*CotesScenario(o).Sorties, m));
      const std::string id = std::to_string(m->Identifiant);
      // Rows below 100 touching the mirror item in either direction must number exactly two, which
      // are the pair checked above.
      EXPECT_EQ(Compter("matricage", "(AdresseMaitre = " + id + " OR AdresseEsclave = " + id +
                                         ") AND PROPERTIES < 100"),
                2);
    }
  }

  TCMSI* Cmsi1 = nullptr;
  TCMSI* Cmsi2 = nullptr;
  TRack* Source = nullptr;
  TRack* Miroir = nullptr;
};

TEST_F(Miroirs, CopieLiensLibellesEtAnnulation) {
  Remplir(Source, "F...UUUUFF");
  Remplir(Miroir, "UUUUF");  // replaced by the copy
  // Slot 1 gets a label of its own, so the copy is checked on a value that is not a default.
  ASSERT_TRUE(EcrireLibelleAdresse(BaseConfig, Item(Source, 1)->Identifiant, "l'entrée nord"));
  // Slot 9 gets settings that differ from a new function's, so Reglages compares values that were
  // really copied.
  ASSERT_TRUE(EcrireChampsFonction(BaseConfig, Item(Source, 9)->Identifiant,
                                   TAffectations()
                                       .Entier("Temporisation", 12)
                                       .Entier("Duree", 3)
                                       .Entier("NumInterdiction", 2)
                                       .Entier("Synthese", 1)
                                       .Entier("ComUGA", 1)
                                       .Entier("FLAG", 1)
                                       .Entier("IDTypeFonction", 2)));

  Miroir->Lier(Source, true);
  EXPECT_EQ(Libelle(Miroir), "Miroir de CMSI 1 Rack 5");
  // The rack-level row from source to mirror exists, but it carries no property value, unlike the
  // item rows.
  EXPECT_EQ(Proprietes(Source, Miroir), 0);
  VerifierCopie("miroir défini");
  EXPECT_EQ(Libelle(Item(Miroir, 1)), "l'entrée nord");

  // A change of the source reaches the mirror when either rack is selected again.
  ASSERT_TRUE(Source->AjouterFonction(12));
  // Both changes are made on the source only: a function is added at slot 12 and slot 9 is
  // emptied.
  Source->SupprimerEnfant(9);
  // The first refresh is made from the source side and the second from the mirror side, and both
  // must leave the same copy.
  Source->ActualiserMiroir();
  VerifierCopie("source modifiée");
  Miroir->ActualiserMiroir();
  VerifierCopie("miroir actualisé");
  // The source loses its last items: the mirror shrinks with it.
  Source->SupprimerEnfant(12);
  // Once slots 12 and 10 are gone, the source's plan ends at its last remaining item, so the
  // mirror must drop its trailing slots too.
  Source->SupprimerEnfant(10);
  ASSERT_EQ(Plan(Source), "F...UUUU");
  Miroir->ActualiserMiroir();
  VerifierCopie("source raccourcie");
  // Checks panel 2's pools after the mirror lost items.
  VerifierReservoirs(Cmsi2);

  // Undoing the mirror restores the rack's default label and removes the rack row, yet
  // VerifierCopie still passes on the items.
  Miroir->DelierMiroir(Source, true);
  EXPECT_EQ(Libelle(Miroir), "Rack n°3");
  EXPECT_EQ(Lignes(Source, Miroir), 0);
  VerifierCopie("miroir annulé: les items restent liés");
}

TEST_F(Miroirs, DelierDepuisLaSourceRetireLeLien) {
  Remplir(Source, "F");
  Miroir->Lier(Source, true);
  ASSERT_EQ(Lignes(Source, Miroir), 1);
  // The link is removed from the source side with false here, and from the mirror side with true
  // below; either way no rack row is left.
  Source->Delier(Miroir, false);
  EXPECT_EQ(Lignes(Source, Miroir), 0);
  EXPECT_EQ(Libelle(Miroir), "Rack n°3");
  Miroir->Lier(Source, true);
  Miroir->Delier(Source, true);
  EXPECT_EQ(Lignes(Source, Miroir), 0);
}

TEST_F(Miroirs, SourceAuFilDeLEau) {
  Remplir(Source, "FF");
  // A source item set this way must still be copied exactly, both when linked and after a refresh.
  FixerFilDeLEau(Item(Source, 2));
  Miroir->Lier(Source, true);
  VerifierCopie("source au fil de l'eau");
  Miroir->ActualiserMiroir();
  VerifierCopie("actualisé");
}

TEST_F(Miroirs, ItemMontreParUnRepeteur) {
  Remplir(Source, "F");
  Miroir->Lier(Source, true);
  TAdresse* m = Item(Miroir, 1);
  // Three repeaters show it, one in each mode.
  std::string nemros;
  for (const int mode : {mnNormale, mnVoisine, mnLocale}) {
    // The repeater number is mode - mnNormale + 1, so mnNormale gives repeater 1.
    const int nemro = InsererNemro(BaseConfig, mode - mnNormale + 1, Cmsi2->Identifiant, 7);
    InsererLien(BaseConfig, nemro, m->Identifiant, mode);
    // Builds the id list for the IN clause, with no comma before the first id.
    nemros += (nemros.empty() ? "" : ", ") + std::to_string(nemro);
  }
  const std::string leurs = "AdresseMaitre IN (" + nemros + ")";
  // Refreshing twice shows that a refresh neither drops nor duplicates the repeaters' rows on the
  // mirror item.
  for (int fois = 0; fois < 2; ++fois) {
    Miroir->ActualiserMiroir();
    VerifierCopie("actualisé");
    EXPECT_EQ(Compter("matricage", leurs), 3);
  }
  // The repeaters' rows are not scenario links: emptying the item's scenario keeps them.
  static_cast<TFonction*>(m)->ViderScenario();
  EXPECT_EQ(Compter("matricage", leurs), 3);
}

TEST_F(Miroirs, SuppressionDUnRackMiroirOuSource) {
  Remplir(Source, "F");
  Miroir->Lier(Source, true);
  Rack(Cmsi2, 2)->Lier(Source, true);
  // The queued Oui answers the confirmation asked while the source rack is deleted.
  Utilisateur().Reponses.push_back(TReponse::Oui);
  Cmsi1->SupprimerEnfant(5);
  // Both mirrors of the deleted source get their default labels back, and no row still names
  // Miroir as its slave.
  EXPECT_EQ(Compter("matricage", "AdresseEsclave = " + std::to_string(Miroir->Identifiant)), 0);
  EXPECT_EQ(Libelle(Miroir), "Rack n°3");
  EXPECT_EQ(Libelle(Rack(Cmsi2, 2)), "Rack n°2");
}

}  // namespace
