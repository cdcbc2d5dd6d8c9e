#pragma once
// CRC-16 with the reflected polynomial 0xA001, the running value passed in. The one CRC of the
// program: project files (over the UTF-16 units of their lines) and the panel link (over bytes
// from 0xFFFF, which is CRC-16/MODBUS).
#include <cstdint>
#include <string>

// Over the UTF-16 units of a Windows-1252 text: each whole unit is XOR-ed in before the 8 shifts,
// so a unit above 0xFF mixes its high byte in ("€" gives 0x7D20 from 0).
std::uint16_t CalculerCrcTexte(const std::string& texte, std::uint16_t crc);
std::uint16_t CalculerCrc16(const std::uint8_t* octets, unsigned nombre, std::uint16_t initial);
// CRC-16/MODBUS (from 0xFFFF, no final XOR); the caller chooses the byte order on the line.
std::uint16_t CalculerCrcModbus(const std::uint8_t* octets, unsigned nombre);
