/*
 * Parses the whole text as a decimal int with std::from_chars, rejecting empty input, trailing
 * characters and values outside int.
 */
#include "database/IdentifiantTexte.h"

#include <charconv>

std::optional<int> IdentifiantDepuisTexte(std::string_view texte) {
  int valeur = 0;
  const char* fin = texte.data() + texte.size();
  const auto [suite, erreur] = std::from_chars(texte.data(), fin, valeur);
  if (texte.empty() || erreur != std::errc() || suite != fin) return std::nullopt;
  return valeur;
}
