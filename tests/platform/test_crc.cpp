// The one CRC of the program, over the UTF-16 units of a Windows-1252 text and over bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/Crc.h"

namespace {

TEST(Crc, TexteVecteursConnus) {
  EXPECT_EQ(CalculerCrcTexte("abc", 0), 0x9738);
  EXPECT_EQ(CalculerCrcTexte("", 0x1234), 0x1234);
  // The euro sign is the unit 0x20AC: its high byte is mixed in, unlike the byte 0x80.
  EXPECT_EQ(CalculerCrcTexte("\x80", 0), 0x7D20);
  EXPECT_EQ(CalculerCrcTexte("€", 0), 0x7D20);
  const std::uint8_t octet = 0x80;
  EXPECT_NE(CalculerCrc16(&octet, 1, 0), 0x7D20);
}

TEST(Crc, LaValeurCourantePoursuitLeCalcul) {
  EXPECT_EQ(CalculerCrcTexte("c", CalculerCrcTexte("ab", 0)), 0x9738);
  const std::string chiffres = "123456789";
  const auto* octets = reinterpret_cast<const std::uint8_t*>(chiffres.data());
  EXPECT_EQ(CalculerCrc16(octets, 9, 0), 0xBB3D);  // CRC-16/ARC check value
  EXPECT_EQ(CalculerCrc16(octets + 4, 5, CalculerCrc16(octets, 4, 0)), 0xBB3D);
  // Within Latin-1 a text and its bytes give the same CRC.
  const std::string texte = "Zone \xE9t\xE9 20\xB0";
  EXPECT_EQ(CalculerCrcTexte(texte, 0xFFFF),
            CalculerCrc16(reinterpret_cast<const std::uint8_t*>(texte.data()),
                          static_cast<unsigned>(texte.size()), 0xFFFF));
}

}  // namespace
