#include "model/GenreVoieBase.h"

#include "model/ModesVoie.h"

namespace {

std::optional<int> ModeSortie(const std::string& texte) {
  if (texte == "emission") return 1;
  if (texte == "impulsionnel") return 2;
  if (texte == "rupture") return 0;
  return std::nullopt;
}

// The sub-type the mode gives a channel of that direction, as the modes' table has it: none for a
// mode of another direction, or for one without a sub-type of its own (the system modes).
std::optional<TSousTypeVoie> SousType(const std::string& entreeSortie, int mode) {
  const TModeVoie* ligne = ModeVoie(mode);
  if (ligne == nullptr || entreeSortie != ligne->Sorte || ligne->SousType == SousTypeSysteme)
    return std::nullopt;
  return static_cast<TSousTypeVoie>(ligne->SousType);
}

}  // namespace

TGenreVoieBase GenreVoieBase(const std::string& entreeSortie, const std::string& modeSortie,
                             int mode) {
  const TGenreVoie genre = GenreDeSorte(entreeSortie);
  if (genre == gvNonUtilisee) return {};
  // The output mode text counts for the outputs and the system outputs only.
  const bool sortie = genre == gvSortie || genre == gvSortieSysteme;
  return {genre, sortie ? ModeSortie(modeSortie) : std::nullopt, SousType(entreeSortie, mode)};
}
