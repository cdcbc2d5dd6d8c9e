// The panel logo: the bitmaps the import takes and the ones it refuses, the packing of the pixels
// into the 48 stored bytes, and the 72 x 64 preview.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "database/TexteLogo.h"
#include "tests/commun/NomDeCas.h"
#include "tests/ui/OutilsLogo.h"
#include "ui/LogoCMSI.h"

namespace {

// The rows of a bitmap as the logo keeps them: its 18 pixels, the rest of the row clear.
TLignesLogo LignesUtiles(const std::vector<std::uint8_t>& fichier) {
  TLignesLogo lignes{};
  for (int i = 0; i < 16; ++i) {
    lignes[4 * i] = fichier[62 + 4 * i];
    lignes[4 * i + 1] = fichier[62 + 4 * i + 1];
    lignes[4 * i + 2] = fichier[62 + 4 * i + 2] & 0xC0;
  }
  return lignes;
}

// Every pixel of the preview is the colour of its logo pixel, 4 x 4 times.
void VerifierApercu(const QImage& apercu, const TDessinLogo& dessin, const TPaletteLogo& palette) {
  ASSERT_EQ(apercu.size(), QSize(72, 64));
  int fautes = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 72; ++x)
      if (apercu.pixel(x, y) != palette[dessin[y / 4][x / 4]] && fautes++ < 5)
        ADD_FAILURE() << "pixel " << x << ", " << y;
}

struct TCasDessin {
  const char* Nom;
  std::function<TDessinLogo()> Dessin;
  bool Bourrage;
};

class CodecLogo : public ::testing::TestWithParam<TCasDessin> {};

// A picture imported, stored, read back: the same bits all the way, in the preview too.
TEST_P(CodecLogo, LImportLeStockageEtLApercuGardentLesPixels) {
  const TDessinLogo dessin = GetParam().Dessin();
  const std::vector<std::uint8_t> fichier =
      FichierBitmap(dessin, {255, 255, 255}, {0, 0, 128}, GetParam().Bourrage);

  const std::optional<TLogoImporte> logo = LireBitmapLogo(fichier);

  ASSERT_TRUE(logo.has_value());
  EXPECT_EQ(logo->Octets, OctetsDessin(dessin));
  // The file's own colours: white for 0, dark blue for 1.
  const TPaletteLogo palette{qRgb(255, 255, 255), qRgb(0, 0, 128)};
  EXPECT_EQ(logo->Palette, palette);
  VerifierApercu(ApercuLogo(logo->Lignes, logo->Palette), dessin, palette);

  // Stored as text and read back at the next opening: the rows of the picture, in black on white.
  const TOctetsLogo relus = LireTexteLogo(TexteLogo(logo->Octets));
  EXPECT_EQ(relus, logo->Octets);
  EXPECT_EQ(LignesLogo(relus), LignesUtiles(fichier));
  VerifierApercu(ApercuLogo(LignesLogo(relus), PaletteLogoStocke), dessin, PaletteLogoStocke);
}

INSTANTIATE_TEST_SUITE_P(
    Logo, CodecLogo,
    ::testing::Values(TCasDessin{"Coins", DessinCoins, false},
                      TCasDessin{"Damier", DessinDamier, false},
                      TCasDessin{"Vide", [] { return TDessinLogo{}; }, false},
                      // The bits past the 18th pixel of a row are not the logo's.
                      TCasDessin{"CoinsAvecBourrage", DessinCoins, true},
                      TCasDessin{"DamierAvecBourrage", DessinDamier, true}),
    [](const ::testing::TestParamInfo<TCasDessin>& info) { return NomDeCas(info.param.Nom); });

// The corners, by byte: the top left pixel is bit 5 of byte 0, the top right one bit 0 of byte 2,
// the bottom row is bytes 45 to 47.
TEST(Logo, LesCoinsTombentDansLesBonsOctets) {
  const std::optional<TLogoImporte> logo = LireBitmapLogo(FichierBitmap(DessinCoins()));
  ASSERT_TRUE(logo.has_value());
  TOctetsLogo attendu{};
  attendu[0] = attendu[45] = 0x20;
  attendu[2] = attendu[47] = 0x01;
  EXPECT_EQ(logo->Octets, attendu);
}

// Each pixel of a row becomes 4 bits, each row 4 rows of 12 bytes, bottom row first.
TEST(Logo, LApercuGrossitQuatreFoisEnDouzeOctetsParLigne) {
  TLignesLogo lignes{};
  lignes[0] = 0x80;  // bottom row: pixel 0
  lignes[2] = 0x40;  // and pixel 17
  lignes[3] = 0xFF;  // the fourth byte of a row is never read
  lignes[60] = 0x5A;  // top row: pixels 1, 3, 4 and 6
  const TLignesApercu apercu = EcrireLignesLogo(lignes);
  const std::array<std::uint8_t, 12> bas{0xF0, 0, 0, 0, 0, 0, 0, 0, 0x0F, 0, 0, 0};
  const std::array<std::uint8_t, 12> haut{0x0F, 0x0F, 0xF0, 0xF0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int r = 0; r < 64; ++r) {
    const std::array<std::uint8_t, 12> attendu = r < 4 ? bas : r >= 60 ? haut : decltype(bas){};
    EXPECT_TRUE(std::equal(attendu.begin(), attendu.end(), apercu.begin() + 12 * r)) << r;
  }
}

// Where the rows are is read from byte 10: a file whose rows start at 58 is read from there.
TEST(Logo, LesLignesSontLuesALeurDecalage) {
  std::vector<std::uint8_t> fichier = FichierBitmap(DessinDamier());
  fichier.erase(fichier.begin() + 58, fichier.begin() + 62);  // no palette entry 1
  Ecrire32(fichier, 10, 58);
  const std::optional<TLogoImporte> logo = LireBitmapLogo(fichier);
  ASSERT_TRUE(logo.has_value());
  EXPECT_EQ(logo->Octets, OctetsDessin(DessinDamier()));
}

// Only the first 126 bytes of a file count: what follows them is not looked at.
TEST(Logo, UnFichierPlusLongEstLuSurSesPremiersOctets) {
  std::vector<std::uint8_t> fichier = FichierBitmap(DessinCoins());
  fichier.resize(4000, 0xAA);
  const std::optional<TLogoImporte> logo = LireBitmapLogo(fichier);
  ASSERT_TRUE(logo.has_value());
  EXPECT_EQ(logo->Octets, OctetsDessin(DessinCoins()));
}

// Bitmaps refused: whatever they claim, nothing is read past the bytes at hand (this table runs
// under AddressSanitizer too, each case in a buffer of its exact size).
struct TCasRefus {
  const char* Nom;
  std::function<void(std::vector<std::uint8_t>&)> Alterer;
};

class BitmapRefuse : public ::testing::TestWithParam<TCasRefus> {};

TEST_P(BitmapRefuse, NEstPasUnLogo) {
  std::vector<std::uint8_t> fichier = FichierBitmap(DessinDamier());
  GetParam().Alterer(fichier);
  fichier.shrink_to_fit();
  EXPECT_FALSE(LireBitmapLogo(fichier).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Logo, BitmapRefuse,
    ::testing::Values(
        TCasRefus{"Vide", [](auto& f) { f.clear(); }},
        TCasRefus{"SignatureSeule", [](auto& f) { f.resize(2); }},
        TCasRefus{"TronqueDansLEntete", [](auto& f) { f.resize(30); }},
        TCasRefus{"TronqueApresLEntete", [](auto& f) { f.resize(54); }},
        TCasRefus{"TronqueDansLesLignes", [](auto& f) { f.resize(125); }},
        TCasRefus{"TailleDuFichierMentie",
                  [](auto& f) {
                    f.resize(90);
                    Ecrire32(f, 2, 126);
                  }},
        TCasRefus{"SignatureFausse", [](auto& f) { f[1] = 'A'; }},
        TCasRefus{"QuatreBitsParPixel", [](auto& f) { Ecrire16(f, 28, 4); }},
        TCasRefus{"HuitBitsParPixel", [](auto& f) { Ecrire16(f, 28, 8); }},
        TCasRefus{"Compresse", [](auto& f) { Ecrire32(f, 30, 1); }},
        TCasRefus{"EnteteGeant", [](auto& f) { Ecrire32(f, 14, 0xFFFFFFF0u); }},
        TCasRefus{"EnteteCourt", [](auto& f) { Ecrire32(f, 14, 12); }},
        TCasRefus{"EnteteV5", [](auto& f) { Ecrire32(f, 14, 124); }},
        TCasRefus{"Largeur32", [](auto& f) { Ecrire32(f, 18, 32); }},
        TCasRefus{"HauteurNegative", [](auto& f) { Ecrire32(f, 22, static_cast<std::uint32_t>(-16)); }},
        TCasRefus{"DeuxPlans", [](auto& f) { Ecrire16(f, 26, 2); }},
        TCasRefus{"TailleDesLignesMentie", [](auto& f) { Ecrire32(f, 34, 4096); }},
        TCasRefus{"LignesAuDelaDeLaLecture", [](auto& f) { f[10] = 200; }},
        TCasRefus{"LignesDebordantDUnOctet", [](auto& f) { f[10] = 63; }}),
    [](const ::testing::TestParamInfo<TCasRefus>& info) { return NomDeCas(info.param.Nom); });

}  // namespace
