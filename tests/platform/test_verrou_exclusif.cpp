// The exclusive claim: one holder at a time, a bounded wait for the others, and no file left
// once it is let go.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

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

}  // namespace
