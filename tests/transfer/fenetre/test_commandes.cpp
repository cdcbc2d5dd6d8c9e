// The compile command and the compile before a download: what the compile reports decides what
// the user is asked, whether anything is sent, and how the window ends (light and status text).
// The panel is the one behind the USB stand-in, which answers at once, unless the serial line
// itself is what a case is about.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>

#include "database/Affectations.h"
#include "database/EcrituresEntites.h"
#include "database/FireBEmbed.h"
#include "platform/Fichiers.h"
#include "resources/TexteMulti.h"
#include "tests/transfer/fenetre/AvecFenetreTransfert.h"
#include "transfer/TFormConform.h"
#include "transfer/liaison/com232.h"
#include "ui/TForm1.h"

namespace fs = std::filesystem;
using namespace Installation;

namespace {

const QColor Rouge(255, 0, 0);
const QColor Vert(0, 255, 0);

class Commandes : public TestFenetreTransfert {
 protected:
  // Connects to the USB panel and forgets the identification.
  void ConnecterUsb() {
    Panneau = &PanneauUsb();
    ASSERT_TRUE(Connecter());
    Panneau->Requetes.clear();
  }
  // The blocks the panel was sent since the connection.
  int BlocsRecus() const {
    int blocs = 0;
    for (const TOctets& requete : Panneau->Requetes)
      if (requete.size() > 1 && requete[1] == 0x65) ++blocs;
    return blocs;
  }
  void VerifierEtat(bool vert, int texte) {
    EXPECT_EQ(Fenetre().Label2->text(), TexteMulti(texte));
    EXPECT_EQ(Fenetre().Label2->palette().color(QPalette::WindowText), vert ? Vert : Rouge);
  }
  bool JournalRouge() { return Fenetre().Memo->palette().color(QPalette::Base) == Rouge; }
  std::uintmax_t TailleImage() const {
    std::error_code erreur;
    const std::uintmax_t taille = fs::file_size(Dossier() / "Config.hex", erreur);
    return erreur ? 0 : taille;
  }

  TCentraleSimulee* Panneau = nullptr;
};

// A UGA of rack 1 whose alarm delay breaks the standard, so the compile reports a non-conformity
// beside its other findings. The window is made for the rebuilt panel.
TAdresse* UgaNonConforme(TCMSI*& cmsi) {
  Remplir(Rack(cmsi, 1), "UUUU");
  Reconstruire();
  cmsi = CMSI(1);
  TAdresse* uga = Item(Rack(cmsi, 1), 1);
  EXPECT_TRUE(EcrireChampsFonction(BaseConfig, uga->Identifiant,
                                   TAffectations().Entier("Temporisation", 31)));
  return uga;
}

}  // namespace

TEST_F(Commandes, LaCompilationSeuleNEnvoieRienEtFinitAuRouge) {
  ConnecterUsb();
  Fenetre().Button1->click();
  EXPECT_GT(TailleImage(), 0u);
  EXPECT_TRUE(Panneau->Requetes.empty());
  EXPECT_EQ(Journal(), QStringList{TexteMulti(224)});
  // Connected or not, a compile alone ends on red.
  VerifierEtat(false, 223);
  EXPECT_TRUE(Fenetre().EstConnecte);
  EXPECT_TRUE(Fenetre().BtnConnect->isEnabled());
}

TEST_F(Commandes, UnEcsNeFaitQueSonFichierDeReseau) {
  TFormTelech ecs(Form1, AjouterECS(2));
  ecs.Button1->click();
  EXPECT_TRUE(fs::exists(Dossier() / "CompilECSn2.net"));
  ASSERT_TRUE(fs::exists(Dossier() / "Config.hex"));
  EXPECT_EQ(TailleImage(), 0u);
  EXPECT_FALSE(ecs.BtnConnect->isEnabled());
  EXPECT_EQ(ecs.Label2->text(), TexteMulti(223));
  EXPECT_EQ(ecs.Label2->palette().color(QPalette::WindowText), Rouge);
}

// 128 field modules are as many as a bus carries: no question.
TEST_F(Commandes, UnBusDe128SousAdressesSeCompileSansQuestion) {
  TKOVA* module = AjouterModule(Cmsi, 1);
  for (int voie = 1; voie <= 4; ++voie) {
    FixerModeVoie(Voie(module, voie), 9);
    FixerSousAdresses(Voie(module, voie), 32);
  }
  Reconstruire();
  Cmsi = CMSI(1);
  ConnecterUsb();
  Fenetre().Button1->click();
  EXPECT_TRUE(Utilisateur().PrendreTextes().empty());
  EXPECT_GT(TailleImage(), 0u);
  VerifierEtat(false, 223);
}

TEST_F(Commandes, UnBusDePlusDe128SousAdressesDemandeConfirmation) {
  AjouterModule(Cmsi, 1);
  TKOVA* module = AjouterModule(Cmsi, 2);
  // Addressed detection channels: 4 x 32 field modules, and one more.
  for (int voie = 1; voie <= 5; ++voie) {
    FixerModeVoie(Voie(module, voie), 9);
    FixerSousAdresses(Voie(module, voie), voie < 5 ? 32 : 1);
  }
  Reconstruire();
  Cmsi = CMSI(1);
  ConnecterUsb();
  const QString avertissement = TexteMulti(218) + "2" + TexteMulti(219);

  // No: nothing compiled, nothing sent.
  Utilisateur().Reponses.push_back(TReponse::Non);
  Fenetre().BtnTelecharge->click();
  EXPECT_EQ(Utilisateur().PrendreTextes(), std::vector<QString>{avertissement});
  EXPECT_FALSE(fs::exists(Dossier() / "Config.hex"));
  EXPECT_TRUE(Panneau->Requetes.empty());
  EXPECT_TRUE(Journal().isEmpty());
  VerifierEtat(false, 222);

  // Yes: the compile goes on.
  Utilisateur().Reponses.push_back(TReponse::Oui);
  Fenetre().Button1->click();
  EXPECT_EQ(Utilisateur().PrendreTextes(), std::vector<QString>{avertissement});
  EXPECT_GT(TailleImage(), 0u);
  VerifierEtat(false, 223);
}

TEST_F(Commandes, UneNonConformiteDoitEtreAccepteePuisConfirmee) {
  UgaNonConforme(Cmsi);
  ConnecterUsb();
  const auto conformite = [](bool accepter) {
    return [accepter](QDialog& dialogue) {
      auto* conforme = dynamic_cast<TFormConform*>(&dialogue);
      EXPECT_NE(conforme, nullptr);
      if (!conforme || !accepter) return TFormConform::ResultatRefuse;
      conforme->Check->setChecked(true);
      EXPECT_TRUE(conforme->BtnAccepte->isEnabled());
      return TFormConform::ResultatAccepte;
    };
  };

  // Refused: nothing sent, and no question after it.
  Utilisateur().Dialogues.push_back(conformite(false));
  Fenetre().BtnTelecharge->click();
  EXPECT_TRUE(Utilisateur().PrendreTextes().empty());
  EXPECT_TRUE(Fenetre().NonConformite);
  EXPECT_TRUE(JournalRouge());
  EXPECT_EQ(Journal().filter(QStringLiteral("NON CONFORME")).size(), 1);
  EXPECT_EQ(BlocsRecus(), 0);
  VerifierEtat(false, 222);

  // Accepted, then the findings confirmed: sent.
  Utilisateur().Dialogues.push_back(conformite(true));
  Utilisateur().Reponses.push_back(TReponse::Oui);
  Fenetre().BtnTelecharge->click();
  EXPECT_EQ(Utilisateur().PrendreTextes(), std::vector<QString>{TexteMulti(220)});
  EXPECT_GT(BlocsRecus(), 0);
  EXPECT_TRUE(Panneau->DerniereFinCorrecte);
  EXPECT_EQ(Journal().back(), TexteMulti(205));
  VerifierEtat(true, 221);

  // A compile alone never asks for the acknowledgement.
  Fenetre().Button1->click();
  EXPECT_TRUE(Fenetre().NonConformite);
  VerifierEtat(false, 223);
}

TEST_F(Commandes, DesConstatsSansNonConformiteSontConfirmesOuRienNePart) {
  TAdresse* uga = UgaNonConforme(Cmsi);
  ASSERT_TRUE(EcrireChampsFonction(BaseConfig, uga->Identifiant,
                                   TAffectations().Entier("Temporisation", 10)));
  ConnecterUsb();
  Utilisateur().Reponses.push_back(TReponse::Non);
  Fenetre().BtnTelecharge->click();
  EXPECT_EQ(Utilisateur().PrendreTextes(), std::vector<QString>{TexteMulti(220)});
  EXPECT_FALSE(Fenetre().NonConformite);
  EXPECT_FALSE(JournalRouge());
  EXPECT_FALSE(Journal().isEmpty());
  EXPECT_EQ(BlocsRecus(), 0);
  VerifierEtat(false, 222);
}

// A compile that fails sends nothing, and is not told as finished, with or without a download.
TEST_F(Commandes, UneCompilationQuiEchoueNEnvoieRien) {
  ConnecterUsb();
  // A temporary folder that cannot hold the compile's section files: a plain file stands there.
  const fs::path fichier = Dossier() / "pas un dossier";
  ASSERT_EQ(EcrireFichier(fichier, "x"), 0);
  const char* avant = std::getenv("TMPDIR");
  const std::string ancien = avant ? avant : "";
  setenv("TMPDIR", fichier.c_str(), 1);
  for (QPushButton* bouton : {Fenetre().BtnTelecharge, Fenetre().Button1}) {
    SCOPED_TRACE(bouton->objectName().toStdString());
    bouton->click();

    EXPECT_EQ(Journal().back(), QStringLiteral("ERREUR DE COMPILATION !!!"));
    EXPECT_EQ(TailleImage(), 0u);
    EXPECT_TRUE(Panneau->Requetes.empty());
    EXPECT_TRUE(Utilisateur().PrendreTextes().empty());
    VerifierEtat(false, 222);
  }
  if (avant) setenv("TMPDIR", ancien.c_str(), 1);
  else unsetenv("TMPDIR");
}

// A reply longer than a frame in the middle of a download ends the command: the window is usable
// again, its port closed, the cursor back.
TEST_F(Commandes, UneReponseTropLongueArreteLeTelechargementEtRendLaFenetre) {
  TSimulateurCentrale& simulateur = Simulateur(0);
  ASSERT_TRUE(Connecter());
  simulateur.Centrale([](TCentraleSimulee& c) {
    c.Pannes = {{TGenrePanne::TropLong, 65, 0, 0x65, 0}};
  });
  Fenetre().BtnTelecharge->click();

  EXPECT_TRUE(Fenetre().isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(Fenetre().LiaisonSerie->EstOuvert());
  EXPECT_FALSE(Fenetre().EstConnecte);
  EXPECT_TRUE(Fenetre().BtnConnect->isEnabled());
  EXPECT_EQ(Fenetre().BtnConnect->text(), QStringLiteral("Connecter"));
  EXPECT_FALSE(Fenetre().BtnTelecharge->isEnabled());
  const QStringList journal = Journal();
  EXPECT_TRUE(journal.contains(QStringLiteral("Buffer OverFlow")));
  EXPECT_EQ(journal.mid(journal.size() - 3),
            (QStringList{TexteMulti(202) + "0", TexteMulti(211) + TexteMulti(216),
                         TexteMulti(204)}));
  simulateur.Centrale([](TCentraleSimulee& c) { EXPECT_EQ(c.FinsRecues, 0); });
  VerifierEtat(false, 222);
  EXPECT_TRUE(Utilisateur().PrendreTextes().empty());
  EXPECT_TRUE(Connecter());
}
