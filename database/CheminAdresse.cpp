#include "database/CheminAdresse.h"

#include <string>

#include "database/FireBEmbed.h"
#include "database/TIdTypeAdresse.h"
#include "database/TListe.h"

TCheminAdresse LireCheminAdresse(FireBEmbed* base, int idAdresse) {
  TCheminAdresse chemin;
  TListe ligne;
  int id = idAdresse;
  while (id > 0) {
    LireColonnesEntieres(
        base,
        "SELECT Parent,Adresse,IdType FROM adresse WHERE  IDAdresse = " + std::to_string(id) + ";",
        &ligne, 3);
    if (ligne.Nombre() < 3) break;
    id = ligne.Lire(0);
    const int numero = ligne.Lire(1);
    switch (ligne.Lire(2)) {
      case itaRacine: chemin.Racine = numero; break;
      case itaCMSI:
      case itaECS: chemin.Centrale = numero; break;
      case itaRack:
      case itaBus:
      case itaZone: chemin.Groupe = numero; break;
      case itaKOVA: chemin.Module = numero; break;
      case itaVoie:
      case itaFonction: chemin.Element = numero; break;
      case itaSousAdresse: chemin.SousAdresse = numero; break;
      default: break;  // a repeater fills no field
    }
    ligne.Vider();
  }
  return chemin;
}
