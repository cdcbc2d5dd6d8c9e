#include "transfer/liaison/FormeReponse.h"

#include "platform/Crc.h"
#include "transfer/liaison/Protocole.h"

namespace {

// The exception reply: address, function + 0x80, code, CRC.
constexpr int LongueurException = 5;

bool CrcJuste(const std::uint8_t* octets, int n) {
  if (n <= 2) return false;
  const std::uint16_t crc = CalculerCrcModbus(octets, static_cast<unsigned>(n - 2));
  return octets[n - 2] == (crc & 0xFF) && octets[n - 1] == (crc >> 8);
}

}  // namespace

bool TFormeReponse::EstEntiere(const std::uint8_t* octets, int n) const {
  if (Fonction < 0 || n < 2) return false;
  if (octets[1] == (Fonction | MarqueException))
    return n == LongueurException && CrcJuste(octets, n);
  if (octets[1] != Fonction) return false;
  if (PositionNombre >= 0) {
    if (n <= PositionNombre) return false;
    if (n != PositionNombre + 1 + octets[PositionNombre] + 2) return false;
  }
  return CrcJuste(octets, n);
}
