/*
 * The program's CRC-16, at one table look-up per step. Melanger XORs a 16-bit value into the
 * register, then shifts it 8 bits through Decalages. CalculerCrc16 feeds raw bytes from a given
 * start, and CalculerCrcModbus starts it at 0xFFFF. CalculerCrcTexte feeds each Windows-1252 byte
 * as its UTF-16 unit from Unites, so it differs from the byte form only where the code page maps a
 * byte elsewhere.
 */
#include "platform/Crc.h"

#include <array>

#include "platform/Ansi.h"

namespace {

// The 8 shifts of the register's low byte: the high byte only moves down, so a whole step is
// one look-up.
constexpr std::array<std::uint16_t, 256> Decalages = [] {
  std::array<std::uint16_t, 256> table{};
  for (unsigned octet = 0; octet < 256; ++octet) {
    std::uint16_t crc = static_cast<std::uint16_t>(octet);
    // One right shift per bit; when the bit shifted out is 1, the polynomial is XOR-ed in.
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001)
                      : static_cast<std::uint16_t>(crc >> 1);
    table[octet] = crc;
  }
  return table;
}();

std::uint16_t Melanger(std::uint16_t crc, std::uint16_t valeur) {
  crc ^= valeur;
  // For the unit 0x20AC, the low byte 0xAC picks the entry, and 0x20 moves down into the low byte
  // to be XOR-ed with it.
  return static_cast<std::uint16_t>((crc >> 8) ^ Decalages[crc & 0xFF]);
}

// The UTF-16 unit of each Windows-1252 byte, from the one code-page pair.
const std::array<std::uint16_t, 256>& Unites() {
  static const std::array<std::uint16_t, 256> unites = [] {
    std::array<std::uint16_t, 256> table{};
    for (unsigned octet = 0; octet < 256; ++octet) {
      const char c = static_cast<char>(octet);
      const QString texte = DepuisAnsi(std::string_view(&c, 1));
      // A conversion that does not give exactly one unit keeps the byte's own value.
      table[octet] = texte.size() == 1 ? texte[0].unicode() : static_cast<std::uint16_t>(octet);
    }
    return table;
  }();
  return unites;
}

}  // namespace

std::uint16_t CalculerCrcTexte(const std::string& texte, std::uint16_t crc) {
  const auto& unites = Unites();
  for (const char c : texte) crc = Melanger(crc, unites[static_cast<unsigned char>(c)]);
  return crc;
}

std::uint16_t CalculerCrc16(const std::uint8_t* octets, unsigned nombre, std::uint16_t initial) {
  // With nombre 0 the start value is returned unchanged.
  for (unsigned i = 0; i < nombre; ++i) initial = Melanger(initial, octets[i]);
  return initial;
}

std::uint16_t CalculerCrcModbus(const std::uint8_t* octets, unsigned nombre) {
  return CalculerCrc16(octets, nombre, 0xFFFF);
}
