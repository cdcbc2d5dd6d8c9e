// The channel dialog and the field-module label grid: what each kind, mode and module kind writes,
// the module rows and the panel's pool that follow the count, the grid's addresses, putting a
// channel out of use, a mode change on a linked channel and channel 5.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <array>
#include <vector>

#include "database/Affectations.h"
#include "database/EcrituresEntites.h"
#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "database/LecturesEnregistrements.h"
#include "database/TListe.h"
#include "model/ModesVoie.h"
#include "platform/Ansi.h"
#include "resources/TexteMulti.h"
#include "tests/ui/OutilsEdition.h"
#include "ui/TFormEditVoie.h"
#include "ui/TFormLabelRuna.h"

namespace {

using namespace Installation;

// Clicks the validate button only. The caller then reads the dialog's result(), the row or the
// user's message boxes to see whether validation went through.
void Valider(TFormEditVoie& d) { d.BtnValid->click(); }

// Selects the mode by its item data, not by its position, because the list offered changes with
// input, output and the system box. A failed ASSERT here returns from this helper only, and the
// calling test goes on. The last check requires the combo's change signal to have updated
// ModeCourant before setCurrentIndex returns.
void ChoisirMode(TFormEditVoie& d, int mode) {
  const int index = d.BoxMode->findData(mode);
  ASSERT_GE(index, 0) << "mode " << mode << " not offered";
  d.BoxMode->setCurrentIndex(index);
  ASSERT_EQ(d.ModeCourant, mode);
}

// Lists the mode numbers stored as item data, in the combo's order. An empty combo gives an empty
// vector, as in the channel 5 stored as an output.
std::vector<int> ModesOfferts(const TFormEditVoie& d) {
  std::vector<int> modes;
  for (int i = 0; i < d.BoxMode->count(); ++i) modes.push_back(d.BoxMode->itemData(i).toInt());
  return modes;
}

// Fills a buffer of NbMaxRuna rows with the channel's field-module rows, then shrinks it to the
// count LireEnfantsAdresse returns. Tests index the result by module rank minus one.
std::vector<TEnfantAdresse> Modules(const TAdresse* voie) {
  std::vector<TEnfantAdresse> lignes(NbMaxRuna);
  lignes.resize(LireEnfantsAdresse(BaseConfig, voie->Identifiant, lignes));
  return lignes;
}

// Builds the label a new module row gets: rank 4 on channel 1 gives text 101, then "4", then text
// 102, then "1".
std::string LibelleParDefaut(int rang, int voie) {
  return TexteMultiAnsi(101) + std::to_string(rang) + TexteMultiAnsi(102) + std::to_string(voie);
}

// Each test starts with CMSI 1 holding module 1 (Kova), and works on that module's channels
// through Voie(Kova, n).
class EditionVoie : public TestEdition {
 protected:
  void SetUp() override {
    TestEdition::SetUp();
    // The base SetUp runs first, so the installation exists before the panel and its module are
    // added.
    Centrale = AjouterCMSI(1);
    Kova = AjouterModule(Centrale, 1);
  }
  // Gives the channel a mode and a count of modules through the dialog.
  void Regler(TVoieTrans* voie, bool entree, int mode, int modules) {
    // The kind is set first because it decides which modes the combo offers. The mode comes next,
    // because choosing a mode can change the count (mode 5 forces at least one module). The count
    // is set last so that it is the one kept.
    Editer<TFormEditVoie>(voie, [&](TFormEditVoie& d) {
      (entree ? d.RadioBtnEntree : d.RadioBtnSortie)->setChecked(true);
      ChoisirMode(d, mode);
      d.BarNbRuna->setValue(modules);
      Valider(d);
    });
  }
  // Set in SetUp; the pool checks read Centrale's ModbusSousAdresses and ModbusVoies.
  TCMSI* Centrale = nullptr;
  TKOVA* Kova = nullptr;
};

// ---- What a validation writes, by kind, mode and module kind ----

struct TCasSauver {
  // Used as the test name suffix, so it must be a valid gtest identifier.
  const char* Nom;
  std::function<void(TFormEditVoie&)> Regler;
  // The LigneVoie text expected for the saved row, its columns in the order mode, typeadr, nbruna,
  // modesortie, filtrage, no, tempo, duree, reboucle.
  const char* Ligne;
  TGenreVoie Genre;
  int SousType;
  int Modules;  // field-module rows
};

// Runs EcritLesColonnesDuModeEtSeRelit once for each TCasSauver.
class Sauver : public EditionVoie, public ::testing::WithParamInterface<TCasSauver> {};

// A new channel, set as the case says, then opened and validated again unchanged.
TEST_P(Sauver, EcritLesColonnesDuModeEtSeRelit) {
  const TCasSauver& cas = GetParam();
  TVoieTrans* voie = Voie(Kova, 1);
  Editer<TFormEditVoie>(voie, [&](TFormEditVoie& d) {
    EXPECT_EQ(d.EntreeSortie, "sortie");  // a channel not in use opens as an output
    cas.Regler(d);
    Valider(d);
    EXPECT_EQ(d.result(), QDialog::Accepted);
  });
  // Row, kind and subtype all come from the first validation.
  EXPECT_EQ(LigneVoie(voie), cas.Ligne);
  EXPECT_EQ(voie->Genre, cas.Genre);
  EXPECT_EQ(voie->SousType, cas.SousType);
  EXPECT_EQ(Modules(voie).size(), static_cast<std::size_t>(cas.Modules));
  // No field-module row anywhere else.
  EXPECT_EQ(LireEntier(BaseConfig, "SELECT COUNT(*) FROM adresse WHERE IdType = 10;"), cas.Modules);

  // Opening the saved channel and validating it without a change must give the same row and module
  // count, so loading and saving agree on every column.
  Editer<TFormEditVoie>(voie, [](TFormEditVoie& d) { Valider(d); });
  EXPECT_EQ(LigneVoie(voie), cas.Ligne);
  EXPECT_EQ(Modules(voie).size(), static_cast<std::size_t>(cas.Modules));
}

// Cases call this before ChoisirMode, since the input modes are only offered once the input radio
// is ticked.
void Entree(TFormEditVoie& d) { d.RadioBtnEntree->setChecked(true); }

INSTANTIATE_TEST_SUITE_P(
    Voie, Sauver,
    ::testing::Values(
        TCasSauver{"SortieDASRupture",
                   [](TFormEditVoie& d) {
                     ChoisirMode(d, 1);
                     d.RadioRupture->setChecked(true);
                     // Delay 3 is written as tempo 3. The duration set next is written as 0.
                     d.BarRetard->setValue(3);
                     d.BarDuree->setValue(4);  // hidden without modules
                   },
                   "mode 1 typeadr collectif nbruna 0 modesortie rupture filtrage 0 no 0 tempo 3 "
                   "duree 0 reboucle 0",
                   gvSortie, stDAS, 0},
        TCasSauver{"SortieDASRuna",
                   [](TFormEditVoie& d) {
                     // Two modules on a DAS output give typeadr runa and modesortie impulsionnel,
                     // though no output mode was ticked.
                     d.BarNbRuna->setValue(2);
                     EXPECT_TRUE(d.RadioEmission->isHidden());
                     EXPECT_TRUE(d.BarDuree->isHidden());
                     // Filter index 2 is written as filtrage 2.
                     d.BoxFiltrage->setCurrentIndex(2);
                   },
                   "mode 1 typeadr runa nbruna 2 modesortie impulsionnel filtrage 2 no 0 tempo 0 "
                   "duree 0 reboucle 0",
                   gvSortie, stDAS, 2},
        TCasSauver{"SortieDASRunaSansCP",
                   [](TFormEditVoie& d) {
                     d.RadioRUNAnocp->setChecked(true);
                     d.BarNbRuna->setValue(2);
                     // With no modules set before, the duration opens at 12 and is written as
                     // duree 12. The filter is hidden, so filtrage is 0.
                     EXPECT_EQ(d.BarDuree->value(), 12);  // 120 s for a channel never set so
                     EXPECT_TRUE(d.GroupFiltre->isHidden());
                   },
                   "mode 1 typeadr runanocp nbruna 2 modesortie impulsionnel filtrage 0 no 0 "
                   "tempo 0 duree 12 reboucle 0",
                   gvSortie, stDAS, 2},
        TCasSauver{"Sirene",
                   [](TFormEditVoie& d) {
                     d.BarNbRuna->setValue(3);
                     // The count of 3 is set before mode 2. The mode hides the count group, and
                     // the row gets nbruna 0 with no module row.
                     ChoisirMode(d, 2);
                     EXPECT_TRUE(d.GroupNbRuna->isHidden());
                     EXPECT_TRUE(d.RadioEmission->isChecked());
                   },
                   "mode 2 typeadr collectif nbruna 0 modesortie emission filtrage 0 no 0 tempo 0 "
                   "duree 0 reboucle 0",
                   gvSortie, stSirene, 0},
        TCasSauver{"Relais",
                   [](TFormEditVoie& d) {
                     ChoisirMode(d, 3);
                     d.RadioEmission->setChecked(true);
                     // In emission mode the duration typed is written (duree 5).
                     d.BarDuree->setValue(5);
                   },
                   "mode 3 typeadr collectif nbruna 0 modesortie emission filtrage 0 no 0 tempo 0 "
                   "duree 5 reboucle 0",
                   gvSortie, stRelais, 0},
        TCasSauver{"ContactAuxiliaire",
                   [](TFormEditVoie& d) {
                     ChoisirMode(d, 4);
                     // In pulse mode the delay is written as typed (tempo 2), but the duration of
                     // 5 is written as 0.
                     d.RadioImpulsionnel->setChecked(true);
                     d.BarRetard->setValue(2);
                     d.BarDuree->setValue(5);
                   },
                   "mode 4 typeadr collectif nbruna 0 modesortie impulsionnel filtrage 0 no 0 "
                   "tempo 2 duree 0 reboucle 0",
                   gvSortie, stContactAux, 0},
        TCasSauver{"SystemeSurRearmement",
                   [](TFormEditVoie& d) {
                     d.CheckSysteme->setChecked(true);
                     // On an output, ticking the system box turns EntreeSortie into "systeme" and
                     // offers the system modes, 14 among them.
                     EXPECT_EQ(d.EntreeSortie, "systeme");
                     ChoisirMode(d, 14);
                     EXPECT_TRUE(d.BarRetard->isHidden());
                     // Mode 14 raises the duration's minimum to 1, so the row gets duree 1 with
                     // nothing typed.
                     EXPECT_EQ(d.BarDuree->minimum(), 1);
                     d.BarNbRuna->setValue(1);
                   },
                   "mode 14 typeadr runa nbruna 1 modesortie impulsionnel filtrage 0 no 0 tempo 0 "
                   "duree 1 reboucle 0",
                   gvSortieSysteme, SousTypeSysteme, 1},
        TCasSauver{"EntreeControlePositionAdressable",
                   [](TFormEditVoie& d) {
                     Entree(d);
                     ChoisirMode(d, 5);
                     EXPECT_EQ(d.BarNbRuna->value(), 1);  // at least one module
                     // The NO radio is ticked while hidden, and the row still gets no 0.
                     d.RadioNO->setChecked(true);         // hidden
                     d.BoxFiltrage->setCurrentIndex(1);
                   },
                   "mode 5 typeadr runa nbruna 1 modesortie entree filtrage 1 no 0 tempo 0 duree 0 "
                   "reboucle 0",
                   gvEntree, stCP, 1},
        TCasSauver{"EntreeDMAdressable",
                   [](TFormEditVoie& d) {
                     Entree(d);
                     ChoisirMode(d, 9);
                     // Mode 9 ticks the DM module kind by itself, giving typeadr dm. The count of
                     // 20 makes 20 module rows.
                     EXPECT_TRUE(d.RadioDM->isChecked());
                     d.BarNbRuna->setValue(20);
                   },
                   "mode 9 typeadr dm nbruna 20 modesortie entree filtrage 0 no 0 tempo 0 duree 0 "
                   "reboucle 0",
                   gvEntree, stDM, 20},
        TCasSauver{"EntreeAlarmeTechniqueHolv412",
                   [](TFormEditVoie& d) {
                     Entree(d);
                     ChoisirMode(d, 11);
                     d.RadioHolv->setChecked(true);
                     // Combo index 2 is the 412 kind. Asking for 9 leaves 8, and the label shows
                     // 32 because each counts four rows: 8 × 4 = 32 module rows, while nbruna
                     // stays 8.
                     d.ComboTypeHolv->setCurrentIndex(2);
                     d.BarNbRuna->setValue(9);
                     EXPECT_EQ(d.BarNbRuna->value(), 8);
                     EXPECT_EQ(d.LabelNbruna->text(), QStringLiteral("32"));
                   },
                   "mode 11 typeadr holv412 nbruna 8 modesortie entree filtrage 0 no 0 tempo 0 "
                   "duree 0 reboucle 0",
                   gvEntree, stAlarmeTech, 32},
        TCasSauver{"EntreeHolv212Seize",
                   [](TFormEditVoie& d) {
                     Entree(d);
                     ChoisirMode(d, 11);
                     d.RadioHolv->setChecked(true);
                     // Combo index 1 is the 212 kind. There each counts two rows: 16 × 2 = 32.
                     d.ComboTypeHolv->setCurrentIndex(1);
                     d.BarNbRuna->setValue(16);
                     EXPECT_EQ(d.LabelNbruna->text(), QStringLiteral("32"));
                   },
                   "mode 11 typeadr holv212 nbruna 16 modesortie entree filtrage 0 no 0 tempo 0 "
                   "duree 0 reboucle 0",
                   gvEntree, stAlarmeTech, 32},
        TCasSauver{"EntreeCollectiveNormalementOuverte",
                   [](TFormEditVoie& d) {
                     Entree(d);
                     ChoisirMode(d, 10);
                     // Here the NO radio is shown, so no 1 is written, with filtrage 3 from index
                     // 3.
                     d.RadioNO->setChecked(true);
                     d.BoxFiltrage->setCurrentIndex(3);
                   },
                   "mode 10 typeadr collectif nbruna 0 modesortie entree filtrage 3 no 1 tempo 0 "
                   "duree 0 reboucle 0",
                   gvEntree, stAlarmeTech, 0},
        TCasSauver{"CommandeDefautAlimRuna",
                   [](TFormEditVoie& d) {
                     Entree(d);
                     d.CheckSysteme->setChecked(true);
                     // On an input, the system box gives "commande" instead of "systeme".
                     EXPECT_EQ(d.EntreeSortie, "commande");
                     // Mode 27 sets one RUNA module without the count being touched.
                     ChoisirMode(d, 27);
                   },
                   "mode 27 typeadr runa nbruna 1 modesortie entree filtrage 0 no 0 tempo 0 duree "
                   "0 reboucle 0",
                   gvEntreeSysteme, stAlim, 1},
        TCasSauver{"CommandeDOSK",
                   [](TFormEditVoie& d) {
                     Entree(d);
                     d.CheckSysteme->setChecked(true);
                     // Mode 28 gives typeadr dosk with its single module, and hides the filter.
                     ChoisirMode(d, 28);
                     EXPECT_TRUE(d.GroupFiltre->isHidden());
                   },
                   "mode 28 typeadr dosk nbruna 1 modesortie entree filtrage 0 no 0 tempo 0 duree "
                   "0 reboucle 0",
                   gvEntreeSysteme, stAlim, 1}),
    [](const ::testing::TestParamInfo<TCasSauver>& info) { return info.param.Nom; });

// ---- Module rows and the panel's pool follow the count ----

TEST_F(EditionVoie, LesLignesDeModulesSuiventLeNombreEtLePool) {
  TVoieTrans* voie = Voie(Kova, 1);
  // Mode 9 (DM input) with five modules.
  Regler(voie, true, 9, 5);
  const std::vector<TEnfantAdresse> cinq = Modules(voie);
  ASSERT_EQ(cinq.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    // Module ranks run 1 to 5, and each address comes from the panel's sub-address pool.
    EXPECT_EQ(cinq[i].Adresse, i + 1);
    EXPECT_EQ(cinq[i].Libelle, LibelleParDefaut(i + 1, 1));
    EXPECT_TRUE(DansPool(Centrale->ModbusSousAdresses, cinq[i].Modbus));
  }

  // 5 -> 3: rows 4 and 5 go, with their addresses.
  Regler(voie, true, 9, 3);
  std::vector<TEnfantAdresse> lignes = Modules(voie);
  ASSERT_EQ(lignes.size(), 3u);
  // Shrinking drops only the last rows. The first three keep their IdAdresse, so they are not
  // rewritten as new rows.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(lignes[i].IdAdresse, cinq[i].IdAdresse);
  for (int i = 3; i < 5; ++i) EXPECT_FALSE(DansPool(Centrale->ModbusSousAdresses, cinq[i].Modbus));

  // 3 -> 5: two new rows with the default labels and the first free addresses.
  Regler(voie, true, 9, 5);
  lignes = Modules(voie);
  ASSERT_EQ(lignes.size(), 5u);
  for (int i = 3; i < 5; ++i) {
    EXPECT_EQ(lignes[i].Libelle, LibelleParDefaut(i + 1, 1));
    // The rows added back get the very addresses freed by the shrink, since those are again the
    // first free ones.
    EXPECT_EQ(lignes[i].Modbus, cinq[i].Modbus);
    EXPECT_TRUE(DansPool(Centrale->ModbusSousAdresses, lignes[i].Modbus));
  }

  // A mode without modules leaves no row behind.
  Regler(voie, true, 8, 5);
  EXPECT_TRUE(Modules(voie).empty());
  // Mode 8 takes no modules: the count of 5 asked for is stored as NbRuna 0, and all five
  // addresses leave the pool.
  EXPECT_EQ(LireInfoVoie(BaseConfig, voie->Identifiant).NbRuna, 0);
  for (const TEnfantAdresse& ligne : cinq)
    EXPECT_FALSE(DansPool(Centrale->ModbusSousAdresses, ligne.Modbus));
}

// ---- The label grid ----

TEST_F(EditionVoie, LaGrilleRefuseUneAdresseDejaPrise) {
  TVoieTrans* voie = Voie(Kova, 1);
  TVoieTrans* voisine = Voie(Kova, 2);
  Regler(voie, true, 9, 3);
  Regler(voisine, true, 9, 1);
  const std::vector<TEnfantAdresse> avant = Modules(voie);
  ASSERT_EQ(avant.size(), 3u);
  ASSERT_EQ(Modules(voisine).size(), 1u);
  // An address owned by the neighbouring channel's only module.
  const int prise = Modules(voisine)[0].Modbus;
  // Taken far above the base so that none of the few modules made here holds it.
  const int libre = BaseConfig->BaseModbusSousAdresse + 500;
  // The refusal text names the holder by module rank and channel number.
  const auto occupee = [](int modbus, int rang, int numeroVoie) {
    return DepuisAnsi(" l' adresse MODBUS " + std::to_string(modbus) +
                      "  est déjà occupée par l' adresse " + std::to_string(rang) + " voie " +
                      std::to_string(numeroVoie) + " KOVA 1 BUS 1\n la modification ne sera pas "
                      "prise en compte.");
  };

  int proposee4 = 0;
  int proposee5 = 0;
  Editer<TFormEditVoie>(voie, [&](TFormEditVoie& d) {
    // The count is raised to 5 before the grid opens, so the grid shows five rows, three of them
    // stored.
    d.BarNbRuna->setValue(5);
    AuProchainDialogue<TFormLabelRuna>([&](TFormLabelRuna& g) {
      ASSERT_EQ(g.Nombre, 5);
      EXPECT_EQ(g.NbExistants, 3);
      EXPECT_EQ(g.windowTitle(), TexteMulti(77));
      EXPECT_EQ(g.Etiquettes[4]->text(), TexteMulti(79) + "5");
      EXPECT_EQ(g.EditsModbus[0]->text(), QString::number(avant[0].Modbus));
      EXPECT_EQ(g.EditsLibelle[3]->text(), DepuisAnsi(LibelleParDefaut(4, 1)));
      // Rows 4 and 5 are proposed addresses not yet written; they are read back here to check what
      // validation does with them.
      proposee4 = g.EditsModbus[3]->text().toInt();
      proposee5 = g.EditsModbus[4]->text().toInt();
      g.EditsLibelle[0]->setText(QStringLiteral("Porte A"));
      // Three edits: row 1 gets the neighbour's address and must be refused, row 2 a free one that
      // is kept, and row 4 row 5's proposal, refused because row 5 holds it.
      g.EditsModbus[0]->setText(QString::number(prise));      // another channel's module
      g.EditsModbus[1]->setText(QString::number(libre));      // free
      g.EditsModbus[3]->setText(QString::number(proposee5));  // the next row's
      // The grid is accepted even with these addresses. The refusals are only reported when the
      // channel is validated.
      g.BtnValid->click();
      EXPECT_EQ(g.result(), QDialog::Accepted);
    });
    d.BtnEditerRUNA->click();
    // Nothing is written before the channel is validated.
    ASSERT_EQ(Modules(voie).size(), 3u);
    EXPECT_EQ(Modules(voie)[1].Modbus, avant[1].Modbus);
    EXPECT_TRUE(d.LibellesEdites);
    Valider(d);
  });

  // One message per refused row, in row order: row 1 against rank 1 of channel 2, then row 4
  // against rank 5 of channel 1.
  EXPECT_EQ(Utilisateur().PrendreTextes(),
            (std::vector<QString>{occupee(prise, 1, 2), occupee(proposee5, 5, 1)}));
  const std::vector<TEnfantAdresse> apres = Modules(voie);
  ASSERT_EQ(apres.size(), 5u);
  EXPECT_EQ(apres[0].Libelle, "Porte A");
  // A refused row keeps its stored address; row 4 keeps its proposal.
  EXPECT_EQ(apres[0].Modbus, avant[0].Modbus);
  EXPECT_EQ(apres[1].Modbus, libre);
  EXPECT_EQ(apres[3].Modbus, proposee4);
  EXPECT_EQ(apres[4].Modbus, proposee5);
  EXPECT_TRUE(DansPool(Centrale->ModbusSousAdresses, libre));
  // Row 2's old address is released when the free one replaces it.
  EXPECT_FALSE(DansPool(Centrale->ModbusSousAdresses, avant[1].Modbus));

  // Opened again, the grid shows what was stored.
  Editer<TFormEditVoie>(voie, [&](TFormEditVoie& d) {
    AuProchainDialogue<TFormLabelRuna>([&](TFormLabelRuna& g) {
      EXPECT_EQ(g.EditsLibelle[0]->text(), QStringLiteral("Porte A"));
      EXPECT_EQ(g.EditsModbus[1]->text(), QString::number(libre));
      // Cancelling the grid keeps nothing it shows, and the channel dialog is then cancelled as
      // well.
      g.BtnAnnuler->click();
    });
    d.BtnEditerRUNA->click();
    EXPECT_FALSE(d.LibellesEdites);
    d.BtnAnnul->click();
  });
}

// The grid shows only the rows of the count, but the dialog has set addresses aside for the rows
// beyond it: one of those typed in a row shown is refused, so that raising the count afterwards
// never writes one address twice. The refusal names the address as reserved: the row it is set
// aside for does not exist.
TEST_F(EditionVoie, LaGrilleRefuseLAdresseMiseDeCotePourUneLigneCachee) {
  TVoieTrans* voie = Voie(Kova, 1);
  int miseDeCote = 0;
  int proposee = 0;
  Editer<TFormEditVoie>(voie, [&](TFormEditVoie& d) {
    d.RadioBtnEntree->setChecked(true);
    ChoisirMode(d, 9);
    // Mode 9 starts the count at one module.
    ASSERT_EQ(d.BarNbRuna->value(), 1);
    proposee = d.ModbusRuna[0];
    // ModbusRuna holds addresses beyond the count: index 1 is the one set aside for a second row
    // not yet shown.
    miseDeCote = d.ModbusRuna[1];
    AuProchainDialogue<TFormLabelRuna>([&](TFormLabelRuna& g) {
      ASSERT_EQ(g.Nombre, 1);
      // Typing the set-aside address in the only row shown must be refused, or raising the count
      // would give both rows that address.
      g.EditsModbus[0]->setText(QString::number(miseDeCote));
      g.BtnValid->click();
      EXPECT_EQ(g.result(), QDialog::Accepted);
    });
    d.BtnEditerRUNA->click();
    // The count is raised after the grid, so row 2 is created with its set-aside address.
    d.BarNbRuna->setValue(2);
    Valider(d);
  });

  EXPECT_EQ(Utilisateur().PrendreTextes(),
            std::vector<QString>{DepuisAnsi(" l' adresse MODBUS " + std::to_string(miseDeCote) +
                                            "  est réservée à un module de cette voie\n la "
                                            "modification ne sera pas prise en compte.")});
  const std::vector<TEnfantAdresse> lignes = Modules(voie);
  ASSERT_EQ(lignes.size(), 2u);
  // Row 1 keeps its proposal and row 2 gets the address set aside for it.
  EXPECT_EQ(lignes[0].Modbus, proposee);
  EXPECT_EQ(lignes[1].Modbus, miseDeCote);
  // Each module address must appear exactly once in the panel's sub-address pool, not doubled by
  // the refused entry.
  for (const TEnfantAdresse& ligne : lignes) {
    int fois = 0;
    for (int i = 0; i < Centrale->ModbusSousAdresses.Nombre(); ++i)
      fois += Centrale->ModbusSousAdresses.Lire(i) == ligne.Modbus;
    EXPECT_EQ(fois, 1) << "address " << ligne.Modbus << " in the pool";
  }
}

// ---- Out of use ----

struct TCasHorsService {
  const char* Nom;
  // The answer queued for the Yes/No question the dialog asks.
  TReponse Reponse;
};

// Runs the out-of-use test once with Yes and once with No.
class HorsService : public EditionVoie, public ::testing::WithParamInterface<TCasHorsService> {};

TEST_P(HorsService, SupprimeModulesLiensEtModeApresAvoirDemande) {
  TVoieTrans* voie = Voie(Kova, 1);
  Regler(voie, true, 9, 3);
  // The channel is linked to a function on a new rack, so putting it out of use has a link to
  // remove.
  TFonction* fonction = AjouterFonction(AjouterRack(Centrale));
  FixerFacette(fonction, 2);
  static_cast<TAdresse*>(voie)->Lier(fonction, false);
  ASSERT_EQ(voie->Liens.size(), 1u);
  const std::vector<TEnfantAdresse> modules = Modules(voie);
  const int modbusVoie = LireModbusAdresse(BaseConfig, voie->Identifiant);
  const std::string ligne = LigneVoie(voie);
  const bool oui = GetParam().Reponse == TReponse::Oui;

  // Queued before the dialog opens, so the question box takes this answer.
  Utilisateur().Reponses.push_back(GetParam().Reponse);
  Editer<TFormEditVoie>(voie, [&](TFormEditVoie& d) {
    d.BtnSuprimVoie->click();
    // Yes accepts the dialog. No leaves a result of 0, which is QDialog::Rejected.
    EXPECT_EQ(d.result(), oui ? QDialog::Accepted : 0);
  });
  const std::vector<TBoiteVue> boites = Utilisateur().Prendre();
  ASSERT_EQ(boites.size(), 1u);
  // Exactly one box is shown, and it is a Yes/No question.
  EXPECT_EQ(boites[0].Boutons, TBoutons::OuiNon);
  if (oui) {
    EXPECT_TRUE(Modules(voie).empty());
    for (const TEnfantAdresse& module : modules)
      EXPECT_FALSE(DansPool(Centrale->ModbusSousAdresses, module.Modbus));
    // The row loses its channel setting (IDVoieTrans -1), and the object becomes gvNonUtilisee.
    EXPECT_EQ(LireInfoVoie(BaseConfig, voie->Identifiant).IDVoieTrans, -1);
    EXPECT_EQ(voie->Genre, gvNonUtilisee);
    EXPECT_TRUE(voie->Liens.empty());
    // The link goes on both sides: the function has no input left, and Proprietes reports -1 for
    // the pair.
    EXPECT_TRUE(fonction->Entrees.empty());
    EXPECT_EQ(Proprietes(voie, fonction), -1);
  } else {
    EXPECT_EQ(Modules(voie).size(), 3u);
    EXPECT_EQ(LigneVoie(voie), ligne);
    EXPECT_EQ(voie->Genre, gvEntree);
    EXPECT_EQ(voie->Liens.size(), 1u);
    // With No, the link stays a simple one.
    EXPECT_EQ(Proprietes(voie, fonction), lsSimple);
  }
  // The channel itself and its address stay.
  EXPECT_EQ(LireModbusAdresse(BaseConfig, voie->Identifiant), modbusVoie);
  // Whatever the answer, the channel's own address stays stored and in the panel's channel pool.
  EXPECT_TRUE(DansPool(Centrale->ModbusVoies, modbusVoie));
}

// Both answers, each named after itself.
INSTANTIATE_TEST_SUITE_P(Voie, HorsService,
                         ::testing::Values(TCasHorsService{"Oui", TReponse::Oui},
                                           TCasHorsService{"Non", TReponse::Non}),
                         [](const ::testing::TestParamInfo<TCasHorsService>& info) {
                           return info.param.Nom;
                         });

// ---- A new mode on a linked channel ----

class ModeDUneVoieLiee : public EditionVoie,
                         public ::testing::WithParamInterface<TCasHorsService> {};

TEST_P(ModeDUneVoieLiee, DemandeAvantDeRetirerSesLiens) {
  TVoieTrans* voie = Voie(Kova, 1);
  Regler(voie, true, 9, 2);
  TFonction* fonction = AjouterFonction(AjouterRack(Centrale));
  FixerFacette(fonction, 2);
  static_cast<TAdresse*>(voie)->Lier(fonction, false);
  ASSERT_EQ(voie->Liens.size(), 1u);
  const std::string ligne = LigneVoie(voie);
  const bool oui = GetParam().Reponse == TReponse::Oui;

  Utilisateur().Reponses.push_back(GetParam().Reponse);
  Editer<TFormEditVoie>(voie, [&](TFormEditVoie& d) {
    // ModeCharge keeps the mode loaded from the row, while ModeCourant follows the combo; the
    // question is asked because they differ.
    EXPECT_EQ(d.ModeCharge, 9);
    // Mode 8 takes no modules, so a Yes also removes the channel's two module rows.
    ChoisirMode(d, 8);
    d.LabelFonction->setText(QStringLiteral("DM hall"));
    Valider(d);
    EXPECT_EQ(d.result(), oui ? QDialog::Accepted : 0);
    // With No, the dialog stays open showing mode 8.
    EXPECT_EQ(d.ModeCourant, 8);  // No keeps the choice on screen
  });
  // Text 226 is the question shown before the links are removed.
  EXPECT_EQ(Utilisateur().PrendreTextes(), std::vector<QString>{TexteMulti(226)});
  if (oui) {
    EXPECT_EQ(LireInfoVoie(BaseConfig, voie->Identifiant).IdMode, 8);
    EXPECT_EQ(LireLibelleAdresse(BaseConfig, voie->Identifiant), "DM hall");
    EXPECT_TRUE(voie->Liens.empty());
    EXPECT_TRUE(fonction->Entrees.empty());
    EXPECT_EQ(Proprietes(voie, fonction), -1);
    EXPECT_TRUE(Modules(voie).empty());
  } else {
    EXPECT_EQ(LigneVoie(voie), ligne);
    // With No nothing is written, not even the label typed.
    EXPECT_NE(LireLibelleAdresse(BaseConfig, voie->Identifiant), "DM hall");
    EXPECT_EQ(voie->Liens.size(), 1u);
    EXPECT_EQ(Modules(voie).size(), 2u);
  }
}

INSTANTIATE_TEST_SUITE_P(Voie, ModeDUneVoieLiee,
                         ::testing::Values(TCasHorsService{"Oui", TReponse::Oui},
                                           TCasHorsService{"Non", TReponse::Non}),
                         [](const ::testing::TestParamInfo<TCasHorsService>& info) {
                           return info.param.Nom;
                         });

TEST_F(EditionVoie, LeMemeModeDUneVoieLieeNeDemandeRien) {
  TVoieTrans* voie = Voie(Kova, 1);
  Regler(voie, true, 9, 2);
  TFonction* fonction = AjouterFonction(AjouterRack(Centrale));
  FixerFacette(fonction, 2);
  static_cast<TAdresse*>(voie)->Lier(fonction, false);
  Editer<TFormEditVoie>(voie, [](TFormEditVoie& d) {
    // Only the count changes and the mode stays 9. No answer is queued because no question is
    // expected; the link stays and the count grows to four rows.
    d.BarNbRuna->setValue(4);
    Valider(d);
  });
  EXPECT_EQ(voie->Liens.size(), 1u);
  EXPECT_EQ(Modules(voie).size(), 4u);
}

// ---- Channel 5 ----

// The buttons stay where they are, and the window keeps its size, whatever the kind, the mode,
// the module kind and the count show or hide.
TEST_F(EditionVoie, LesBoutonsRestentEnPlace) {
  Editer<TFormEditVoie>(Voie(Kova, 1), [](TFormEditVoie& d) {
    d.show();
    QApplication::processEvents();
    // The layout is activated before reading, so the geometry reflects the widgets just shown or
    // hidden. Each rectangle is in the dialog's own coordinates.
    const auto places = [&d] {
      d.layout()->activate();
      return std::vector<QRect>{d.rect(),
                                QRect(d.BtnValid->mapTo(&d, QPoint()), d.BtnValid->size()),
                                QRect(d.BtnAnnul->mapTo(&d, QPoint()), d.BtnAnnul->size()),
                                QRect(d.BtnSuprimVoie->mapTo(&d, QPoint()),
                                      d.BtnSuprimVoie->size())};
    };
    const std::vector<QRect> depart = places();
    // The step text is printed with any failure, telling which combination moved a button.
    const auto verifier = [&](const std::string& etape) {
      EXPECT_EQ(places(), depart) << etape;
    };
    for (bool entree : {false, true}) {
      for (bool systeme : {false, true}) {
        (entree ? d.RadioBtnEntree : d.RadioBtnSortie)->setChecked(true);
        d.CheckSysteme->setChecked(systeme);
        // Every mode offered for each kind and system state is tried.
        for (int mode : ModesOfferts(d)) {
          ChoisirMode(d, mode);
          const std::string cas = std::to_string(entree) + std::to_string(systeme) + " mode " +
                                  std::to_string(mode);
          for (int nombre : {0, 1, 15}) {
            d.BarNbRuna->setValue(nombre);
            verifier(cas + " count " + std::to_string(nombre));
          }
          // Only the module kinds visible for this mode can be ticked.
          for (QRadioButton* genre : {d.RadioHolv, d.RadioRUNAnocp, d.RadioDM, d.RadioRUNA}) {
            if (!genre->isVisible()) continue;
            genre->setChecked(true);
            verifier(cas + " " + genre->text().toStdString());
          }
          // Maximum delay and maximum duration minus one, then both are reset to 0 for the next
          // mode.
          d.BarRetard->setValue(d.BarRetard->maximum());
          d.BarDuree->setValue(d.BarDuree->maximum() - 1);
          verifier(cas + " delays");
          d.BarRetard->setValue(0);
          d.BarDuree->setValue(0);
        }
      }
    }
    // The dialog was shown, so it is rejected to close it.
    d.reject();
  });
}

TEST_F(EditionVoie, LaVoie5NOffreNiSortieNiModeInterdit) {
  TVoieTrans* voie = Voie(Kova, 5);
  Editer<TFormEditVoie>(voie, [](TFormEditVoie& d) {
    // Channel 5 hides the output radio and opens as an input.
    EXPECT_TRUE(d.RadioBtnSortie->isHidden());
    EXPECT_TRUE(d.RadioBtnEntree->isChecked());
    EXPECT_EQ(d.EntreeSortie, "entree");
    // Modes 5 to 13 for an input; the system box turns them into 23 to 28.
    EXPECT_EQ(ModesOfferts(d), (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13}));
    d.CheckSysteme->setChecked(true);
    EXPECT_EQ(ModesOfferts(d), (std::vector<int>{23, 24, 25, 26, 27, 28}));
    d.CheckSysteme->setChecked(false);
    ChoisirMode(d, 12);
    Valider(d);
  });
  EXPECT_EQ(LireInfoVoie(BaseConfig, voie->Identifiant).IdMode, 12);
  EXPECT_EQ(voie->Genre, gvEntree);
  // Mode 12 gives the stEntreeNS subtype.
  EXPECT_EQ(voie->SousType, stEntreeNS);
}

// A channel 5 stored as an output (a hand-made file) opens with no mode to choose: its stored mode
// is kept, never another one.
TEST_F(EditionVoie, SansModeProposeLeModeStockeReste) {
  TVoieTrans* voie = Voie(Kova, 5);
  // Mode 2 is written straight into the row, and Reconstruire rebuilds the objects from the
  // database. The channel is looked up again, so its kind now comes from that stored mode.
  FixerModeVoie(voie, 2);
  Reconstruire();
  voie = Voie(Module(CMSI(1), 1, 1), 5);
  ASSERT_EQ(voie->Genre, gvSortie);
  Editer<TFormEditVoie>(voie, [](TFormEditVoie& d) {
    // No mode is offered and ModeCourant is 0, yet validation keeps the stored 2 and writes only
    // the label.
    EXPECT_EQ(d.BoxMode->count(), 0);
    EXPECT_EQ(d.ModeCourant, 0);
    d.LabelFonction->setText(QStringLiteral("Sortie 5"));
    Valider(d);
  });
  EXPECT_EQ(LireInfoVoie(BaseConfig, voie->Identifiant).IdMode, 2);
  EXPECT_EQ(LireLibelleAdresse(BaseConfig, voie->Identifiant), "Sortie 5");
  EXPECT_EQ(voie->Genre, gvSortie);
}

// A collective input made an output: it opens with its own count of modules (none), whatever the
// first mode of the input list asks, and its output modes with the pulse mode ticked, the mode the
// panel image assumes for an output. The row never gains a module nor keeps the input's "entree".
TEST_F(EditionVoie, UneEntreeCollectiveDevenueSortieNeGagneNiModuleNiModeEntree) {
  TVoieTrans* voie = Voie(Kova, 1);
  // A collective input (mode 10) with no module: the row stores modesortie "entree".
  Regler(voie, true, 10, 0);
  ASSERT_EQ(LireInfoVoie(BaseConfig, voie->Identifiant).ModeSortie, "entree");
  Editer<TFormEditVoie>(voie, [](TFormEditVoie& d) {
    EXPECT_EQ(d.ModeCourant, 10);
    EXPECT_EQ(d.BarNbRuna->value(), 0);
    d.RadioBtnSortie->setChecked(true);
    // Switching to output selects the first output mode, 1, without taking that mode's count: the
    // count stays 0.
    EXPECT_EQ(d.ModeCourant, 1);
    EXPECT_EQ(d.BarNbRuna->value(), 0);
    EXPECT_EQ(d.LabelNbruna->text(), QStringLiteral("0"));
    ChoisirMode(d, 3);
    EXPECT_FALSE(d.GroupModeCom->isHidden());
    // Mode 3 shows the output-mode group with the pulse radio ticked.
    EXPECT_TRUE(d.RadioImpulsionnel->isChecked());
    Valider(d);
  });
  EXPECT_EQ(LigneVoie(voie), "mode 3 typeadr collectif nbruna 0 modesortie impulsionnel filtrage 0 "
                             "no 0 tempo 0 duree 0 reboucle 0");
  EXPECT_TRUE(Modules(voie).empty());
  // ModeSortie is 2 in memory, and still 2 after Reconstruire reads the row again.
  EXPECT_EQ(voie->ModeSortie, 2);
  Reconstruire();
  EXPECT_EQ(Voie(Module(CMSI(1), 1, 1), 1)->ModeSortie, 2);
}

// ---- Loop-back, address and label ----

TEST_F(EditionVoie, UnRebouclageStockeEstGarde) {
  TVoieTrans* voie = Voie(Kova, 2);
  Regler(voie, false, 1, 0);
  // The loop-back is written directly into the row, since the dialog hides its box.
  ASSERT_TRUE(EcrireChampsVoie(BaseConfig, voie->Identifiant,
                               TAffectations().Entier("Reboucle", 1)));
  Reconstruire();
  voie = Voie(Module(CMSI(1), 1, 1), 2);
  Editer<TFormEditVoie>(voie, [](TFormEditVoie& d) {
    EXPECT_TRUE(d.CheckReboucle->isHidden());
    // The hidden box still carries the stored value, and validation writes it back as 1.
    EXPECT_TRUE(d.CheckReboucle->isChecked());
    Valider(d);
  });
  EXPECT_EQ(LireInfoVoie(BaseConfig, voie->Identifiant).Reboucle, 1);
  EXPECT_TRUE(voie->Reboucle);
}

TEST_F(EditionVoie, LAdresseModbusDeLaVoieSuitSonPool) {
  TVoieTrans* voie = Voie(Kova, 1);
  const int ancienne = LireModbusAdresse(BaseConfig, voie->Identifiant);
  // Channel 2's address, already in the channel pool.
  const int prise = LireModbusAdresse(BaseConfig, Voie(Kova, 2)->Identifiant);
  Editer<TFormEditVoie>(voie, [&](TFormEditVoie& d) {
    EXPECT_EQ(d.EditJBus->text(), QString::number(ancienne));
    d.EditJBus->setText(QString::number(prise));
    Valider(d);
  });
  EXPECT_EQ(Utilisateur().PrendreTextes(),
            std::vector<QString>{DepuisAnsi(" l' adresse MODBUS " + std::to_string(prise) +
                                            "  est déjà occupée par la voie 2 KOVA 1 BUS 1\n la "
                                            "modification ne sera pas prise en compte.")});
  // A refused address leaves the stored one as it was, but the rest of the channel is still saved.
  EXPECT_EQ(LireModbusAdresse(BaseConfig, voie->Identifiant), ancienne);
  // The channel was saved all the same.
  EXPECT_EQ(voie->Genre, gvSortie);

  // Taken far above the channel base so that no channel holds it.
  const int libre = BaseConfig->BaseModbusVoie + 600;
  Editer<TFormEditVoie>(voie, [&](TFormEditVoie& d) {
    d.EditJBus->setText(QString::number(libre));
    Valider(d);
  });
  EXPECT_EQ(LireModbusAdresse(BaseConfig, voie->Identifiant), libre);
  EXPECT_TRUE(DansPool(Centrale->ModbusVoies, libre));
  // The new address joins the pool and the old one leaves it.
  EXPECT_FALSE(DansPool(Centrale->ModbusVoies, ancienne));
}

// A label that a project file could not hold is refused with its message, in the grid as in the
// dialog, which both stay open with the text typed; an apostrophe is an ordinary character.
TEST_F(EditionVoie, UnLibelleIntenableEstRefuseLApostropheEstGardee) {
  TVoieTrans* voie = Voie(Kova, 1);
  Regler(voie, true, 9, 2);
  const std::string avant = LigneVoie(voie);
  Editer<TFormEditVoie>(voie, [&](TFormEditVoie& d) {
    AuProchainDialogue<TFormLabelRuna>([&](TFormLabelRuna& g) {
      g.EditsLibelle[1]->setText(QStringLiteral("Porte \"B\""));
      g.BtnValid->click();
      // Double quotes are refused: the grid stays open (result 0) with the text, and shows one
      // message.
      EXPECT_EQ(g.result(), 0);
      EXPECT_EQ(g.EditsLibelle[1]->text(), QStringLiteral("Porte \"B\""));
      EXPECT_EQ(Utilisateur().Prendre().size(), 1u);
      // An apostrophe and an accented letter are accepted.
      g.EditsLibelle[1]->setText(QStringLiteral(u"Porte d'accès"));
      g.BtnValid->click();
    });
    d.BtnEditerRUNA->click();
    // A vertical bar is refused the same way in the channel dialog.
    d.LabelFonction->setText(QStringLiteral("DM|hall"));
    Valider(d);
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(d.LabelFonction->text(), QStringLiteral("DM|hall"));
    EXPECT_EQ(Utilisateur().Prendre().size(), 1u);
    // The label accepted in the grid is not written while the channel's validation is refused.
    EXPECT_EQ(Modules(voie)[1].Libelle, LibelleParDefaut(2, 1));
    d.LabelFonction->setText(QStringLiteral(u"DM l'entrée"));
    Valider(d);
    EXPECT_EQ(d.result(), QDialog::Accepted);
  });
  // The stored labels are compared as escaped narrow strings, not as the text typed.
  EXPECT_EQ(LireLibelleAdresse(BaseConfig, voie->Identifiant), "DM l'entr\xE9" "e");
  EXPECT_EQ(Modules(voie)[1].Libelle, "Porte d'acc\xE8s");
  // Only labels change: the channel's columns stay as they were.
  EXPECT_EQ(LigneVoie(voie), avant);
}

TEST_F(EditionVoie, AnnulerNEcritRien) {
  TVoieTrans* voie = Voie(Kova, 1);
  Editer<TFormEditVoie>(voie, [](TFormEditVoie& d) {
    // A channel not in use shows its window title as its label.
    EXPECT_EQ(d.LabelFonction->text(), d.windowTitle());  // a channel not in use
    d.BarNbRuna->setValue(4);
    d.BtnAnnul->click();
  });
  // Cancelling after raising the count leaves the channel unused, with no module row.
  EXPECT_EQ(LireInfoVoie(BaseConfig, voie->Identifiant).IDVoieTrans, -1);
  EXPECT_TRUE(Modules(voie).empty());
  EXPECT_EQ(voie->Genre, gvNonUtilisee);
}

}  // namespace
