/*
 * Turns a channel's direction text, output-mode text and mode number into its kind, output mode
 * and subtype. Sorties and systemes read their output mode from the text; the other kinds get
 * none. The subtype comes from ranges of the mode number. An unknown direction gives a default
 * TGenreVoieBase.
 */
#include "ui/GenreVoieBase.h"

namespace {

std::optional<int> ModeSortie(const std::string& texte) {
  if (texte == "emission") return 1;
  if (texte == "impulsionnel") return 2;
  if (texte == "rupture") return 0;
  return std::nullopt;
}

std::optional<TSousTypeVoie> SousTypeSortie(int mode) {
  switch (mode) {
    case 1: return stDAS;
    case 2: return stSirene;
    case 3: return stRelais;
    case 4: return stContactAux;
    default: return std::nullopt;
  }
}

// Input modes come in ranges, for example mode 9 gives stDM; a mode outside 5 to 13 gives no
// subtype.
std::optional<TSousTypeVoie> SousTypeEntree(int mode) {
  if (mode >= 5 && mode <= 7) return stCP;
  if (mode == 8 || mode == 9) return stDM;
  if (mode == 10 || mode == 11) return stAlarmeTech;
  if (mode == 12 || mode == 13) return stEntreeNS;
  return std::nullopt;
}

}  // namespace

TGenreVoieBase GenreVoieBase(const std::string& entreeSortie, const std::string& modeSortie,
                             int mode) {
  if (entreeSortie == "sortie") return {gvSortie, ModeSortie(modeSortie), SousTypeSortie(mode)};
  if (entreeSortie == "entree") return {gvEntree, std::nullopt, SousTypeEntree(mode)};
  // A commande channel takes stAlim only for modes 25 to 28.
  if (entreeSortie == "commande")
    return {gvEntreeSysteme, std::nullopt,
            mode >= 25 && mode <= 28 ? std::optional(stAlim) : std::nullopt};
  if (entreeSortie == "systeme") return {gvSortieSysteme, ModeSortie(modeSortie), std::nullopt};
  return {};
}
