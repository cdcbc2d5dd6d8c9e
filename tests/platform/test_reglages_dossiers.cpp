// Settings kept between runs, the program folder, and the boxes of the program.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Dossiers.h"
#include "platform/Interaction.h"
#include "platform/Reglages.h"
#include "tests/commun/Environnement.h"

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

TEST_F(TestDossier, LeDossierDuProgramme) {
  EXPECT_EQ(DossierProgramme(), Dossier());
  EXPECT_EQ(FichierProgramme("000.sql"), Dossier() / "000.sql");
  // Without the variable (or with it empty), the executable's folder.
  unsetenv("BRENLOW_HOME");
  EXPECT_TRUE(std::filesystem::exists(DossierProgramme() / "tests-platform"));
  setenv("BRENLOW_HOME", "", 1);
  EXPECT_TRUE(std::filesystem::exists(DossierProgramme() / "tests-platform"));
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
