// The exclusive claim on a folder: one holder at a time whatever path names the folder, a
// bounded wait for the others, nothing written in the folder, and what the system tells of the
// holder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "platform/VerrouExclusif.h"
#include "tests/commun/Environnement.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Another holder (a descriptor of its own, as another process has) waits, then gives up, whether
// it names the folder by its path or through a link to it; once the claim is let go, it takes it.
TEST_F(TestDossier, UnSeulDetenteurALaFois) {
  const fs::path dossier = Dossier() / "programme";
  fs::create_directory(dossier);
  const fs::path lien = Dossier() / "raccourci";
  fs::create_directory_symlink(dossier, lien);
  for (const fs::path& autreNom : {dossier, lien}) {
    SCOPED_TRACE(autreNom.string());
    std::optional<TVerrouExclusif> premier(std::in_place, dossier);
    ASSERT_TRUE(premier->Prendre(0ms));

    TVerrouExclusif second(autreNom);
    EXPECT_FALSE(second.Prendre(100ms));

    premier.reset();
    EXPECT_TRUE(second.Prendre(0ms));
  }
  EXPECT_TRUE(NomsDuDossier(dossier).empty());
}

TEST_F(TestDossier, UnDossierAbsentLeDit) {
  TVerrouExclusif verrou(Dossier() / "absent");
  try {
    verrou.Prendre(0ms);
    ADD_FAILURE() << "a missing folder was claimed";
  } catch (const fs::filesystem_error& erreur) {
    EXPECT_EQ(erreur.code().value(), ENOENT);
  }
}

// Links in the folder, dangling or to a file of someone else's, and the name a former claim file
// had: the claim writes nothing in the folder, nor where a link leads.
TEST_F(TestDossier, UnLienSousLeNomDuVerrouNEstPasSuivi) {
  const fs::path ailleurs = Dossier() / "ailleurs";
  fs::create_directory(ailleurs);
  const fs::path dossier = Dossier() / "programme";
  fs::create_directory(dossier);
  const fs::path cible = ailleurs / "cible";
  std::ofstream(cible) << "contenu";
  fs::create_symlink(cible, dossier / "valtoriaDB.FDB.verrou");
  fs::create_symlink(ailleurs / "absente", dossier / "pendant");
  const std::set<std::string> avant = NomsDuDossier(dossier);
  {
    TVerrouExclusif verrou(dossier);
    ASSERT_TRUE(verrou.Prendre(0ms));
    EXPECT_EQ(NomsDuDossier(dossier), avant);
  }
  EXPECT_EQ(NomsDuDossier(dossier), avant);
  EXPECT_EQ(NomsDuDossier(ailleurs), std::set<std::string>{"cible"});
  std::ifstream lu(cible);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), {}), "contenu");
}

// The system names the holding process: this one, its account and program, and when it started;
// once let go, nobody.
TEST_F(TestDossier, LeDetenteurEstConnu) {
  EXPECT_EQ(DetenteurDe(Dossier()), std::nullopt);
  const auto avant = std::chrono::system_clock::now();
  std::optional<TVerrouExclusif> verrou(std::in_place, Dossier());
  ASSERT_TRUE(verrou->Prendre(0ms));

  const std::optional<TDetenteur> detenteur = DetenteurDe(Dossier());

  ASSERT_NE(detenteur, std::nullopt);
  EXPECT_EQ(detenteur->Processus, getpid());
  EXPECT_EQ(detenteur->Utilisateur, geteuid());
  if (geteuid() == 0) {
    EXPECT_EQ(detenteur->Compte, "root");
  }
  EXPECT_EQ(detenteur->Programme, "tests-platform");
  ASSERT_NE(detenteur->Debut, std::nullopt);
  // The system counts in ticks: a start dated a tick late is still before this test began.
  EXPECT_LE(*detenteur->Debut, avant + 1s);
  EXPECT_GT(*detenteur->Debut, avant - 24h);
  verrou.reset();
  EXPECT_EQ(DetenteurDe(Dossier()), std::nullopt);
}

}  // namespace
