// Changes not saved are never replaced without a word: Open and New ask the close's question
// first, and a start that could not load its file leaves the window on what the database holds,
// so that the changes made from there are asked about too.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "database/FichierProjet.h"
#include "database/Lectures.h"
#include "platform/Ansi.h"
#include "platform/Reglages.h"
#include "resources/TexteMulti.h"
#include "tests/commun/Installation.h"
#include "tests/ui/OutilsFenetre.h"
#include "ui/TMenuConfig.h"

namespace {

using namespace Installation;

std::string Contenu(const std::filesystem::path& fichier) {
  std::ifstream source(fichier, std::ios::binary);
  return {std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>()};
}

// The CMSI rows of the database.
int LignesCMSI() { return LireEntier(BaseConfig, "select count(*) from cmsi;"); }

enum class TCommande { Ouvrir, Nouveau };

// Where the configuration on screen is saved when the user answers Yes.
enum class TFichier {
  Aucun,      // none: save as, the chooser answered with "neuf"
  SansChoix,  // none, and the save-as chooser cancelled
  Courant,    // "projets/courant.brn", the file it was opened from
  Disparu     // that file, whose folder was taken away meanwhile: the save fails
};

struct TCasReponse {
  const char* Nom;
  bool Modifiee;                    // a CMSI added since it was loaded
  TFichier Fichier;
  std::optional<TReponse> Reponse;  // answer to the question, when one is asked
  bool Remplacee;                   // the command went on
  const char* Ecrit;                // the file then holding the CMSI ("" none)
};

class CommandeSurDesModifications
    : public TestFenetre,
      public ::testing::WithParamInterface<std::tuple<TCommande, TCasReponse>> {};

TEST_P(CommandeSurDesModifications, DemandeAvantDeRemplacer) {
  const auto& [commande, cas] = GetParam();
  TForm1& fenetre = Fenetre();
  std::filesystem::create_directory(Dossier() / "projets");
  std::filesystem::copy_file(Dossier() / "plan 2.brn", Dossier() / "projets" / "courant.brn");
  if (cas.Fichier == TFichier::Courant || cas.Fichier == TFichier::Disparu) {
    ASSERT_TRUE(fenetre.OuvrirAuDemarrage(Chemin("projets/courant.brn"), true, true));
    fenetre.Enregistrer1->setEnabled(true);
  } else {
    // A new configuration, made from the start menu.
    ASSERT_TRUE(fenetre.ReconstruireDepuisBase());
  }
  if (cas.Modifiee) {
    ASSERT_NE(AjouterCMSI(1), nullptr);
  }
  if (cas.Fichier == TFichier::Disparu)
    std::filesystem::rename(Dossier() / "projets", Dossier() / "ailleurs");
  const int lignes = LignesCMSI();

  if (cas.Reponse) Utilisateur().Reponses.push_back(*cas.Reponse);
  if (cas.Reponse == TReponse::Oui && cas.Fichier == TFichier::Aucun)
    Utilisateur().Fichiers.push_back(Chemin("neuf"));
  if (cas.Reponse == TReponse::Oui && cas.Fichier == TFichier::SansChoix)
    Utilisateur().Fichiers.push_back(std::nullopt);
  if (cas.Remplacee) {
    if (commande == TCommande::Ouvrir)
      Utilisateur().Fichiers.push_back(Chemin("plan 2.brn"));
    else  // the configuration dialog closed by its frame
      Utilisateur().Dialogues.push_back([](QDialog&) { return int(QDialog::Rejected); });
  }

  (commande == TCommande::Ouvrir ? fenetre.Ouvrir1 : fenetre.Nouveau1)->trigger();

  const std::vector<QString> textes = Utilisateur().PrendreTextes();
  ASSERT_EQ(!textes.empty() && textes[0] == TexteMulti(22), cas.Reponse.has_value());
  // Only the failed save says more, naming its file.
  ASSERT_EQ(textes.size(), cas.Reponse.has_value() + (cas.Fichier == TFichier::Disparu));
  if (cas.Fichier == TFichier::Disparu) {
    EXPECT_TRUE(textes[1].contains(QStringLiteral("courant.brn"))) << textes[1].toStdString();
  }
  if (cas.Remplacee) {
    EXPECT_EQ(CMSI(1), nullptr);
    EXPECT_EQ(LignesCMSI(), 0);
    EXPECT_EQ(ConfigurationChargee(), commande == TCommande::Ouvrir ? "Plan" : "");
    EXPECT_TRUE(BaseConfig->ConfigSauvee);
  } else {
    // Nothing replaced: the window and the database still hold the change.
    EXPECT_NE(CMSI(1), nullptr);
    EXPECT_EQ(LignesCMSI(), lignes);
    EXPECT_FALSE(BaseConfig->ConfigSauvee);
    EXPECT_FALSE(std::filesystem::exists(Dossier() / "oldconfig.bak"));
  }
  for (const char* nom : {"projets/courant.brn", "neuf.brn"}) {
    const bool tient = Contenu(Dossier() / nom).find("INSERT INTO cmsi") != std::string::npos;
    EXPECT_EQ(tient, std::string(cas.Ecrit) == nom) << nom;
  }
}

// Columns: changed, file, answer, replaced, file holding the change.
INSTANTIATE_TEST_SUITE_P(
    Fenetre, CommandeSurDesModifications,
    ::testing::Combine(
        ::testing::Values(TCommande::Ouvrir, TCommande::Nouveau),
        ::testing::Values(
            TCasReponse{"SansModification", false, TFichier::Courant, {}, true, ""},
            TCasReponse{"NonAbandonne", true, TFichier::Courant, TReponse::Non, true, ""},
            TCasReponse{"AnnulerNeFaitRien", true, TFichier::Courant, TReponse::Annuler, false,
                        ""},
            TCasReponse{"OuiEnregistreDansLeFichier", true, TFichier::Courant, TReponse::Oui,
                        true, "projets/courant.brn"},
            TCasReponse{"OuiEnregistreSous", true, TFichier::Aucun, TReponse::Oui, true,
                        "neuf.brn"},
            TCasReponse{"OuiEnregistrerSousAnnuleArrete", true, TFichier::SansChoix,
                        TReponse::Oui, false, ""},
            TCasReponse{"OuiEnregistrementRateArrete", true, TFichier::Disparu, TReponse::Oui,
                        false, ""})),
    [](const ::testing::TestParamInfo<std::tuple<TCommande, TCasReponse>>& info) {
      return std::string(std::get<0>(info.param) == TCommande::Ouvrir ? "Ouvrir" : "Nouveau") +
             std::get<1>(info.param).Nom;
    });

// A start that could not load its file: the window shows what the database then holds, and a
// change made there is asked about at Open, at New and at the close.
enum class TDepart { DernierDeplace, MenuOuvrirCasse, LigneDeCommandeCassee, SansConfigurationVide };

class DepartRate : public TestFenetre, public ::testing::WithParamInterface<TDepart> {};

TEST_P(DepartRate, LesChangementsSuivantsSontDemandes) {
  if (GetParam() == TDepart::SansConfigurationVide) {
    // The database still holds the configuration of the last session, with its panel; the empty
    // configuration cannot replace it.
    Fenetre();
    ASSERT_TRUE(ChargerFichierProjet(BaseConfig, VersAnsi(Chemin("plan 2.brn")), false, "1.04"));
    AjouterCMSI(1);
    DetruireFenetre();
    std::filesystem::remove(Dossier() / "000.sql");
  }
  TForm1& fenetre = Fenetre();
  fenetre.show();
  EcrireReglage(QStringLiteral("LastFile"), Chemin("deplace.brn"));
  EcrireReglage(QStringLiteral("LastNameFile"), QStringLiteral("deplace.brn"));
  EcrireReglage(QStringLiteral("LastNameConf"), QStringLiteral("Plan"));
  EcrireReglage(QStringLiteral("LastVersConf"), QStringLiteral("0"));
  const auto menu = [](std::function<void(TMenuConfig&)> geste) {
    Utilisateur().Dialogues.push_back([geste](QDialog& dialogue) {
      auto& vu = dynamic_cast<TMenuConfig&>(dialogue);
      geste(vu);
      return vu.result();
    });
  };
  QStringList arguments;
  switch (GetParam()) {
    case TDepart::DernierDeplace:
    case TDepart::SansConfigurationVide:
      menu([](TMenuConfig& vu) { vu.BtnDernConf->click(); });
      break;
    case TDepart::MenuOuvrirCasse:
      Utilisateur().Fichiers.push_back(Chemin("casse.brn"));
      menu([](TMenuConfig& vu) { vu.BtnOpen->click(); });
      break;
    case TDepart::LigneDeCommandeCassee:
      arguments << Chemin("casse.brn");
      break;
  }

  fenetre.ChoisirConfigurationDeDepart(arguments);

  const std::vector<QString> textes = Utilisateur().PrendreTextes();
  ASSERT_FALSE(textes.empty());
  EXPECT_EQ(textes.back(), TexteMulti(65));
  EXPECT_FALSE(fenetre.FermerAuDemarrage);
  // The window holds what the database holds.
  const bool ancienne = GetParam() == TDepart::SansConfigurationVide;
  EXPECT_EQ(LignesCMSI(), ancienne ? 1 : 0);
  EXPECT_EQ(CMSI(1) != nullptr, ancienne);
  EXPECT_EQ(fenetre.TreeMateriel->topLevelItemCount(), ancienne ? 1 : 0);

  TCMSI* ajoutee = AjouterCMSI(2);
  ASSERT_NE(ajoutee, nullptr);
  for (QAction* commande : {fenetre.Ouvrir1, fenetre.Nouveau1, fenetre.Fermer1}) {
    SCOPED_TRACE(commande->text().toStdString());
    Utilisateur().Reponses.push_back(TReponse::Annuler);

    commande->trigger();

    EXPECT_EQ(Utilisateur().PrendreTextes(), std::vector<QString>{TexteMulti(22)});
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_EQ(CMSI(2), ajoutee);
    EXPECT_EQ(LignesCMSI(), ancienne ? 2 : 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Fenetre, DepartRate,
                         ::testing::Values(TDepart::DernierDeplace, TDepart::MenuOuvrirCasse,
                                           TDepart::LigneDeCommandeCassee,
                                           TDepart::SansConfigurationVide),
                         [](const ::testing::TestParamInfo<TDepart>& info) {
                           switch (info.param) {
                             case TDepart::DernierDeplace: return "DernierFichierDeplace";
                             case TDepart::MenuOuvrirCasse: return "MenuOuvrirUnFichierCasse";
                             case TDepart::LigneDeCommandeCassee: return "LigneDeCommande";
                             case TDepart::SansConfigurationVide:
                               return "SansConfigurationVideLaBaseResteAffichee";
                           }
                           return "";
                         });

}  // namespace
