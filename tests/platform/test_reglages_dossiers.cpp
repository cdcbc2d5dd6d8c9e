// Settings kept between runs, the program folder, and the boxes of the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Dossiers.h"
#include "platform/Fichiers.h"
#include "platform/Interaction.h"
#include "platform/MiseEnPlace.h"
#include "platform/NouveauFichier.h"
#include "platform/Reglages.h"
#include "tests/commun/Environnement.h"
#include "tests/commun/LimiteTailleFichiers.h"
#include "tests/commun/Processus.h"

namespace {

TEST_F(TestDossier, UnReglageEcritSeRelit) {
  EXPECT_FALSE(LireReglage(QStringLiteral("LastFile")));
  const QString fichier = QString::fromUtf16(u"/home/install\u00E9/Site n\u00B03.brn");
  EXPECT_TRUE(EcrireReglage(QStringLiteral("LastFile"), fichier));
  EXPECT_TRUE(EcrireReglage(QStringLiteral("LastVersConf"), 1004));
  EXPECT_EQ(LireReglage(QStringLiteral("LastFile")), fichier);
  EXPECT_EQ(LireReglage(QStringLiteral("LastVersConf")), QStringLiteral("1004"));
  EXPECT_FALSE(LireReglage(QStringLiteral("LastNameFile")));
}

// Values that do not fit on a disk filling up: the settings file keeps what it held and the
// failure names it. The values are small, as the settings always are: the system takes them into
// its cache and refuses them only when they are pushed to the disk.
TEST_F(TestDossier, DesReglagesQuiNeTiennentPasLaissentLeFichierCommeIlEtait) {
  ASSERT_TRUE(EcrireReglage(QStringLiteral("LastFile"), QStringLiteral("/site/ancien.brn")));
  const auto fichier = Dossier() / "reglages.ini";
  const std::optional<std::string> avant = LireFichier(fichier);
  ASSERT_TRUE(avant);
  std::optional<QString> echec;
  {
    const LimiteTailleFichiers disquePlein(avant->size() + 100);
    echec = EcrireReglages({{QStringLiteral("LastFile"), QStringLiteral("/site/nouveau.brn")},
                            {QStringLiteral("LastNameConf"), QString(2000, QLatin1Char('x'))}});
  }
  ASSERT_TRUE(echec);
  EXPECT_EQ(*echec, QStringLiteral(u"Les réglages du programme ne peuvent pas être enregistrés "
                                   u"dans « %1 » : le disque qui porte « %1 » est plein.")
                        .arg(QString::fromStdString(fichier.string())));
  EXPECT_EQ(LireFichier(fichier), avant);
  EXPECT_EQ(LireReglage(QStringLiteral("LastFile")), QStringLiteral("/site/ancien.brn"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dossier()),
                          std::filesystem::directory_iterator()),
            1);

  // With room, the values are stored; the file keeps the access it was given (it may hold the
  // database's password), and a value of the same length replacing another is read back.
  std::filesystem::permissions(fichier, std::filesystem::perms::owner_read |
                                            std::filesystem::perms::owner_write);
  ASSERT_TRUE(EcrireReglage(QStringLiteral("LastFile"), QStringLiteral("/site/nouveau.brn")));
  ASSERT_TRUE(EcrireReglage(QStringLiteral("LastFile"), QStringLiteral("/site/suivant.brn")));
  EXPECT_EQ(LireReglage(QStringLiteral("LastFile")), QStringLiteral("/site/suivant.brn"));
  EXPECT_EQ(std::filesystem::status(fichier).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A program stopped while it wrote its settings left its copies (they hold the settings, the
// database's password among them): the next write removes them, and nothing a running program
// is making.
TEST_F(TestDossier, UneEcritureDesReglagesSupprimeLesCopiesDUnProgrammeArrete) {
  ASSERT_TRUE(EcrireReglage(QStringLiteral("LastFile"), QStringLiteral("/site/ancien.brn")));
  const auto fichier = Dossier() / "reglages.ini";
  const TProcessusVivant vivant;
  std::vector<std::filesystem::path> arretees, gardees;
  for (const char* mot : {"reglages", "relus"}) {
    arretees.push_back(ResteDUnArret(Dossier(), [&] {
      EcrireNouveauFichier(NomProvisoire(fichier, mot), "MotDePasseBase=secret\n", false);
    }));
    gardees.push_back(NomEnCours(fichier, mot, vivant.Numero()));
    ASSERT_EQ(EcrireNouveauFichier(gardees.back(), "en cours", false), 0);
  }

  ASSERT_TRUE(EcrireReglage(QStringLiteral("LastFile"), QStringLiteral("/site/nouveau.brn")));

  for (const auto& arretee : arretees) EXPECT_FALSE(std::filesystem::exists(arretee)) << arretee;
  for (const auto& gardee : gardees) EXPECT_EQ(LireFichier(gardee), "en cours") << gardee;
}

TEST_F(TestDossier, LeDossierDuProgramme) {
  EXPECT_EQ(DossierProgramme(), Dossier());
  EXPECT_EQ(FichierProgramme("000.sql"), Dossier() / "000.sql");
  // Without the variable (or with it empty), the executable's folder.
  unsetenv("BRENLOW_HOME");
  EXPECT_TRUE(std::filesystem::exists(DossierProgramme() / "tests-platform"));
  setenv("BRENLOW_HOME", "", 1);
  EXPECT_TRUE(std::filesystem::exists(DossierProgramme() / "tests-platform"));
}

// The temporary folder is the one TMPDIR names, even missing (what is to be made there then fails
// and says so), and /tmp without it; never the root folder, nor one that depends on the folder
// the program runs in.
TEST_F(TestDossier, LeDossierTemporaire) {
  const char* avant = std::getenv("TMPDIR");
  const std::string ancien = avant ? avant : "";
  struct TCas {
    std::optional<std::string> Variable;
    std::filesystem::path Attendu;
  };
  const std::string dossier = Dossier().string();
  for (const TCas& c : {TCas{std::nullopt, "/tmp"}, TCas{"", "/tmp"}, TCas{"/", "/tmp"},
                        TCas{"/var/..", "/tmp"}, TCas{"relatif/temporaire", "/tmp"},
                        TCas{dossier, dossier}, TCas{dossier + "/absent", dossier + "/absent"}}) {
    SCOPED_TRACE(c.Variable.value_or("(unset)"));
    if (c.Variable)
      setenv("TMPDIR", c.Variable->c_str(), 1);
    else
      unsetenv("TMPDIR");
    EXPECT_EQ(DossierTemporaire(), c.Attendu);
  }
  if (avant)
    setenv("TMPDIR", ancien.c_str(), 1);
  else
    unsetenv("TMPDIR");
}

TEST_F(TestDossier, LesBoitesDuProgramme) {
  AfficherMessage(std::string("Temp\xE9rature 20\xB0"), TIcone::Avertissement);
  Utilisateur().Reponses.push_back(TReponse::Oui);
  EXPECT_EQ(PoserQuestion(std::string("Enregistrer ?"), TBoutons::OuiNonAnnuler), TReponse::Oui);
  const std::vector<TBoiteVue> boites = Utilisateur().Prendre();
  ASSERT_EQ(boites.size(), 2u);
  EXPECT_EQ(boites[0].Texte, QString::fromUtf16(u"Temp\u00E9rature 20\u00B0"));
  EXPECT_EQ(boites[0].Titre, QStringLiteral("Brenlow-PC"));
  EXPECT_EQ(boites[0].Boutons, TBoutons::Ok);
  EXPECT_EQ(boites[0].Icone, TIcone::Avertissement);
  EXPECT_EQ(boites[1].Boutons, TBoutons::OuiNonAnnuler);
  EXPECT_EQ(boites[1].Titre, QStringLiteral("Brenlow-PC"));
}

}  // namespace
