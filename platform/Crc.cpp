#include "platform/Crc.h"

#include "platform/Ansi.h"

namespace {

std::uint16_t Melanger(std::uint16_t crc, std::uint16_t valeur) {
  crc ^= valeur;
  for (int bit = 0; bit < 8; ++bit)
    crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001)
                    : static_cast<std::uint16_t>(crc >> 1);
  return crc;
}

}  // namespace

std::uint16_t CalculerCrcTexte(const std::string& texte, std::uint16_t crc) {
  for (const QChar unite : DepuisAnsi(texte)) crc = Melanger(crc, unite.unicode());
  return crc;
}

std::uint16_t CalculerCrc16(const std::uint8_t* octets, unsigned nombre, std::uint16_t initial) {
  for (unsigned i = 0; i < nombre; ++i) initial = Melanger(initial, octets[i]);
  return initial;
}

std::uint16_t CalculerCrcModbus(const std::uint8_t* octets, unsigned nombre) {
  return CalculerCrc16(octets, nombre, 0xFFFF);
}
