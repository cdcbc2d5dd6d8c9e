// Closing the main window: the save question and what each answer does; what the teardown shows
// and leaves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <functional>
#include <optional>

#include "model/VisiterNoeud.h"
#include "platform/Ansi.h"
#include "platform/Reglages.h"
#include "resources/TexteMulti.h"
#include "tests/commun/Installation.h"
#include "tests/ui/OutilsFenetre.h"
#include "ui/TForm2.h"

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

// The teardown of a configuration on screen, its tree expanded and the page of an object shown:
// the tree is left empty with no node chosen, whatever page was shown (the objects shown choose
// their parent's node as they go, which must never reach a node already out of the tree); and
// while the panels go, the please-wait window says text 20 and the status bar text 21.
TEST_F(TestFenetreMontree, LaFermetureMontreQuElleTravailleEtVideLArbre) {
  using namespace Installation;
  TForm1& f = Fenetre();
  TCMSI* cmsi = AjouterCMSI(1);
  Remplir(AjouterRack(cmsi), "FUUUU");
  AjouterModule(cmsi, 1);
  AjouterNemro(cmsi);
  AjouterZone(AjouterECS(1));
  struct Cas {
    const char* Nom;
    std::function<TAdresse*()> Objet;
  };
  const Cas cas[] = {
      {"fonction", [] { return Item(Rack(CMSI(1), 2), 1); }},
      {"UGA", [] { return Item(Rack(CMSI(1), 2), 2); }},
      {"module", [] { return static_cast<TAdresse*>(Module(CMSI(1), 1, 1)); }},
      {"nemro", [] { return static_cast<TAdresse*>(Nemro(CMSI(1), 1)); }},
      {"zone", [] { return static_cast<TAdresse*>(Zone(ECS(1), 1)); }},
  };
  for (const Cas& c : cas) {
    Reconstruire();
    f.show();
    f.TreeMateriel->expandAll();
    TAdresse* objet = c.Objet();
    CliquerNoeud(objet->Noeud);
    ASSERT_EQ(f.ObjetCourant, objet) << c.Nom;
    // What the window shows as the function's picture goes with it.
    QString attente, statut;
    auto* fonction = Comme<TFonction>(objet);
    if (fonction)
      QObject::connect(fonction->Image, &QObject::destroyed, [&] {
        for (QWidget* fenetre : QApplication::topLevelWidgets())
          if (auto* form2 = qobject_cast<TForm2*>(fenetre); form2 && form2->isVisible())
            attente = form2->Label1->text();
        statut = f.TexteStatut->text();
      });

    ASSERT_TRUE(f.close()) << c.Nom;

    EXPECT_EQ(f.TreeMateriel->topLevelItemCount(), 0) << c.Nom;
    EXPECT_EQ(f.TreeMateriel->currentItem(), nullptr) << c.Nom;
    EXPECT_TRUE(f.TreeMateriel->selectionModel()->selectedIndexes().isEmpty()) << c.Nom;
    EXPECT_EQ(f.ObjetCourant, nullptr) << c.Nom;
    if (fonction) {
      EXPECT_EQ(attente, TexteMulti(20));
      EXPECT_EQ(statut, TexteMulti(21));
    }
  }
}

}  // namespace
