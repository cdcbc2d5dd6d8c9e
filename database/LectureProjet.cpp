#include "database/LectureProjet.h"

#include <algorithm>

#include "database/LigneCrc.h"
#include "platform/Crc.h"

namespace {

class TLecteur {
 public:
  explicit TLecteur(std::string_view octets) : octets_(octets) {}
  bool Fin() const { return position_ >= octets_.size(); }
  char Suivant() {
    if (octets_[position_] == '\r' && position_ + 1 < octets_.size() &&
        octets_[position_ + 1] == '\n')
      ++position_;
    const char c = octets_[position_++];
    if (c == '\n') ++ligne_;
    return c;
  }
  int Ligne() const { return ligne_; }

 private:
  std::string_view octets_;
  std::size_t position_ = 0;
  int ligne_ = 1;
};

bool Blanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The statement without the blanks around it, and the line of its first character.
void Rogner(std::string& instruction, int& ligne) {
  std::size_t debut = 0;
  while (debut < instruction.size() && Blanc(instruction[debut])) {
    if (instruction[debut] == '\n') ++ligne;
    ++debut;
  }
  std::size_t fin = instruction.size();
  while (fin > debut && Blanc(instruction[fin - 1])) --fin;
  instruction = instruction.substr(debut, fin - debut);
}

}  // namespace

TContenuProjet DecouperFichierProjet(std::string_view octets) {
  TContenuProjet contenu;
  TLecteur lecteur(octets);
  std::uint16_t crc = 0;
  std::string instruction;
  int debut = 1;
  bool barre = false;
  while (!lecteur.Fin()) {
    if (instruction.empty()) debut = lecteur.Ligne();
    const char c = lecteur.Suivant();
    if (c == '|') {
      barre = true;
      break;
    }
    instruction.push_back(c);
    if (c == ';') {
      crc = CalculerCrcTexte(instruction, crc);
      contenu.Instructions.push_back(std::move(instruction));
      contenu.Lignes.push_back(debut);
      instruction.clear();
      if (!lecteur.Fin()) lecteur.Suivant();
    }
  }
  // What follows the last ";" is not run; but a "|" inside a quoted text cut the statement that
  // held it.
  if (barre) {
    const std::size_t quotes = std::count(instruction.begin(), instruction.end(), '\'');
    if (quotes % 2 == 1) {
      Rogner(instruction, debut);
      contenu.LigneCoupee = debut;
      contenu.TexteCoupe = instruction.substr(instruction.rfind('\'') + 1) + "|";
    }
  }
  if (barre) {
    std::string ligne = "|";
    while (!lecteur.Fin()) {
      const char c = lecteur.Suivant();
      if (c == '|') break;
      ligne.push_back(c);
    }
    ligne.push_back('|');
    const bool marqueur = ligne == MarqueurSansCrc;
    contenu.LigneCrcCorrecte = ligne == FormaterTexteCrc(crc) || marqueur;
    // Blank lines and blanks around a statement are the hand's, not the writer's.
    if (marqueur)
      for (std::size_t i = 0; i < contenu.Instructions.size(); ++i)
        Rogner(contenu.Instructions[i], contenu.Lignes[i]);
  }
  return contenu;
}
