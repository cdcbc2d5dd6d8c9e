#include "database/CheminAdresse.h"

#include <string>

#include "database/FireBEmbed.h"
#include "database/TIdTypeAdresse.h"
#include "database/TListe.h"

namespace {

// A path is at most six levels deep (sub-address, channel, module, bus, panel, root); a longer
// walk means the parents loop, as a damaged file can make them, and must not hang the program.
constexpr int ProfondeurMaximale = 16;

}  // namespace

TCheminAdresse LireCheminAdresse(FireBEmbed* base, int idAdresse) {
  TCheminAdresse chemin;
  TListe ligne;
  int id = idAdresse;
  for (int niveau = 0; id > 0 && niveau < ProfondeurMaximale; ++niveau) {
    LireColonnesEntieres(base,
                         "SELECT Parent,Adresse,IdType FROM adresse WHERE  IDAdresse = " +
                             std::to_string(id) + ";",
                         &ligne, 3);
    // A missing row leaves the list empty: the next id reads as -1 and the walk ends.
    id = ligne.Lire(0);
    const int numero = ligne.Lire(1);
    switch (ligne.Lire(2)) {
      case itaRacine: chemin.Racine = numero; break;
      case itaCMSI: case itaECS: chemin.Centrale = numero; break;
      case itaRack: case itaBus: case itaZone: chemin.Groupe = numero; break;
      case itaKOVA: chemin.Module = numero; break;
      case itaVoie: case itaFonction: chemin.Element = numero; break;
      case itaSousAdresse: chemin.SousAdresse = numero; break;
      default: break;  // a repeater, or any other code, fills no field
    }
    ligne.Vider();
  }
  return chemin;
}
