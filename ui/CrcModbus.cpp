/*
 * Modbus CRC through the shared CRC-16 routine, started from 0xFFFF.
 */
#include "ui/CrcModbus.h"

#include "database/Crc.h"

std::uint16_t CalculerCrcModbus(const std::uint8_t* octets, unsigned nombre) {
  return CalculerCrc16(octets, nombre, 0xFFFF);
}
