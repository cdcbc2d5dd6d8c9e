#pragma once
// What a panel says of itself in its identification reply, read in either of the two layouts
// panels use, and whether the program may talk to it.
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

struct TIdentite {
  std::string Nom;
  std::string SousIdentifiant;  // decimal, empty for 0
  std::string Version;          // major "." minor, both decimal
  std::string Texte;            // up to 8 characters
  int NumeroVersion = 0;        // major x 1000 + minor

  // Named "BRENLOW" (same case) with version 1.6 or later.
  bool Acceptee() const;
  // Older than 1.6, whatever the name: the user is told to use an older program.
  bool TropAncienne() const { return NumeroVersion < 1006; }
};

// The identity held in the reply (longueur bytes received: address, function, count N, N data
// bytes, CRC). Nothing when the reply follows neither layout or its fields lie outside its data
// bytes: no byte past them is read.
//
// New layout (byte 4 is 0xFF): the name from byte 6 to a zero byte (at most up to byte N - 1),
// then a group of 15 bytes (sub-identifier, major, minor, one byte, 8 characters, 3 bytes) that
// starts just after the zero byte, or at N - 12 when that is later: the group ends with the data
// unless the name runs into it.
// Old layout (byte 3 is 7, bytes 4 and 10 are 'B' and 'W'): the name in bytes 4 to 10, then the
// sub-identifier, major, minor and 8 characters.
std::optional<TIdentite> LireIdentification(const std::uint8_t* reponse, int longueur);

// The box shown for a panel older than 1.6.
QString TexteVersionTropAncienne();
