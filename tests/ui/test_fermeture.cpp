// Closing the main window: the save question and what each answer does.
#include <gtest/gtest.h>

#include <optional>

#include "platform/Ansi.h"
#include "platform/Reglages.h"
#include "resources/TexteMulti.h"
#include "tests/ui/OutilsFenetre.h"

namespace {

enum class TFichier { Aucun, Ecrivable, Impossible };

struct TCasFermeture {
  const char* Nom;
  bool Chargee;
  bool Sauvee;
  std::optional<TReponse> Reponse;
  TFichier FichierCourant;                   // the current file, Save then enabled
  std::optional<std::string> NomEnregistrer;  // answer of the save-as chooser
  bool Question;
  bool Ferme;
  std::optional<std::string> FichierEcrit;
};

class Fermeture : public TestFenetre, public ::testing::WithParamInterface<TCasFermeture> {};

TEST_P(Fermeture, DemandeSiIlFautEnregistrer) {
  const TCasFermeture& cas = GetParam();
  TForm1& fenetre = Fenetre();
  fenetre.ConfigChargee = cas.Chargee;
  BaseConfig->ConfigSauvee = cas.Sauvee;
  if (cas.FichierCourant != TFichier::Aucun) {
    fenetre.Enregistrer1->setEnabled(true);
    fenetre.FichierCourant = VersAnsi(cas.FichierCourant == TFichier::Ecrivable
                                          ? Chemin("courant.brn")
                                          : Chemin("absent/courant.brn"));
  }
  if (cas.Reponse) Utilisateur().Reponses.push_back(*cas.Reponse);
  if (cas.NomEnregistrer)
    Utilisateur().Fichiers.push_back(Chemin(*cas.NomEnregistrer));
  else if (cas.Reponse == TReponse::Oui && cas.FichierCourant == TFichier::Aucun)
    Utilisateur().Fichiers.push_back(std::nullopt);  // the save-as chooser cancelled

  EXPECT_EQ(fenetre.close(), cas.Ferme);

  const auto textes = Utilisateur().PrendreTextes();
  EXPECT_EQ(std::count(textes.begin(), textes.end(), TexteMulti(22)), cas.Question ? 1 : 0);
  for (const char* nom : {"courant.brn", "neuf.brn"})
    EXPECT_EQ(std::filesystem::exists(Dossier() / nom), cas.FichierEcrit == nom) << nom;
  if (cas.FichierEcrit == "neuf.brn") {
    EXPECT_EQ(LireReglage(QStringLiteral("LastFile")), Chemin("neuf.brn"));
    EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Brenlow-PC : ") + Chemin("neuf.brn"));
  }
}

// Columns: loaded, saved, answer, current file, save-as answer, question, closed, file written.
INSTANTIATE_TEST_SUITE_P(
    Fenetre, Fermeture,
    ::testing::Values(
        TCasFermeture{"RienDeCharge", false, false, {}, TFichier::Aucun, {}, false, true, {}},
        TCasFermeture{"DejaSauvee", true, true, {}, TFichier::Aucun, {}, false, true, {}},
        TCasFermeture{"Non", true, false, TReponse::Non, TFichier::Ecrivable, {}, true, true, {}},
        TCasFermeture{"Annuler", true, false, TReponse::Annuler, TFichier::Ecrivable, {}, true,
                      false, {}},
        TCasFermeture{"OuiEnregistre", true, false, TReponse::Oui, TFichier::Ecrivable, {}, true,
                      true, "courant.brn"},
        TCasFermeture{"OuiEnregistrementImpossible", true, false, TReponse::Oui,
                      TFichier::Impossible, {}, true, false, {}},
        TCasFermeture{"OuiEnregistreSous", true, false, TReponse::Oui, TFichier::Aucun, "neuf",
                      true, true, "neuf.brn"},
        TCasFermeture{"OuiEnregistrerSousAnnule", true, false, TReponse::Oui, TFichier::Aucun, {},
                      true, false, {}}),
    [](const ::testing::TestParamInfo<TCasFermeture>& info) { return info.param.Nom; });

TEST_F(TestFenetre, UnRefusDeFermerLaisseLaFenetreEnEtat) {
  TForm1& fenetre = Fenetre();
  fenetre.ConfigChargee = true;
  BaseConfig->ConfigSauvee = false;
  Utilisateur().Reponses.push_back(TReponse::Annuler);
  ASSERT_FALSE(fenetre.close());
  EXPECT_FALSE(fenetre.IgnorerChangement);
  EXPECT_TRUE(fenetre.ConfigChargee);
}

}  // namespace
