// The start of the program: the first configuration from the command line or the start menu.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Interaction.h"
#include "platform/Reglages.h"
#include "resources/TexteMulti.h"
#include "tests/ui/OutilsFenetre.h"
#include "ui/TMenuConfig.h"

namespace {

// What the scripted user does with the start menu.
enum class TMenu {
  Absent,
  Dernier,
  Ouvrir,
  OuvrirAnnulePuisDernier,
  FermeParLeCadre,
  // "New", its configuration dialog left by Escape, then the menu closed by its frame.
  NouveauEchapPuisFerme
};

struct TCasDemarrage {
  const char* Nom;
  // The first argument is a name of the test folder, given with its folder unless relative (the
  // folder is then current); the others are passed as they are.
  std::vector<std::string> Arguments;
  bool ArgumentsRelatifs;
  std::optional<std::string> DernierFichier;  // LastFile, with the three other values
  TMenu Menu;
  std::optional<std::string> FichierChoisi;  // answer of the open chooser
  bool Charge;
  bool EnregistrerActif;
  std::optional<std::string> FichierDuTitre;  // caption "Brenlow-PC : " + that file
  bool Message65;
  bool Fermeture;
  std::optional<std::string> DernierFichierEnregistre;  // LastFile afterwards
  bool NomRefuse = false;  // the file was refused by its name, saying so
};

class Demarrage : public TestFenetre, public ::testing::WithParamInterface<TCasDemarrage> {};

TEST_P(Demarrage, ChoisitLaPremiereConfiguration) {
  const TCasDemarrage& cas = GetParam();
  // When LastFile is preset, the three companion settings get fixed values so that the last branch
  // of the check below can confirm that LastNameConf still reads "Ancien" when no new file is
  // expected to be recorded.
  if (cas.DernierFichier) {
    EcrireReglage(QStringLiteral("LastFile"), Chemin(*cas.DernierFichier));
    EcrireReglage(QStringLiteral("LastNameFile"), QStringLiteral("ancien.brn"));
    EcrireReglage(QStringLiteral("LastNameConf"), QStringLiteral("Ancien"));
    EcrireReglage(QStringLiteral("LastVersConf"), QStringLiteral("3"));
  }
  // Queues the answer of the open chooser: the test-folder path of the chosen file, or nullopt as
  // a cancellation when the scripted menu is expected to open the chooser.
  if (cas.FichierChoisi)
    Utilisateur().Fichiers.push_back(Chemin(*cas.FichierChoisi));
  else if (cas.Menu == TMenu::Ouvrir || cas.Menu == TMenu::OuvrirAnnulePuisDernier)
    Utilisateur().Fichiers.push_back(std::nullopt);  // the chooser cancelled
  // Each queued handler receives the dialog being shown and returns its result code; no handler is
  // queued when no menu is expected, so an unexpected menu is counted in DialoguesMontres.
  if (cas.Menu != TMenu::Absent) Utilisateur().Dialogues.push_back([&cas](QDialog& dialogue) {
    // A reference dynamic_cast throws std::bad_cast if the dialog shown is not the start menu,
    // which fails the test.
    auto& menu = dynamic_cast<TMenuConfig&>(dialogue);
    switch (cas.Menu) {
      case TMenu::Dernier:
        menu.BtnDernConf->click();
        break;
      case TMenu::Ouvrir:
        menu.BtnOpen->click();
        break;
      case TMenu::OuvrirAnnulePuisDernier:
        menu.BtnOpen->click();
        // Only when the cancelled chooser left the menu neither visible nor with a result does the
        // script go on to click "last configuration".
        if (menu.isVisible() || menu.result() != 0) return menu.result();
        menu.BtnDernConf->click();
        break;
      case TMenu::NouveauEchapPuisFerme:
        // Queued before the click so that the configuration dialog opened by "New" finds a
        // handler; it sends Escape to that dialog and returns its result, which is why two dialogs
        // are expected to be shown.
        Utilisateur().Dialogues.push_back([](QDialog& conf) {
          conf.show();
          QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
          QCoreApplication::sendEvent(&conf, &echap);
          return conf.result();
        });
        menu.BtnNewConf->click();
        // If the menu has no result after the configuration dialog is escaped, it is treated as
        // closed by its frame.
        if (menu.result() != 0) return menu.result();
        return static_cast<int>(QDialog::Rejected);
      // No button is clicked: returning Rejected stands for the menu closed by its frame.
      case TMenu::FermeParLeCadre:
      case TMenu::Absent:
        return static_cast<int>(QDialog::Rejected);
    }
    // Reached after "last" or "open": the result those clicks left on the menu.
    return menu.result();
  });
  QStringList arguments;
  // Only the first argument becomes a test-folder path, and only when not relative; e.g. {"plan",
  // "2.brn"} gives Chemin("plan") and "2.brn", which the window joins into the file "plan 2.brn"
  // expected in the caption.
  for (const std::string& argument : cas.Arguments)
    arguments << (arguments.isEmpty() && !cas.ArgumentsRelatifs ? Chemin(argument)
                                                                 : QString::fromStdString(argument));
  // The current folder is saved and restored after the call so that the test folder does not stay
  // current for later tests.
  const QString courant = QDir::currentPath();
  if (cas.ArgumentsRelatifs) QDir::setCurrent(Chemin(""));

  TForm1& fenetre = Fenetre();
  fenetre.ChoisirConfigurationDeDepart(arguments);
  QDir::setCurrent(courant);

  // Expected dialogs: none without a menu, two for "New" (menu plus configuration dialog), else
  // one.
  EXPECT_EQ(Utilisateur().DialoguesMontres, cas.Menu == TMenu::Absent                  ? 0
                                            : cas.Menu == TMenu::NouveauEchapPuisFerme ? 2
                                                                                       : 1);
  EXPECT_EQ(ConfigurationChargee() == "Plan", cas.Charge);
  EXPECT_EQ(fenetre.Enregistrer1->isEnabled(), cas.EnregistrerActif);
  EXPECT_EQ(fenetre.windowTitle(),
            cas.FichierDuTitre ? QStringLiteral("Brenlow-PC : ") + Chemin(*cas.FichierDuTitre)
                               : QStringLiteral("Brenlow-PC"));
  // The texts shown must be exactly the refusal and message 65 as the case asks, so any other
  // message fails the size check.
  const auto textes = Utilisateur().PrendreTextes();
  EXPECT_EQ(std::count(textes.begin(), textes.end(), TexteMulti(65)), cas.Message65 ? 1 : 0);
  // A refusal by name is recognised as a text naming both the refused file plan.txt and the .brn
  // extension.
  const auto raisons = std::count_if(textes.begin(), textes.end(), [](const QString& texte) {
    return texte.contains(QStringLiteral("plan.txt")) && texte.contains(QStringLiteral(".brn"));
  });
  EXPECT_EQ(raisons, cas.NomRefuse ? 1 : 0);
  EXPECT_EQ(textes.size(), static_cast<std::size_t>(cas.NomRefuse + cas.Message65));
  EXPECT_EQ(fenetre.FermerAuDemarrage, cas.Fermeture);
  // With an expected path, LastFile must hold it; with only a preset value, the unchanged
  // LastNameConf shows that nothing new was recorded; otherwise LastFile must be absent.
  const std::optional<QString> dernier = LireReglage(QStringLiteral("LastFile"));
  if (cas.DernierFichierEnregistre)
    EXPECT_EQ(dernier, Chemin(*cas.DernierFichierEnregistre));
  else if (cas.DernierFichier)
    EXPECT_EQ(LireReglage(QStringLiteral("LastNameConf")), QStringLiteral("Ancien"));
  else
    EXPECT_FALSE(dernier.has_value());
}

// Columns: arguments, relative, LastFile, menu, chosen file, loaded, save enabled, caption,
// text 65, closing, LastFile afterwards.
INSTANTIATE_TEST_SUITE_P(
    Fenetre, Demarrage,
    ::testing::Values(
        TCasDemarrage{"ArgumentsJoints", {"plan", "2.brn"}, false, {}, TMenu::Absent, {},
                      true, true, "plan 2.brn", false, false, "plan 2.brn"},
        TCasDemarrage{"CheminRelatifEnregistreEnEntier", {"plan", "2.brn"}, true, {},
                      TMenu::Absent, {}, true, true, "plan 2.brn", false, false, "plan 2.brn"},
        TCasDemarrage{"ExtensionMajuscule", {"PLAN.BRN"}, false, {}, TMenu::Absent, {}, true,
                      true, "PLAN.BRN", false, false, "PLAN.BRN"},
        TCasDemarrage{"ExtensionMixte", {"plan.Brn"}, false, {}, TMenu::Absent, {}, true, true,
                      "plan.Brn", false, false, "plan.Brn"},
        TCasDemarrage{"AutreExtensionRefuseeEnDisantPourquoi", {"plan.txt"}, false, {},
                      TMenu::Absent, {}, false, false, {}, false, false, {}, true},
        TCasDemarrage{"FichierCasse", {"casse.brn"}, false, {}, TMenu::Absent, {}, false, false,
                      {}, true, false, {}},
        TCasDemarrage{"FichierAbsent", {"absent.brn"}, false, {}, TMenu::Absent, {}, false,
                      false, {}, true, false, {}},
        TCasDemarrage{"DerniereConfiguration", {}, false, "plan 2.brn", TMenu::Dernier, {}, true,
                      true, "plan 2.brn", false, false, {}},
        TCasDemarrage{"DerniereConfigurationCassee", {}, false, "casse.brn", TMenu::Dernier, {},
                      false, false, {}, true, false, {}},
        TCasDemarrage{"OuvrirUnFichier", {}, false, {}, TMenu::Ouvrir, "plan 2.brn", true, true,
                      "plan 2.brn", false, false, "plan 2.brn"},
        TCasDemarrage{"OuvrirUneExtensionMajuscule", {}, false, {}, TMenu::Ouvrir, "PLAN.BRN",
                      true, true, "PLAN.BRN", false, false, "PLAN.BRN"},
        // The menu stays open after the refusal; then it is closed by its frame.
        TCasDemarrage{"OuvrirUneAutreExtensionLaisseLeMenuOuvert", {}, false, {}, TMenu::Ouvrir,
                      "plan.txt", false, false, {}, false, true, {}, true},
        TCasDemarrage{"OuvrirAnnulePuisDerniere", {}, false, "plan 2.brn",
                      TMenu::OuvrirAnnulePuisDernier, {}, true, true, "plan 2.brn", false, false,
                      {}},
        TCasDemarrage{"MenuFermeSansChoix", {}, false, {}, TMenu::FermeParLeCadre, {}, false,
                      false, {}, false, true, {}},
        TCasDemarrage{"NouveauAnnuleParEchapLaisseLeMenuOuvert", {}, false, {},
                      TMenu::NouveauEchapPuisFerme, {}, false, false, {}, false, true, {}}),
    [](const ::testing::TestParamInfo<TCasDemarrage>& info) { return info.param.Nom; });

}  // namespace
