// The file menu: open, save, save as, new configuration, information box.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

#include "database/FichierProjet.h"
#include "database/InsertionsNoeuds.h"
#include "model/TCMSI.h"
#include "platform/Ansi.h"
#include "platform/Reglages.h"
#include "resources/TexteMulti.h"
#include "tests/ui/OutilsFenetre.h"
#include "ui/TNewConf.h"
#include "ui/VersionProgramme.h"

namespace {

std::string Contenu(const std::filesystem::path& fichier) {
  std::ifstream source(fichier, std::ios::binary);
  return {std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>()};
}

struct TCasOuverture {
  const char* Nom;
  std::optional<std::string> Choisi;  // answer of the chooser
  bool Charge;
  bool Message26;
  bool Sauvegarde;  // "oldconfig.bak" written before the load
  bool NomRefuse = false;  // refused by its name, saying so
  bool SansVide = false;   // "000.sql" is missing from the program folder
};

class Ouverture : public TestFenetre, public ::testing::WithParamInterface<TCasOuverture> {};

TEST_P(Ouverture, ChargeLesSeulsFichiersBrn) {
  const TCasOuverture& cas = GetParam();
  TForm1& fenetre = Fenetre();
  // A configuration already open from a file, with its own current file.
  ASSERT_TRUE(fenetre.OuvrirAuDemarrage(Chemin("plan 2.brn"), true, true));
  EXPECT_EQ(TransactionsInstantanees(Session.get()), 0);
  fenetre.Enregistrer1->setEnabled(true);
  ASSERT_TRUE(InitialiserInfoBase(Session.get(), "Moi", "Avant", 0));
  // Without a choice the chooser is cancelled.
  Utilisateur().Fichiers.push_back(cas.Choisi ? std::optional(Chemin(*cas.Choisi)) : std::nullopt);
  if (cas.SansVide) std::filesystem::remove(Dossier() / "000.sql");

  fenetre.Ouvrir1->trigger();

  EXPECT_EQ(TransactionsInstantanees(Session.get()), 0);

  const auto textes = Utilisateur().PrendreTextes();
  EXPECT_EQ(std::count(textes.begin(), textes.end(), TexteMulti(26)), cas.Message26 ? 1 : 0);
  ASSERT_EQ(textes.size(), static_cast<std::size_t>(cas.Message26 + cas.NomRefuse + cas.SansVide));
  if (cas.NomRefuse) {
    EXPECT_TRUE(textes[0].contains(Chemin(*cas.Choisi)));
  }
  if (cas.SansVide) {
    EXPECT_TRUE(textes[0].contains(Chemin("000.sql")));
  }
  EXPECT_EQ(std::filesystem::exists(Dossier() / "oldconfig.bak"), cas.Sauvegarde);
  // Nothing loaded at all: the window keeps the configuration the database still holds.
  const bool ignore = !cas.Charge && (!cas.Message26 || cas.SansVide);
  EXPECT_EQ(ConfigurationChargee(), cas.Charge ? "Plan" : ignore ? "Avant" : "");
  EXPECT_EQ(fenetre.Enregistrer1->isEnabled(), cas.Charge || ignore);
  const std::string attendu =
      cas.Charge ? VersAnsi(Chemin(*cas.Choisi)) : ignore ? VersAnsi(Chemin("plan 2.brn")) : "";
  EXPECT_EQ(fenetre.FichierCourant, attendu);
  EXPECT_EQ(fenetre.windowTitle(),
            cas.Charge   ? QStringLiteral("Brenlow-PC : ") + Chemin(*cas.Choisi)
            : ignore     ? QStringLiteral("Brenlow-PC : ") + Chemin("plan 2.brn")
                         : QStringLiteral("Brenlow-PC"));
  // A failed open leaves the last file recorded as it was.
  EXPECT_EQ(LireReglage(QStringLiteral("LastFile")),
            Chemin(cas.Charge ? *cas.Choisi : "plan 2.brn"));
}

// Columns: chosen name, loaded, text 26, backup written, refused by its name, no "000.sql".
INSTANTIATE_TEST_SUITE_P(
    Fenetre, Ouverture,
    ::testing::Values(TCasOuverture{"Reussie", "plan 2.brn", true, false, true},
                      TCasOuverture{"FichierCasse", "casse.brn", false, true, true},
                      TCasOuverture{"FichierAbsent", "absent.brn", false, true, false},
                      TCasOuverture{"FichierCasseSansConfigurationVide", "casse.brn", false, true,
                                    true, false, true},
                      TCasOuverture{"FichierAbsentSansConfigurationVide", "absent.brn", false,
                                    true, false, false, true},
                      TCasOuverture{"ExtensionMajuscule", "PLAN.BRN", true, false, true},
                      TCasOuverture{"ExtensionMixte", "plan.Brn", true, false, true},
                      TCasOuverture{"AutreExtensionRefuseeEnDisantPourquoi", "plan.txt", false,
                                    false, false, true},
                      TCasOuverture{"Annulee", {}, false, false, false}),
    [](const ::testing::TestParamInfo<TCasOuverture>& info) { return info.param.Nom; });

struct TCasEnregistrerSous {
  const char* Nom;
  std::string Choisi;
  std::string Ecrit;  // empty: nothing written
  bool Existant;      // the final name exists before
  std::optional<TReponse> Remplacer;
};

class EnregistrerSous : public TestFenetre,
                        public ::testing::WithParamInterface<TCasEnregistrerSous> {};

TEST_P(EnregistrerSous, EcritLeNomFinal) {
  const TCasEnregistrerSous& cas = GetParam();
  TForm1& fenetre = Fenetre();
  const std::string cible = cas.Ecrit.empty() ? cas.Choisi + ".brn" : cas.Ecrit;
  if (cas.Existant) std::ofstream(Dossier() / cible) << "ancien";
  Utilisateur().Fichiers.push_back(Chemin(cas.Choisi));
  if (cas.Remplacer) Utilisateur().Reponses.push_back(*cas.Remplacer);

  EXPECT_EQ(fenetre.Enregistrersous1Click(), !cas.Ecrit.empty());

  const std::vector<QString> textes = Utilisateur().PrendreTextes();
  ASSERT_EQ(textes.size(), cas.Existant ? 1u : 0u);
  if (cas.Existant) {
    EXPECT_TRUE(textes[0].contains(Chemin(cible)));
  }
  EXPECT_EQ(fenetre.Enregistrer1->isEnabled(), !cas.Ecrit.empty());
  if (cas.Ecrit.empty()) {
    EXPECT_EQ(Contenu(Dossier() / cible), cas.Existant ? "ancien" : "");
    EXPECT_FALSE(LireReglage(QStringLiteral("LastFile")));
    EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Brenlow-PC"));
    return;
  }
  // The file is a project file that loads back.
  EXPECT_TRUE(ChargerFichierProjet(Session.get(), VersAnsi(Chemin(cas.Ecrit)), false, "1.04"));
  EXPECT_EQ(fenetre.FichierCourant, VersAnsi(Chemin(cas.Ecrit)));
  EXPECT_EQ(LireReglage(QStringLiteral("LastFile")), Chemin(cas.Ecrit));
  EXPECT_EQ(LireReglage(QStringLiteral("LastNameFile")), QString::fromStdString(cas.Ecrit));
  EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Brenlow-PC : ") + Chemin(cas.Ecrit));
}

// Columns: chosen name, file written, final name exists, answer to the overwrite question.
INSTANTIATE_TEST_SUITE_P(
    Fenetre, EnregistrerSous,
    ::testing::Values(
        TCasEnregistrerSous{"SansExtension", "plan", "plan.brn", false, {}},
        TCasEnregistrerSous{"AvecExtension", "plan.brn", "plan.brn", false, {}},
        TCasEnregistrerSous{"ExtensionMajuscule", "PLAN3.BRN", "PLAN3.BRN", false, {}},
        TCasEnregistrerSous{"ExtensionMixte", "plan3.Brn", "plan3.Brn", false, {}},
        TCasEnregistrerSous{"NomFinalExistantRemplace", "neuf", "neuf.brn", true, TReponse::Oui},
        TCasEnregistrerSous{"NomFinalExistantGarde", "neuf", "", true, TReponse::Non}),
    [](const ::testing::TestParamInfo<TCasEnregistrerSous>& info) { return info.param.Nom; });

// The database lost during an open (from the menu, from the command line, or the empty
// configuration of the "new" command): the loss is told in its one box and nothing follows it,
// neither the refusal of the file nor the failed load; the window stays with the user, as after
// any loss.
enum class TOuverture { Menu, LigneDeCommande, Nouveau };

class SessionPerdueEnOuvrant : public TestFenetre,
                               public ::testing::WithParamInterface<TOuverture> {};

TEST_P(SessionPerdueEnOuvrant, SeuleLaBoiteDeLaPerte) {
  TForm1& fenetre = Fenetre();
  // Attached again, the engine holds none of the file's pages.
  Session->BaseDonnees->Disconnect();
  Session->BaseDonnees->Connect();
  ProvoquerPanne(*Session, TPanneBase::FichierEcrase);

  switch (GetParam()) {
    case TOuverture::Menu:
      Utilisateur().Fichiers.push_back(Chemin("plan 2.brn"));
      fenetre.Ouvrir1->trigger();
      break;
    case TOuverture::LigneDeCommande:
      fenetre.ChoisirConfigurationDeDepart({Chemin("plan 2.brn")});
      break;
    case TOuverture::Nouveau:
      fenetre.Nouveau1->trigger();
      break;
  }

  EXPECT_TRUE(Session->Perdue);
  const std::vector<QString> textes = Utilisateur().PrendreTextes();
  ASSERT_EQ(textes.size(), 1u) << textes.back().toStdString();
  EXPECT_TRUE(textes[0].contains(QStringLiteral(u"ne peut plus être utilisée")))
      << textes[0].toStdString();
  EXPECT_TRUE(fenetre.FichierCourant.empty());
}

INSTANTIATE_TEST_SUITE_P(Fenetre, SessionPerdueEnOuvrant,
                         ::testing::Values(TOuverture::Menu, TOuverture::LigneDeCommande,
                                           TOuverture::Nouveau),
                         [](const ::testing::TestParamInfo<TOuverture>& info) {
                           switch (info.param) {
                             case TOuverture::Menu: return "ParLeMenu";
                             case TOuverture::LigneDeCommande: return "ParLaLigneDeCommande";
                             case TOuverture::Nouveau: return "Nouveau";
                           }
                           return "";
                         });

// An open or a new configuration whose backup cannot be written: the one box says why, and the
// window goes on with the configuration it showed and its file; "new" does not end the
// program.
TEST_F(TestFenetre, SansSauvegardeLaFenetreGardeSaConfiguration) {
  TForm1& fenetre = Fenetre();
  fenetre.show();
  ASSERT_TRUE(fenetre.OuvrirAuDemarrage(Chemin("plan 2.brn"), true, true));
  fenetre.Enregistrer1->setEnabled(true);
  std::filesystem::create_directory(Dossier() / "oldconfig.bak");
  for (QAction* commande : {fenetre.Ouvrir1, fenetre.Nouveau1}) {
    SCOPED_TRACE(commande->objectName().toStdString());
    if (commande == fenetre.Ouvrir1) Utilisateur().Fichiers.push_back(Chemin("casse.brn"));

    commande->trigger();

    const std::vector<QString> textes = Utilisateur().PrendreTextes();
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_TRUE(textes[0].contains(Chemin("oldconfig.bak"))) << textes[0].toStdString();
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_EQ(ConfigurationChargee(), "Plan");
    EXPECT_TRUE(fenetre.Enregistrer1->isEnabled());
    EXPECT_EQ(fenetre.FichierCourant, VersAnsi(Chemin("plan 2.brn")));
    EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Brenlow-PC : ") + Chemin("plan 2.brn"));
  }
  EXPECT_EQ(Utilisateur().DialoguesMontres, 0);
}

TEST_F(TestFenetre, UnEnregistrementSousRateNeChangeRienDAutre) {
  TForm1& fenetre = Fenetre();
  ASSERT_TRUE(fenetre.OuvrirAuDemarrage(Chemin("plan 2.brn"), true, true));
  fenetre.Enregistrer1->setEnabled(true);
  Utilisateur().Fichiers.push_back(Chemin("absent/plan"));

  EXPECT_FALSE(fenetre.Enregistrersous1Click());

  ASSERT_EQ(Utilisateur().Prendre().size(), 1u);  // the writer's message
  EXPECT_TRUE(fenetre.Enregistrer1->isEnabled());
  EXPECT_TRUE(fenetre.isEnabled());
  EXPECT_EQ(fenetre.FichierCourant, VersAnsi(Chemin("plan 2.brn")));
  EXPECT_EQ(LireReglage(QStringLiteral("LastFile")), Chemin("plan 2.brn"));
  EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Brenlow-PC : ") + Chemin("plan 2.brn"));
}

// The start menu's last configuration does not record the file again: the save command writes
// to the file that was loaded, whatever the settings say by then.
TEST_F(TestFenetre, EnregistrerEcritLeFichierCharge) {
  TForm1& fenetre = Fenetre();
  ASSERT_TRUE(fenetre.OuvrirAuDemarrage(Chemin("plan 2.brn"), true, false));
  EcrireReglage(QStringLiteral("LastFile"), Chemin("autre.brn"));
  ASSERT_TRUE(InitialiserInfoBase(Session.get(), "Moi", "Modifie", 0));

  fenetre.Enregistrer1->setEnabled(true);
  fenetre.Enregistrer1->trigger();

  EXPECT_FALSE(std::filesystem::exists(Dossier() / "autre.brn"));
  EXPECT_NE(Contenu(Dossier() / "plan 2.brn").find("Modifie"), std::string::npos);
  EXPECT_TRUE(BaseConfig->ConfigSauvee);
  EXPECT_EQ(LireReglage(QStringLiteral("LastFile")), Chemin("autre.brn"));
  EXPECT_TRUE(fenetre.isEnabled());
}

TEST_F(TestFenetre, MemoriserDernierFichierGardeLeNomSansDossier) {
  TForm1& fenetre = Fenetre();
  ASSERT_TRUE(InitialiserInfoBase(Session.get(), "Moi", "Usine", 0));
  for (const QString& chemin : {Chemin("plan.brn"), QStringLiteral("plan.brn")}) {
    fenetre.MemoriserDernierFichier(VersAnsi(chemin));
    EXPECT_EQ(LireReglage(QStringLiteral("LastFile")), chemin);
    EXPECT_EQ(LireReglage(QStringLiteral("LastNameFile")), QStringLiteral("plan.brn"));
    EXPECT_EQ(LireReglage(QStringLiteral("LastNameConf")), QStringLiteral("Usine"));
    EXPECT_EQ(LireReglage(QStringLiteral("LastVersConf")), QStringLiteral("0"));
  }
}

// New: the empty configuration, the dialog without its cancel button, then the window without
// current file; closing the dialog by its frame keeps the empty configuration's defaults.
TEST_F(TestFenetre, NouveauChargeLaConfigurationVideEtSonDialogue) {
  TForm1& fenetre = Fenetre();
  ASSERT_TRUE(fenetre.OuvrirAuDemarrage(Chemin("plan 2.brn"), true, true));
  fenetre.Enregistrer1->setEnabled(true);
  const std::string vide = ConfigurationChargee();
  for (const bool valide : {true, false}) {
    ASSERT_TRUE(ChargerFichierProjet(Session.get(), VersAnsi(Chemin("plan 2.brn")), false, "1.04"));
    Utilisateur().Dialogues.push_back([valide](QDialog& dialogue) {
      auto& conf = dynamic_cast<TNewConf&>(dialogue);
      EXPECT_EQ(conf.Mode, 0);
      EXPECT_TRUE(conf.BtnAnul->isHidden());
      EXPECT_EQ(conf.AuteurEdit->text(), TexteMulti(57));
      EXPECT_EQ(conf.TitreEdit->text(), TexteMulti(59));
      if (!valide) return static_cast<int>(QDialog::Rejected);
      conf.AuteurEdit->setText(QStringLiteral(u"Hélène"));
      conf.TitreEdit->setText(QStringLiteral("Usine"));
      conf.BtnValid->click();
      return conf.result();
    });

    fenetre.Nouveau1->trigger();

    EXPECT_EQ(Utilisateur().DialoguesMontres, valide ? 1 : 2);
    const TInfoBase info = LireInfoBase(Session.get());
    EXPECT_EQ(info.NomConfig, valide ? "Usine" : "");
    EXPECT_EQ(info.NomInstallateur, valide ? "H\xE9l\xE8ne" : "");
    EXPECT_FALSE(fenetre.Enregistrer1->isEnabled());
    EXPECT_TRUE(fenetre.FichierCourant.empty());
    EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Brenlow-PC"));
  }
  EXPECT_TRUE(std::filesystem::exists(Dossier() / "oldconfig.bak"));
}

// "New" from a configuration of several panels: the network-card check of the dialog sees the
// empty configuration being made, not the panels whose rows the empty script removed.
TEST_F(TestFenetre, NouveauAvecCartesReseauNeVoitPlusLesAnciennesCentrales) {
  TForm1& fenetre = Fenetre();
  for (int numero : {1, 2}) {
    auto* cmsi = new TCMSI(numero);
    fenetre.TabCMSI[numero - 1] = cmsi;
    cmsi->FixerIdentifiant(InsererCMSI(Session.get(), numero, numero + 1));
    for (int bus = 1; bus <= 4; ++bus) ASSERT_TRUE(cmsi->AjouterBus(bus));
    cmsi->Enfants.push_back(nullptr);
    ASSERT_TRUE(cmsi->AjouterRack());
  }
  Utilisateur().Dialogues.push_back([](QDialog& dialogue) {
    auto& conf = dynamic_cast<TNewConf&>(dialogue);
    conf.CheckBoxModeReseau->setChecked(true);
    conf.BtnValid->click();
    return conf.result();
  });

  fenetre.Nouveau1->trigger();

  EXPECT_EQ(LireInfoBase(Session.get()).ModeReseau, 1);
  EXPECT_EQ(std::count(fenetre.TabCMSI.begin(), fenetre.TabCMSI.end(), nullptr), 5);
  EXPECT_EQ(fenetre.TreeMateriel->topLevelItemCount(), 0);
}

TEST_F(TestFenetre, LaBoiteInformationMontreLaConfigurationEtLaVersion) {
  TForm1& fenetre = Fenetre();
  ASSERT_TRUE(InitialiserInfoBase(Session.get(), "Moi", "Usine", 0));
  const TInfoBase info = LireInfoBase(Session.get());

  fenetre.Information1->trigger();

  const std::vector<TBoiteVue> boites = Utilisateur().Prendre();
  ASSERT_EQ(boites.size(), 1u);
  const TBoiteVue& boite = boites[0];
  EXPECT_EQ(boite.Titre, QStringLiteral("InfoBase"));
  EXPECT_EQ(boite.Icone, TIcone::Information);
  EXPECT_EQ(boite.Boutons, TBoutons::Ok);
  const QStringList lignes = boite.Texte.split(QLatin1Char('\n'));
  ASSERT_EQ(lignes.size(), 8);
  EXPECT_EQ(lignes[0], TexteMulti(31) + QStringLiteral("Usine"));
  EXPECT_EQ(lignes[1], TexteMulti(32) + QStringLiteral("0"));
  EXPECT_EQ(lignes[2], TexteMulti(33) + DepuisAnsi(info.TexteCreation));
  EXPECT_EQ(lignes[3], TexteMulti(34) + QStringLiteral("Moi"));
  EXPECT_EQ(lignes[4], TexteMulti(35) + DepuisAnsi(info.TexteModification));
  EXPECT_EQ(lignes[5], QString());
  EXPECT_EQ(lignes[6], TexteMulti(36) + DepuisAnsi(info.VersionFichier));
  EXPECT_EQ(lignes[7], QStringLiteral("Version Brenlow_Pc = ") +
                           QString::fromStdString(LireVersionExe()));
  // Four numbers, the build's version first.
  const QStringList nombres = QString::fromStdString(LireVersionExe()).split(QLatin1Char('.'));
  EXPECT_EQ(nombres.size(), 4);
  EXPECT_TRUE(QString::fromStdString(LireVersionExe()).startsWith(QStringLiteral(BRENLOW_VERSION)));
}

}  // namespace
