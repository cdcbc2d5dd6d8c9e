#pragma once
// The panel protocol's fixed values, shared by the transfer window and the simulated panel:
// function codes, the slave address of every request, the block size and the exception codes.
#include <cstdint>

#include "transfer/liaison/FormeReponse.h"

constexpr std::uint8_t FctIdentification = 0x11;
constexpr std::uint8_t FctLecture = 0x64;
constexpr std::uint8_t FctEcriture = 0x65;
constexpr std::uint8_t FctFinTelechargement = 0x66;
constexpr std::uint8_t FctEcritureRegistres = 0x10;

constexpr int AdresseEsclaveTransfert = 255;
constexpr int TailleBlocTransfert = 32;  // data bytes in one written or read block

// The clock is set by writing its registers from this one: year, month and day, day of the week
// and hour, minutes and seconds.
constexpr std::uint16_t RegistreHorloge = 0xFFF8;
constexpr int RegistresHorloge = 4;

// In the new identification layout, the group after the name: sub-identifier, major, minor, one
// byte, the 8-character text, three bytes.
constexpr int TailleGroupeIdentification = 15;

// An exception reply: address, function code + 0x80, the code, CRC.
constexpr std::uint8_t MarqueException = 0x80;
constexpr int LongueurException = 5;
constexpr int ExceptionFonctionInconnue = 1;
constexpr int ExceptionAdresseInvalide = 2;
constexpr int ExceptionDebordementFlash = 3;
constexpr int ExceptionOccupe = 6;
constexpr int ExceptionErreurFatale = 255;

// The identification and read replies count their data bytes in their byte 2.
constexpr int PositionNombreIdentification = 2;
constexpr int PositionNombreLecture = 2;

// The shape of the reply to a request of this function code: the identification and read replies
// by their count (a block's data may well end on what looks like a CRC), every other by a right
// CRC.
TFormeReponse FormeReponsePour(std::uint8_t fonction);
