#pragma once
// What a link knows of the reply it waits for, so that it can tell the reply is whole as soon as
// its last byte is in, instead of waiting for the line to fall silent for long.
#include <cstdint>

struct TFormeReponse {
  // The request's function code; -1 when nothing is known of the reply: only the long silence
  // ends it then. Known, a reply is whole when it answers that function (or refuses it in a
  // 5-byte exception reply) with a right CRC.
  int Fonction = -1;
  // When 0 or more, the offset of the byte that counts the data bytes after it: the reply is
  // whole at exactly that offset + 1 + the count + 2 bytes. Otherwise any length will do.
  int PositionNombre = -1;

  // The first n bytes received form a whole reply of this shape. Reads nothing past n.
  bool EstEntiere(const std::uint8_t* octets, int n) const;
};

// Nothing known: the reply ends at the link's long silence.
inline TFormeReponse ReponseQuelconque() { return {}; }
// A reply to this function, whole at a right CRC.
inline TFormeReponse ReponseAuCrc(int fonction) { return {fonction, -1}; }
// A reply to this function that counts its data bytes in the byte at that offset.
inline TFormeReponse ReponseComptee(int fonction, int positionNombre) {
  return {fonction, positionNombre};
}
