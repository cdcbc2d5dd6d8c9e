#include "database/CheminAdresse.h"

#include <string>

#include "database/FireBEmbed.h"
#include "database/TListe.h"

TCheminAdresse LireCheminAdresse(FireBEmbed* base, int idAdresse) {
  TCheminAdresse chemin;
  TListe ligne;
  int id = idAdresse;
  while (id > 0) {
    LireColonnesEntieres(
        base, "SELECT Parent,Adresse,IdType FROM adresse WHERE  IDAdresse = " + std::to_string(id) + ";",
        &ligne, 3);
    if (ligne.Nombre() < 3) break;
    id = ligne.Lire(0);
    const int numero = ligne.Lire(1);
    switch (ligne.Lire(2)) {
      case 1: chemin.Racine = numero; break;
      case 2: case 3: chemin.Centrale = numero; break;
      case 4: case 5: case 9: chemin.Groupe = numero; break;
      case 6: chemin.Module = numero; break;
      case 7: case 8: chemin.Element = numero; break;
      case 10: chemin.SousAdresse = numero; break;
      default: break;
    }
    ligne.Vider();
  }
  return chemin;
}
