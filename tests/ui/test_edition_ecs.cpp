// The ECS dialog: what it shows and writes, its port, its slave-address check and the way to the
// network properties.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidgetItem>
#include <optional>

#include "database/EcrituresAdresse.h"
#include "database/EcrituresEntites.h"
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "platform/Ansi.h"
#include "resources/TexteMulti.h"
#include "tests/commun/NomDeCas.h"
#include "tests/ui/OutilsDialogues.h"
#include "ui/TEditECS.h"
#include "ui/TForm3.h"

namespace {

using EditionECS = TestDialogues;

// Opens the dialog through the generic Editer of TAdresse. Inside the handler, a label with a
// semicolon is submitted first and refused. Then a valid label is submitted with port 2 and slave
// address 17.
TEST_F(EditionECS, EditerMontreLECSEtEcritCeQueLUtilisateurValide) {
  // Outside network mode, so the button to the network properties must stay hidden.
  ModeReseau(false);
  // ECS number 1 at slave address 5. Its stored port is 0, which the dialog shows as BtnPort1
  // checked.
  TECS* ecs = ECSAdresse(1, 5);
  // Set to true beforehand, so the check at the end proves that a written change clears it.
  BaseConfig->ConfigSauvee = true;
  // The handler runs when the next TEditECS is shown. While the dialog is open, the ECS points at
  // it as its editor.
  AuProchainDialogue<TEditECS>([ecs](TEditECS& dialogue) {
    EXPECT_EQ(ecs->EditeurECS, &dialogue);
    EXPECT_EQ(dialogue.windowTitle(), TexteMulti(227));
    EXPECT_EQ(dialogue.Edit1->text(), DepuisAnsi("ECS-n\xB0" "1"));
    EXPECT_EQ(dialogue.Edit1->maxLength(), 40);
    EXPECT_TRUE(dialogue.BtnPort1->isChecked());
    EXPECT_EQ(dialogue.EditModBus->text(), QStringLiteral("5"));
    EXPECT_TRUE(dialogue.Button3->isHidden());  // outside network mode
    dialogue.Edit1->setText(QStringLiteral(u"Chaufferie d'en bas ; nord"));
    dialogue.Button1->click();
    // Result 0 means neither accepted nor rejected: the first click on Button1 was refused and the
    // dialog waits for a new label.
    EXPECT_EQ(dialogue.result(), 0);  // a refused label keeps the dialog open
    dialogue.Edit1->setText(QStringLiteral(u"Chaufferie d'en bas"));
    dialogue.BtnPort2->setChecked(true);
    dialogue.EditModBus->setText(QStringLiteral("17"));
    dialogue.Button1->click();
  });

  // Called through the TAdresse base pointer, so the dispatch to the ECS dialog is exercised too.
  static_cast<TAdresse*>(ecs)->Editer();

  // Once the dialog has closed, the ECS no longer holds an editor pointer.
  EXPECT_EQ(ecs->EditeurECS, nullptr);
  EXPECT_EQ(Libelle(ecs->Identifiant), "Chaufferie d'en bas");
  // Checking BtnPort2 is stored as 1, as LePortFaitLAllerRetour traces.
  EXPECT_EQ(ecs->LireNumPort(), 1);
  EXPECT_EQ(ecs->LireModbus(), 17);
  // The validated write clears ConfigSauvee.
  EXPECT_FALSE(BaseConfig->ConfigSauvee);
  // The tree node is renamed from TexteMulti(41), the ECS number and the new label.
  EXPECT_EQ(ecs->Noeud->text(0), TexteMulti(41) + QStringLiteral(u"1 : Chaufferie d'en bas"));
  // The successful validation shows no box, so the only box is the refusal.
  ASSERT_EQ(Utilisateur().Prendre().size(), 1u);  // the refused label
}

// Button2 cancels after all three fields have been changed. Label, port, address and the saved
// flag must stay as they were.
TEST_F(EditionECS, AnnulerNEcritRien) {
  TECS* ecs = ECSAdresse(1, 5);
  BaseConfig->ConfigSauvee = true;
  AuProchainDialogue<TEditECS>([](TEditECS& dialogue) {
    dialogue.Edit1->setText(QStringLiteral("Autre"));
    dialogue.BtnPort2->setChecked(true);
    dialogue.EditModBus->setText(QStringLiteral("17"));
    dialogue.Button2->click();
  });
  static_cast<TAdresse*>(ecs)->Editer();
  EXPECT_EQ(Libelle(ecs->Identifiant), "ECS-n\xB0" "1");
  // The stored port is still 0, that is port 1.
  EXPECT_EQ(ecs->LireNumPort(), 0);
  EXPECT_EQ(ecs->LireModbus(), 5);
  EXPECT_TRUE(BaseConfig->ConfigSauvee);
}

// The port stored 0 is port 1, 1 is port 2, both ways.
TEST_F(EditionECS, LePortFaitLAllerRetour) {
  // Each case gives the port stored before opening, whether port 2 is then shown checked, the
  // button the user picks, and the value expected in storage afterwards.
  struct Cas {
    int Stocke;
    bool OuvertSurPort2;
    bool ChoixPort2;
    int Ecrit;
  };
  // All four combinations. For example, {1, true, false, 0} stores 1, opens on port 2, picks port
  // 1 and expects 0 to be written.
  const Cas table[] = {{1, true, false, 0}, {0, false, true, 1}, {1, true, true, 1},
                       {0, false, false, 0}};
  // numero gives each case its own ECS number and address (11, 12, 13, 14), so no two ECS in the
  // loop share an address.
  for (int numero = 1; const Cas& cas : table) {
    SCOPED_TRACE(numero);
    TECS* ecs = ECSAdresse(numero, 10 + numero);
    ++numero;
    // Written straight to the database, so the dialog must read the port back when it is built.
    ASSERT_TRUE(EcrireNumPortECS(BaseConfig, ecs->Identifiant, cas.Stocke));
    {
      // Built on the stack in an inner scope, so the dialog is gone before the stored port is
      // checked.
      TEditECS dialogue(nullptr, ecs);
      EXPECT_EQ(dialogue.BtnPort2->isChecked(), cas.OuvertSurPort2);
      // The radio buttons are exclusive: exactly one of them is checked.
      EXPECT_NE(dialogue.BtnPort1->isChecked(), cas.OuvertSurPort2);
      (cas.ChoixPort2 ? dialogue.BtnPort2 : dialogue.BtnPort1)->setChecked(true);
      dialogue.Button1->click();
      // The label and address are left unchanged, so Button1 accepts.
      EXPECT_EQ(dialogue.result(), QDialog::Accepted);
    }
    EXPECT_EQ(ecs->LireNumPort(), cas.Ecrit);
  }
}

// ECS 1 (address 5, port 1) is edited while ECS 2 sits on port 1 at address 9, ECS 3 on port 2 at
// address 12, and CMSI 1 at address 20.
struct TCasAdresse {
  // Case name, passed to NomDeCas for the test name.
  const char* Nom;
  // Network mode on or off for the case.
  bool Reseau;
  // Text typed into the slave address field.
  const char* Saisie;
  // Whether port 2 is chosen instead of port 1.
  bool Port2;
  // The refusal shown; none when the address is written.
  std::optional<std::string> Refus;
};

// Fixture for the slave-address cases, each on the same four-device setup.
class AdresseECS : public TestDialogues, public ::testing::WithParamInterface<TCasAdresse> {};

// Types an address and picks a port, then checks either the single refusal box with all fields
// kept, or the accepted write.
TEST_P(AdresseECS, AccepteOuRefuseSelonLeModeEtLePort) {
  const TCasAdresse& cas = GetParam();
  ModeReseau(cas.Reseau);
  // ECS 1 is edited: address 5, stored port 0 (port 1).
  TECS* ecs = ECSAdresse(1, 5);
  ECSAdresse(2, 9);
  TECS* ecs3 = ECSAdresse(3, 12);
  // Storing 1 puts ECS 3 on port 2.
  ASSERT_TRUE(EcrireNumPortECS(BaseConfig, ecs3->Identifiant, 1));
  // The CMSI at address 20 clashes only in network mode, as the cases below show.
  CMSIAdresse(1, 20);

  TEditECS dialogue(nullptr, ecs);
  // Shown, so that isVisible reveals whether a refusal kept the dialog open.
  dialogue.show();
  dialogue.Edit1->setText(QStringLiteral("Nouveau nom"));
  dialogue.EditModBus->setText(QString::fromLatin1(cas.Saisie));
  (cas.Port2 ? dialogue.BtnPort2 : dialogue.BtnPort1)->setChecked(true);
  dialogue.Button1->click();

  if (cas.Refus) {
    // Exactly one box, whose text is the expected refusal converted by DepuisAnsi.
    EXPECT_EQ(Utilisateur().PrendreTextes(), std::vector<QString>{DepuisAnsi(*cas.Refus)});
    // Nothing written, and the user's input is still there to correct.
    EXPECT_TRUE(dialogue.isVisible());
    EXPECT_EQ(dialogue.EditModBus->text(), QString::fromLatin1(cas.Saisie));
    EXPECT_EQ(dialogue.Edit1->text(), QStringLiteral("Nouveau nom"));
    EXPECT_EQ(ecs->LireModbus(), 5);
    EXPECT_EQ(ecs->LireNumPort(), 0);
    EXPECT_EQ(Libelle(ecs->Identifiant), "ECS-n\xB0" "1");
  } else {
    EXPECT_EQ(dialogue.result(), QDialog::Accepted);
    // The typed text read as an integer is the address written; for example, "239" writes 239.
    EXPECT_EQ(ecs->LireModbus(), QString::fromLatin1(cas.Saisie).toInt());
    EXPECT_EQ(Libelle(ecs->Identifiant), "Nouveau nom");
  }
}

// Refusal texts. The cases add the number of the device holding the address, then a period.
const std::string DejaECS = "L'adresse esclave est d\xE9j\xE0 attribu\xE9" "e\n \xE0 l'ECS n\xB0";
const std::string DejaCMSI = "L'adresse esclave est d\xE9j\xE0 attribu\xE9" "e\n au CMSI n\xB0";
const std::string Zero = "L'adresse esclave ne peut \xEAtre \xE9gale \xE0 0.";
const std::string Trop = "L'adresse esclave doit \xEAtre inf\xE9rieure \xE0 240.";

// Outside network mode, only ECS on the chosen port clash: 9 on port 2 is free, but 12 on port 2
// belongs to ECS 3, and the CMSI's 20 is free. In network mode, ECS on either port clash, and so
// does the CMSI. An empty field gives the zero refusal. 240 is refused while 239 passes, and the
// edited ECS may keep its own 5.
INSTANTIATE_TEST_SUITE_P(
    Dialogues, AdresseECS,
    ::testing::Values(
        TCasAdresse{"SaPropreAdresse", false, "5", false, std::nullopt},
        TCasAdresse{"Libre", true, "239", false, std::nullopt},
        TCasAdresse{"Zero", false, "0", false, Zero},
        TCasAdresse{"Vide", false, "", false, Zero},
        TCasAdresse{"Trop", false, "240", false, Trop},
        TCasAdresse{"HorsReseauMemePort", false, "9", false, DejaECS + "2."},
        TCasAdresse{"HorsReseauAutrePort", false, "9", true, std::nullopt},
        TCasAdresse{"HorsReseauPort2Occupe", false, "12", true, DejaECS + "3."},
        TCasAdresse{"HorsReseauLesCMSINeComptentPas", false, "20", false, std::nullopt},
        TCasAdresse{"ReseauAutrePort", true, "12", false, DejaECS + "3."},
        TCasAdresse{"ReseauCMSI", true, "20", true, DejaCMSI + "1."}),
    [](const ::testing::TestParamInfo<TCasAdresse>& info) { return NomDeCas(info.param.Nom); });

// In network mode, Button3 opens TForm3 for this ECS. The ECS dialog is then cancelled.
TEST_F(EditionECS, EnModeReseauLeBoutonOuvreLesProprietesReseauDeLECS) {
  ModeReseau(true);
  TECS* ecs = ECSAdresse(1, 5);
  // A second ECS, which is the one entry in the watch list of the network properties.
  ECSAdresse(2, 9);
  AuProchainDialogue<TEditECS>([](TEditECS& dialogue) {
    EXPECT_FALSE(dialogue.Button3->isHidden());
    dialogue.Button3->click();
    // The TForm3 handler below runs when Button3 opens it. Button2 then cancels the ECS dialog.
    dialogue.Button2->click();
  });
  // Records the TAdresse the network properties were opened for.
  TAdresse* ouvert = nullptr;
  AuProchainDialogue<TForm3>([&ouvert](TForm3& reseau) {
    ouvert = reseau.Panneau;
    ASSERT_EQ(reseau.ChklbWatchECS->count(), 1);
    // Ticking the single entry and validating writes the link property between the two ECS.
    reseau.ChklbWatchECS->item(0)->setCheckState(Qt::Checked);
    reseau.BtnNetPropValid->click();
  });

  static_cast<TAdresse*>(ecs)->Editer();

  EXPECT_EQ(ouvert, ecs);
  // Two dialogs: the ECS dialog and the network properties.
  EXPECT_EQ(Utilisateur().DialoguesMontres, 2);
  // The network properties are written at once, even when the ECS dialog is then cancelled.
  EXPECT_EQ(LireProprietesLien(BaseConfig, ecs->Identifiant, Form1->TabECS[1]->Identifiant), 1);
}

}  // namespace
