/*
 * Builds test logos: two fixed 18 by 16 drawings, their packing into the logo's 48-byte form, and
 * a one-bit bitmap file holding a drawing. The file is assembled field by field at fixed offsets
 * and written to disk as raw bytes.
 */
#include "tests/ui/OutilsLogo.h"

#include <fstream>

TDessinLogo DessinCoins() {
  TDessinLogo dessin{};
  // The four corners of the grid: columns 0 and 17, rows 0 and 15.
  dessin[0][0] = dessin[0][17] = dessin[15][0] = dessin[15][17] = true;
  return dessin;
}

TDessinLogo DessinDamier() {
  TDessinLogo dessin{};
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 18; ++x) dessin[y][x] = (x + y) % 2 == 0;
  return dessin;
}

TOctetsLogo OctetsDessin(const TDessinLogo& dessin) {
  TOctetsLogo octets{};
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 18; ++x)
      if (dessin[y][x]) octets[3 * y + x / 6] |= static_cast<std::uint8_t>(1 << (5 - x % 6));
  return octets;
}

void Ecrire16(std::vector<std::uint8_t>& octets, std::size_t decalage, std::uint16_t valeur) {
  for (int i = 0; i < 2; ++i) octets[decalage + i] = static_cast<std::uint8_t>(valeur >> (8 * i));
}

void Ecrire32(std::vector<std::uint8_t>& octets, std::size_t decalage, std::uint32_t valeur) {
  for (int i = 0; i < 4; ++i) octets[decalage + i] = static_cast<std::uint8_t>(valeur >> (8 * i));
}

std::vector<std::uint8_t> FichierBitmap(const TDessinLogo& dessin,
                                        std::array<std::uint8_t, 3> couleur0,
                                        std::array<std::uint8_t, 3> couleur1, bool bourrage) {
  // 126 bytes: a 14-byte file header, a 40-byte information header, an 8-byte palette, and 16 rows
  // of 4 bytes each (18 bits padded to 32).
  std::vector<std::uint8_t> octets(126, 0);
  octets[0] = 'B';
  octets[1] = 'M';
  Ecrire32(octets, 2, 126);
  Ecrire32(octets, 10, 62);
  Ecrire32(octets, 14, 40);
  Ecrire32(octets, 18, 18);
  // A positive height means rows are stored bottom up, which is why row y goes at offset 62 +
  // 4*(15 - y).
  Ecrire32(octets, 22, 16);
  Ecrire16(octets, 26, 1);
  Ecrire16(octets, 28, 1);
  Ecrire32(octets, 34, 64);
  Ecrire32(octets, 38, 2835);  // 72 dpi, as drawing programs write it
  Ecrire32(octets, 42, 2835);
  for (int c = 0; c < 3; ++c) {
    // Palette entries are stored blue, green, red and then a zero byte, so the given colour is
    // written reversed.
    octets[54 + c] = couleur0[2 - c];
    octets[58 + c] = couleur1[2 - c];
  }
  for (int y = 0; y < 16; ++y) {
    std::uint8_t* ligne = &octets[62 + 4 * (15 - y)];
    for (int x = 0; x < 18; ++x)
      if (dessin[y][x]) ligne[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    if (bourrage) {
      // Pixels 18 to 23 would be the low 6 bits of the third byte; the fourth byte is padding
      // only.
      ligne[2] |= 0x3F;
      ligne[3] = 0xFF;
    }
  }
  return octets;
}

bool EcrireFichier(const std::string& chemin, const std::vector<std::uint8_t>& octets) {
  std::ofstream fichier(chemin, std::ios::binary);
  fichier.write(reinterpret_cast<const char*>(octets.data()),
                static_cast<std::streamsize>(octets.size()));
  // The stream's state after the write decides the result, so a failed open also gives false.
  return static_cast<bool>(fichier);
}
