// The integer list: id lists read back by index, and pools of used values from which the next
// free values are taken.
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <vector>

#include "database/TListe.h"

namespace {

std::vector<int> Valeurs(const TListe& liste) {
  std::vector<int> valeurs;
  for (int i = 0; i < liste.Nombre(); ++i) valeurs.push_back(liste.Lire(i));
  return valeurs;
}

TListe Pool(std::initializer_list<int> valeurs) {
  TListe liste;
  for (int v : valeurs) liste.Ajouter(v);
  return liste;
}

TEST(TListe, UneListeVide) {
  TListe liste;
  EXPECT_EQ(liste.Lire(0), -1);
  EXPECT_EQ(liste.PremierLibre(), -1);
  EXPECT_EQ(liste.InsererTrie(5), -1);
  EXPECT_EQ(liste.Nombre(), 0);
  EXPECT_EQ(liste.Supprimer(5), -1);
  int tableau[3] = {7, 7, 7};
  EXPECT_EQ(liste.RemplirLibres(3, tableau, 0), -1);
  EXPECT_EQ((std::vector<int>(tableau, tableau + 3)), (std::vector<int>{7, 7, 7}));
}

TEST(TListe, AjouterGardeLOrdre) {
  TListe liste = Pool({3, 1, 2});
  EXPECT_EQ(Valeurs(liste), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(liste.Lire(3), -1);
  EXPECT_EQ(liste.Lire(-1), -1);
}

TEST(TListe, InsererTrie) {
  TListe liste = Pool({5, 7});
  EXPECT_EQ(liste.InsererTrie(3), 0);  // not above the first value: the new first
  EXPECT_EQ(liste.InsererTrie(6), 0);
  EXPECT_EQ(liste.InsererTrie(9), 0);
  EXPECT_EQ(liste.InsererTrie(7), 0);
  EXPECT_EQ(Valeurs(liste), (std::vector<int>{3, 5, 6, 7, 7, 9}));
}

TEST(TListe, Supprimer) {
  TListe liste = Pool({3, 1, 3});
  EXPECT_EQ(liste.Supprimer(3), 0);  // the first of them only
  EXPECT_EQ(Valeurs(liste), (std::vector<int>{1, 3}));
  EXPECT_EQ(liste.Supprimer(8), 0);
  EXPECT_EQ(Valeurs(liste), (std::vector<int>{1, 3}));
  EXPECT_EQ(liste.Supprimer(1), 0);
  EXPECT_EQ(liste.Supprimer(3), 0);
  EXPECT_EQ(liste.Nombre(), 0);
  EXPECT_EQ(liste.Supprimer(3), -1);
}

TEST(TListe, ViderPuisReamorcer) {
  TListe liste = Pool({99, 100});
  liste.Vider();
  EXPECT_EQ(liste.Nombre(), 0);
  EXPECT_EQ(liste.InsererTrie(4), -1);
  liste.Ajouter(-1);
  EXPECT_EQ(liste.PremierLibre(), 0);
}

TEST(TListe, UnPoolSeRemplitPuisSeLibere) {
  TListe pool = Pool({99});
  EXPECT_EQ(pool.PremierLibre(), 100);
  pool.InsererTrie(100);
  pool.InsererTrie(101);
  EXPECT_EQ(pool.PremierLibre(), 102);
  pool.InsererTrie(103);
  EXPECT_EQ(pool.PremierLibre(), 102);
  pool.Supprimer(100);
  EXPECT_EQ(pool.PremierLibre(), 100);
}

// The free values of a pool: the first one, and a run of them.
struct TCasLibres {
  std::vector<int> Pool;
  int PremierLibre;
  std::vector<int> Libres;
};

std::ostream& operator<<(std::ostream& flux, const TCasLibres& cas) {
  flux << "pool";
  for (int v : cas.Pool) flux << ' ' << v;
  return flux;
}

class Libres : public ::testing::TestWithParam<TCasLibres> {};

TEST_P(Libres, PremierLibreEtRemplirLibres) {
  const TCasLibres& cas = GetParam();
  TListe pool;
  for (int v : cas.Pool) pool.Ajouter(v);
  EXPECT_EQ(pool.PremierLibre(), cas.PremierLibre);
  // Filled from index 1 of the array; the values around stay.
  std::vector<int> tableau(cas.Libres.size() + 2, -9);
  EXPECT_EQ(pool.RemplirLibres(static_cast<int>(cas.Libres.size()), tableau.data(), 1), 0);
  EXPECT_EQ(std::vector<int>(tableau.begin() + 1, tableau.end() - 1), cas.Libres);
  EXPECT_EQ(tableau.front(), -9);
  EXPECT_EQ(tableau.back(), -9);
  EXPECT_EQ(Valeurs(pool), cas.Pool);
}

INSTANTIATE_TEST_SUITE_P(
    TListe, Libres,
    ::testing::Values(
        TCasLibres{{99}, 100, {100, 101, 102}},
        TCasLibres{{99, 100, 101, 103}, 102, {102, 104, 105}},
        TCasLibres{{9, 10, 11, 14, 15, 17}, 12, {12, 13, 16, 18}},
        TCasLibres{{-1}, 0, {0}},
        // A file with duplicate addresses gives a pool holding a value twice: a held value is
        // never given as free.
        TCasLibres{{9, 10, 10, 11}, 12, {12, 13}},
        TCasLibres{{4, 5, 5, 7, 7, 8}, 6, {6, 9, 10}},
        TCasLibres{{4, 6, 6, 7}, 5, {5, 8, 9}},
        TCasLibres{{0, 0, 2, 2}, 1, {1, 3}},
        // Values from a file reach the largest integer: nothing is free above it.
        TCasLibres{{INT_MAX - 2}, INT_MAX - 1, {INT_MAX - 1, INT_MAX, -1}},
        TCasLibres{{INT_MAX - 1, INT_MAX}, -1, {-1, -1}},
        TCasLibres{{INT_MAX, INT_MAX}, -1, {-1}},
        TCasLibres{{5, INT_MAX, INT_MAX}, 6, {6, 7}},
        TCasLibres{{5, 6, INT_MAX - 1}, 7, {7, 8}}));

TEST(TListe, RemplirLibresDeZeroValeur) {
  TListe pool = Pool({99});
  int tableau[1] = {7};
  EXPECT_EQ(pool.RemplirLibres(0, tableau, 0), -1);
  EXPECT_EQ(tableau[0], 7);
}

}  // namespace
