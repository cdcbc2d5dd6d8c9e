// The file choosers (open, save as, the start menu's open, the panel's report and logo) open where
// the user last chose a file; before any choice, in the folder of the current file.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "database/FichierProjet.h"
#include "platform/Fichiers.h"
#include "tests/commun/Installation.h"
#include "tests/ui/OutilsFenetre.h"
#include "ui/TEditCMSI.h"
#include "ui/TMenuConfig.h"

namespace {

using namespace Installation;

// A chooser as the user reaches it; name: the name the user chooses in it, in the folder
// "ailleurs" (none: the chooser cancelled).
struct TChoixFichier {
  const char* Nom;
  const char* Choisi;
  std::function<void(TForm1&)> Ouvrir;
};

const std::vector<TChoixFichier>& Choix() {
  static const std::vector<TChoixFichier> choix = {
      {"Ouvrir", "plan.brn", [](TForm1& f) { f.Ouvrir1->trigger(); }},
      {"EnregistrerSous", "neuf.brn", [](TForm1& f) { f.Enregistrersous1->trigger(); }},
      {"MenuDeDemarrage", "plan.brn",
       [](TForm1& f) {
         TMenuConfig menu(&f);
         menu.BtnOpen->click();
       }},
      {"RapportDuCMSI", "rapport",
       [](TForm1&) {
         TEditCMSI dialogue(nullptr, CMSI(1));
         dialogue.BtnImprim->click();
       }},
      {"LogoDuCMSI", "logo.bmp",
       [](TForm1&) {
         TEditCMSI dialogue(nullptr, CMSI(1));
         dialogue.BtnImportlogo->click();
       }},
  };
  return choix;
}

class DossierDesChoix : public TestFenetre, public ::testing::WithParamInterface<TChoixFichier> {
 protected:
  // Each chooser opened and cancelled: the folder each was given.
  std::vector<QString> DossiersProposes() {
    std::vector<QString> dossiers;
    for (const TChoixFichier& choix : Choix()) {
      Utilisateur().Fichiers.push_back(std::nullopt);
      choix.Ouvrir(Fenetre());
      EXPECT_EQ(Utilisateur().ChoixFichiers.size(), 1u) << choix.Nom;
      if (!Utilisateur().ChoixFichiers.empty())
        dossiers.push_back(Utilisateur().ChoixFichiers.back().Dossier);
      Utilisateur().ChoixFichiers.clear();
    }
    return dossiers;
  }
};

TEST_P(DossierDesChoix, UnChoixFaitLeDepartDesSuivants) {
  const TChoixFichier& choisi = GetParam();
  TForm1& fenetre = Fenetre();
  // A configuration with a panel, saved in "projets" and "ailleurs" behind the window's back.
  ASSERT_TRUE(fenetre.ReconstruireDepuisBase());
  AjouterCMSI(1);
  for (const char* dossier : {"projets", "ailleurs"}) {
    std::filesystem::create_directory(Dossier() / dossier);
    ASSERT_TRUE(SauverFichierProjet(
        BaseConfig, AnsiDepuisChemin(Dossier() / dossier / "plan.brn")));
  }
  const std::size_t chaque = Choix().size();

  // No current file yet: each chooser at its own start.
  EXPECT_EQ(DossiersProposes(), std::vector<QString>(chaque, QString()));

  // The configuration opened from "projets" without a chooser, as the start menu's last
  // configuration does.
  ASSERT_TRUE(fenetre.OuvrirAuDemarrage(Chemin("projets/plan.brn"), true, false));
  EXPECT_EQ(DossiersProposes(), std::vector<QString>(chaque, Chemin("projets")));

  Utilisateur().Fichiers.push_back(Chemin(std::string("ailleurs/") + choisi.Choisi));
  choisi.Ouvrir(fenetre);
  ASSERT_EQ(Utilisateur().ChoixFichiers.size(), 1u);
  EXPECT_EQ(Utilisateur().ChoixFichiers[0].Dossier, Chemin("projets"));
  Utilisateur().ChoixFichiers.clear();
  // The logo chosen is no picture: refused, but chosen there all the same.
  Utilisateur().Prendre();

  EXPECT_EQ(DossiersProposes(), std::vector<QString>(chaque, Chemin("ailleurs")));
}

INSTANTIATE_TEST_SUITE_P(Fenetre, DossierDesChoix, ::testing::ValuesIn(Choix()),
                         [](const ::testing::TestParamInfo<TChoixFichier>& info) {
                           return info.param.Nom;
                         });

}  // namespace
