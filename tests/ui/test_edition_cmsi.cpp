// The CMSI dialog: what it shows and writes, its access codes and slave-address check, the panel's
// options and rack 0, the logo, the export of the reports, the renumbering, the network
// properties, and what a refused or failed validation leaves.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidgetItem>
#include <filesystem>
#include <optional>

#include "database/EcrituresEntites.h"
#include "database/FireBEmbed.h"
#include "database/LecturesEnregistrements.h"
#include "database/TexteLogo.h"
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "model/TNEMRO.h"
#include "model/TRack.h"
#include "platform/Ansi.h"
#include "resources/TexteMulti.h"
#include "tests/commun/NomDeCas.h"
#include "tests/commun/Souris.h"
#include "tests/ui/OutilsDialogues.h"
#include "tests/ui/OutilsLogo.h"
#include "ui/LogoCMSI.h"
#include "ui/TEditCMSI.h"
#include "ui/TForm3.h"

namespace {

using namespace Installation;

const std::string Zeros = TexteLogo(TOctetsLogo{});

class EditionCMSI : public TestDialogues {
 protected:
  // CMSI numero at that slave address, with access codes "ABCD" and "DCBA" and no option.
  static TCMSI* Panneau(int numero = 1, int adresse = 2) {
    TCMSI* cmsi = CMSIAdresse(numero, adresse);
    EXPECT_TRUE(EcrireOptionsCMSI(BaseConfig, cmsi->Identifiant, false, false, false, false, "ABCD",
                                  "DCBA", 0, TOctetsLogo{}));
    return cmsi;
  }
  static TInfoCMSI Ligne(const TCMSI* cmsi) { return LireInfoCMSI(BaseConfig, cmsi->Identifiant); }
  static void Modifier(const TCMSI* cmsi, const std::string& affectations) {
    ASSERT_TRUE(ExecuterSql(BaseConfig, "UPDATE cmsi SET " + affectations +
                                            " WHERE IdCMSI = " + std::to_string(cmsi->Identifiant) +
                                            ";"));
  }
  // Everything the dialog may write about the panel, and what hangs under it, in one text.
  static std::string Etat(const TCMSI* cmsi) {
    const TInfoCMSI l = Ligne(cmsi);
    const std::string id = std::to_string(cmsi->Identifiant);
    return Libelle(cmsi->Identifiant) + "|" + std::to_string(l.MODBUS) + "|" + l.CodNiv2 + "|" +
           l.CodNiv3 + "|" + std::to_string(l.Sortie12) + std::to_string(l.BlocETEhiver) +
           std::to_string(l.MaskAno) + std::to_string(l.MaskDgt) + "|" +
           std::to_string(l.OptionLogo) + "|" + l.ImageLogo + "|" +
           std::to_string(Entier("SELECT COUNT(*) FROM adresse;")) + "|" +
           std::to_string(Entier("SELECT COUNT(*) FROM fonction;"));
  }
  std::string Chemin(const char* nom) const { return (Dossier() / nom).string(); }
  // A bitmap file in the test's folder; its path for the chooser.
  QString Bitmap(const char* nom, const std::vector<std::uint8_t>& octets) const {
    EXPECT_TRUE(EcrireFichier(Chemin(nom), octets));
    return QString::fromStdString(Chemin(nom));
  }
  // The texts of the boxes shown since the last call.
  static std::vector<QString> Textes() { return Utilisateur().PrendreTextes(); }
  static QImage ImageLogo(const TEditCMSI& dialogue) {
    return dialogue.Logo->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  }
};

const QString Zero = DepuisAnsi("L'adresse esclave ne peut \xEAtre \xE9gale \xE0 0.");
const QString Trop = DepuisAnsi("L'adresse esclave doit \xEAtre inf\xE9rieure \xE0 240.");
QString Deja(const char* porteur, int numero) {
  return DepuisAnsi(std::string("L'adresse esclave est d\xE9j\xE0 attribu\xE9" "e\n ") + porteur +
                    std::to_string(numero) + ".");
}

TEST_F(EditionCMSI, EditerMontreLePanneauEtEcritCeQueLUtilisateurValide) {
  ModeReseau(false);
  TCMSI* cmsi = CMSIAdresse(1, 5);
  ASSERT_TRUE(EcrireOptionsCMSI(BaseConfig, cmsi->Identifiant, true, false, false, true, "ABCD",
                                "DCBA", 1, TOctetsLogo{}));
  Modifier(cmsi, "ImageLogo = ''");
  BaseConfig->ConfigSauvee = true;
  AuProchainDialogue<TEditCMSI>([cmsi](TEditCMSI& d) {
    EXPECT_EQ(cmsi->EditeurCMSI, &d);
    const std::pair<QString, int> textes[] = {
        {d.windowTitle(), 74},        {d.LabelCMSI->text(), 75},    {d.CheckFonction->text(), 76},
        {d.BtnValid->text(), 62},     {d.BtnAnnul->text(), 61},     {d.BtnImprim->text(), 140},
        {d.GroupCode->title(), 234},  {d.GroupLogo->title(), 235},  {d.GroupOption->title(), 236},
        {d.Label1->text(), 237},      {d.Label2->text(), 238},      {d.Label3->text(), 239},
        {d.CheckS12->text(), 240},    {d.CheckBloc->text(), 241},   {d.CheckAnomalie->text(), 242},
        {d.CheckDgt->text(), 243},    {d.RadioLogoDef->text(), 244}, {d.RadioNoLogo->text(), 245},
        {d.RadioLogoImp->text(), 246}, {d.BtnImportlogo->text(), 247}};
    for (const auto& [texte, numero] : textes) EXPECT_EQ(texte, TexteMulti(numero)) << numero;
    EXPECT_EQ(d.Label4->text(), QStringLiteral(u"n° esclave ModBus"));
    EXPECT_EQ(d.RenumModBus->text(), QStringLiteral(u"Réorganiser les adresses modbus"));
    EXPECT_EQ(d.Edit1->text(), DepuisAnsi("CMSI-n\xB0" "1"));
    EXPECT_EQ(d.Edit1->maxLength(), 40);
    EXPECT_EQ(d.EsclaveModBus->text(), QStringLiteral("5"));
    EXPECT_EQ(d.EsclaveModBus->maxLength(), 3);
    EXPECT_EQ(d.EditNiv2->text(), QStringLiteral("ABCD"));
    EXPECT_EQ(d.EditNiv3->text(), QStringLiteral("DCBA"));
    EXPECT_TRUE(d.CheckS12->isChecked());
    EXPECT_FALSE(d.CheckBloc->isChecked());
    EXPECT_FALSE(d.CheckAnomalie->isChecked());
    EXPECT_TRUE(d.CheckDgt->isChecked());
    EXPECT_FALSE(d.CheckFonction->isChecked());
    // The built-in logo, 4 x 4 times its size; no stored logo to choose.
    EXPECT_TRUE(d.RadioLogoDef->isChecked());
    EXPECT_FALSE(d.Logo->isHidden());
    EXPECT_EQ(d.Logo->pixmap().size(), QSize(72, 64));
    EXPECT_FALSE(d.RadioLogoImp->isEnabled());
    EXPECT_TRUE(d.BtnNetProperties->isHidden());  // outside network mode

    d.Edit1->setText(QStringLiteral(u"Hall d'entrée"));
    d.EsclaveModBus->setText(QStringLiteral("7"));
    d.EditNiv2->clear();
    for (QChar c : QStringLiteral("bcda")) Taper(d.EditNiv2, c);
    EXPECT_EQ(d.EditNiv2->text(), QStringLiteral("BCDA"));
    d.CheckBloc->setChecked(true);
    d.CheckDgt->setChecked(false);
    d.RadioNoLogo->setChecked(true);
    EXPECT_TRUE(d.Logo->isHidden());
    d.BtnValid->click();
  });

  static_cast<TAdresse*>(cmsi)->Editer();

  EXPECT_EQ(cmsi->EditeurCMSI, nullptr);
  const TInfoCMSI ligne = Ligne(cmsi);
  EXPECT_EQ(Libelle(cmsi->Identifiant), "Hall d'entr\xE9" "e");
  EXPECT_EQ(ligne.MODBUS, 7);
  EXPECT_EQ(ligne.CodNiv2, "BCDA");
  EXPECT_EQ(ligne.CodNiv3, "DCBA");
  EXPECT_EQ(ligne.Sortie12, 1);
  EXPECT_EQ(ligne.BlocETEhiver, 1);
  EXPECT_EQ(ligne.MaskAno, 0);
  EXPECT_EQ(ligne.MaskDgt, 0);
  EXPECT_EQ(ligne.OptionLogo, 0);
  // An empty stored logo is saved as 48 zeros.
  EXPECT_EQ(ligne.ImageLogo, Zeros);
  EXPECT_EQ(cmsi->CodeNiveau2, "BCDA");
  EXPECT_EQ(cmsi->CodeNiveau3, "DCBA");
  EXPECT_EQ(cmsi->OctetOptions, 1 + 2);
  EXPECT_FALSE(BaseConfig->ConfigSauvee);
  EXPECT_EQ(cmsi->Noeud->text(0), TexteMulti(40) + QStringLiteral(u"1 : Hall d'entrée"));
}

// The node's double click opens the dialog of the panel, as the popup's Edit does.
TEST_F(EditionCMSI, LeDoubleClicSurLeNoeudOuvreLeDialogue) {
  Panneau(1, 2);
  TCMSI* cmsi = Panneau(2, 3);
  TAdresse* ouvert = nullptr;
  AuProchainDialogue<TEditCMSI>([&ouvert](TEditCMSI& d) {
    ouvert = d.Centrale;
    d.BtnAnnul->click();
  });
  Form1->resize(1000, 700);
  Form1->show();
  QWidget* vue = Form1->TreeMateriel->viewport();
  const QPoint point = PointDuNoeud(cmsi->Noeud);
  CliquerNoeud(cmsi->Noeud);
  EnvoyerSouris(vue, QEvent::MouseButtonDblClick, point, Qt::LeftButton, Qt::LeftButton);
  EnvoyerSouris(vue, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(ouvert, cmsi);
  EXPECT_EQ(Utilisateur().DialoguesMontres, 1);
  Form1->hide();
}

TEST_F(EditionCMSI, AnnulerNEcritRien) {
  TCMSI* cmsi = Panneau();
  const std::string avant = Etat(cmsi);
  BaseConfig->ConfigSauvee = true;
  AuProchainDialogue<TEditCMSI>([](TEditCMSI& d) {
    d.Edit1->setText(QStringLiteral("Autre"));
    d.EsclaveModBus->setText(QStringLiteral("17"));
    d.EditNiv3->setText(QStringLiteral("AAAA"));
    d.CheckS12->setChecked(true);
    d.CheckFonction->setChecked(true);
    d.RadioLogoDef->setChecked(true);
    d.BtnAnnul->click();
  });
  static_cast<TAdresse*>(cmsi)->Editer();
  EXPECT_EQ(Etat(cmsi), avant);
  EXPECT_EQ(Rack(cmsi, 0), nullptr);
  EXPECT_EQ(cmsi->CodeNiveau3, "BDAC");
  EXPECT_TRUE(BaseConfig->ConfigSauvee);
}

// A panel with everything set, validated as it opens: nothing changes, in the rows or the panel.
TEST_F(EditionCMSI, ValiderSansRienChangerLaisseToutCommeAvant) {
  ModeReseau(true);
  TCMSI* cmsi = Panneau();
  CreerRack0(cmsi);
  AjouterNemro(cmsi);
  ASSERT_TRUE(EcrireOptionsCMSI(BaseConfig, cmsi->Identifiant, true, true, false, true, "CCAB",
                                "DDBA", 2, OctetsDessin(DessinDamier())));
  const std::string avant = Etat(cmsi);
  TEditCMSI dialogue(nullptr, cmsi);
  dialogue.BtnValid->click();
  EXPECT_EQ(dialogue.result(), QDialog::Accepted);
  EXPECT_EQ(Etat(cmsi), avant);
  EXPECT_NE(Rack(cmsi, 0), nullptr);
  EXPECT_EQ(cmsi->CodeNiveau2, "CCAB");
  EXPECT_EQ(cmsi->OctetOptions, 1 + 2 + 8 + 16);  // network mode is in the panel's options
}

// Stored codes pass the same filter as typed ones when the dialog opens: capitals, and a wrong
// letter empties the code with its message.
TEST_F(EditionCMSI, LesCodesStockesPassentLeFiltreALOuverture) {
  TCMSI* cmsi = Panneau();
  Modifier(cmsi, "CodNiv2 = 'ABEA', CodNiv3 = 'AB1D'");
  TEditCMSI dialogue(nullptr, cmsi);
  EXPECT_EQ(dialogue.EditNiv2->text(), QString());
  EXPECT_EQ(dialogue.EditNiv3->text(), QString());
  Modifier(cmsi, "CodNiv2 = 'abcd', CodNiv3 = 'DDCC'");
  TEditCMSI minuscules(nullptr, cmsi);
  EXPECT_EQ(minuscules.EditNiv2->text(), QStringLiteral("ABCD"));
  EXPECT_EQ(minuscules.EditNiv3->text(), QStringLiteral("DDCC"));
  EXPECT_EQ(Textes(), (std::vector<QString>{TexteMulti(249), TexteMulti(250)}));
}

// A refusal: its message, the dialog still open with the input, nothing written, the panel as it
// was.
class RefusCMSI : public EditionCMSI, public ::testing::WithParamInterface<TCasRefus> {};

TEST_P(RefusCMSI, GardeLeDialogueOuvertSansRienEcrire) {
  const TCasRefus& cas = GetParam();
  TCMSI* cmsi = Panneau();
  const std::string avant = Etat(cmsi);
  BaseConfig->ConfigSauvee = true;
  TEditCMSI dialogue(nullptr, cmsi);
  const TChampsRefus champs{dialogue.EditNiv2, dialogue.EditNiv3, dialogue.Edit1,
                            dialogue.EsclaveModBus};
  Saisir(dialogue, champs, cas);
  dialogue.CheckAnomalie->setChecked(true);
  dialogue.CheckFonction->setChecked(true);

  dialogue.BtnValid->click();

  VerifierRefus(dialogue, champs, cas);
  EXPECT_EQ(Etat(cmsi), avant);
  EXPECT_TRUE(BaseConfig->ConfigSauvee);
  EXPECT_EQ(Rack(cmsi, 0), nullptr);
  EXPECT_EQ(cmsi->CodeNiveau2, "DACB");
  EXPECT_EQ(cmsi->OctetOptions, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogues, RefusCMSI,
    ::testing::Values(
        TCasRefus{"CodeDeTroisLettres", "ABC", "ABCD", QStringLiteral("L'accueil"), "5",
                  TexteMulti(248)},
        TCasRefus{"CodeNiveau3Vide", "ABCD", "", QStringLiteral("N"), "5", TexteMulti(248)},
        // Two faults at once: the codes are checked before the slave address.
        TCasRefus{"CodeCourtEtAdresseNulle", "ABC", "ABCD", QStringLiteral("N"), "0",
                  TexteMulti(248)},
        TCasRefus{"AdresseVide", "ABCD", "ABCD", QStringLiteral("N"), "", Zero},
        TCasRefus{"AdresseTrop", "ABCD", "ABCD", QStringLiteral("N"), "240", Trop},
        TCasRefus{"LibelleAvecPointVirgule", "ABCD", "ABCD", QStringLiteral("A;B"), "5",
                  QStringLiteral("Le texte")}),
    [](const ::testing::TestParamInfo<TCasRefus>& info) { return NomDeCas(info.param.Nom); });

// CMSI 1 (at 2) is edited; its repeaters 1 and 2 sit at 1 and 7, ECS 1 at 7 and ECS 2 at 8, CMSI 2
// at 8 and CMSI 3 at 9, whose repeater sits at 10.
struct TCasAdresse {
  const char* Nom;
  bool Reseau;
  int Adresse;
  std::optional<QString> Refus;
};

class AdresseCMSI : public EditionCMSI, public ::testing::WithParamInterface<TCasAdresse> {};

TEST_P(AdresseCMSI, AccepteOuRefuseSelonLeModeEtLesPorteurs) {
  const TCasAdresse& cas = GetParam();
  ModeReseau(cas.Reseau);
  TCMSI* cmsi = Panneau(1, 2);
  AjouterNemro(cmsi);
  FixerAdresseEsclave(AjouterNemro(cmsi), 7);
  ECSAdresse(1, 7);
  ECSAdresse(2, 8);
  CMSIAdresse(2, 8);
  FixerAdresseEsclave(AjouterNemro(CMSIAdresse(3, 9)), 10);
  ASSERT_EQ(Nemro(cmsi, 1)->LireModbus(), 1);

  TEditCMSI dialogue(nullptr, cmsi);
  dialogue.show();
  dialogue.EsclaveModBus->setText(QString::number(cas.Adresse));
  dialogue.BtnValid->click();

  if (cas.Refus) {
    EXPECT_EQ(Textes(), std::vector<QString>{*cas.Refus});
    EXPECT_TRUE(dialogue.isVisible());
    EXPECT_EQ(cmsi->LireModbus(), 2);
  } else {
    EXPECT_EQ(dialogue.result(), QDialog::Accepted);
    EXPECT_EQ(cmsi->LireModbus(), cas.Adresse);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogues, AdresseCMSI,
    ::testing::Values(
        TCasAdresse{"SaPropreAdresse", true, 2, std::nullopt},
        TCasAdresse{"Libre239", true, 239, std::nullopt},
        TCasAdresse{"Trop240", false, 240, Trop},
        TCasAdresse{"Zero", false, 0, Zero},
        // Outside network mode each panel has its own line: nobody else counts.
        TCasAdresse{"HorsReseauSonNemro", false, 1, std::nullopt},
        TCasAdresse{"HorsReseauUnECS", false, 8, std::nullopt},
        TCasAdresse{"HorsReseauUnAutreCMSI", false, 9, std::nullopt},
        // In network mode: its repeaters first, then the ECSs, then the other CMSIs.
        TCasAdresse{"ReseauSonNemro", true, 1, Deja("\xE0 l'NEMRO n\xB0", 1)},
        TCasAdresse{"ReseauSonNemroAvantLECS", true, 7, Deja("\xE0 l'NEMRO n\xB0", 2)},
        TCasAdresse{"ReseauLECSAvantLeCMSI", true, 8, Deja("\xE0 l'ECS n\xB0", 2)},
        TCasAdresse{"ReseauUnAutreCMSI", true, 9, Deja("au CMSI n\xB0", 3)},
        TCasAdresse{"ReseauLeNemroDUnAutreCMSI", true, 10, std::nullopt}),
    [](const ::testing::TestParamInfo<TCasAdresse>& info) { return NomDeCas(info.param.Nom); });

// The options byte of the panel: 1, 2, 4, 8 for the four boxes, 16 in network mode.
TEST_F(EditionCMSI, LOctetDOptionsSuitLesCasesEtLeModeReseau) {
  struct Cas {
    bool Reseau;
    bool S12, Bloc, Anomalie, Dgt;
    int Octet;
  };
  const Cas table[] = {{false, false, false, false, false, 0}, {false, false, false, true, false, 4},
                       {true, false, false, false, true, 24},   {true, true, true, true, true, 31},
                       {false, true, false, true, false, 5}};
  TCMSI* cmsi = Panneau();
  for (const Cas& cas : table) {
    SCOPED_TRACE(cas.Octet);
    ModeReseau(cas.Reseau);
    TEditCMSI dialogue(nullptr, cmsi);
    dialogue.CheckS12->setChecked(cas.S12);
    dialogue.CheckBloc->setChecked(cas.Bloc);
    dialogue.CheckAnomalie->setChecked(cas.Anomalie);
    dialogue.CheckDgt->setChecked(cas.Dgt);
    dialogue.BtnValid->click();
    EXPECT_EQ(cmsi->OctetOptions, cas.Octet);
    const TInfoCMSI ligne = Ligne(cmsi);
    EXPECT_EQ(ligne.Sortie12 + 2 * ligne.BlocETEhiver + 4 * ligne.MaskAno + 8 * ligne.MaskDgt,
              cas.Octet % 16);
  }
}

// The cmsi row refuses the update: the database's message, the dialog still open with the input,
// the label and address written before it undone, the panel and its racks as they were.
TEST_F(EditionCMSI, UneEcritureRateeNeChangeRien) {
  TCMSI* cmsi = Panneau();
  const std::string avant = Etat(cmsi);
  ASSERT_TRUE(ExecuterSql(BaseConfig, "CREATE EXCEPTION CMSI_REFUSE 'CMSI verrouille';"));
  ASSERT_TRUE(ExecuterSql(BaseConfig,
                          "CREATE TRIGGER CMSI_VERROU FOR cmsi BEFORE UPDATE AS "
                          "BEGIN EXCEPTION CMSI_REFUSE; END"));
  TEditCMSI dialogue(nullptr, cmsi);
  dialogue.show();
  dialogue.Edit1->setText(QStringLiteral("Nouveau"));
  dialogue.EsclaveModBus->setText(QStringLiteral("9"));
  dialogue.EditNiv2->setText(QStringLiteral("BBBB"));
  dialogue.CheckS12->setChecked(true);
  dialogue.CheckFonction->setChecked(true);

  dialogue.BtnValid->click();

  const std::vector<QString> textes = Textes();
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_TRUE(textes[0].contains(QStringLiteral("CMSI verrouille")));
  EXPECT_TRUE(dialogue.isVisible());
  EXPECT_EQ(dialogue.Edit1->text(), QStringLiteral("Nouveau"));
  EXPECT_TRUE(dialogue.CheckFonction->isChecked());
  EXPECT_EQ(Etat(cmsi), avant);
  EXPECT_EQ(Rack(cmsi, 0), nullptr);
  EXPECT_EQ(cmsi->CodeNiveau2, "DACB");
  EXPECT_EQ(cmsi->OctetOptions, 0);
}

// ---- Rack 0 ----

TEST_F(EditionCMSI, CocherLeRack0LeCreeAvecSesTrenteDeuxFonctions) {
  TCMSI* cmsi = Panneau();
  const int fonctions = CompterLignes("fonction");
  TEditCMSI dialogue(nullptr, cmsi);
  EXPECT_FALSE(dialogue.CheckFonction->isChecked());
  dialogue.CheckFonction->setChecked(true);
  dialogue.BtnValid->click();

  TRack* rack0 = Rack(cmsi, 0);
  ASSERT_NE(rack0, nullptr);
  EXPECT_EQ(cmsi->Enfants[EmplacementRack(0)], rack0);
  EXPECT_EQ(Plan(rack0), std::string(32, 'F'));
  EXPECT_EQ(CompterLignes("fonction"), fonctions + 32);
  // In the tree after the buses and before rack 1, and selected.
  EXPECT_EQ(cmsi->Noeud->indexOfChild(rack0->Noeud), 4);
  EXPECT_EQ(Form1->TreeMateriel->currentItem(), rack0->Noeud);
  // Opened again, the box is ticked.
  TEditCMSI encore(nullptr, cmsi);
  EXPECT_TRUE(encore.CheckFonction->isChecked());
}

// Unticking asks first; yes deletes rack 0, its functions and their addresses, and rack 1 is shown
// selected; ticking again later makes a new rack 0.
TEST_F(EditionCMSI, DecocherLeRack0LeSupprimeApresConfirmation) {
  TCMSI* cmsi = Panneau();
  const int libre = cmsi->ModbusFonctions.PremierLibre();
  const int fonctions = CompterLignes("fonction");
  CreerRack0(cmsi);
  TEditCMSI dialogue(nullptr, cmsi);
  ASSERT_TRUE(dialogue.CheckFonction->isChecked());
  dialogue.CheckFonction->setChecked(false);
  Utilisateur().Reponses.push_back(TReponse::Oui);
  dialogue.BtnValid->click();

  const std::vector<TBoiteVue> boites = Utilisateur().Prendre();
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].Texte, TexteMulti(252));
  EXPECT_EQ(boites[0].Boutons, TBoutons::OuiNon);
  EXPECT_EQ(boites[0].Icone, TIcone::Avertissement);
  EXPECT_EQ(dialogue.result(), QDialog::Accepted);
  EXPECT_EQ(Rack(cmsi, 0), nullptr);
  EXPECT_EQ(cmsi->Enfants[EmplacementRack(0)], nullptr);
  EXPECT_EQ(CompterLignes("fonction"), fonctions);
  EXPECT_EQ(cmsi->ModbusFonctions.PremierLibre(), libre);
  EXPECT_EQ(Form1->TreeMateriel->currentItem(), Rack(cmsi, 1)->Noeud);
  // The window chooses what the tree shows chosen.
  EXPECT_EQ(Form1->Selection, QList<QTreeWidgetItem*>{Rack(cmsi, 1)->Noeud});
  EXPECT_EQ(Form1->ObjetCourant, Rack(cmsi, 1));
  EXPECT_EQ(Form1->RackAffiche, Rack(cmsi, 1));

  TEditCMSI encore(nullptr, cmsi);
  EXPECT_FALSE(encore.CheckFonction->isChecked());
  encore.CheckFonction->setChecked(true);
  encore.BtnValid->click();
  ASSERT_NE(Rack(cmsi, 0), nullptr);
  EXPECT_EQ(Plan(Rack(cmsi, 0)), std::string(32, 'F'));
  EXPECT_EQ(CompterLignes("fonction"), fonctions + 32);
}

// No keeps rack 0: the box is ticked again and nothing is written until the user validates again.
TEST_F(EditionCMSI, NonGardeLeRack0EtLeDialogue) {
  TCMSI* cmsi = Panneau();
  TRack* rack0 = CreerRack0(cmsi);
  const std::string avant = Etat(cmsi);
  BaseConfig->ConfigSauvee = true;
  TEditCMSI dialogue(nullptr, cmsi);
  dialogue.show();
  dialogue.Edit1->setText(QStringLiteral("Nouveau"));
  dialogue.CheckFonction->setChecked(false);
  Utilisateur().Reponses.push_back(TReponse::Non);
  dialogue.BtnValid->click();

  EXPECT_EQ(Textes(), std::vector<QString>{TexteMulti(252)});
  EXPECT_TRUE(dialogue.isVisible());
  EXPECT_TRUE(dialogue.CheckFonction->isChecked());
  EXPECT_EQ(dialogue.Edit1->text(), QStringLiteral("Nouveau"));
  EXPECT_EQ(Rack(cmsi, 0), rack0);
  EXPECT_EQ(Etat(cmsi), avant);
  EXPECT_TRUE(BaseConfig->ConfigSauvee);

  dialogue.BtnValid->click();
  EXPECT_EQ(dialogue.result(), QDialog::Accepted);
  EXPECT_EQ(Libelle(cmsi->Identifiant), "Nouveau");
  EXPECT_EQ(Rack(cmsi, 0), rack0);
}

// ---- Logo ----

// An imported bitmap shows in its own colours and is stored as its bits; opened again, the stored
// logo shows in black and white. The previews live in memory: no file appears in the current
// folder.
TEST_F(EditionCMSI, UnLogoImporteEstMontreEtEnregistre) {
  TCMSI* cmsi = Panneau();
  const std::filesystem::path ici = std::filesystem::current_path();
  std::filesystem::current_path(Dossier());
  const auto bitmaps = [this] {
    return QDir(QString::fromStdString(Dossier().string()))
        .entryList({QStringLiteral("*.bmp")}, QDir::Files);
  };
  const TDessinLogo dessin = DessinDamier();
  Utilisateur().Fichiers.push_back(
      Bitmap("damier.bmp", FichierBitmap(dessin, {255, 255, 255}, {0, 0, 0})));
  {
    TEditCMSI dialogue(nullptr, cmsi);
    EXPECT_TRUE(dialogue.RadioNoLogo->isChecked());
    EXPECT_TRUE(dialogue.Logo->isHidden());
    dialogue.BtnImportlogo->click();
    EXPECT_TRUE(dialogue.RadioLogoImp->isEnabled());
    EXPECT_TRUE(dialogue.RadioLogoImp->isChecked());
    EXPECT_FALSE(dialogue.Logo->isHidden());
    EXPECT_EQ(dialogue.OctetsLogo, OctetsDessin(dessin));
    // White for 0 in this file: the top left pixel (1) is black, its neighbour white.
    const QImage image = ImageLogo(dialogue);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(4, 0), qRgb(255, 255, 255));
    EXPECT_EQ(bitmaps(), QStringList{QStringLiteral("damier.bmp")});
    dialogue.BtnValid->click();
  }
  EXPECT_EQ(Ligne(cmsi).OptionLogo, 2);
  EXPECT_EQ(Ligne(cmsi).ImageLogo, TexteLogo(OctetsDessin(dessin)));

  TEditCMSI dialogue(nullptr, cmsi);
  EXPECT_TRUE(dialogue.RadioLogoImp->isEnabled());
  EXPECT_TRUE(dialogue.RadioLogoImp->isChecked());
  EXPECT_EQ(dialogue.OctetsLogo, OctetsDessin(dessin));
  const QImage image = ImageLogo(dialogue);
  EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(4, 0), qRgb(0, 0, 0));
  EXPECT_EQ(bitmaps(), QStringList{QStringLiteral("damier.bmp")});
  std::filesystem::current_path(ici);
}

// A refused file (or one that cannot be read): text 251, and the logo, its bytes and the choices
// as they were; a cancelled chooser does nothing.
TEST_F(EditionCMSI, UnBitmapRefuseNeChangeRien) {
  TCMSI* cmsi = Panneau();
  ASSERT_TRUE(EcrireOptionsCMSI(BaseConfig, cmsi->Identifiant, false, false, false, false, "ABCD",
                                "DCBA", 1, OctetsDessin(DessinCoins())));
  std::vector<std::uint8_t> quatreBits = FichierBitmap(DessinDamier());
  Ecrire16(quatreBits, 28, 4);
  std::vector<std::uint8_t> large = FichierBitmap(DessinDamier());
  Ecrire32(large, 18, 32);
  Utilisateur().Fichiers = {Bitmap("quatre.bmp", quatreBits), Bitmap("large.bmp", large),
                            QString::fromStdString(Chemin("absent.bmp")), std::nullopt};
  TEditCMSI dialogue(nullptr, cmsi);
  const QImage avant = ImageLogo(dialogue);
  for (int essai = 0; essai < 4; ++essai) {
    dialogue.BtnImportlogo->click();
    EXPECT_TRUE(dialogue.RadioLogoDef->isChecked());
    EXPECT_TRUE(dialogue.RadioLogoImp->isEnabled());  // the stored logo stays available
    EXPECT_EQ(dialogue.OctetsLogo, OctetsDessin(DessinCoins()));
    EXPECT_EQ(ImageLogo(dialogue), avant);
  }
  EXPECT_EQ(Textes(), std::vector<QString>(3, TexteMulti(251)));
  dialogue.RadioLogoImp->setChecked(true);
  EXPECT_EQ(ImageLogo(dialogue).pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(ImageLogo(dialogue).pixel(4, 0), qRgb(0, 0, 0));
}

// Whatever the row holds, the dialog opens with 48 bytes and writes them back as 48 numbers.
TEST_F(EditionCMSI, UnLogoStockeCorrompuSOuvreEtSeRecrit) {
  struct Cas {
    const char* Texte;
    std::string Reecrit;
  };
  const Cas table[] = {{"abc-999-7-", "0-255-7-" + Zeros.substr(6)},
                       {"5", Zeros},
                       {"1--", "1-0-" + Zeros.substr(4)}};
  TCMSI* cmsi = Panneau();
  for (const Cas& cas : table) {
    SCOPED_TRACE(cas.Texte);
    Modifier(cmsi, std::string("OptionLogo = 2, ImageLogo = '") + cas.Texte + "'");
    TEditCMSI dialogue(nullptr, cmsi);
    EXPECT_TRUE(dialogue.RadioLogoImp->isEnabled());
    EXPECT_TRUE(dialogue.RadioLogoImp->isChecked());
    EXPECT_EQ(ImageLogo(dialogue).size(), QSize(72, 64));
    dialogue.BtnValid->click();
    EXPECT_EQ(Ligne(cmsi).ImageLogo, cas.Reecrit);
  }
}

// After a first validation of an empty logo, the imported choice is there: an empty picture.
TEST_F(EditionCMSI, UnLogoVideDevientQuaranteHuitZeros) {
  TCMSI* cmsi = Panneau();
  Modifier(cmsi, "OptionLogo = 1, ImageLogo = ''");
  {
    TEditCMSI dialogue(nullptr, cmsi);
    EXPECT_FALSE(dialogue.RadioLogoImp->isEnabled());
    dialogue.BtnValid->click();
  }
  EXPECT_EQ(Ligne(cmsi).ImageLogo, Zeros);
  EXPECT_EQ(Ligne(cmsi).OptionLogo, 1);
  TEditCMSI dialogue(nullptr, cmsi);
  EXPECT_TRUE(dialogue.RadioLogoImp->isEnabled());
  dialogue.RadioLogoImp->setChecked(true);
  QImage noir(72, 64, QImage::Format_RGB32);
  noir.fill(Qt::black);
  EXPECT_EQ(ImageLogo(dialogue), noir);
}

// A stored choice other than 0, 1 or 2 ticks nothing, and is saved as the built-in logo.
TEST_F(EditionCMSI, UnChoixDeLogoInconnuDevientLeLogoParDefaut) {
  TCMSI* cmsi = Panneau();
  Modifier(cmsi, "OptionLogo = 7");
  TEditCMSI dialogue(nullptr, cmsi);
  EXPECT_FALSE(dialogue.RadioLogoDef->isChecked());
  EXPECT_FALSE(dialogue.RadioNoLogo->isChecked());
  EXPECT_FALSE(dialogue.RadioLogoImp->isChecked());
  dialogue.BtnValid->click();
  EXPECT_EQ(Ligne(cmsi).OptionLogo, 1);
}

// ---- Commands that act at once ----

// The chosen type decides the report and its extension, added unless the name ends with exactly
// it; the dialog stays open.
struct TCasExport {
  const char* Nom;
  int Type;
  const char* Saisi;
  const char* Ecrit;
};

class ExportCMSI : public EditionCMSI, public ::testing::WithParamInterface<TCasExport> {};

TEST_P(ExportCMSI, EcritLeRapportDuTypeChoisi) {
  const TCasExport& cas = GetParam();
  TCMSI* cmsi = Panneau();
  Utilisateur().Fichiers.push_back(QString::fromStdString(Chemin(cas.Saisi)));
  Utilisateur().TypesFichier.push_back(cas.Type);
  TEditCMSI dialogue(nullptr, cmsi);
  dialogue.show();
  dialogue.BtnImprim->click();

  QFile ecrit(QString::fromStdString(Chemin(cas.Ecrit)));
  ASSERT_TRUE(ecrit.open(QIODevice::ReadOnly)) << cas.Ecrit;
  const QByteArray debut = ecrit.read(64);
  if (cas.Type == 1)
    EXPECT_TRUE(debut.startsWith("<?xml")) << debut.toStdString();
  else
    EXPECT_TRUE(debut.contains("*****")) << debut.toStdString();
  EXPECT_EQ(QDir(QString::fromStdString(Dossier().string()))
                .entryList({QStringLiteral("rapport*")}, QDir::Files)
                .size(),
            1);
  EXPECT_TRUE(dialogue.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogues, ExportCMSI,
    ::testing::Values(TCasExport{"TexteSansExtension", 0, "rapport", "rapport.txt"},
                      TCasExport{"TexteDejaTxt", 0, "rapport.txt", "rapport.txt"},
                      TCasExport{"TexteEnMajuscules", 0, "rapport.TXT", "rapport.TXT.txt"},
                      TCasExport{"XmlSansExtension", 1, "rapport", "rapport.xml"},
                      TCasExport{"XmlDejaXml", 1, "rapport.xml", "rapport.xml"},
                      TCasExport{"XmlNommeTxt", 1, "rapport.txt", "rapport.txt.xml"}),
    [](const ::testing::TestParamInfo<TCasExport>& info) { return NomDeCas(info.param.Nom); });

// A report that cannot be written is reported; a cancelled chooser writes nothing.
TEST_F(EditionCMSI, UnExportImpossibleEstSignale) {
  TCMSI* cmsi = Panneau();
  Utilisateur().Fichiers = {QString::fromStdString(Chemin("absent/rapport")), std::nullopt};
  TEditCMSI dialogue(nullptr, cmsi);
  dialogue.BtnImprim->click();
  dialogue.BtnImprim->click();
  const std::vector<QString> textes = Textes();
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_TRUE(textes[0].contains(QStringLiteral("absent/rapport.txt"))) << textes[0].toStdString();
  EXPECT_FALSE(std::filesystem::exists(Dossier() / "absent"));
}

// Two warnings, both answered yes, renumber the panel's addresses from 0 at once; a no to either
// leaves them.
TEST_F(EditionCMSI, LaRenumerotationDemandeDeuxFoisAvantDAgir) {
  const QString premiere =
      QStringLiteral(u"Cette fonctionalité est reservée aux utilisateurs avertis\n Continuer?");
  const QString seconde = QStringLiteral(
      u"Il fortement déconseillé de renuméroter les adresses modbus\n\t\tsi votre centrale est "
      u"connectée à une supervision ou une GTC\n Continuer?");
  struct Cas {
    std::vector<TReponse> Reponses;
    std::vector<QString> Questions;
    bool Renumerote;
  };
  const Cas table[] = {{{TReponse::Non}, {premiere}, false},
                       {{TReponse::Oui, TReponse::Non}, {premiere, seconde}, false},
                       {{TReponse::Oui, TReponse::Oui}, {premiere, seconde}, true}};
  TCMSI* cmsi = Panneau();
  TAdresse* fonction = AjouterFonction(Rack(cmsi, 1));
  const int adresse = fonction->LireModbus();
  ASSERT_GT(adresse, 0);
  for (const Cas& cas : table) {
    SCOPED_TRACE(cas.Questions.size());
    Utilisateur().Reponses.assign(cas.Reponses.begin(), cas.Reponses.end());
    TEditCMSI dialogue(nullptr, cmsi);
    dialogue.RenumModBus->click();
    const std::vector<TBoiteVue> boites = Utilisateur().Prendre();
    std::vector<QString> questions;
    for (const TBoiteVue& boite : boites) {
      questions.push_back(boite.Texte);
      EXPECT_EQ(boite.Titre, QStringLiteral("Attention"));
      EXPECT_EQ(boite.Icone, TIcone::Avertissement);
      EXPECT_EQ(boite.Boutons, TBoutons::OuiNon);
    }
    EXPECT_EQ(questions, cas.Questions);
    EXPECT_EQ(fonction->LireModbus(), cas.Renumerote ? 0 : adresse);
  }
}

TEST_F(EditionCMSI, EnModeReseauLeBoutonOuvreLesProprietesReseauDuPanneau) {
  ModeReseau(true);
  TCMSI* cmsi = Panneau(1, 2);
  ECSAdresse(1, 5);
  AuProchainDialogue<TEditCMSI>([](TEditCMSI& d) {
    EXPECT_FALSE(d.BtnNetProperties->isHidden());
    d.BtnNetProperties->click();
    d.BtnAnnul->click();
  });
  TAdresse* ouvert = nullptr;
  AuProchainDialogue<TForm3>([&ouvert](TForm3& reseau) {
    ouvert = reseau.Panneau;
    reseau.BtnNetPropCancel->click();
  });
  static_cast<TAdresse*>(cmsi)->Editer();
  EXPECT_EQ(ouvert, cmsi);
  EXPECT_EQ(Utilisateur().DialoguesMontres, 2);
}

}  // namespace
