/*
 * Writes a CRC's low two bytes as decimals, so 0x1A2B gives "|crc=26-43|".
 */
#include "database/LigneCrc.h"

std::string FormaterTexteCrc(int crc) {
  return "|crc=" + std::to_string((crc >> 8) & 0xFF) + "-" + std::to_string(crc & 0xFF) + "|";
}
