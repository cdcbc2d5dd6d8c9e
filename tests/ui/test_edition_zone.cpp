// The zone dialog: its label, timed or immediate, and the blocking groups.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidgetItem>

#include "database/EcrituresEntites.h"
#include "database/LecturesEnregistrements.h"
#include "model/TECS.h"
#include "model/TZone.h"
#include "platform/Ansi.h"
#include "resources/TexteMulti.h"
#include "tests/ui/OutilsDialogues.h"
#include "ui/TEditZone.h"

namespace {

class EditionZone : public TestDialogues {
 protected:
  // Zone numero of ECS 1.
  static TZone* NouvelleZone(int numero) {
    TECS* ecs = Installation::ECS(1) ? Installation::ECS(1) : Installation::AjouterECS(1);
    return Installation::AjouterZone(ecs, numero);
  }
};

TEST_F(EditionZone, EditerEcritLeLibelleTelQueTapeEtLesDeuxReglages) {
  TZone* zone = NouvelleZone(3);
  ASSERT_TRUE(EcrireTempoZone(BaseConfig, zone->Identifiant, 1, 0));
  // The zone's list is shown: its title follows the new label.
  static_cast<TAdresse*>(zone)->Selectionner(false);
  BaseConfig->ConfigSauvee = true;
  AuProchainDialogue<TEditZone>([zone](TEditZone& dialogue) {
    EXPECT_EQ(zone->EditeurZone, &dialogue);
    EXPECT_EQ(dialogue.windowTitle(), TexteMulti(72));
    EXPECT_EQ(dialogue.Label1->text(), TexteMulti(73));
    EXPECT_EQ(dialogue.BtnTempo->text(), TexteMulti(183));
    EXPECT_EQ(dialogue.BtnImmediate->text(), TexteMulti(184));
    // The default label is built from the zone number 3; the literal is split because '3' is a hex
    // digit and would otherwise be read as part of the \x escape.
    EXPECT_EQ(dialogue.Edit1->text(), DepuisAnsi("Zone-n\xB0" "3"));
    EXPECT_TRUE(dialogue.BtnTempo->isChecked());
    EXPECT_FALSE(dialogue.BtnCheckNoBloc->isChecked());
    // Typed as Unicode through the line edit, so the test also covers the conversion to the
    // single-byte form the database stores.
    dialogue.Edit1->setText(QStringLiteral(u"Hall d'entrée"));
    dialogue.BtnImmediate->setChecked(true);
    dialogue.BtnCheckNoBloc->setChecked(true);
    dialogue.BtnValider->click();
  });

  static_cast<TAdresse*>(zone)->Editer();

  EXPECT_EQ(zone->EditeurZone, nullptr);
  const TInfoZone info = LireInfoZone(BaseConfig, zone->Identifiant);
  EXPECT_EQ(info.Libelle, "Hall d'entr\xE9" "e");
  EXPECT_FALSE(info.Tempo);
  EXPECT_TRUE(info.NoBlocage);
  EXPECT_FALSE(BaseConfig->ConfigSauvee);
  // The tree node's caption is TexteMulti(49), then the zone number, " : " and the new label.
  EXPECT_EQ(zone->Noeud->text(0), TexteMulti(49) + QStringLiteral(u"3 : Hall d'entrée"));
  EXPECT_TRUE(Form1->LabelZone->text().contains(QStringLiteral(u"Hall d'entrée")));
  EXPECT_TRUE(Form1->LabelZone->text().endsWith(TexteMulti(177)));  // now immediate
}

// The zone's row before the dialog, the choice made in it, and the row after validation.
TEST_F(EditionZone, TemporiseeEtBlocageFontLAllerRetour) {
  // Tempo and NoBlocage are the values written to the database before the dialog opens; ChoixTempo
  // and ChoixForce are what the user picks in it.
  struct Cas {
    int Tempo, NoBlocage;
    bool ChoixTempo, ChoixForce;
  };
  // Each row starts from a different stored pair and flips or keeps each setting. For example, {1,
  // 1, false, true} opens with timed and no-blocking checked, switches to immediate and keeps
  // no-blocking, so the row must read Tempo false and NoBlocage true.
  const Cas table[] = {{0, 0, true, false}, {1, 1, false, true}, {0, 1, false, false},
                       {1, 0, true, true}};
  // The range-for init statement numbers the zones 1 to 4, one fresh zone per row, so no row reads
  // another's settings.
  for (int numero = 1; const Cas& cas : table) {
    SCOPED_TRACE(numero);
    TZone* zone = NouvelleZone(numero++);
    ASSERT_TRUE(EcrireTempoZone(BaseConfig, zone->Identifiant, cas.Tempo, cas.NoBlocage));
    {
      // Built directly rather than through Editer. The inner block destroys the dialog before the
      // database row is read back.
      TEditZone dialogue(nullptr, zone);
      EXPECT_EQ(dialogue.BtnTempo->isChecked(), cas.Tempo == 1);
      EXPECT_EQ(dialogue.BtnImmediate->isChecked(), cas.Tempo == 0);
      EXPECT_EQ(dialogue.BtnCheckNoBloc->isChecked(), cas.NoBlocage == 1);
      (cas.ChoixTempo ? dialogue.BtnTempo : dialogue.BtnImmediate)->setChecked(true);
      dialogue.BtnCheckNoBloc->setChecked(cas.ChoixForce);
      dialogue.BtnValider->click();
      EXPECT_EQ(dialogue.result(), QDialog::Accepted);
    }
    const TInfoZone info = LireInfoZone(BaseConfig, zone->Identifiant);
    EXPECT_EQ(info.Tempo, cas.ChoixTempo);
    EXPECT_EQ(info.NoBlocage, cas.ChoixForce);
  }
}

TEST_F(EditionZone, AnnulerNEcritRien) {
  TZone* zone = NouvelleZone(2);
  BaseConfig->ConfigSauvee = true;
  // The settings are changed before cancelling, so the test proves they are discarded rather than
  // merely left untouched.
  AuProchainDialogue<TEditZone>([](TEditZone& dialogue) {
    dialogue.Edit1->setText(QStringLiteral("Autre"));
    dialogue.BtnTempo->setChecked(true);
    dialogue.BtnCheckNoBloc->setChecked(true);
    dialogue.BtnAnnuler->click();
  });
  static_cast<TAdresse*>(zone)->Editer();
  const TInfoZone info = LireInfoZone(BaseConfig, zone->Identifiant);
  EXPECT_EQ(info.Libelle, "Zone-n\xB0" "2");
  EXPECT_FALSE(info.NoBlocage);
  EXPECT_TRUE(BaseConfig->ConfigSauvee);
}

// A label that a project file could not hold is refused with the reason; the dialog stays open
// with what the user typed and nothing of it is written.
TEST_F(EditionZone, UnLibelleRefuseGardeLeDialogueOuvert) {
  TZone* zone = NouvelleZone(1);
  // Each label holds one character the test treats as unfit for a project file: a semicolon, a
  // bar, a double quote or a newline.
  for (const QString& libelle : {QStringLiteral("A;B"), QStringLiteral("A|B"),
                                 QStringLiteral("\"A\""), QStringLiteral("A\nB")}) {
    TEditZone dialogue(nullptr, zone);
    // Shown so that isVisible can tell whether validation closed the dialog.
    dialogue.show();
    dialogue.Edit1->setText(libelle);
    dialogue.BtnCheckNoBloc->setChecked(true);
    dialogue.BtnValider->click();
    EXPECT_TRUE(dialogue.isVisible());
    EXPECT_EQ(dialogue.Edit1->text(), libelle);
    // Exactly one message to the user is expected for each refused label.
    EXPECT_EQ(Utilisateur().Prendre().size(), 1u);
    const TInfoZone info = LireInfoZone(BaseConfig, zone->Identifiant);
    EXPECT_EQ(info.Libelle, "Zone-n\xB0" "1");
    EXPECT_FALSE(info.NoBlocage);
  }
}

}  // namespace
