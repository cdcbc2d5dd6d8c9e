// The logo as the cmsi row keeps it: 48 decimals each followed by "-", and whatever else a row may
// hold read back as 48 bytes.
#include <gtest/gtest.h>

#include <string>

#include "database/TexteLogo.h"
#include "tests/commun/NomDeCas.h"

namespace {

// Builds the text of a logo whose bytes are all equal: Repete("0-", 48) gives "0-" forty-eight
// times, 96 characters.
std::string Repete(const std::string& morceau, int fois) {
  std::string texte;
  for (int i = 0; i < fois; ++i) texte += morceau;
  return texte;
}

TEST(TexteLogo, QuaranteHuitNombresSuivisChacunDUnTiret) {
  TOctetsLogo octets{};
  // Byte k holds k*5, so the text starts "0-5-10-15-20" and byte 46 is 230; byte 47 set to 255
  // checks that the highest value is written whole, with its own dash, as "230-255-".
  for (std::size_t k = 0; k < octets.size(); ++k) octets[k] = static_cast<std::uint8_t>(k * 5);
  octets[47] = 255;
  const std::string texte = TexteLogo(octets);
  EXPECT_EQ(texte.substr(0, 12), "0-5-10-15-20");
  EXPECT_EQ(texte.substr(texte.size() - 8), "230-255-");
  // Reading the text back must give the same 48 bytes.
  EXPECT_EQ(LireTexteLogo(texte), octets);
  EXPECT_EQ(TexteLogo(TOctetsLogo{}), Repete("0-", 48));
}

// A stored text, and the bytes it gives: the first ones listed, the others 0.
struct TCasTexte {
  const char* Nom;
  std::string Texte;
  // Values expected in the leading bytes, in order; bytes past its size are expected to be 0.
  std::vector<int> Debut;
};

class TexteLogoCorrompu : public ::testing::TestWithParam<TCasTexte> {};

TEST_P(TexteLogoCorrompu, DonneToujoursQuaranteHuitOctets) {
  const TCasTexte& cas = GetParam();
  TOctetsLogo attendu{};
  for (std::size_t k = 0; k < cas.Debut.size(); ++k)
    attendu[k] = static_cast<std::uint8_t>(cas.Debut[k]);
  EXPECT_EQ(LireTexteLogo(cas.Texte), attendu);
}

// A number above 255, even sixty nines, reads as 255; letters, a sign, a blank or an empty number
// read as 0; a tail with no dash and numbers after the 48th are dropped. In "-9-" the lone first
// dash gives 0, then 9.
INSTANTIATE_TEST_SUITE_P(
    Lecture, TexteLogoCorrompu,
    ::testing::Values(
        TCasTexte{"Vide", "", {}},
        TCasTexte{"Court", "1-2-63-", {1, 2, 63}},
        TCasTexte{"QueueSansTiretIgnoree", "7-8", {7}},
        TCasTexte{"TropGrandBorneA255", "300-4-", {255, 4}},
        TCasTexte{"ChiffresSansFin", std::string(60, '9') + "-3-", {255, 3}},
        TCasTexte{"LettresLisent0", "12-ab-3x-5-", {12, 0, 0, 5}},
        TCasTexte{"SigneEtBlancLisent0", "+4- 5-6-", {0, 0, 6}},
        TCasTexte{"NombreVide", "1--2-", {1, 0, 2}},
        TCasTexte{"TiretSeul", "-", {0}},
        TCasTexte{"Negatif", "-9-", {0, 9}},
        TCasTexte{"AuDelaDe48Ignores", Repete("1-", 48) + "77-88-", std::vector<int>(48, 1)},
        TCasTexte{"OctetHautConserve", "192-", {192}}),
    [](const ::testing::TestParamInfo<TCasTexte>& info) { return NomDeCas(info.param.Nom); });

}  // namespace
