/*
 * Tells whether the bytes received so far make a whole reply of the expected shape, so the link
 * can stop reading without waiting for silence.
 */
#include "transfer/liaison/FormeReponse.h"

#include "transfer/liaison/Protocole.h"
#include "transfer/liaison/Trame.h"

bool TFormeReponse::EstEntiere(const std::uint8_t* octets, int n) const {
  if (Fonction < 0 || n < 2) return false;
  if (octets[1] == (Fonction | MarqueException))
    return n == LongueurException && CrcTrameJuste(octets, n);
  if (octets[1] != Fonction) return false;
  if (PositionNombre >= 0) {
    if (n <= PositionNombre) return false;
    // With the count at offset 2 and a count of 32, the reply is whole at 37 bytes.
    if (n != PositionNombre + 1 + octets[PositionNombre] + 2) return false;
  }
  return CrcTrameJuste(octets, n);
}
