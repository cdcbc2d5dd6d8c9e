/*
 * Each setter appends ", Name = " through Colonne, then its value: Entier writes the digits, and
 * Texte writes the text quoted by ValeurSql.
 */
#include "database/Affectations.h"

#include "database/TexteAcceptable.h"
#include "database/ValeurSql.h"

void TAffectations::Colonne(TColonne colonne) {
  if (!ListeSql.empty()) ListeSql += ", ";
  ListeSql += colonne.Nom;
  ListeSql += " = ";
}

TAffectations& TAffectations::Entier(TColonne colonne, int valeur) {
  Colonne(colonne);
  ListeSql += std::to_string(valeur);
  return *this;
}

TAffectations& TAffectations::Texte(TColonne colonne, std::string_view valeur) {
  Colonne(colonne);
  ListeSql += ValeurSql(valeur);
  // Only the first refused text is kept; later ones leave Refuse as it is.
  if (!Refuse && !TexteAcceptable(valeur)) Refuse = std::string(valeur);
  return *this;
}
