// The configuration dialog: its fields by mode, what validation writes, and the slave-address
// check of the network mode.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "database/FichierProjet.h"
#include "platform/Ansi.h"
#include "resources/TexteMulti.h"
#include "tests/ui/OutilsFenetre.h"
#include "ui/AdressesEsclaves.h"
#include "ui/TNewConf.h"

namespace {

// The queued handler answers the dialog that the edit command opens. It checks the fields loaded
// from the info row, where network mode 1 shows as ticked, then changes the title and the mode and
// validates. It returns the result so the command carries on as if the user had closed the dialog.
TEST_F(TestFenetre, EditerLaConfigurationReprendEtEcritLaLigneInfo) {
  TForm1& fenetre = Fenetre();
  ASSERT_TRUE(InitialiserInfoBase(Session.get(), "Moi", "Usine", 1));
  // Set beforehand so that the check at the end can see validation clear the flag; a flag already
  // false would prove nothing.
  BaseConfig->ConfigSauvee = true;
  // The handler has to be queued before the trigger, since it is taken when the window opens its
  // next dialog.
  Utilisateur().Dialogues.push_back([](QDialog& dialogue) {
    auto& conf = dynamic_cast<TNewConf&>(dialogue);
    EXPECT_EQ(conf.windowTitle(), TexteMulti(56));
    EXPECT_FALSE(conf.BtnAnul->isHidden());
    EXPECT_EQ(conf.AuteurEdit->text(), QStringLiteral("Moi"));
    EXPECT_EQ(conf.TitreEdit->text(), QStringLiteral("Usine"));
    EXPECT_TRUE(conf.CheckBoxModeReseau->isChecked());
    EXPECT_EQ(conf.TitreEdit->maxLength(), 15);
    // Seven characters, within the 15 that the field accepts.
    conf.TitreEdit->setText(QStringLiteral("Atelier"));
    conf.CheckBoxModeReseau->setChecked(false);
    conf.BtnValid->click();
    // 1 is the result of a validation; the cancel cases below give 2.
    EXPECT_EQ(conf.result(), 1);
    return conf.result();
  });

  fenetre.EditConf->trigger();

  const TInfoBase info = LireInfoBase(Session.get());
  EXPECT_EQ(info.NomConfig, "Atelier");
  EXPECT_EQ(info.NomInstallateur, "Moi");
  // Unticking the box is written as 0, not kept from the row's former 1.
  EXPECT_EQ(info.ModeReseau, 0);
  EXPECT_FALSE(BaseConfig->ConfigSauvee);  // an edit of the open configuration is a change
}

// The title is edited and then cancelled, so the row must still read "Usine".
TEST_F(TestFenetre, AnnulerLEditionNEcritRien) {
  TForm1& fenetre = Fenetre();
  ASSERT_TRUE(InitialiserInfoBase(Session.get(), "Moi", "Usine", 0));
  Utilisateur().Dialogues.push_back([](QDialog& dialogue) {
    auto& conf = dynamic_cast<TNewConf&>(dialogue);
    conf.TitreEdit->setText(QStringLiteral("Atelier"));
    conf.BtnAnul->click();
    return conf.result();
  });
  fenetre.EditConf->trigger();
  EXPECT_EQ(LireInfoBase(Session.get()).NomConfig, "Usine");
}

// The dialog is built directly with mode 0 rather than through the window. Validating it untouched
// writes the default author and title texts in ANSI, resets the version and takes the network mode
// from the box.
TEST_F(TestFenetre, UneNouvelleConfigurationRepartDeZero) {
  Fenetre();
  ASSERT_TRUE(InitialiserInfoBase(Session.get(), "Moi", "Usine", 0));
  // A nonzero version, so that its reset to "0" can be seen.
  ASSERT_TRUE(ExecuterSql(Session.get(), "UPDATE infobase SET VersionConfig = 7 WHERE ID = 1;"));
  TNewConf conf(nullptr, 0);
  conf.CheckBoxModeReseau->setChecked(true);
  // Called directly on a dialog never shown, so no click or event loop is involved.
  conf.BtnValidClick();
  const TInfoBase info = LireInfoBase(Session.get());
  EXPECT_EQ(conf.result(), 1);
  EXPECT_EQ(info.NomInstallateur, VersAnsi(TexteMulti(57)));
  EXPECT_EQ(info.NomConfig, VersAnsi(TexteMulti(59)));
  EXPECT_EQ(info.VersionConfig, "0");
  EXPECT_EQ(info.ModeReseau, 1);
}

// Every way out of the dialog, on a dialog really shown: only validation writes, and every way of
// leaving without it is the cancel result.
struct TCasSortie {
  const char* Nom;
  // Performs one way of leaving the dialog on the dialog it is given.
  std::function<void(TNewConf&)> Quitter;
  // The result expected afterwards: 1 when validated, 2 for every other way out.
  int Resultat;
};

class SortieDuDialogue : public TestFenetre, public ::testing::WithParamInterface<TCasSortie> {};

TEST_P(SortieDuDialogue, DonneLeResultatDeSonGeste) {
  Fenetre();
  ASSERT_TRUE(InitialiserInfoBase(Session.get(), "Moi", "Usine", 0));
  // Each way out is tried with both modes of the dialog.
  for (const std::uint8_t mode : {0, 1}) {
    SCOPED_TRACE(mode);
    TNewConf conf(nullptr, mode);
    // Shown first, so that the visibility check proves the exit hid it.
    conf.show();
    conf.TitreEdit->setText(QStringLiteral("Atelier"));
    GetParam().Quitter(conf);
    EXPECT_EQ(conf.result(), GetParam().Resultat);
    EXPECT_FALSE(conf.isVisible());
    // Only the validated case loads "Atelier"; each of the cancel results leaves "Usine" in the
    // base.
    EXPECT_EQ(ConfigurationChargee(), GetParam().Resultat == 1 ? "Atelier" : "Usine");
    // Restores the row, so the second mode starts from "Usine" again.
    ASSERT_TRUE(InitialiserInfoBase(Session.get(), "Moi", "Usine", 0));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fenetre, SortieDuDialogue,
    ::testing::Values(
        TCasSortie{"Valider", [](TNewConf& c) { c.BtnValid->click(); }, 1},
        TCasSortie{"BoutonAnnuler", [](TNewConf& c) { c.BtnAnul->click(); }, 2},
        TCasSortie{"Echap",
                   [](TNewConf& c) {
                     // A real key press, sent straight to the dialog so that its own key handling
                     // decides the result.
                     QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                     QCoreApplication::sendEvent(&c, &echap);
                   },
                   2},
        TCasSortie{"CadreDeLaFenetre", [](TNewConf& c) { c.close(); }, 2}),
    [](const ::testing::TestParamInfo<TCasSortie>& info) { return info.param.Nom; });

// A title or author that a project file could not hold is refused: the dialog stays open with what
// the user typed, and nothing is written.
struct TCasTexteRefuse {
  const char* Nom;
  // The title typed before validating; it must still be in the field after the refusal.
  QString Titre;
  QString Auteur;
};

class TexteRefuse : public TestFenetre, public ::testing::WithParamInterface<TCasTexteRefuse> {};

// Each refused text is tried in both modes, on a dialog that is shown.
TEST_P(TexteRefuse, GardeLeDialogueOuvertAvecLeTexte) {
  const TCasTexteRefuse& cas = GetParam();
  Fenetre();
  ASSERT_TRUE(InitialiserInfoBase(Session.get(), "Moi", "Usine", 1));
  for (const std::uint8_t mode : {0, 1}) {
    SCOPED_TRACE(mode);
    TNewConf conf(nullptr, mode);
    conf.show();
    conf.TitreEdit->setText(cas.Titre);
    conf.AuteurEdit->setText(cas.Auteur);

    conf.BtnValid->click();

    EXPECT_TRUE(conf.isVisible());
    // 0 means the dialog was never finished, neither accepted nor cancelled.
    EXPECT_EQ(conf.result(), 0);
    EXPECT_EQ(conf.TitreEdit->text(), cas.Titre);
    EXPECT_EQ(conf.AuteurEdit->text(), cas.Auteur);
    // Exactly one message told the user why the text was refused.
    EXPECT_EQ(Utilisateur().Prendre().size(), 1u);
    const TInfoBase info = LireInfoBase(Session.get());
    EXPECT_EQ(info.NomConfig, "Usine");
    EXPECT_EQ(info.NomInstallateur, "Moi");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fenetre, TexteRefuse,
    ::testing::Values(
        TCasTexteRefuse{"PointVirguleDansLeTitre", QStringLiteral("Usine;2"), QStringLiteral("Moi")},
        TCasTexteRefuse{"BarreDansLeTitre", QStringLiteral("A|B"), QStringLiteral("Moi")},
        TCasTexteRefuse{"GuillemetDansLAuteur", QStringLiteral("Usine"), QStringLiteral("\"Jo\"")},
        TCasTexteRefuse{"RetourALaLigneDansLAuteur", QStringLiteral("Usine"),
                        QStringLiteral("Jo\nJo")}),
    [](const ::testing::TestParamInfo<TCasTexteRefuse>& info) { return info.param.Nom; });

struct TCasConflit {
  const char* Nom;
  TAdressesEsclaves Adresses;
  // The expected message naming the first pair in conflict, or an empty string when there is none.
  const char* Message;
};

// A plain parameterised test, since the conflict check is a free function that needs no window or
// base.
class ConflitEsclaves : public ::testing::TestWithParam<TCasConflit> {};

TEST_P(ConflitEsclaves, NommeLaPremierePaire) {
  EXPECT_EQ(ConflitAdressesEsclaves(GetParam().Adresses), GetParam().Message);
}

// Builds the addresses from (panel number, slave address) pairs. Numbers are 1-based and stored at
// numero - 1, so {10, 3} puts 3 in ECS[9]; panels left out keep the value the type starts with.
TAdressesEsclaves Adresses(std::initializer_list<std::pair<int, int>> cmsi,
                           std::initializer_list<std::pair<int, int>> ecs) {
  TAdressesEsclaves adresses;
  for (auto [numero, adresse] : cmsi) adresses.CMSI[numero - 1] = adresse;
  for (auto [numero, adresse] : ecs) adresses.ECS[numero - 1] = adresse;
  return adresses;
}

// Numbers are (panel, slave address).
INSTANTIATE_TEST_SUITE_P(
    Fenetre, ConflitEsclaves,
    ::testing::Values(
        TCasConflit{"Aucun", Adresses({{1, 2}, {3, 4}}, {{1, 1}, {10, 3}}), ""},
        TCasConflit{"CMSIContreECS", Adresses({{1, 2}}, {{1, 1}, {2, 2}}),
                    "L'adresse esclave de l'ECS n\xB0" "2 et l'adresse esclave du CMSI n\xB0" "1 "
                    "sont en conflits."},
        TCasConflit{"CMSIContreCMSI", Adresses({{2, 5}, {4, 5}}, {{1, 1}}),
                    "L'adresse esclave du CMSI n\xB0" "4 et l'adresse esclave du CMSI n\xB0" "2 "
                    "sont en conflits."},
        // The ECSs of a CMSI come before the other CMSIs.
        TCasConflit{"ECSAvantCMSI", Adresses({{1, 3}, {2, 3}}, {{7, 3}}),
                    "L'adresse esclave de l'ECS n\xB0" "7 et l'adresse esclave du CMSI n\xB0" "1 "
                    "sont en conflits."},
        TCasConflit{"ECSContreECS", Adresses({{1, 2}}, {{3, 9}, {8, 9}}),
                    "L'adresse esclave de l'ECS n\xB0" "8 et l'adresse esclave de l'ECS n\xB0" "3 "
                    "sont en conflits."}),
    [](const ::testing::TestParamInfo<TCasConflit>& info) { return info.param.Nom; });

}  // namespace
