// The function and UGA dialog: the types it offers and writes, what each type keeps of the row,
// the slider labels, the UGA's conformity, the questions before a change removes the links, the
// mirror mode, the re-arming bit of the links from a UGA and the Modbus address.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidgetItem>
#include <algorithm>
#include <optional>

#include "database/Affectations.h"
#include "database/EcrituresAdresse.h"
#include "database/EcrituresEntites.h"
#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "database/Liens.h"
#include "database/TListe.h"
#include "model/LiensScenario.h"
#include "platform/Ansi.h"
#include "resources/TexteMulti.h"
#include "tests/commun/NomDeCas.h"
#include "tests/ui/OutilsEdition.h"
#include "ui/TFormEditFonct.h"
#include "ui/TFormEditVoie.h"

namespace {

using namespace Installation;

// Writes the fields straight into the item's function row. The test fails if the write fails.
void Ecrire(const TAdresse* item, const TAffectations& champs) {
  ASSERT_TRUE(EcrireChampsFonction(BaseConfig, item->Identifiant, champs));
}

// Clicks validate. A refused check may still leave the dialog open, which some tests check through
// result().
void Valider(TFormEditFonct& d) { d.BtnValid->click(); }

class EditionFonction : public TestEdition {};

// ---- Types: what is offered, how the stored type is shown, what a validation keeps ----

enum class TGenreItem { Fonction, UGA, Rack0 };

// One stored type: the kind of item, the type id written, how many entries the type list holds and
// which one is selected, and the fields the row must keep after a plain validation.
struct TCasType {
  const char* Nom;
  TGenreItem Genre;
  int Type;  // stored IDTypeFonction
  int Entrees;  // entries of the type list
  int Index;    // the entry shown
  // What a validation of the untouched dialog keeps of the stored row below.
  int Bloc, Synthese, Duree, ComUGA, FilDeLEau, Drapeau;
};

// Fixture over the stored types listed in the instantiation below.
class TypeStocke : public EditionFonction, public ::testing::WithParamInterface<TCasType> {};

// Stored: group 7, synthesis, duration 20 and delay 20 steps, timed UGA command, "fil de l'eau",
// flag 1.
TEST_P(TypeStocke, EstReluPuisReecritALIdentique) {
  // Each case writes a full row, validates the untouched dialog twice, and compares the row each
  // time.
  const TCasType& cas = GetParam();
  TCMSI* cmsi = AjouterCMSI(1);
  // A UGA is added on a new rack. A Rack0 case takes item 1 of the rack 0 created for the CMSI.
  // Any other case adds a plain function on a new rack.
  TAdresse* item = cas.Genre == TGenreItem::UGA     ? static_cast<TAdresse*>(AjouterUGA(AjouterRack(cmsi)))
                   : cas.Genre == TGenreItem::Rack0 ? Item(CreerRack0(cmsi), 1)
                                                    : AjouterFonction(AjouterRack(cmsi));
  // Every field is set to a non-zero value, so the expected row shows which ones the type keeps
  // and which ones the validation resets.
  Ecrire(item, TAffectations()
                   .Entier("IDTypeFonction", cas.Type)
                   .Entier("NumInterdiction", 7)
                   .Entier("Synthese", 1)
                   .Entier("Duree", 20)
                   .Entier("Temporisation", 20)
                   .Entier("ComUGA", 1)
                   .Entier("FDO", 1)
                   .Entier("FLAG", 1));
  // The label has an apostrophe and accented letters, and must come back from the database
  // unchanged.
  ASSERT_TRUE(EcrireChampsAdresse(BaseConfig, item->Identifiant,
                                  TAffectations().Texte("Libelle", "Désenfumage l'escalier")));
  // The current Modbus address, which the dialog shows and writes back untouched.
  const int modbus = LireModbusAdresse(BaseConfig, item->Identifiant);

  Editer<TFormEditFonct>(item, [&](TFormEditFonct& d) {
    EXPECT_EQ(d.BoxType->count(), cas.Entrees);
    EXPECT_EQ(d.BoxType->currentIndex(), cas.Index);
    // IndexTypeCharge keeps the entry selected when the dialog was loaded.
    EXPECT_EQ(d.IndexTypeCharge, cas.Index);
    EXPECT_EQ(d.LabelFonction->text(), QStringLiteral(u"Désenfumage l'escalier"));
    EXPECT_EQ(d.EditJBus->text(), QString::number(modbus));
    Valider(d);
    EXPECT_EQ(d.result(), QDialog::Accepted);
  });
  // The expected row as LigneFonction formats it. Mirror is 0, since no mirror link exists, and
  // the delay stays 20 for every type. For Type5, for example: bloc 0, synthese 0, duree raised to
  // 30, flag 1.
  const std::string attendu =
      "type " + std::to_string(cas.Type) + " bloc " + std::to_string(cas.Bloc) + " synthese " +
      std::to_string(cas.Synthese) + " miroir 0 duree " + std::to_string(cas.Duree) +
      " tempo 20 comuga " + std::to_string(cas.ComUGA) + " fdo " + std::to_string(cas.FilDeLEau) +
      " flag " +
      std::to_string(cas.Drapeau) + " modbus " + std::to_string(modbus) +
      " libelle Désenfumage l'escalier";
  EXPECT_EQ(LigneFonction(item), attendu);

  // Opened and validated again, the row does not change.
  Editer<TFormEditFonct>(item, [](TFormEditFonct& d) { Valider(d); });
  // A second validation must not change the row again.
  EXPECT_EQ(LigneFonction(item), attendu);
}

// Reading a case: Type2 stores 2, the list has 9 entries with index 1 shown, and the validation
// keeps group 7, synthesis 1 and duration 20.
INSTANTIATE_TEST_SUITE_P(
    Fonction, TypeStocke,
    ::testing::Values(
        // The blocking group and synthesis go with types 1 to 4, synthesis only shown for 2 and 4.
        TCasType{"Type1", TGenreItem::Fonction, 1, 9, 0, 7, 0, 20, 0, 0, 0},
        TCasType{"Type2", TGenreItem::Fonction, 2, 9, 1, 7, 1, 20, 0, 0, 0},
        TCasType{"Type3", TGenreItem::Fonction, 3, 9, 2, 7, 0, 20, 0, 0, 0},
        TCasType{"Type4", TGenreItem::Fonction, 4, 9, 3, 7, 1, 20, 0, 0, 0},
        // The UGA-type function: duration of at least 30 steps and the contacts flag.
        TCasType{"Type5", TGenreItem::Fonction, 5, 9, 4, 0, 0, 30, 0, 0, 1},
        TCasType{"Type6CommandeUGA", TGenreItem::Fonction, 6, 9, 5, 0, 0, 20, 1, 0, 0},
        TCasType{"Type7", TGenreItem::Fonction, 7, 9, 6, 0, 0, 20, 0, 0, 0},
        TCasType{"Type8", TGenreItem::Fonction, 8, 9, 7, 0, 0, 20, 0, 0, 0},
        TCasType{"Type12", TGenreItem::Fonction, 12, 9, 8, 0, 0, 20, 0, 0, 0},
        TCasType{"UGA", TGenreItem::UGA, 9, 1, 0, 0, 0, 30, 0, 0, 1},
        // Only a function of rack 0 keeps "fil de l'eau".
        TCasType{"Rack0", TGenreItem::Rack0, 10, 1, 0, 7, 0, 20, 0, 1, 0}),
    [](const ::testing::TestParamInfo<TCasType>& info) { return info.param.Nom; });

// A function of racks 1 to 30 is offered every type but the UGA's, rack 0's and the reserve; the
// entries after the eighth stand four types further.
TEST_F(EditionFonction, ChaqueEntreeDeLaListeEcritSonType) {
  // A function on a new rack. Each pass picks one entry of the type list and validates.
  TFonction* fonction = AjouterFonction(AjouterRack(AjouterCMSI(1)));
  std::vector<std::string> noms;
  // Type names from the database, indexed by type id minus 1.
  LireNomsTypesFonction(BaseConfig, noms);
  // The ids in list order. The ninth entry (index 8) writes 12, four past 8.
  const int types[] = {1, 2, 3, 4, 5, 6, 7, 8, 12};
  for (int index = 0; index < 9; ++index) {
    SCOPED_TRACE(index);
    Editer<TFormEditFonct>(fonction, [&](TFormEditFonct& d) {
      // Each entry shows the name of its own type id; for example, index 8 shows noms[11].
      EXPECT_EQ(d.BoxType->itemText(index), DepuisAnsi(noms[types[index] - 1]));
      d.BoxType->setCurrentIndex(index);
      Valider(d);
    });
    EXPECT_EQ(LireInfoFonct(BaseConfig, fonction->Identifiant).IDTypeFonction, types[index]);
    // The function's facet follows the NUMFACETTE of the chosen type in the typefonction table.
    EXPECT_EQ(NumFacette(fonction), LireEntier(BaseConfig, "SELECT NUMFACETTE FROM typefonction "
                                                           "WHERE IDTypeFonction = " +
                                                               std::to_string(types[index]) + ";"));
  }
}

// ---- Slider labels ----

struct TCasCurseur {
  // Slider position set on both the delay and the duration sliders, with the label each must then
  // show.
  int Position;
  QString Retard;
  QString Duree;
};

TEST_F(EditionFonction, LesCurseursAffichentSecondesEtMinutes) {
  const QString s = TexteMulti(82);
  const QString min = TexteMulti(84);
  // Each step is 10 s: 5 gives 50 s, 6 gives 1 min 0 s, 7 gives 1 min 10 s, and 120 gives 20 min 0
  // s. At position 0, the delay shows 0 s while the duration shows TexteMulti(83).
  const TCasCurseur cas[] = {
      {5, "50" + s, "50" + s},
      {0, "0" + s, TexteMulti(83)},  // a duration of 0 is unlimited
      {6, "1" + min + "0" + s, "1" + min + "0" + s},
      {7, "1" + min + "10" + s, "1" + min + "10" + s},
      {12, "2" + min + "0" + s, "2" + min + "0" + s},
      {120, "20" + min + "0" + s, "20" + min + "0" + s},
  };
  TFonction* fonction = AjouterFonction(AjouterRack(AjouterCMSI(1)));
  Editer<TFormEditFonct>(fonction, [&](TFormEditFonct& d) {
    // The labels before any slider moves.
    EXPECT_EQ(d.LabelPos->text(), TexteMulti(93));
    EXPECT_EQ(d.LabelPos2->text(), TexteMulti(83));
    EXPECT_EQ(d.LabelNumGroup->text(), QStringLiteral("0"));
    for (const TCasCurseur& c : cas) {
      SCOPED_TRACE(c.Position);
      d.BarRetard->setValue(c.Position);
      d.BarDuree->setValue(c.Position);
      EXPECT_EQ(d.LabelPos->text(), c.Retard);
      EXPECT_EQ(d.LabelPos2->text(), c.Duree);
    }
    // The group slider shows its value as a plain number; 200 is accepted.
    d.BarGroupe->setValue(200);
    EXPECT_EQ(d.LabelNumGroup->text(), QStringLiteral("200"));
    // Cancelled, so this test writes nothing.
    d.BtnAnnuler->click();
  });
}

// ---- The UGA's restricted-alarm delay ----

TEST_F(EditionFonction, LaConformiteDeLUGASuitSaTemporisationApresUneReouverture) {
  TUGA* uga = AjouterUGA(AjouterRack(AjouterCMSI(1)));
  // Stored delay of 45 steps, above the 30-step cap applied when the box is ticked. Stored
  // duration of 10, below the UGA's minimum of 30.
  Ecrire(uga, TAffectations().Entier("Temporisation", 45).Entier("Duree", 10));
  Editer<TFormEditFonct>(uga, [](TFormEditFonct& d) {
    EXPECT_FALSE(d.CheckTempUGA->isHidden());
    // Left unticked for the stored delay of 45.
    EXPECT_FALSE(d.CheckTempUGA->isChecked());
    EXPECT_EQ(d.CheckTempUGA->text(), QStringLiteral("Non Conforme NF61-936"));
    EXPECT_EQ(d.LabelRetard->text(), TexteMulti(80));
    EXPECT_EQ(d.BarRetard->value(), 45);
    EXPECT_EQ(d.BarDuree->value(), 30);  // a UGA's duration is at least 300 s
    // Conforming caps the delay at 300 s.
    d.CheckTempUGA->setChecked(true);
    EXPECT_EQ(d.CheckTempUGA->text(), QStringLiteral("Conforme NF61-936"));
    EXPECT_EQ(d.BarRetard->maximum(), 30);
    EXPECT_EQ(d.BarRetard->value(), 30);
    // Unticking lifts the cap again, so 31 can be set.
    d.CheckTempUGA->setChecked(false);
    d.BarRetard->setValue(31);
    // The validation writes delay 31 and duration 30, and flags the UGA as non-conforming.
    Valider(d);
  });
  EXPECT_TRUE(uga->NonConforme);
  const TInfoFonct ligne = LireInfoFonct(BaseConfig, uga->Identifiant);
  EXPECT_EQ(ligne.Temporisation, 31);
  EXPECT_EQ(ligne.Duree, 30);

  // Rebuilding from the database shows that the flag is derived again from the stored delay, not
  // carried by the old object. The UGA is fetched anew as item 1 of rack 2.
  Reconstruire();
  auto* rouverte = static_cast<TUGA*>(Item(Rack(CMSI(1), 2), 1));
  ASSERT_EQ(rouverte->Type, tnUGA);
  EXPECT_TRUE(rouverte->NonConforme);

  Editer<TFormEditFonct>(rouverte, [](TFormEditFonct& d) {
    // A delay of 30 lies within the cap, so after validation the UGA conforms, both in memory and
    // after another rebuild.
    d.BarRetard->setValue(30);
    Valider(d);
  });
  EXPECT_FALSE(rouverte->NonConforme);
  Reconstruire();
  EXPECT_FALSE(static_cast<TUGA*>(Item(Rack(CMSI(1), 2), 1))->NonConforme);
}

// ---- A change that removes the links ----

struct TCasQuestion {
  // Case name used as the test name.
  const char* Nom;
  // Answer queued for the warning box.
  TReponse Reponse;
};

// Fixture for the Yes and No answers to the type-change question.
class ChangementDeType : public EditionFonction,
                         public ::testing::WithParamInterface<TCasQuestion> {};

// Yes: the links go on both sides and in the database, and the repeaters stop showing the
// function. No: the dialog stays open with the choice and nothing is written.
TEST_P(ChangementDeType, DUneFonctionLieeDemandeAvantDeRetirerSesLiens) {
  // The function gets one input from another function and a row from a repeater. Its type is then
  // changed and its label edited.
  TCMSI* cmsi = AjouterCMSI(1);
  TRack* rack = AjouterRack(cmsi);
  TFonction* fonction = AjouterFonction(rack);
  TFonction* entree = AjouterFonction(rack);
  TNEMRO* nemro = AjouterNemro(cmsi);
  // With true, entree becomes an input of fonction. With false, the repeater lists fonction among
  // its functions.
  static_cast<TAdresse*>(fonction)->Lier(entree, true);
  static_cast<TAdresse*>(nemro)->Lier(fonction, false);
  ASSERT_TRUE(Contient(fonction->Entrees, entree));
  ASSERT_TRUE(Contient(nemro->Fonctions, fonction));
  const std::string avant = LigneFonction(fonction);
  const bool oui = GetParam().Reponse == TReponse::Oui;

  // Queued answer to the warning box shown before the links are removed.
  Utilisateur().Reponses.push_back(GetParam().Reponse);
  Editer<TFormEditFonct>(fonction, [&](TFormEditFonct& d) {
    // Entry 0 writes type 1.
    d.BoxType->setCurrentIndex(0);
    d.LabelFonction->setText(QStringLiteral("Volets"));
    Valider(d);
    // With No, the dialog stays open (result 0) and keeps the user's type and label.
    EXPECT_EQ(d.result(), oui ? QDialog::Accepted : 0);
    EXPECT_EQ(d.BoxType->currentIndex(), 0);
    EXPECT_EQ(d.LabelFonction->text(), QStringLiteral("Volets"));
  });

  // Exactly one box: a warning with Yes and No buttons.
  const std::vector<TBoiteVue> boites = Utilisateur().Prendre();
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].Texte, TexteMulti(226));
  EXPECT_EQ(boites[0].Icone, TIcone::Avertissement);
  EXPECT_EQ(boites[0].Boutons, TBoutons::OuiNon);
  if (oui) {
    EXPECT_EQ(LireInfoFonct(BaseConfig, fonction->Identifiant).IDTypeFonction, 1);
    EXPECT_EQ(LireLibelleAdresse(BaseConfig, fonction->Identifiant), "Volets");
    // With Yes, the links are gone on both sides, from the repeater, and from the matricage table.
    EXPECT_TRUE(fonction->Entrees.empty());
    EXPECT_TRUE(entree->Sorties.empty());
    EXPECT_TRUE(fonction->LiensNemro.empty());
    EXPECT_TRUE(nemro->Fonctions.empty());
    EXPECT_EQ(Entier("SELECT COUNT(*) FROM matricage WHERE AdresseEsclave = " +
                     std::to_string(fonction->Identifiant) + ";"),
              0);
  } else {
    EXPECT_EQ(LigneFonction(fonction), avant);
    EXPECT_TRUE(Contient(fonction->Entrees, entree));
    EXPECT_TRUE(Contient(entree->Sorties, fonction));
    EXPECT_TRUE(Contient(nemro->Fonctions, fonction));
    // With No, the link properties survive too: lsSimple for the input, mnNormale for the
    // repeater.
    EXPECT_EQ(Proprietes(entree, fonction), lsSimple);
    EXPECT_EQ(Proprietes(nemro, fonction), mnNormale);
  }
}

INSTANTIATE_TEST_SUITE_P(Fonction, ChangementDeType,
                         ::testing::Values(TCasQuestion{"Oui", TReponse::Oui},
                                           TCasQuestion{"Non", TReponse::Non}),
                         [](const ::testing::TestParamInfo<TCasQuestion>& info) {
                           return info.param.Nom;
                         });

TEST_F(EditionFonction, LeFilDeLEauDUneFonctionDuRack0DemandeAvantDEtreEcrit) {
  // Item 3 of rack 0. There the group mask is shown and the type list is hidden.
  TFonction* fonction = static_cast<TFonction*>(Item(CreerRack0(AjouterCMSI(1)), 3));
  Utilisateur().Reponses.push_back(TReponse::Oui);
  Editer<TFormEditFonct>(fonction, [](TFormEditFonct& d) {
    EXPECT_FALSE(d.GroupMask->isHidden());
    EXPECT_TRUE(d.BoxType->isHidden());
    // Ticking fil de l'eau asks with the same text as the type change. The Yes queued above lets
    // the flag be written.
    d.CheckFDO->setChecked(true);
    Valider(d);
  });
  EXPECT_EQ(Utilisateur().PrendreTextes(), std::vector<QString>{TexteMulti(226)});
  EXPECT_EQ(LireInfoFonct(BaseConfig, fonction->Identifiant).FDO, 1);
  EXPECT_TRUE(fonction->EstFilDeLEau());
}

// ---- Mirror mode ----

const char* const QuestionMiroir =
    "Une fonction miroir ne peut être associée qu'à une seule fonction. Poursuivre supprimera la "
    "configuration. Continuer ?";

// Case name used as the test name.
struct TCasMiroir {
  const char* Nom;
  // Links between the function f and the functions p and q.
  std::function<void(TAdresse* f, TAdresse* p, TAdresse* q)> Preparer;
  // Whether the mirror box is ticked before validating.
  bool Cocher;
  // Answer queued only when a question is expected. Cases with no box queue none.
  std::optional<TReponse> Reponse;
  const char* Boite;  // nullptr: no box
  // Whether the function keeps all its links after validation.
  bool LiensRestent;
  int VersP, DepuisP;  // PROPERTIES f -> p and p -> f after validation (-1: no row)
};

class Miroir : public EditionFonction, public ::testing::WithParamInterface<TCasMiroir> {};

// Builds the links, sets the mirror box and a label, validates, then checks the box shown, the
// links and both property rows.
TEST_P(Miroir, SuitLesLiensDeLaFonction) {
  const TCasMiroir& cas = GetParam();
  TRack* rack = AjouterRack(AjouterCMSI(1));
  TFonction* f = AjouterFonction(rack);
  TFonction* p = AjouterFonction(rack);
  TFonction* q = AjouterFonction(rack);
  cas.Preparer(f, p, q);
  // Inputs plus outputs before the edit, so the check after validation compares with this count.
  const std::size_t liens = f->Entrees.size() + f->Sorties.size();
  if (cas.Reponse) Utilisateur().Reponses.push_back(*cas.Reponse);

  Editer<TFormEditFonct>(f, [&](TFormEditFonct& d) {
    d.CheckBoxMiroir->setChecked(cas.Cocher);
    d.LabelFonction->setText(QStringLiteral("Miroir"));
    Valider(d);
  });

  // A case without a box does not inspect the box list.
  if (cas.Boite) {
    EXPECT_EQ(Utilisateur().PrendreTextes(), std::vector<QString>{DepuisAnsi(cas.Boite)});
  }
  // All links stay or none do; for example, two inputs answered Yes end with 0.
  EXPECT_EQ(f->Entrees.size() + f->Sorties.size(), cas.LiensRestent ? liens : 0u);
  EXPECT_EQ(Proprietes(f, p), cas.VersP);
  EXPECT_EQ(Proprietes(p, f), cas.DepuisP);
  // The other fields are saved whatever the answer.
  EXPECT_EQ(LireLibelleAdresse(BaseConfig, f->Identifiant), "Miroir");
}

// The same function p as input and as output. This is the only layout accepted in mirror mode
// without a question.
void EntreeEtSortie(TAdresse* f, TAdresse* p, TAdresse*) {
  f->Lier(p, true);
  f->Lier(p, false);
}
// Two inputs and no output. Ticking mirror asks first, and Yes removes both links.
void DeuxEntrees(TAdresse* f, TAdresse* p, TAdresse* q) {
  f->Lier(p, true);
  f->Lier(q, true);
}

// Reading the rows: an accepted mirror writes lsMiroir from f to p and lsMiroirReporte from p to
// f. Without an output, the mirror is dropped with a notice and the input row stays lsSimple.
// Unticking an existing mirror asks, and No keeps both mirror rows. -1 means no row in that
// direction.
INSTANTIATE_TEST_SUITE_P(
    Fonction, Miroir,
    ::testing::Values(
        TCasMiroir{"MemeFonctionEnEntreeEtEnSortie", EntreeEtSortie, true, {}, nullptr, true,
                   lsMiroir, lsMiroirReporte},
        TCasMiroir{"DeuxEntreesOui", DeuxEntrees, true, TReponse::Oui, QuestionMiroir, false, -1,
                   -1},
        TCasMiroir{"DeuxEntreesNon", DeuxEntrees, true, TReponse::Non, QuestionMiroir, true, -1,
                   lsSimple},
        TCasMiroir{"EntreeEtSortieDifferentesOui",
                   [](TAdresse* f, TAdresse* p, TAdresse* q) {
                     f->Lier(p, true);
                     f->Lier(q, false);
                   },
                   true, TReponse::Oui, QuestionMiroir, false, -1, -1},
        TCasMiroir{"SansSortie", [](TAdresse* f, TAdresse* p, TAdresse*) { f->Lier(p, true); },
                   true, {},
                   "La fonction à reporter doit être présente dans la liste d'entrée et de "
                   "sortie. Mode miroir non pris en compte.",
                   true, -1, lsSimple},
        TCasMiroir{"MiroirRetireOui", [](TAdresse* f, TAdresse* p, TAdresse*) { LierMiroir(f, p); },
                   false, TReponse::Oui,
                   "La suppression du mode miroir entraine la suppression des liens. Continuer ?",
                   false, -1, -1},
        TCasMiroir{"MiroirRetireNon", [](TAdresse* f, TAdresse* p, TAdresse*) { LierMiroir(f, p); },
                   false, TReponse::Non,
                   "La suppression du mode miroir entraine la suppression des liens. Continuer ?",
                   true, lsMiroir, lsMiroirReporte},
        TCasMiroir{"SansMiroirNiLien", [](TAdresse*, TAdresse*, TAdresse*) {}, false, {}, nullptr,
                   true, -1, -1}),
    [](const ::testing::TestParamInfo<TCasMiroir>& info) { return info.param.Nom; });

// Also when its row carries the re-arming bit, which the dialog of the reported function sets
// when the mirror is of the UGA type.
TEST_F(EditionFonction, UnMiroirSeRelitCoche) {
  TRack* rack = AjouterRack(AjouterCMSI(1));
  // lsMiroir alone, then with lsRearmHorsEvac added. Both must read back as a ticked mirror box.
  for (const int ligne : {int{lsMiroir}, lsMiroir | lsRearmHorsEvac}) {
    SCOPED_TRACE(ligne);
    TFonction* f = AjouterFonction(rack);
    TFonction* reportee = AjouterFonction(rack);
    LierMiroir(f, reportee);
    // Overwrites the f-to-reportee row with this case's value.
    f->FixerProprietes(reportee, ligne);
    Editer<TFormEditFonct>(f, [](TFormEditFonct& d) {
      EXPECT_TRUE(d.CheckBoxMiroir->isChecked());
      d.BtnAnnuler->click();
    });
  }
}

// ---- The re-arming bit of the links from a UGA ----

enum class TGeste { Laisser, Cocher, Decocher };

// Case name used as the test name.
struct TCasRearmement {
  const char* Nom;
  // Properties stored on the UGA-to-function row before opening.
  int Stocke;
  TGeste Geste;
  // Properties expected on that row after validation.
  int Attendu;
};

class Rearmement : public EditionFonction, public ::testing::WithParamInterface<TCasRearmement> {};

// The re-arming box shows for a UGA input, reflects only its own bit, and writes only that bit.
TEST_P(Rearmement, EstUnBitDuLienParmiLesAutres) {
  const TCasRearmement& cas = GetParam();
  TRack* rack = AjouterRack(AjouterCMSI(1));
  TFonction* fonction = AjouterFonction(rack);
  FixerFacette(fonction, 0);
  TUGA* uga = AjouterUGA(rack);
  // The UGA becomes an input of the function. The re-arming bit lives on the UGA-to-function row.
  static_cast<TAdresse*>(fonction)->Lier(uga, true);
  ASSERT_TRUE(Contient(fonction->Entrees, uga));
  ASSERT_TRUE(EcrireProprietesLien(BaseConfig, uga->Identifiant, fonction->Identifiant,
                                   cas.Stocke));

  Editer<TFormEditFonct>(fonction, [&](TFormEditFonct& d) {
    EXPECT_FALSE(d.CheckBoxNoRearmEvac->isHidden());
    EXPECT_EQ(d.CheckBoxNoRearmEvac->text(), QStringLiteral(u"Réarmement hors évacuation"));
    // Ticked exactly when the stored value has the lsRearmHorsEvac bit.
    EXPECT_EQ(d.CheckBoxNoRearmEvac->isChecked(), (cas.Stocke & lsRearmHorsEvac) != 0);
    if (cas.Geste != TGeste::Laisser) d.CheckBoxNoRearmEvac->setChecked(cas.Geste == TGeste::Cocher);
    Valider(d);
  });
  // Only that bit changes; the other bits stored on the row are kept.
  EXPECT_EQ(Proprietes(uga, fonction), cas.Attendu);
  // The box is written to the link row, never to the function's FLAG.
  EXPECT_EQ(LireInfoFonct(BaseConfig, fonction->Identifiant).FLAG, 0);
}

// The cases show the bit is worth 4: unticking on 6 gives 6 & ~4 = 2, and ticking on 2 gives 2 | 4
// = 6.
INSTANTIATE_TEST_SUITE_P(Fonction, Rearmement,
                         ::testing::Values(TCasRearmement{"SansBit", 0, TGeste::Laisser, 0},
                                           TCasRearmement{"Bit", 4, TGeste::Laisser, 4},
                                           TCasRearmement{"BitParmiDautres", 6, TGeste::Laisser, 6},
                                           TCasRearmement{"BitRetire", 6, TGeste::Decocher, 2},
                                           TCasRearmement{"BitAjoute", 0, TGeste::Cocher, 4},
                                           TCasRearmement{"BitAjouteAuxAutres", 2, TGeste::Cocher, 6}),
                         [](const ::testing::TestParamInfo<TCasRearmement>& info) {
                           return info.param.Nom;
                         });

// A repeater's row into the function, whatever its mode, is no link from a UGA: it neither shows
// nor ticks the box, and a validation leaves the repeater's mode as it is.
TEST_F(EditionFonction, LaLigneDUnNemroNEstPasUnRearmement) {
  TCMSI* cmsi = AjouterCMSI(1);
  TRack* rack = AjouterRack(cmsi);
  TFonction* fonction = AjouterFonction(rack);
  FixerFacette(fonction, 0);
  TNEMRO* nemro = AjouterNemro(cmsi);
  nemro->Lier(fonction);
  // Each repeater mode is stored on the repeater-to-function row. None of them shows the box or is
  // changed by a validation.
  for (const int mode : {mnNormale, mnVoisine, mnLocale}) {
    SCOPED_TRACE(mode);
    static_cast<TAdresse*>(nemro)->FixerProprietes(fonction, mode);
    Editer<TFormEditFonct>(fonction, [](TFormEditFonct& d) {
      EXPECT_TRUE(d.CheckBoxNoRearmEvac->isHidden());
      Valider(d);
    });
    EXPECT_EQ(Proprietes(nemro, fonction), mode);
  }
  // Once a UGA input exists, the box shows. The first pass finds it unticked and ticks it; the
  // second finds it ticked and unticks it.
  TUGA* uga = AjouterUGA(rack);
  static_cast<TAdresse*>(fonction)->Lier(uga, true);
  for (const bool cocher : {true, false}) {
    SCOPED_TRACE(cocher);
    Editer<TFormEditFonct>(fonction, [&](TFormEditFonct& d) {
      EXPECT_FALSE(d.CheckBoxNoRearmEvac->isHidden());
      EXPECT_EQ(d.CheckBoxNoRearmEvac->isChecked(), !cocher);
      d.CheckBoxNoRearmEvac->setChecked(cocher);
      Valider(d);
    });
    EXPECT_EQ(Proprietes(uga, fonction), cocher ? lsRearmHorsEvac : lsSimple);
    // The repeater keeps mnLocale, the last mode set, through both validations.
    EXPECT_EQ(Proprietes(nemro, fonction), mnLocale);
  }
}

// ---- Modbus address and label ----

TEST_F(EditionFonction, UneAdresseModbusRefuseeLaisseLAncienneEtEnregistreLeReste) {
  TCMSI* cmsi = AjouterCMSI(1);
  TRack* rack = AjouterRack(cmsi);
  TFonction* fonction = AjouterFonction(rack);
  TFonction* autre = AjouterFonction(rack);
  // ancienne is the function's current address, prise is the other function's address, and base is
  // the start of the function Modbus range.
  const int ancienne = LireModbusAdresse(BaseConfig, fonction->Identifiant);
  const int prise = LireModbusAdresse(BaseConfig, autre->Identifiant);
  const int base = BaseConfig->BaseModbusFonction;

  struct TCas {
    int Tapee;
    QString Message;
  };
  // Two refusals: an address held by the other function, and base + 293, which is out of range.
  // base + 200 is accepted below.
  const TCas refus[] = {
      {prise, DepuisAnsi(" l' adresse MODBUS " + std::to_string(prise) +
                         "  est déjà occupée par la fonction 2 RACK 2\n la modification ne sera pas "
                         "prise en compte.")},
      {base + 293, QStringLiteral("Adresse ModBus hors Plage")},
  };
  for (const TCas& cas : refus) {
    SCOPED_TRACE(cas.Tapee);
    Editer<TFormEditFonct>(fonction, [&](TFormEditFonct& d) {
      d.EditJBus->setText(QString::number(cas.Tapee));
      d.BarGroupe->setValue(9);
      Valider(d);
      // The dialog still closes as accepted. Only the address is dropped; the group change to 9 is
      // written.
      EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    EXPECT_EQ(Utilisateur().PrendreTextes(), std::vector<QString>{cas.Message});
    EXPECT_EQ(LireModbusAdresse(BaseConfig, fonction->Identifiant), ancienne);
    EXPECT_EQ(LireInfoFonct(BaseConfig, fonction->Identifiant).NumInterdiction, 9);
    // The old address stays reserved in the CMSI's pool.
    EXPECT_TRUE(DansPool(cmsi->ModbusFonctions, ancienne));
  }

  const int libre = base + 200;
  Editer<TFormEditFonct>(fonction, [&](TFormEditFonct& d) {
    d.EditJBus->setText(QString::number(libre));
    Valider(d);
  });
  EXPECT_EQ(LireModbusAdresse(BaseConfig, fonction->Identifiant), libre);
  // After an accepted change, the pool holds the new address and frees the old one, while the
  // other function's address stays.
  EXPECT_TRUE(DansPool(cmsi->ModbusFonctions, libre));
  EXPECT_FALSE(DansPool(cmsi->ModbusFonctions, ancienne));
  EXPECT_TRUE(DansPool(cmsi->ModbusFonctions, prise));
}

// A label with a semicolon is refused. The dialog stays open with the text, and nothing is
// written, not even the group.
TEST_F(EditionFonction, UnLibelleQuUnFichierNePourraitTenirGardeLeDialogueOuvert) {
  TFonction* fonction = AjouterFonction(AjouterRack(AjouterCMSI(1)));
  const std::string avant = LigneFonction(fonction);
  Editer<TFormEditFonct>(fonction, [](TFormEditFonct& d) {
    d.LabelFonction->setText(QStringLiteral("Volets;1"));
    d.BarGroupe->setValue(5);
    Valider(d);
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(d.LabelFonction->text(), QStringLiteral("Volets;1"));
  });
  // Exactly one box: the refusal.
  EXPECT_EQ(Utilisateur().Prendre().size(), 1u);
  EXPECT_EQ(LigneFonction(fonction), avant);
}

TEST_F(EditionFonction, LeNoeudPrendLeLibelleValide) {
  TRack* rack = AjouterRack(AjouterCMSI(1));
  TFonction* fonction = AjouterFonction(rack);
  TUGA* uga = AjouterUGA(rack);
  // Runs once for a function and once for a UGA.
  for (TAdresse* item : {static_cast<TAdresse*>(fonction), static_cast<TAdresse*>(uga)}) {
    item->Selectionner(false);  // shown in the rack pane, which names it
    // Intitule and the number shown.
    const QString titre = DepuisAnsi(item->Intitule + std::to_string(item->NumeroAffiche));
    Editer<TFormEditFonct>(item, [&](TFormEditFonct& d) {
      // The title is the item's Intitule followed by its displayed number.
      EXPECT_EQ(d.windowTitle(), titre);
      d.LabelFonction->setText(QStringLiteral(u"Hall nord"));
      Valider(d);
    });
    // The node text is the title, " : ", then the label.
    EXPECT_EQ(item->Noeud->text(0), titre + QStringLiteral(u" : Hall nord"));
    EXPECT_EQ(Form1->LabelFonction->text(), item->Noeud->text(0));
    // The label in the rack pane is widened to fit the new text.
    EXPECT_GE(Form1->LabelFonction->width(), Form1->LabelFonction->sizeHint().width());
    // Deselected, so the next item starts from the same state.
    item->Deselectionner();
  }
}

// ---- The dispatch ----

TEST_F(EditionFonction, EditerOuvreLeDialogueDeChaqueGenre) {
  TCMSI* cmsi = AjouterCMSI(1);
  TRack* rack = AjouterRack(cmsi);
  TFonction* fonction = AjouterFonction(rack);
  TUGA* uga = AjouterUGA(rack);
  // Channel 3 of the module added at 2, which Editer must send to TFormEditVoie.
  TVoieTrans* voie = Voie(AjouterModule(cmsi, 2), 3);
  Editer<TFormEditFonct>(fonction, [&](TFormEditFonct& d) {
    EXPECT_EQ(d.Fonction, fonction);
    // While open, the item's editor pointer is this dialog; it is cleared once the dialog closes.
    EXPECT_EQ(fonction->EditeurFonction, &d);
  });
  EXPECT_EQ(fonction->EditeurFonction, nullptr);
  Editer<TFormEditFonct>(uga, [&](TFormEditFonct& d) {
    EXPECT_EQ(d.Fonction, uga);
    // EstUGA is set for a UGA opened in the same dialog class as a function.
    EXPECT_TRUE(d.EstUGA);
    EXPECT_EQ(uga->EditeurFonction, &d);
  });
  Editer<TFormEditVoie>(voie, [&](TFormEditVoie& d) {
    EXPECT_EQ(d.Voie, voie);
    EXPECT_EQ(voie->EditeurVoie, &d);
    EXPECT_EQ(d.windowTitle(), TexteMulti(43) + "-1   " + TexteMulti(44) + "-3");
  });
  EXPECT_EQ(voie->EditeurVoie, nullptr);
}

}  // namespace
