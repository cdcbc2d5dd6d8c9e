#include "database/VersionProjet.h"

#include <algorithm>
#include <climits>

namespace {

bool QueDesChiffres(const std::string& texte) {
  return !texte.empty() && std::all_of(texte.begin(), texte.end(),
                                       [](char c) { return c >= '0' && c <= '9'; });
}

// A whole decimal number, held at INT_MAX when larger.
long long Nombre(const std::string& chiffres) {
  long long valeur = 0;
  for (char c : chiffres) valeur = std::min<long long>(valeur * 10 + (c - '0'), INT_MAX);
  return valeur;
}

}  // namespace

bool VersionEcrite(const std::string& version) {
  const std::size_t point = version.find('.');
  return point != std::string::npos && QueDesChiffres(version.substr(0, point)) &&
         QueDesChiffres(version.substr(point + 1));
}

// A part that is not a whole decimal number gives 0, like a text without ".": such a version is
// below every accepted one.
int CalculerNumeroVersion(const std::string& version) {
  if (!VersionEcrite(version)) return 0;
  const std::size_t point = version.find('.');
  const long long valeur =
      Nombre(version.substr(0, point)) * 1000 + Nombre(version.substr(point + 1));
  return static_cast<int>(std::min<long long>(valeur, INT_MAX));
}
