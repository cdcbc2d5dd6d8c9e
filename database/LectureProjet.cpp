#include "database/LectureProjet.h"

#include "platform/Crc.h"
#include "database/LigneCrc.h"

namespace {

class TLecteur {
 public:
  explicit TLecteur(std::string_view octets) : octets_(octets) {}
  bool Fin() const { return position_ >= octets_.size(); }
  char Suivant() {
    if (octets_[position_] == '\r' && position_ + 1 < octets_.size() &&
        octets_[position_ + 1] == '\n')
      ++position_;
    return octets_[position_++];
  }

 private:
  std::string_view octets_;
  std::size_t position_ = 0;
};

}  // namespace

TContenuProjet DecouperFichierProjet(std::string_view octets) {
  TContenuProjet contenu;
  TLecteur lecteur(octets);
  std::uint16_t crc = 0;
  std::string instruction;
  bool barre = false;
  while (!lecteur.Fin()) {
    const char c = lecteur.Suivant();
    if (c == '|') {
      barre = true;
      break;
    }
    instruction.push_back(c);
    if (c == ';') {
      crc = CalculerCrcTexte(instruction, crc);
      contenu.Instructions.push_back(std::move(instruction));
      instruction.clear();
      if (!lecteur.Fin()) lecteur.Suivant();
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
    contenu.LigneCrcCorrecte = ligne == FormaterTexteCrc(crc) || ligne == MarqueurSansCrc;
  }
  return contenu;
}
