// CRC-16/MODBUS of the panel frames.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/Crc.h"

namespace {

TEST(CrcModbus, VecteursConnus) {
  const std::uint8_t chiffres[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  EXPECT_EQ(CalculerCrcModbus(chiffres, 9), 0x4B37);
  EXPECT_EQ(CalculerCrcModbus(chiffres, 0), 0xFFFF);
  // An identify request to slave 255: the CRC goes on the line low byte first.
  const std::uint8_t identification[] = {0xFF, 0x11};
  const std::uint16_t crc = CalculerCrcModbus(identification, 2);
  const std::uint8_t trame[] = {0xFF, 0x11, static_cast<std::uint8_t>(crc & 0xFF),
                                static_cast<std::uint8_t>(crc >> 8)};
  EXPECT_EQ(CalculerCrcModbus(trame, 4), 0);  // a frame followed by its CRC checks to zero
}

}  // namespace
