#include "database/LimitesReference.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

struct TLimite {
  const char* Table;
  const char* Colonne;
  int Minimum;
  int Maximum;
};

// A channel's mode number and its channel-5 flag are taken whatever their value (a mode the panel
// does not know gets type code 0): only these codes index the program's own tables.
constexpr TLimite Limites[] = {
    // The image carries a function's type in one byte.
    {"TYPEFONCTION", "IDTYPEFONCTION", 0, 255},
    {"TYPEFONCTION", "NUMFACETTE", 0, 9},
};

// The whole number a value stands for; a text holds one when it is written in decimal and
// nothing else.
std::optional<std::int64_t> Nombre(const fb::Value& valeur) {
  if (const auto* nombre = std::get_if<std::int64_t>(&valeur)) return *nombre;
  const std::string& texte = std::get<std::string>(valeur);
  std::int64_t nombre = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), nombre);
  if (erreur != std::errc() || fin != texte.data() + texte.size()) return std::nullopt;
  return nombre;
}

std::string Ecrit(const fb::Value& valeur) {
  if (const auto* nombre = std::get_if<std::int64_t>(&valeur)) return std::to_string(*nombre);
  return "'" + std::get<std::string>(valeur) + "'";
}

}  // namespace

std::vector<std::string> ValeursReferenceHorsLimites(const std::vector<TInsertion>& insertions,
                                                     const std::vector<int>& lignes) {
  std::vector<std::string> horsLimites;
  for (std::size_t i = 0; i < insertions.size(); ++i) {
    const TInsertion& insertion = insertions[i];
    for (const TLimite& limite : Limites) {
      if (insertion.Table != limite.Table) continue;
      for (std::size_t c = 0; c < insertion.Colonnes.size(); ++c) {
        if (insertion.Colonnes[c] != limite.Colonne) continue;
        const std::optional<std::int64_t> nombre = Nombre(insertion.Valeurs[c]);
        if (nombre && *nombre >= limite.Minimum && *nombre <= limite.Maximum) continue;
        horsLimites.push_back("ligne " + std::to_string(lignes[i]) + " : " + limite.Colonne +
                              " = " + Ecrit(insertion.Valeurs[c]) + ", attendu de " +
                              std::to_string(limite.Minimum) + " à " +
                              std::to_string(limite.Maximum));
      }
    }
  }
  return horsLimites;
}
