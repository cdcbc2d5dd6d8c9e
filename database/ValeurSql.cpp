/*
 * Quotes a text in one pass, the buffer reserved for it plus both quotes: "it's" gives 'it''s'.
 */
#include "database/ValeurSql.h"

std::string ValeurSql(std::string_view texte) {
  std::string valeur;
  valeur.reserve(texte.size() + 2);
  valeur += '\'';
  for (char c : texte) {
    if (c == '\'') valeur += '\'';
    valeur += c;
  }
  valeur += '\'';
  return valeur;
}
