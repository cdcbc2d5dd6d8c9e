// The kind of a channel from its row: direction of its mode, output mode text and mode number.
#include <gtest/gtest.h>

#include "model/GenreVoieBase.h"

namespace {

// One row of the table: the three inputs passed to GenreVoieBase, then what each field of its
// result must be. An empty optional means the result must hold no value for that field, as the
// SansMode row expects for all three.
struct TCasGenre {
  const char* Nom;
  const char* EntreeSortie;
  const char* ModeSortie;
  int Mode;
  std::optional<TGenreVoie> Genre;
  std::optional<int> ModeSortieAttendu;
  std::optional<TSousTypeVoie> SousType;
  // Expected result of ImageGenre for the kind found, or for gvNonUtilisee when no kind is found.
  int Image;
};

class GenreVoie : public ::testing::TestWithParam<TCasGenre> {};

TEST_P(GenreVoie, SuitLaTable) {
  const TCasGenre& cas = GetParam();
  const TGenreVoieBase genre = GenreVoieBase(cas.EntreeSortie, cas.ModeSortie, cas.Mode);
  EXPECT_EQ(genre.Genre, cas.Genre);
  EXPECT_EQ(genre.ModeSortie, cas.ModeSortieAttendu);
  EXPECT_EQ(genre.SousType, cas.SousType);
  // A result with no kind is checked through gvNonUtilisee, which is why rows with an empty Genre
  // expect the picture 5.
  EXPECT_EQ(ImageGenre(genre.Genre.value_or(gvNonUtilisee)), cas.Image);
}

// Each row's Nom becomes its test name, so every Nom must be unique and a valid gtest identifier,
// with letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Reconstruction, GenreVoie,
    ::testing::Values(
        TCasGenre{"SortieDAS", "sortie", "emission", 1, gvSortie, 1, stDAS, 7},
        TCasGenre{"SortieSirene", "sortie", "impulsionnel", 2, gvSortie, 2, stSirene, 7},
        TCasGenre{"SortieRelais", "sortie", "rupture", 3, gvSortie, 0, stRelais, 7},
        TCasGenre{"SortieContact", "sortie", "autre", 4, gvSortie, {}, stContactAux, 7},
        TCasGenre{"SortieModeInconnu", "sortie", "entree", 5, gvSortie, {}, {}, 7},
        TCasGenre{"EntreeCP", "entree", "emission", 7, gvEntree, {}, stCP, 6},
        TCasGenre{"EntreeDM", "entree", "", 9, gvEntree, {}, stDM, 6},
        TCasGenre{"EntreeAlarmeTech", "entree", "", 10, gvEntree, {}, stAlarmeTech, 6},
        TCasGenre{"EntreeNS", "entree", "", 13, gvEntree, {}, stEntreeNS, 6},
        TCasGenre{"EntreeHorsTable", "entree", "", 14, gvEntree, {}, {}, 6},
        TCasGenre{"CommandeAlim", "commande", "", 25, gvEntreeSysteme, {}, stAlim, 7},
        TCasGenre{"CommandeHorsTable", "commande", "", 29, gvEntreeSysteme, {}, {}, 7},
        TCasGenre{"SystemeGardeSonSousType", "systeme", "impulsionnel", 1, gvSortieSysteme, 2,
                  {}, 6},
        TCasGenre{"SansMode", "", "", -1, {}, {}, {}, 5},
        // Texts are compared exactly.
        TCasGenre{"Majuscules", "Sortie", "emission", 1, {}, {}, {}, 5}),
    [](const ::testing::TestParamInfo<TCasGenre>& info) { return info.param.Nom; });

}  // namespace
