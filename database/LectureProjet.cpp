#include "database/LectureProjet.h"

#include <algorithm>

#include "database/LigneCrc.h"
#include "platform/Crc.h"

namespace {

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

char TDecoupageProjet::TLecteur::Suivant() {
  if (Octets[Position] == '\r' && Position + 1 < Octets.size() && Octets[Position + 1] == '\n')
    ++Position;
  const char c = Octets[Position++];
  if (c == '\n') ++Ligne;
  return c;
}

namespace {

// The CRC line, read from after the bar that ended the statements.
template <typename Lecteur>
std::string LireLigneCrc(Lecteur& lecteur) {
  std::string ligne = "|";
  while (!lecteur.FinAtteinte()) {
    const char c = lecteur.Suivant();
    if (c == '|') break;
    ligne.push_back(c);
  }
  ligne.push_back('|');
  return ligne;
}

}  // namespace

TDecoupageProjet::TDecoupageProjet(std::string_view octets) : lecteur_{octets} {}

bool TDecoupageProjet::FermeParMarqueur() const {
  if (!marqueur_) {
    TLecteur lecteur{lecteur_.Octets};
    bool barre = false;
    while (!barre && !lecteur.FinAtteinte()) {
      const char c = lecteur.Suivant();
      barre = c == '|';
      if (c == ';' && !lecteur.FinAtteinte()) lecteur.Suivant();
    }
    marqueur_ = barre && LireLigneCrc(lecteur) == MarqueurSansCrc;
  }
  return *marqueur_;
}

bool TDecoupageProjet::Suivante(std::string& instruction, int& ligne) {
  while (!terminee_ && !lecteur_.FinAtteinte()) {
    if (courante_.empty()) debut_ = lecteur_.Ligne;
    const char c = lecteur_.Suivant();
    if (c == '|') {
      barre_ = true;
      break;
    }
    courante_.push_back(c);
    if (c == ';') {
      crc_ = CalculerCrcTexte(courante_, crc_);
      if (!lecteur_.FinAtteinte()) lecteur_.Suivant();
      instruction = std::move(courante_);
      courante_.clear();
      ligne = debut_;
      // Blank lines and blanks around a statement are the hand's, not the writer's (a statement
      // ends with its ";", so only blanks in front can stand).
      if (Blanc(instruction.front()) && FermeParMarqueur()) Rogner(instruction, ligne);
      return true;
    }
  }
  terminee_ = true;
  return false;
}

TFinProjet TDecoupageProjet::Fin() {
  TFinProjet fin;
  if (!barre_) return fin;
  // What follows the last ";" is not run; but a "|" inside a quoted text cut the statement that
  // held it.
  const std::size_t quotes = std::count(courante_.begin(), courante_.end(), '\'');
  if (quotes % 2 == 1) {
    Rogner(courante_, debut_);
    fin.LigneCoupee = debut_;
    fin.TexteCoupe = courante_.substr(courante_.rfind('\'') + 1) + "|";
  }
  const std::string ligne = LireLigneCrc(lecteur_);
  fin.LigneCrcCorrecte = ligne == FormaterTexteCrc(crc_) || ligne == MarqueurSansCrc;
  return fin;
}

TContenuProjet DecouperFichierProjet(std::string_view octets) {
  TContenuProjet contenu;
  TDecoupageProjet decoupage(octets);
  std::string instruction;
  int ligne = 0;
  while (decoupage.Suivante(instruction, ligne)) {
    contenu.Instructions.push_back(std::move(instruction));
    contenu.Lignes.push_back(ligne);
  }
  static_cast<TFinProjet&>(contenu) = decoupage.Fin();
  return contenu;
}
