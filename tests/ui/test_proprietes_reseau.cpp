// The network properties of a panel: one line per other panel, the four bits of each link row, and
// what validation writes.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QListWidget>
#include <QPushButton>

#include "database/Liens.h"
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "tests/commun/NomDeCas.h"
#include "tests/ui/OutilsDialogues.h"
#include "ui/TForm3.h"

namespace {

class ProprietesReseau : public TestDialogues {
 protected:
  // The texts of a list's lines and their ticks ("ECS 2" or "ECS 2*" when ticked), joined by blanks.
  static std::string Lignes(const QListWidget* liste) {
    std::string texte;
    for (int i = 0; i < liste->count(); ++i) {
      const QListWidgetItem* ligne = liste->item(i);
      texte += (i ? " | " : "") + ligne->text().toStdString() +
               (ligne->checkState() == Qt::Checked ? "*" : "");
    }
    return texte;
  }
  static int NbLignes(const TAdresse* maitre, const TAdresse* esclave) {
    return Entier("SELECT COUNT(*) FROM matricage WHERE AdresseMaitre = " +
                  std::to_string(maitre->Identifiant) +
                  " AND AdresseEsclave = " + std::to_string(esclave->Identifiant) + ";");
  }
};

// CMSI 1 and 3, ECS 2, 5 and 7: the dialog of ECS 5 lists the others in number order, with the
// bits of its rows ticked.
TEST_F(ProprietesReseau, UneLigneParAutrePanneauDansLOrdreDesNumeros) {
  TCMSI* cmsi3 = CMSIAdresse(3, 3);
  TCMSI* cmsi1 = CMSIAdresse(1, 2);
  TECS* ecs7 = ECSAdresse(7, 7);
  TECS* ecs5 = ECSAdresse(5, 5);
  ECSAdresse(2, 4);
  InsererLien(BaseConfig, ecs5->Identifiant, cmsi3->Identifiant, 5);
  InsererLien(BaseConfig, ecs5->Identifiant, ecs7->Identifiant, 10);
  // A row the other way round is not this panel's.
  InsererLien(BaseConfig, cmsi1->Identifiant, ecs5->Identifiant, 15);

  TForm3 reseau(nullptr, ecs5);

  EXPECT_EQ(reseau.windowTitle(), QStringLiteral(u"Propriétés Réseau"));
  EXPECT_EQ(reseau.LabelRearm->text(), QStringLiteral(u"Centrales à  réarmer :"));
  EXPECT_EQ(Lignes(reseau.ChklbWatchCMSI), "CMSI 1 | CMSI 3*");
  EXPECT_EQ(Lignes(reseau.ChklbReportCMSI), "CMSI 1 | CMSI 3");
  EXPECT_EQ(Lignes(reseau.ChklbRearmCMSI), "CMSI 1 | CMSI 3*");
  EXPECT_EQ(Lignes(reseau.ChklbStopSonCMSI), "CMSI 1 | CMSI 3");
  EXPECT_EQ(Lignes(reseau.ChklbWatchECS), "ECS 2 | ECS 7");
  EXPECT_EQ(Lignes(reseau.ChklbReportECS), "ECS 2 | ECS 7*");
  EXPECT_EQ(Lignes(reseau.ChklbRearmECS), "ECS 2 | ECS 7");
  EXPECT_EQ(Lignes(reseau.ChklbStopSonECS), "ECS 2 | ECS 7*");
  EXPECT_EQ(reseau.Masques[1], -1);
  EXPECT_EQ(reseau.Masques[3], 5);
  EXPECT_EQ(reseau.Masques[2 + 5], -1);
  EXPECT_EQ(reseau.Masques[7 + 5], 10);
}

// The same installation: each line written goes to the panel it names, whatever the gaps in the
// numbering (insert for CMSI 1, delete for CMSI 3, update for ECS 7, nothing for ECS 2).
TEST_F(ProprietesReseau, ChaqueLigneEcritLaLigneDuPanneauQuElleNomme) {
  TCMSI* cmsi3 = CMSIAdresse(3, 3);
  TCMSI* cmsi1 = CMSIAdresse(1, 2);
  TECS* ecs7 = ECSAdresse(7, 7);
  TECS* ecs5 = ECSAdresse(5, 5);
  TECS* ecs2 = ECSAdresse(2, 4);
  InsererLien(BaseConfig, ecs5->Identifiant, cmsi3->Identifiant, 5);
  InsererLien(BaseConfig, ecs5->Identifiant, ecs7->Identifiant, 10);

  TForm3 reseau(nullptr, ecs5);
  reseau.ChklbReportCMSI->item(0)->setCheckState(Qt::Checked);    // CMSI 1
  reseau.ChklbWatchCMSI->item(1)->setCheckState(Qt::Unchecked);   // CMSI 3
  reseau.ChklbRearmCMSI->item(1)->setCheckState(Qt::Unchecked);
  reseau.ChklbWatchECS->item(1)->setCheckState(Qt::Checked);      // ECS 7
  reseau.BtnNetPropValid->click();

  EXPECT_EQ(LireProprietesLien(BaseConfig, ecs5->Identifiant, cmsi1->Identifiant), 2);
  EXPECT_EQ(NbLignes(ecs5, cmsi3), 0);
  EXPECT_EQ(LireProprietesLien(BaseConfig, ecs5->Identifiant, ecs7->Identifiant), 11);
  EXPECT_EQ(NbLignes(ecs5, ecs2), 0);
  EXPECT_EQ(Entier("SELECT COUNT(*) FROM matricage;"), 2);
}

TEST_F(ProprietesReseau, LeSeulPanneauNaRienAListerNiAEcrire) {
  TCMSI* cmsi = CMSIAdresse(2, 2);
  BaseConfig->ConfigSauvee = true;
  TForm3 reseau(nullptr, cmsi);
  for (const QListWidget* liste : {reseau.ChklbWatchCMSI, reseau.ChklbStopSonCMSI,
                                   reseau.ChklbWatchECS, reseau.ChklbStopSonECS})
    EXPECT_EQ(liste->count(), 0);
  reseau.BtnNetPropValid->click();
  EXPECT_EQ(reseau.result(), QDialog::Accepted);
  EXPECT_TRUE(BaseConfig->ConfigSauvee);
  EXPECT_EQ(Entier("SELECT COUNT(*) FROM matricage;"), 0);
}

// The row from CMSI 1 to ECS 2 before the dialog (-1: none), the boxes ticked at validation (bits
// 1 watch, 2 report, 4 re-arm, 8 sound stop), and the row after it (-1: none).
struct TCasMasque {
  const char* Nom;
  int Ancien;
  int Coches;
  int Nouveau;
  bool Ecrit;
};

class MasqueReseau : public ProprietesReseau, public ::testing::WithParamInterface<TCasMasque> {};

TEST_P(MasqueReseau, InsereModifieSupprimeOuLaisse) {
  const TCasMasque& cas = GetParam();
  TCMSI* cmsi = CMSIAdresse(1, 2);
  TECS* ecs = ECSAdresse(2, 4);
  if (cas.Ancien != -1) InsererLien(BaseConfig, cmsi->Identifiant, ecs->Identifiant, cas.Ancien);
  BaseConfig->ConfigSauvee = true;

  TForm3 reseau(nullptr, cmsi);
  const std::array<QListWidget*, 4> listes{reseau.ChklbWatchECS, reseau.ChklbReportECS,
                                           reseau.ChklbRearmECS, reseau.ChklbStopSonECS};
  for (int b = 0; b < 4; ++b) {
    QListWidgetItem* ligne = listes[b]->item(0);
    // Opened with the row's own bits ticked.
    EXPECT_EQ(ligne->checkState() == Qt::Checked, cas.Ancien != -1 && (cas.Ancien >> b & 1)) << b;
    ligne->setCheckState(cas.Coches >> b & 1 ? Qt::Checked : Qt::Unchecked);
  }
  reseau.BtnNetPropValid->click();

  EXPECT_EQ(NbLignes(cmsi, ecs), cas.Nouveau == -1 ? 0 : 1);
  EXPECT_EQ(LireProprietesLien(BaseConfig, cmsi->Identifiant, ecs->Identifiant), cas.Nouveau);
  EXPECT_EQ(BaseConfig->ConfigSauvee, !cas.Ecrit);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogues, MasqueReseau,
    ::testing::Values(TCasMasque{"SansLigneNiCoche", -1, 0, -1, false},
                      TCasMasque{"SurveillerCreeLaLigne", -1, 1, 1, true},
                      TCasMasque{"ReporterEtArretSonore", -1, 10, 10, true},
                      TCasMasque{"InchangeeNEcritRien", 3, 3, 3, false},
                      TCasMasque{"UneCocheEnMoins", 3, 1, 1, true},
                      TCasMasque{"ToutDecocherSupprime", 3, 0, -1, true},
                      // The compile's mark (16) is not kept, even when nothing else changed.
                      TCasMasque{"MarqueDeCompilationEffacee", 17, 1, 1, true},
                      TCasMasque{"MarqueSeuleSupprimee", 16, 0, -1, true},
                      TCasMasque{"LigneAZeroLaissee", 0, 0, 0, false},
                      TCasMasque{"QuatreBits", 1, 15, 15, true}),
    [](const ::testing::TestParamInfo<TCasMasque>& info) { return NomDeCas(info.param.Nom); });

TEST_F(ProprietesReseau, AnnulerNEcritRien) {
  TCMSI* cmsi = CMSIAdresse(1, 2);
  TECS* ecs = ECSAdresse(2, 4);
  InsererLien(BaseConfig, cmsi->Identifiant, ecs->Identifiant, 3);
  BaseConfig->ConfigSauvee = true;
  TForm3 reseau(nullptr, cmsi);
  reseau.ChklbWatchECS->item(0)->setCheckState(Qt::Unchecked);
  reseau.ChklbStopSonECS->item(0)->setCheckState(Qt::Checked);
  reseau.BtnNetPropCancel->click();
  EXPECT_EQ(reseau.result(), QDialog::Rejected);
  EXPECT_EQ(LireProprietesLien(BaseConfig, cmsi->Identifiant, ecs->Identifiant), 3);
  EXPECT_TRUE(BaseConfig->ConfigSauvee);
}

// The entry point of the panel dialogs: the properties of the panel, opened where the user
// released the button (moved back onto the screen if need be), shown through the interaction and
// closed when it returns.
TEST_F(ProprietesReseau, OuvertesDepuisUnDialogueAuPointDuClic) {
  TCMSI* cmsi = CMSIAdresse(1, 2);
  ECSAdresse(2, 4);
  QDialog proprietes;
  proprietes.move(10, 8);
  AuProchainDialogue<TForm3>([cmsi, &proprietes](TForm3& reseau) {
    EXPECT_EQ(reseau.Panneau, cmsi);
    EXPECT_EQ(reseau.parentWidget(), &proprietes);
    EXPECT_EQ(reseau.pos(), QPoint(10 + 12, 8 + 7));
    reseau.ChklbReportECS->item(0)->setCheckState(Qt::Checked);
    reseau.BtnNetPropValid->click();
  });
  OuvrirProprietesReseau(cmsi, &proprietes, 12, 7);
  const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
  proprietes.move(ecran.right() - 20, ecran.bottom() - 20);
  AuProchainDialogue<TForm3>([ecran](TForm3& reseau) {
    EXPECT_EQ(reseau.x() + reseau.width(), ecran.right() + 1);
    EXPECT_EQ(reseau.y() + reseau.height(), ecran.bottom() + 1);
  });
  OuvrirProprietesReseau(cmsi, &proprietes, 12, 7);
  EXPECT_EQ(Utilisateur().DialoguesMontres, 2);
  EXPECT_EQ(LireProprietesLien(BaseConfig, cmsi->Identifiant, Form1->TabECS[1]->Identifiant), 2);
}

}  // namespace
