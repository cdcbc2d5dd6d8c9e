// The page on screen never outlives its object: after a deletion or a failed open, no pane, title,
// add command or print of an object that is gone stays.
#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <functional>

#include "database/FichierProjet.h"
#include "database/FireBEmbed.h"
#include "platform/Ansi.h"
#include "resources/TexteMulti.h"
#include "tests/commun/Installation.h"
#include "tests/commun/Souris.h"
#include "tests/ui/OutilsFenetre.h"

namespace {

using namespace Installation;

// CMSI 1 and 2 (CMSI 2 with a rack 2 holding a function, a module on bus 1), ECS 1 with a zone.
class Pages : public TestFenetreMontree {
 protected:
  void SetUp() override {
    TestFenetreMontree::SetUp();
    Construire();
  }

  static void Construire() {
    AjouterCMSI(1);
    TCMSI* cmsi = AjouterCMSI(2);
    Remplir(AjouterRack(cmsi), "F");
    AjouterModule(cmsi, 1);
    AjouterZone(AjouterECS(1));
  }

  // No pane shows, the add commands are at rest and the print button prints nothing.
  void VerifierSansPage() {
    TForm1& f = Fenetre();
    for (const QScrollArea* volet : {f.ScrollBox1, f.ScrollBox2, f.ScrollBox3, f.ScrollBox4})
      EXPECT_FALSE(volet->isVisible());
    EXPECT_FALSE(f.BtnRackImprim->isVisible());
    EXPECT_EQ(f.LabelNumRack->text(), QString());
    EXPECT_FALSE(f.BtnAjouter->isEnabled());
    EXPECT_EQ(f.BtnAjouter->text(), TexteMulti(10));
    EXPECT_TRUE(f.BtnAjouter2->isHidden());
    EXPECT_TRUE(f.BtnAjouter3->isHidden());
    EXPECT_EQ(f.ObjetCourant, nullptr);
    // Even reached by its command, the print asks for no printer.
    const int demandees = Utilisateur().ImpressionsDemandees;
    f.BtnRackImprimClick();
    EXPECT_EQ(Utilisateur().ImpressionsDemandees, demandees);
  }

  void Supprimer(TAdresse* panneau) {
    CliquerNoeud(panneau->Noeud);
    Utilisateur().Reponses.push_back(TReponse::Oui);
    Cliquer(Fenetre().BtnSupprimer);
    EXPECT_EQ(Utilisateur().PrendreTextes(), std::vector<QString>{TexteMulti(23)});
  }

  // The changes on screen given up.
  void OuvrirFichierCasse() {
    Utilisateur().Reponses.push_back(TReponse::Non);
    Utilisateur().Fichiers.push_back(Chemin("casse.brn"));
    Fenetre().Ouvrir1->trigger();
    EXPECT_EQ(Utilisateur().PrendreTextes(),
              (std::vector<QString>{TexteMulti(22), TexteMulti(26)}));
    ASSERT_EQ(CMSI(1), nullptr);
  }
};

// Each page shown, then its object gone by a deletion or by a failed open.
TEST_F(Pages, AucunePageNeSurvitASonObjet) {
  const struct {
    const char* Nom;
    std::function<TAdresse*()> Choisi;  // its page is shown
    int Volet;                          // the pane of that page
    bool Ouverture;                     // a failed open, else the panel deleted
  } cas[] = {
      {"LeRack1DUneCMSISupprimee", [] { return CMSI(2); }, 2, false},
      {"LaPageVideDUnECSSupprime", [] { return ECS(1); }, 3, false},
      {"UnRackApresUneOuvertureRatee", [] { return Rack(CMSI(2), 2); }, 2, true},
      {"UneFonctionApresUneOuvertureRatee", [] { return Item(Rack(CMSI(2), 2), 1); }, 2, true},
      {"UnModuleApresUneOuvertureRatee", [] { return Module(CMSI(2), 1, 1); }, 1, true},
      {"UneZoneApresUneOuvertureRatee", [] { return Zone(ECS(1), 1); }, 3, true},
      {"UnPanneauApresUneOuvertureRatee", [] { return CMSI(1); }, 2, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Each case on the same installation, in a window emptied as an open empties it.
    ASSERT_TRUE(ChargerFichierProjet(BaseConfig, VersAnsi(Chemin("000.sql")), false, "1.04"));
    Fenetre().ReconstruireDepuisBase();
    Construire();
    TAdresse* choisi = c.Choisi();
    CliquerNoeud(choisi->Noeud);
    const QScrollArea* volets[] = {Fenetre().ScrollBox1, Fenetre().ScrollBox2,
                                   Fenetre().ScrollBox3, Fenetre().ScrollBox4};
    ASSERT_TRUE(volets[c.Volet - 1]->isVisible());
    if (c.Ouverture)
      OuvrirFichierCasse();
    else
      Supprimer(choisi);
    VerifierSansPage();
  }
}

// The page of what stays is shown again: a rack deleted gives the page of its panel.
TEST_F(Pages, UnRackSupprimeLaissePlaceALaPageDeSaCMSI) {
  TForm1& f = Fenetre();
  CliquerNoeud(Rack(CMSI(2), 2)->Noeud);
  Utilisateur().Reponses.push_back(TReponse::Oui);
  Cliquer(f.BtnSupprimer);
  EXPECT_EQ(Utilisateur().PrendreTextes(), std::vector<QString>{TexteMulti(252)});
  EXPECT_EQ(f.ObjetCourant, CMSI(2));
  EXPECT_EQ(f.RackAffiche, Rack(CMSI(2), 1));
  EXPECT_TRUE(f.ScrollBox2->isVisible());
  EXPECT_TRUE(f.LabelNumRack->text().endsWith(Rack(CMSI(2), 1)->Noeud->text(0)));
  EXPECT_TRUE(f.BtnAjouter->isEnabled());
}

}  // namespace
