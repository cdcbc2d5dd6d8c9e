// Where the entries of a slot list end up when an object is dropped into it ('.' is an empty
// slot; a UGA is four equal letters).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/commun/NomDeCas.h"
#include "model/Emplacements.h"

namespace {

// One call of PlacerEntree. Position is the 1-based slot where the object starts and taille is how
// many slots it fills (4 for a UGA). dejaEnfant says the object is already in the list, and
// resserrer says the gap it leaves is closed.
struct CasDepot {
  const char* nom;
  std::string avant;
  char objet;
  int position;
  int taille;
  bool dejaEnfant;
  bool resserrer;
  std::string apres;
};

// Each letter becomes one entry of the list, with '.' as the value of an empty slot.
std::string Placer(const CasDepot& cas) {
  const std::vector<char> avant(cas.avant.begin(), cas.avant.end());
  const auto apres = PlacerEntree<char>(avant, cas.objet, cas.position, cas.taille,
                                        cas.dejaEnfant, cas.resserrer, '.');
  return std::string(apres.begin(), apres.end());
}

// Example: F at slot 1 of "ABCDVVVV" pushes the UGA to slot 6. The UGA then moves on to slot 9,
// the next of 1, 5, 9, …, leaving three empty slots before it.
const CasDepot Cas[] = {
    {"UGA dans une rangee pleine", "ABCDEFGH", 'U', 5, 4, false, false, "ABCDUUUUEFGH"},
    {"UGA sur des cases vides", "AB......C", 'U', 5, 4, false, false, "AB..UUUUC"},
    {"fonction apres la derniere", "ABC", 'F', 4, 1, false, false, "ABCF"},
    {"fonction au-dela de la fin", "AB", 'F', 5, 1, false, false, "AB..F"},
    {"UGA suivante recalee sur 4k+1", "ABCDVVVV", 'F', 1, 1, false, false, "FABCD...VVVV"},
    {"vide absorbe avant une UGA", "ABC.VVVV", 'F', 2, 1, false, false, "AFBCVVVV"},
    {"un seul vide absorbe", "A...VVVV", 'F', 1, 1, false, false, "FA..VVVV"},
    {"deplacement dans son rack", "ABCD", 'B', 5, 1, true, false, "A.CDB"},
    {"module deplace sur son bus", "ABCD", 'B', 4, 1, true, true, "ACDB"},
    {"module en tete de son bus", "ABCD", 'D', 1, 1, true, true, "DABC"},
    {"rangee vide supprimee", "........A", 'B', 10, 1, false, false, "AB"},
    {"rangee vide en 9 supprimee", "ABCDEFGH........I", 'J', 18, 1, false, false, "ABCDEFGHIJ"},
    {"rangee vide en 17 supprimee", "ABCDEFGHIJKLMNOP........Q", 'R', 26, 1, false, false,
     "ABCDEFGHIJKLMNOPQR"},
    {"UGA deplacee dans son rack", "UUUUA", 'U', 9, 4, true, false, "....A...UUUU"},
    {"vides de fin retires", "AB", 'B', 1, 1, true, false, "BA"},
};

class Emplacements : public ::testing::TestWithParam<CasDepot> {};

TEST_P(Emplacements, PlaceLObjetEtDecaleLesAutres) {
  EXPECT_EQ(Placer(GetParam()), GetParam().apres);
}

// NomDeCas turns each label into a legal test name.
INSTANTIATE_TEST_SUITE_P(Cas, Emplacements, ::testing::ValuesIn(Cas),
                         [](const auto& info) { return NomDeCas(info.param.nom); });

}  // namespace
