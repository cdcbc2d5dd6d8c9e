#pragma once
// Reading a project file's bytes the way the loader always has: statements split at every ";"
// (the character after each one, the line feed, dropped), the statement part ended by the first
// "|", then the CRC line up to the next "|" or the end. Nothing is executed here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What follows the statements.
struct TFinProjet {
  // The CRC line (or the marker) matches the statements read.
  bool LigneCrcCorrecte = false;
  // A statement that the first "|" cut inside a quoted text: its line and the text up to the
  // "|" included.
  std::optional<int> LigneCoupee;
  std::string TexteCoupe;
};

struct TContenuProjet : TFinProjet {
  // Each statement with its ";", in file order; in a file closed by the marker (a file edited by
  // hand) without the blanks, tabs and line breaks around it.
  std::vector<std::string> Instructions;
  // The line (from 1) where each statement starts.
  std::vector<int> Lignes;
};

// The statements one after the other, so they can be used while the rest is still being read.
// A CR LF pair is read as one line feed.
class TDecoupageProjet {
 public:
  explicit TDecoupageProjet(std::string_view octets);
  // The next statement and the line where it starts; false once the statement part has ended.
  bool Suivante(std::string& instruction, int& ligne);
  // Once Suivante has answered false: what follows the statements.
  TFinProjet Fin();

 private:
  struct TLecteur {
    std::string_view Octets;
    std::size_t Position = 0;
    int Ligne = 1;
    bool FinAtteinte() const { return Position >= Octets.size(); }
    char Suivant();
  };
  // Whether the statements end with the marker, read as the statements themselves are read.
  bool FermeParMarqueur() const;

  TLecteur lecteur_;
  std::uint16_t crc_ = 0;
  std::string courante_;  // the statement being read
  int debut_ = 1;
  bool barre_ = false;     // the statement part ended on its "|"
  bool terminee_ = false;  // the statement part has ended
  mutable std::optional<bool> marqueur_;
};

TContenuProjet DecouperFichierProjet(std::string_view octets);
