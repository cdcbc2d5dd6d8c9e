#pragma once
#include <cstdint>

// CRC-16/MODBUS (from 0xFFFF, no final XOR); the caller chooses the byte order on the line.
std::uint16_t CalculerCrcModbus(const std::uint8_t* octets, unsigned nombre);
