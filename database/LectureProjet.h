#pragma once
// Reading a project file's bytes the way the loader always has: statements split at every ";"
// (the character after each one, the line feed, dropped), the statement part ended by the first
// "|", then the CRC line up to the next "|" or the end. Nothing is executed here.
#include <string>
#include <string_view>
#include <vector>

struct TContenuProjet {
  // Each statement with its ";", in file order.
  std::vector<std::string> Instructions;
  // The CRC line (or the marker) matches the statements read.
  bool LigneCrcCorrecte = false;
};

// A CR LF pair is read as one line feed.
TContenuProjet DecouperFichierProjet(std::string_view octets);
