#pragma once
// Logos for tests: 18 x 16 pictures and the one-bit bitmap files that hold them, written byte by
// byte as a drawing program writes them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "database/TexteLogo.h"

// Pixel (x, y) from the top left corner at [y][x]; true is bit 1.
using TDessinLogo = std::array<std::array<bool, 18>, 16>;

// A pixel in each corner.
TDessinLogo DessinCoins();
// Bit 1 where x + y is even.
TDessinLogo DessinDamier();

// The 48 bytes of a picture, packed as the logo's own form says: 3 bytes a row, top row first,
// 6 pixels a byte from bit 5 down.
TOctetsLogo OctetsDessin(const TDessinLogo& dessin);

// An 18 x 16 one-bit bitmap of 126 bytes: file header, 40-byte information header, the palette
// (the colours of bits 0 and 1, given as red, green, blue) and the rows from offset 62, bottom
// row first.
// With bourrage, the 6 unused bits of each row's third byte and its fourth byte are all set.
std::vector<std::uint8_t> FichierBitmap(const TDessinLogo& dessin,
                                        std::array<std::uint8_t, 3> couleur0 = {0, 0, 0},
                                        std::array<std::uint8_t, 3> couleur1 = {255, 255, 255},
                                        bool bourrage = false);

// Little-endian values written into a bitmap at an offset.
void Ecrire16(std::vector<std::uint8_t>& octets, std::size_t decalage, std::uint16_t valeur);
void Ecrire32(std::vector<std::uint8_t>& octets, std::size_t decalage, std::uint32_t valeur);

// The bytes written to a file; false when it could not be written.
bool EcrireFichier(const std::string& chemin, const std::vector<std::uint8_t>& octets);
