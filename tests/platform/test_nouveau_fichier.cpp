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
#include <vector>

#include "platform/Fichiers.h"
#include "platform/NouveauFichier.h"
#include "platform/RaisonSysteme.h"
#include "tests/commun/DossierDeGroupe.h"
#include "tests/commun/DroitsOrdinaires.h"
#include "tests/commun/Environnement.h"
#include "tests/commun/NomDeCas.h"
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

// In a folder shared by a group, a file of the program's own that another member left (writable
// by its owner alone) is replaced all the same, and the program's files there get the right to
// write that the folder grants the group: every member may replace them in turn. Never for a
// group the folder does not grant (a folder whose new files do not get its group). A file the
// user named stays refused when it may not be written, and the user's new files keep the access
// the session gives them.
TEST_F(NouveauFichier, DansUnDossierDeGroupeLesFichiersDuProgrammeRestentAuGroupe) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
  const std::string groupe = std::to_string(TDossierDeGroupe::Groupe);
  struct TCas {
    const char* Nom;
    mode_t Dossier;
    bool Ancien;  // left by the other member
    TLien Lien;
    int Erreur;
    std::string Acces;  // group and mode of the file afterwards
  };
  const std::vector<TCas> cas = {
      {"fichier du programme laisse par un autre", 02775, true, TLien::Remplacer, 0,
       groupe + " 0664"},
      {"nouveau fichier du programme", 02775, false, TLien::Remplacer, 0, groupe + " 0664"},
      {"dossier sans set-group-id", 0775, false, TLien::Remplacer, 0, "0 0644"},
      {"fichier de l'utilisateur laisse par un autre", 02775, true, TLien::Suivre, EACCES,
       groupe + " 0644"},
      // Whose files only their owner may replace: the folder refuses.
      {"dossier collant", 03775, true, TLien::Remplacer, EPERM, groupe + " 0644"},
      {"nouveau fichier de l'utilisateur", 02775, false, TLien::Suivre, 0, groupe + " 0644"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const fs::path partage = Dossier() / NomDeCas(c.Nom);
    const TDossierDeGroupe groupeDuDossier(partage, c.Dossier);
    const fs::path fichier = partage / "oldconfig.bak";
    if (c.Ancien) groupeDuDossier.LaisserParLAutre(fichier, "ancien");
    int erreur = -1;
    QString raison;
    {
      const TDroitsOrdinaires ordinaire;
      erreur = EcrireFichier(fichier, "nouveau", c.Lien);
      if (erreur != 0) raison = RaisonEcriture(erreur, fichier, c.Lien);
    }
    EXPECT_EQ(erreur, c.Erreur);
    // Named: the user's file that may not be written, or the folder that refused the program's.
    const fs::path refuse = c.Lien == TLien::Suivre ? fichier : partage;
    if (c.Erreur != 0) {
      EXPECT_EQ(raison.toStdString(),
                RaisonSysteme(c.Erreur, QString::fromStdString(refuse.string())).toStdString());
    }
    EXPECT_EQ(Lire(fichier), c.Erreur == 0 ? "nouveau" : "ancien");
    EXPECT_EQ(TDossierDeGroupe::Acces(fichier), c.Acces);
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
