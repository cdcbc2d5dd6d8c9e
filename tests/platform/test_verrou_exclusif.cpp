// The exclusive claim: one holder at a time, a bounded wait for the others, and no file left
// once it is let go.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/VerrouExclusif.h"
#include "tests/commun/Environnement.h"

namespace {

using namespace std::chrono_literals;

TEST_F(TestDossier, UnSeulDetenteurALaFois) {
  const auto fichier = Dossier() / "base.verrou";
  std::optional<TVerrouExclusif> premier(std::in_place, fichier);
  ASSERT_TRUE(premier->Prendre(0ms));
  EXPECT_TRUE(std::filesystem::exists(fichier));

  // Another holder (a descriptor of its own, as another process has) waits, then gives up.
  TVerrouExclusif second(fichier);
  EXPECT_FALSE(second.Prendre(100ms));

  premier.reset();
  EXPECT_FALSE(std::filesystem::exists(fichier));
  EXPECT_TRUE(second.Prendre(0ms));
  EXPECT_TRUE(std::filesystem::exists(fichier));
}

TEST_F(TestDossier, UnVerrouImpossibleACreerLeDit) {
  TVerrouExclusif verrou(Dossier() / "absent" / "base.verrou");
  EXPECT_THROW(verrou.Prendre(0ms), std::filesystem::filesystem_error);
}

// A link planted under the claim's name, dangling or to a file of someone else's: the claim
// refuses it, creates nothing where it points and leaves its target as it was.
TEST_F(TestDossier, UnLienSousLeNomDuVerrouNEstPasSuivi) {
  const auto fichier = Dossier() / "base.verrou";
  const auto ailleurs = Dossier() / "ailleurs";
  std::filesystem::create_directory(ailleurs);
  const auto cible = ailleurs / "cible";
  for (const bool cibleExiste : {false, true}) {
    SCOPED_TRACE(cibleExiste ? "link to a file" : "dangling link");
    if (cibleExiste) std::ofstream(cible) << "contenu";
    std::filesystem::remove(fichier);
    std::filesystem::create_symlink(cible, fichier);
    {
      TVerrouExclusif verrou(fichier);
      try {
        verrou.Prendre(0ms);
        ADD_FAILURE() << "the link was followed";
      } catch (const std::filesystem::filesystem_error& erreur) {
        EXPECT_EQ(erreur.code().value(), ELOOP);
      }
    }
    EXPECT_TRUE(std::filesystem::is_symlink(fichier));
    EXPECT_EQ(std::filesystem::exists(cible), cibleExiste);
    if (cibleExiste) {
      std::ifstream lu(cible);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), {}), "contenu");
    }
  }
}

}  // namespace
