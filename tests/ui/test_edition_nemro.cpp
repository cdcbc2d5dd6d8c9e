// The repeater dialog: its controls from the repeater's row, the flags written when they changed,
// the access codes, the slave-address check and a save that fails.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidgetItem>
#include <optional>

#include "database/EcrituresAdresse.h"
#include "database/EcrituresEntites.h"
#include "database/LecturesEnregistrements.h"
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "model/TNEMRO.h"
#include "platform/Ansi.h"
#include "resources/TexteMulti.h"
#include "tests/commun/NomDeCas.h"
#include "tests/ui/OutilsDialogues.h"
#include "ui/TFormEditNemro.h"

namespace {

class EditionNemro : public TestDialogues {
 protected:
  // Repeater numero of CMSI 1 (at slave address 2); the repeaters before it are made too.
  TNEMRO* NouveauNemro(int numero = 1) {
    TCMSI* cmsi = Installation::CMSI(1) ? Installation::CMSI(1) : CMSIAdresse(1, 2);
    while (static_cast<int>(cmsi->Nemros.size()) < numero) Installation::AjouterNemro(cmsi);
    return Installation::Nemro(cmsi, numero);
  }
  // Sets the repeater's codes, and the flags given, in its row.
  static void FixerLigne(const TNEMRO* nemro, const std::string& drapeaux) {
    TAffectations affectations;
    affectations.Texte("CODENIV2", "ABCD").Texte("CODENIV3", "DCBA");
    ASSERT_TRUE(EcrireChampsNemro(BaseConfig, nemro->Identifiant, affectations));
    if (drapeaux.empty()) return;
    ASSERT_TRUE(ExecuterSql(BaseConfig, "UPDATE Nemro SET " + drapeaux + " WHERE IdNemro = " +
                                            std::to_string(nemro->Identifiant) + ";"));
  }
};

TEST_F(EditionNemro, EditerMontreLaLigneEtEcritLaSaisie) {
  TNEMRO* nemro = NouveauNemro();
  FixerLigne(nemro, "BUZZ_ON_ALARM = 1, BUZZ_ONLY_LOCAL_ZONE = 1, STOP_SON_TO_CMSI = 1");
  // The repeater's pane is shown: its title follows the new label.
  static_cast<TAdresse*>(nemro)->Selectionner(false);
  BaseConfig->ConfigSauvee = true;
  AuProchainDialogue<TFormEditNemro>([](TFormEditNemro& dialogue) {
    EXPECT_EQ(dialogue.windowTitle(), QStringLiteral("Nemro 1"));
    EXPECT_EQ(dialogue.EditNemro->text(), QStringLiteral("Nemro 1"));
    EXPECT_EQ(dialogue.EsclaveModBus->text(), QStringLiteral("1"));
    EXPECT_EQ(dialogue.Label3->text(), TexteMulti(237));
    EXPECT_EQ(dialogue.Label4->text(), TexteMulti(238));
    EXPECT_EQ(dialogue.EditNiv2->text(), QStringLiteral("ABCD"));
    EXPECT_EQ(dialogue.EditNiv3->text(), QStringLiteral("DCBA"));
    // On a CMSI: the CMSI boxes from the row, the ECS ones hidden.
    EXPECT_FALSE(dialogue.CheckASTOCMSI->isHidden());
    EXPECT_TRUE(dialogue.CheckASTOCMSI->isChecked());
    EXPECT_FALSE(dialogue.CheckREARTOCMSI->isChecked());
    EXPECT_TRUE(dialogue.CheckASTOECS->isHidden());
    EXPECT_TRUE(dialogue.CheckREARTOECS->isHidden());
    EXPECT_TRUE(dialogue.CheckBUZZONALARM->isChecked());
    EXPECT_TRUE(dialogue.CheckBUZZONLOCALZONE->isEnabled());
    EXPECT_TRUE(dialogue.CheckBUZZONLOCALZONE->isChecked());
    EXPECT_EQ(dialogue.CheckASONALARM->text(), QStringLiteral("Acepter l'arret sonore sur alarme"));
    dialogue.EditNemro->setText(QStringLiteral(u"Accueil d'étage"));
    dialogue.EsclaveModBus->setText(QStringLiteral("7"));
    dialogue.EditNiv2->setText(QStringLiteral("BBBB"));
    dialogue.CheckDGTONUNLOCALZONE->setChecked(true);
    dialogue.Button1->click();
  });

  static_cast<TAdresse*>(nemro)->Editer();

  const TInfoNemro info = LireInfoNemro(BaseConfig, nemro->Identifiant);
  EXPECT_EQ(info.Libelle, "Accueil d'\xE9tage");
  EXPECT_EQ(info.MODBUS, 7);
  EXPECT_EQ(info.CODENIV2, "BBBB");
  EXPECT_EQ(info.CODENIV3, "DCBA");
  EXPECT_TRUE(info.SHOW_UNLOCAL_FAULT);
  EXPECT_TRUE(info.STOP_SON_TO_CMSI);
  EXPECT_TRUE(info.BUZZ_ONLY_LOCAL_ZONE);
  EXPECT_FALSE(BaseConfig->ConfigSauvee);
  EXPECT_EQ(nemro->Noeud->text(0), QStringLiteral(u"Nemro-LCD 1 : Accueil d'étage"));
  EXPECT_EQ(Form1->TitreNemroScrollBox->text(), nemro->Noeud->text(0));
}

// The row before the dialog, the boxes the user changes, and the assignment list of the Nemro row:
// only the flags that changed, in the order of the columns, then the two codes.
struct TCasDrapeaux {
  const char* Nom;
  const char* Ligne;
  std::function<void(TFormEditNemro&)> Geste;
  const char* Liste;
};

class DrapeauxNemro : public EditionNemro, public ::testing::WithParamInterface<TCasDrapeaux> {};

TEST_P(DrapeauxNemro, SeulsLesDrapeauxChangesSontEcrits) {
  const TCasDrapeaux& cas = GetParam();
  TNEMRO* nemro = NouveauNemro();
  FixerLigne(nemro, cas.Ligne);
  const TInfoNemro avant = LireInfoNemro(BaseConfig, nemro->Identifiant);
  TFormEditNemro dialogue(nullptr, nemro);
  cas.Geste(dialogue);

  EXPECT_EQ(dialogue.AffectationsNemro().Liste(), cas.Liste);

  // What validation writes is that list: every flag of the row then matches its box.
  dialogue.Button1->click();
  ASSERT_EQ(dialogue.result(), QDialog::Accepted);
  const TInfoNemro apres = LireInfoNemro(BaseConfig, nemro->Identifiant);
  const std::pair<bool, const QCheckBox*> drapeaux[] = {
      {apres.STOP_SON_TO_CMSI, dialogue.CheckASTOCMSI},
      {apres.REARM_TO_CMSI, dialogue.CheckREARTOCMSI},
      {apres.ACCEPT_STOP_SON_DGT, dialogue.CheckASONDGT},
      {apres.ACCEPT_STOP_SON_AL, dialogue.CheckASONALARM},
      {apres.BUZZ_ON_ALARM, dialogue.CheckBUZZONALARM},
      {apres.BUZZ_ON_FAULT, dialogue.CheckBUZONDGT},
      {apres.BUZZ_ONLY_LOCAL_ZONE, dialogue.CheckBUZZONLOCALZONE},
      {apres.SHOW_UNLOCAL_FAULT, dialogue.CheckDGTONUNLOCALZONE}};
  for (const auto& [valeur, coche] : drapeaux)
    EXPECT_EQ(valeur, coche->isChecked()) << coche->text().toStdString();
  EXPECT_FALSE(apres.STOP_SON_TO_ECS);
  EXPECT_FALSE(apres.REARM_TO_ECS);
  EXPECT_EQ(apres.Libelle, avant.Libelle);
}

constexpr const char* Codes = "CODENIV2 = 'ABCD', CODENIV3 = 'DCBA'";

INSTANTIATE_TEST_SUITE_P(
    Dialogues, DrapeauxNemro,
    ::testing::Values(
        TCasDrapeaux{"SansChangementLesCodesSeuls", "", [](TFormEditNemro&) {}, Codes},
        TCasDrapeaux{"BuzzerSurAlarme", "",
                     [](TFormEditNemro& d) { d.CheckBUZZONALARM->setChecked(true); },
                     "BUZZ_ON_ALARM = 1, CODENIV2 = 'ABCD', CODENIV3 = 'DCBA'"},
        // Unticking the buzzer on alarm clears the local-zone box with it.
        TCasDrapeaux{"SansBuzzerSurAlarmeNiZoneLocale", "BUZZ_ON_ALARM = 1, BUZZ_ONLY_LOCAL_ZONE = 1",
                     [](TFormEditNemro& d) {
                       d.CheckBUZZONALARM->setChecked(false);
                       EXPECT_FALSE(d.CheckBUZZONLOCALZONE->isEnabled());
                     },
                     "BUZZ_ON_ALARM = 0, BUZZ_ONLY_LOCAL_ZONE = 0, CODENIV2 = 'ABCD', "
                     "CODENIV3 = 'DCBA'"},
        // A local-zone flag without the buzzer on alarm opens cleared, and is written so.
        TCasDrapeaux{"ZoneLocaleSansBuzzer", "BUZZ_ONLY_LOCAL_ZONE = 1", [](TFormEditNemro&) {},
                     "BUZZ_ONLY_LOCAL_ZONE = 0, CODENIV2 = 'ABCD', CODENIV3 = 'DCBA'"},
        // On a CMSI the ECS boxes are hidden and cleared: set flags are written as 0.
        TCasDrapeaux{"DrapeauxECSEffacesSurUnCMSI", "STOP_SON_TO_ECS = 1, REARM_TO_ECS = 1",
                     [](TFormEditNemro&) {},
                     "STOP_SON_TO_ECS = 0, REARM_TO_ECS = 0, CODENIV2 = 'ABCD', CODENIV3 = 'DCBA'"},
        TCasDrapeaux{"DansLOrdreDesColonnes", "ACCEPT_STOP_SON_AL = 1",
                     [](TFormEditNemro& d) {
                       d.CheckDGTONUNLOCALZONE->setChecked(true);
                       d.CheckASONALARM->setChecked(false);
                       d.CheckREARTOCMSI->setChecked(true);
                       d.CheckBUZONDGT->setChecked(true);
                     },
                     "REARM_TO_CMSI = 1, ACCEPT_STOP_SON_AL = 0, BUZZ_ON_FAULT = 1, "
                     "SHOW_UNLOCAL_FAULT = 1, CODENIV2 = 'ABCD', CODENIV3 = 'DCBA'"},
        TCasDrapeaux{"CocherPuisDecocherNEcritRien", "",
                     [](TFormEditNemro& d) {
                       d.CheckASONDGT->setChecked(true);
                       d.CheckASONDGT->setChecked(false);
                     },
                     Codes}),
    [](const ::testing::TestParamInfo<TCasDrapeaux>& info) { return NomDeCas(info.param.Nom); });

TEST_F(EditionNemro, AnnulerNEcritRien) {
  TNEMRO* nemro = NouveauNemro();
  FixerLigne(nemro, "");
  BaseConfig->ConfigSauvee = true;
  AuProchainDialogue<TFormEditNemro>([](TFormEditNemro& dialogue) {
    dialogue.EditNemro->setText(QStringLiteral("Autre"));
    dialogue.EsclaveModBus->setText(QStringLiteral("9"));
    dialogue.CheckBUZONDGT->setChecked(true);
    dialogue.Button2->click();
  });
  static_cast<TAdresse*>(nemro)->Editer();
  const TInfoNemro info = LireInfoNemro(BaseConfig, nemro->Identifiant);
  EXPECT_EQ(info.Libelle, "Nemro 1");
  EXPECT_EQ(info.MODBUS, 1);
  EXPECT_FALSE(info.BUZZ_ON_FAULT);
  EXPECT_TRUE(BaseConfig->ConfigSauvee);
}

// A repeater's codes need no length: any code of 0 to 4 letters A to D is saved as typed, one
// empty beside one set included, and a new repeater (no code set) is renamed without inventing
// codes.
struct TCasCodesNemro {
  const char* Nom;
  const char* Niveau2;
  const char* Niveau3;
};

class CodesNemro : public EditionNemro, public ::testing::WithParamInterface<TCasCodesNemro> {};

TEST_P(CodesNemro, SontEnregistresTelsQuels) {
  const TCasCodesNemro& cas = GetParam();
  TNEMRO* nemro = NouveauNemro();
  AuProchainDialogue<TFormEditNemro>([&cas](TFormEditNemro& dialogue) {
    EXPECT_EQ(dialogue.EditNiv2->text(), QString());
    EXPECT_EQ(dialogue.EditNiv3->text(), QString());
    dialogue.EditNemro->setText(QStringLiteral("Hall"));
    dialogue.EditNiv2->setText(QString::fromLatin1(cas.Niveau2));
    dialogue.EditNiv3->setText(QString::fromLatin1(cas.Niveau3));
    dialogue.Button1->click();
    EXPECT_EQ(dialogue.result(), QDialog::Accepted);
  });
  static_cast<TAdresse*>(nemro)->Editer();
  EXPECT_TRUE(Utilisateur().PrendreTextes().empty());
  const TInfoNemro info = LireInfoNemro(BaseConfig, nemro->Identifiant);
  EXPECT_EQ(info.Libelle, "Hall");
  EXPECT_EQ(info.CODENIV2, cas.Niveau2);
  EXPECT_EQ(info.CODENIV3, cas.Niveau3);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogues, CodesNemro,
    ::testing::Values(TCasCodesNemro{"AucunCode", "", ""},
                      TCasCodesNemro{"UneLettre", "A", "D"},
                      TCasCodesNemro{"DeuxEtTroisLettres", "AB", "DCB"},
                      TCasCodesNemro{"TroisLettresEtAucune", "ABC", ""},
                      TCasCodesNemro{"AucuneEtQuatreLettres", "", "ABCD"},
                      TCasCodesNemro{"QuatreLettres", "DACB", "BDAC"}),
    [](const ::testing::TestParamInfo<TCasCodesNemro>& info) {
      return NomDeCas(info.param.Nom);
    });

// Typed letters become capitals; any other letter than A to D empties the code with its message.
TEST_F(EditionNemro, LesCodesNAdmettentQueABCEtD) {
  TNEMRO* nemro = NouveauNemro();
  FixerLigne(nemro, "");
  TFormEditNemro dialogue(nullptr, nemro);
  dialogue.EditNiv2->clear();
  Taper(dialogue.EditNiv2, QLatin1Char('b'));
  Taper(dialogue.EditNiv2, QLatin1Char('d'));
  EXPECT_EQ(dialogue.EditNiv2->text(), QStringLiteral("BD"));
  EXPECT_TRUE(Utilisateur().Prendre().empty());
  Taper(dialogue.EditNiv2, QLatin1Char('e'));
  EXPECT_EQ(dialogue.EditNiv2->text(), QString());
  Taper(dialogue.EditNiv3, QLatin1Char('1'));
  EXPECT_EQ(dialogue.EditNiv3->text(), QStringLiteral("DCBA"));  // full: nothing more is taken
  dialogue.EditNiv3->setText(QStringLiteral("AB1"));
  EXPECT_EQ(dialogue.EditNiv3->text(), QString());
  EXPECT_EQ(Utilisateur().PrendreTextes(),
            (std::vector<QString>{TexteMulti(249), TexteMulti(250)}));
}

// An address refused or a label that a project file could not hold: the message, the dialog
// still open with the input, nothing written.

class RefusNemro : public EditionNemro, public ::testing::WithParamInterface<TCasRefus> {};

TEST_P(RefusNemro, GardeLeDialogueOuvertSansRienEcrire) {
  const TCasRefus& cas = GetParam();
  TNEMRO* nemro = NouveauNemro();
  FixerLigne(nemro, "");
  BaseConfig->ConfigSauvee = true;
  TFormEditNemro dialogue(nullptr, nemro);
  const TChampsRefus champs{dialogue.EditNiv2, dialogue.EditNiv3, dialogue.EditNemro,
                            dialogue.EsclaveModBus};
  Saisir(dialogue, champs, cas);
  dialogue.CheckBUZONDGT->setChecked(true);

  dialogue.Button1->click();

  VerifierRefus(dialogue, champs, cas);
  EXPECT_TRUE(BaseConfig->ConfigSauvee);
  const TInfoNemro info = LireInfoNemro(BaseConfig, nemro->Identifiant);
  EXPECT_EQ(info.Libelle, "Nemro 1");
  EXPECT_EQ(info.MODBUS, 1);
  EXPECT_FALSE(info.BUZZ_ON_FAULT);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogues, RefusNemro,
    ::testing::Values(
        TCasRefus{"AdresseZero", "ABCD", "ABCD", QStringLiteral("N"), "0",
                  DepuisAnsi("L'adresse esclave ne peut \xEAtre \xE9gale \xE0 0.")},
        TCasRefus{"LibelleAvecPointVirgule", "ABCD", "ABCD", QStringLiteral("A;B"), "5",
                  QStringLiteral("Le texte")}),
    [](const ::testing::TestParamInfo<TCasRefus>& info) { return NomDeCas(info.param.Nom); });

// Repeater 1 of CMSI 1 (address 2) is edited; repeater 2 of CMSI 1 holds 3 and repeater 1 of CMSI 2
// holds 8, CMSI 2 is at 6 and ECS 1 at 11. Repeater 1 itself is at 1.
struct TCasAdresseNemro {
  const char* Nom;
  bool Reseau;
  int Adresse;
  std::optional<std::string> Refus;
};

class AdresseNemro : public EditionNemro, public ::testing::WithParamInterface<TCasAdresseNemro> {};

TEST_P(AdresseNemro, AccepteOuRefuseSelonLesPorteurs) {
  const TCasAdresseNemro& cas = GetParam();
  ModeReseau(cas.Reseau);
  TNEMRO* nemro = NouveauNemro(2);
  nemro = Form1->TabCMSI[0]->Nemros[0];
  TCMSI* cmsi2 = CMSIAdresse(2, 6);
  Installation::AjouterNemro(cmsi2);
  ASSERT_TRUE(EcrireModbusAdresse(BaseConfig, cmsi2->Nemros[0]->Identifiant, 8));
  ECSAdresse(1, 11);
  FixerLigne(nemro, "");
  ASSERT_EQ(Form1->TabCMSI[0]->Nemros[1]->LireModbus(), 3);

  TFormEditNemro dialogue(nullptr, nemro);
  dialogue.show();
  dialogue.EsclaveModBus->setText(QString::number(cas.Adresse));
  dialogue.Button1->click();

  if (cas.Refus) {
    EXPECT_EQ(Utilisateur().PrendreTextes(), std::vector<QString>{DepuisAnsi(*cas.Refus)});
    EXPECT_TRUE(dialogue.isVisible());
    EXPECT_EQ(nemro->LireModbus(), 1);
  } else {
    EXPECT_EQ(dialogue.result(), QDialog::Accepted);
    EXPECT_EQ(nemro->LireModbus(), cas.Adresse);
  }
}

const std::string DejaNemro = "L'adresse esclave est d\xE9j\xE0 attribu\xE9" "e\n \xE0 l'NEMRO n\xB0";
const std::string DejaCMSI = "L'adresse esclave est d\xE9j\xE0 attribu\xE9" "e\n au CMSI n\xB0";

INSTANTIATE_TEST_SUITE_P(
    Dialogues, AdresseNemro,
    ::testing::Values(
        TCasAdresseNemro{"SaPropreAdresse", true, 1, std::nullopt},
        TCasAdresseNemro{"Libre", false, 239, std::nullopt},
        TCasAdresseNemro{"Trop", false, 240,
                         "L'adresse esclave doit \xEAtre inf\xE9rieure \xE0 240."},
        TCasAdresseNemro{"AutreNemroDuCMSI", false, 3, DejaNemro + "2."},
        TCasAdresseNemro{"AutreNemroDuCMSIEnReseau", true, 3, DejaNemro + "2."},
        TCasAdresseNemro{"NemroDUnAutreCMSI", true, 8, std::nullopt},
        TCasAdresseNemro{"SonCMSIHorsReseau", false, 2, DejaCMSI + "1."},
        TCasAdresseNemro{"AutreCMSIHorsReseau", false, 6, std::nullopt},
        TCasAdresseNemro{"AutreCMSIEnReseau", true, 6, DejaCMSI + "2."},
        TCasAdresseNemro{"SonCMSIEnReseau", true, 2, DejaCMSI + "1."},
        TCasAdresseNemro{"UnECSNeComptePas", true, 11, std::nullopt}),
    [](const ::testing::TestParamInfo<TCasAdresseNemro>& info) {
      return NomDeCas(info.param.Nom);
    });

// The repeater's own address stands even when a panel took it since.
TEST_F(EditionNemro, SaPropreAdresseResteAcceptee) {
  TNEMRO* nemro = NouveauNemro();
  FixerLigne(nemro, "");
  ASSERT_TRUE(EcrireModbusAdresse(BaseConfig, Form1->TabCMSI[0]->Identifiant, 1));
  TFormEditNemro dialogue(nullptr, nemro);
  dialogue.Button1->click();
  EXPECT_EQ(dialogue.result(), QDialog::Accepted);
}

// The Nemro row refuses the update: the failure is reported, the dialog closes as cancelled and the
// label and address typed are not written either.
TEST_F(EditionNemro, UneSauvegardeRateeLaisseLaLigneCommeElleEtait) {
  TNEMRO* nemro = NouveauNemro();
  FixerLigne(nemro, "");
  ASSERT_TRUE(ExecuterSql(BaseConfig, "CREATE EXCEPTION NEMRO_REFUSE 'Nemro verrouille';"));
  ASSERT_TRUE(ExecuterSql(BaseConfig,
                          "CREATE TRIGGER NEMRO_VERROU FOR Nemro BEFORE UPDATE AS "
                          "BEGIN EXCEPTION NEMRO_REFUSE; END"));
  AuProchainDialogue<TFormEditNemro>([](TFormEditNemro& dialogue) {
    dialogue.EditNemro->setText(QStringLiteral("Nouveau"));
    dialogue.EsclaveModBus->setText(QStringLiteral("9"));
    dialogue.CheckBUZONDGT->setChecked(true);
    dialogue.Button1->click();
    EXPECT_EQ(dialogue.result(), QDialog::Rejected);
  });

  static_cast<TAdresse*>(nemro)->Editer();

  const std::vector<QString> textes = Utilisateur().PrendreTextes();
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_TRUE(textes[0].contains(QStringLiteral("Nemro verrouille")));
  const TInfoNemro info = LireInfoNemro(BaseConfig, nemro->Identifiant);
  EXPECT_EQ(info.Libelle, "Nemro 1");
  EXPECT_EQ(info.MODBUS, 1);
  EXPECT_FALSE(info.BUZZ_ON_FAULT);
  EXPECT_EQ(nemro->Noeud->text(0), QStringLiteral("Nemro-LCD 1 : Nemro 1"));
}

}  // namespace
