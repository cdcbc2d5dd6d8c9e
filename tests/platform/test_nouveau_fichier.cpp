// The program's own files in a folder others may share: a link planted under a name is never
// written through, whether the file is created under that name or replaced through a name of its
// own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Fichiers.h"
#include "platform/NouveauFichier.h"
#include "tests/commun/Environnement.h"
#include "tests/commun/Processus.h"

namespace {

namespace fs = std::filesystem;

std::string Lire(const fs::path& fichier) {
  std::ifstream source(fichier, std::ios::binary);
  return {std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>()};
}

class NouveauFichier : public TestDossier {
 protected:
  void SetUp() override {
    TestDossier::SetUp();
    Dehors = Dossier() / "dehors";
    fs::create_directory(Dehors);
    std::ofstream(Dehors / "cible", std::ios::binary) << "intact";
  }
  fs::path Dehors;
};

// Created only where nothing stands: neither an existing file nor a link (to a file or to
// nothing) is opened; a fresh name gets the bytes.
TEST_F(NouveauFichier, NeCreeQueSousUnNomLibre) {
  fs::create_symlink(Dehors / "cible", Dossier() / "lien");
  fs::create_symlink(Dehors / "absent", Dossier() / "lien-vers-rien");
  std::ofstream(Dossier() / "existant") << "avant";
  for (const char* nom : {"lien", "lien-vers-rien", "existant"}) {
    SCOPED_TRACE(nom);
    EXPECT_EQ(EcrireNouveauFichier(Dossier() / nom, "contenu", true), EEXIST);
  }
  EXPECT_EQ(Lire(Dehors / "cible"), "intact");
  EXPECT_FALSE(fs::exists(Dehors / "absent"));
  EXPECT_EQ(Lire(Dossier() / "existant"), "avant");
  EXPECT_EQ(EcrireNouveauFichier(Dossier() / "libre", "contenu", false), 0);
  EXPECT_EQ(Lire(Dossier() / "libre"), "contenu");
}

// A file replaced keeps the access it was given (a folder shared by a group).
TEST_F(NouveauFichier, UnFichierRemplaceGardeSesDroits) {
  const fs::perms droits = fs::perms::owner_read | fs::perms::owner_write |
                           fs::perms::group_read | fs::perms::group_write;
  std::ofstream(Dossier() / "partage") << "avant";
  fs::permissions(Dossier() / "partage", droits);
  ASSERT_EQ(EcrireFichier(Dossier() / "partage", "apres", TLien::Remplacer), 0);
  EXPECT_EQ(Lire(Dossier() / "partage"), "apres");
  EXPECT_EQ(fs::status(Dossier() / "partage").permissions(), droits);
}

// Replacing links, a write puts a file of its own in place of a link under the name, and of one
// under the name it writes beside it first; a copy neither reads through a link nor writes
// through one.
TEST_F(NouveauFichier, UneEcritureRemplaceLeLienSansLeSuivre) {
  fs::create_symlink(Dehors / "cible", Dossier() / "propre");
  // Links under the names the write would take beside it first.
  for (const fs::path& nom : NomsAVenir(Dossier() / "propre", "ecriture", 64))
    fs::create_symlink(Dehors / "cible", nom);
  ASSERT_EQ(EcrireFichier(Dossier() / "propre", "neuf", TLien::Remplacer), 0);
  EXPECT_FALSE(fs::is_symlink(Dossier() / "propre"));
  EXPECT_EQ(Lire(Dossier() / "propre"), "neuf");
  EXPECT_EQ(Lire(Dehors / "cible"), "intact");

  // The copy of a link is none; a link under the copy's name is replaced.
  fs::create_symlink(Dehors / "cible", Dossier() / "lien");
  EXPECT_EQ(CopierSiAbsente(Dossier() / "lien", Dossier() / "copie", TLien::Remplacer), 0);
  EXPECT_FALSE(fs::exists(Dossier() / "copie"));
  fs::create_symlink(Dehors / "ailleurs", Dossier() / "propre.sav");
  EXPECT_EQ(CopierSiAbsente(Dossier() / "propre", Dossier() / "propre.sav", TLien::Remplacer), 0);
  EXPECT_FALSE(fs::is_symlink(Dossier() / "propre.sav"));
  EXPECT_EQ(Lire(Dossier() / "propre.sav"), "neuf");
  EXPECT_FALSE(fs::exists(Dehors / "ailleurs"));
  // Nothing is left beside the files but the links planted there.
  for (const auto& entree : fs::directory_iterator(Dossier())) {
    if (entree.path().filename().string().find(".ecriture-") != std::string::npos) {
      EXPECT_TRUE(entree.is_symlink()) << entree.path();
    }
  }
}

// A file the user named through a link is written where the link leads, whole and with its
// access, and the link stays a link.
TEST_F(NouveauFichier, UnFichierDeLUtilisateurSEcritOuMeneSonLien) {
  const fs::perms droits = fs::perms::owner_read | fs::perms::owner_write |
                           fs::perms::group_read;
  fs::permissions(Dehors / "cible", droits);
  fs::create_symlink(Dehors / "cible", Dossier() / "projet.brn");
  ASSERT_EQ(EcrireFichier(Dossier() / "projet.brn", "nouveau"), 0);
  EXPECT_TRUE(fs::is_symlink(Dossier() / "projet.brn"));
  EXPECT_EQ(Lire(Dehors / "cible"), "nouveau");
  EXPECT_EQ(fs::status(Dehors / "cible").permissions(), droits);
}

}  // namespace
