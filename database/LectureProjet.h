#pragma once
// Reading a project file's bytes the way the loader always has: statements split at every ";"
// (the character after each one, the line feed, dropped), the statement part ended by the first
// "|", then the CRC line up to the next "|" or the end. Nothing is executed here.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TContenuProjet {
  // Each statement with its ";", in file order; in a file closed by the marker (a file edited by
  // hand) without the blanks, tabs and line breaks around it.
  std::vector<std::string> Instructions;
  // The line (from 1) where each statement starts.
  std::vector<int> Lignes;
  // The CRC line (or the marker) matches the statements read.
  bool LigneCrcCorrecte = false;
  // A statement that the first "|" cut inside a quoted text: its line and the text up to the
  // "|" included.
  std::optional<int> LigneCoupee;
  std::string TexteCoupe;
};

// A CR LF pair is read as one line feed.
TContenuProjet DecouperFichierProjet(std::string_view octets);
