// The directory of the configuration image from the counts of a panel, against offsets worked
// out by hand.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/commun/NomDeCas.h"
#include "transfer/RepertoireImage.h"

namespace {

struct TCasRepertoire {
  std::string Nom;
  TComptesImage Comptes;
  std::array<int, 19> Offsets;
};

const TCasRepertoire CasRepertoire[] = {
    // No item, module, ECS or repeater; a panel name of 10 bytes (an 11-byte field).
    {"CentraleVide",
     {.L = 11},
     {159, 245, 341, 341, 341, 341, 341, 341, 1621, 2205, 2205, 2205, 2205, 2205, 2216, 2226,
      2216, 2216, 2226}},
    // Two items, one module, one ECS with two zone slots, 30 bytes of names, 6 of channel lists.
    {"DeuxFonctionsUnModuleUnECS",
     {.F = 2, .M = 1, .E = 1, .Z = 2, .L = 30, .D = 6, .P = 1},
     {159, 245, 341, 401, 442, 492, 492, 492, 1772, 2356, 2369, 2391, 2391, 2391, 2421, 2442,
      2427, 2427, 2437}},
    // Every count at once: each table moves the ones after it by its records.
    {"ToutesLesTables",
     {.F = 3, .V = 1, .M = 2, .R = 4, .E = 2, .Z = 7, .N = 2, .B = 584, .L = 100, .D = 20,
      .X = 2, .P = 3},
     {159, 245, 341, 461, 543, 643, 683, 683, 1963, 2547, 2573, 2650, 2676, 3260, 3360, 3429,
      3380, 3404, 3414}},
};

class Repertoire : public ::testing::TestWithParam<TCasRepertoire> {};

TEST_P(Repertoire, OffsetsEtTaillesDesEnregistrements) {
  const TRepertoireImage repertoire = CalculerRepertoire(GetParam().Comptes);
  constexpr std::array<int, 19> Tailles = {0, 0, 30, 41, 10, 10, 0, 2, 2, 13,
                                           11, 13, 0, 0, 0, 0, 12, 10, 5};
  for (int n = 1; n <= 19; ++n) {
    SCOPED_TRACE("entry " + std::to_string(n));
    EXPECT_EQ(OffsetEntree(repertoire, n), GetParam().Offsets[n - 1]);
    EXPECT_EQ(repertoire[n - 1].TailleEnreg, Tailles[n - 1]);
  }
  // The empty entry 7 stands where entry 8 starts.
  EXPECT_EQ(OffsetEntree(repertoire, 7), OffsetEntree(repertoire, 8));
}

INSTANTIATE_TEST_SUITE_P(Cas, Repertoire, ::testing::ValuesIn(CasRepertoire),
                         [](const auto& info) { return NomDeCas(info.param.Nom); });

}  // namespace
