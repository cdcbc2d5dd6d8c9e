#pragma once
// The panel logo as the cmsi row keeps it (column ImageLogo): its 48 bytes written as unsigned
// decimals, each followed by "-".
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// 16 rows of 18 pixels, top row first, 3 bytes a row; byte k of a row holds pixels 6k to 6k + 5
// in bits 5 down to 0 (bit 5 the leftmost), bits 7 and 6 clear.
using TOctetsLogo = std::array<std::uint8_t, 48>;

// "0-0-...": the stored form of the 48 bytes.
std::string TexteLogo(const TOctetsLogo& octets);

// The bytes of a stored text. Whatever the row holds, the result is 48 bytes: each number is the
// text before a "-", numbers beyond the 48th and a tail without "-" are ignored, a number holding
// anything but digits (or none) reads 0, one above 255 reads 255, missing numbers read 0.
TOctetsLogo LireTexteLogo(std::string_view texte);
