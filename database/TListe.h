#pragma once
// List of integers: id lists filled by appending, and pools of used values kept in ascending
// order from which the next free values are taken. A pool is seeded with one value below the
// lowest usable one before any other operation.
#include <vector>

class TListe {
 public:
  void Ajouter(int valeur);
  // -1 on an empty list, otherwise 0 (whether or not the value was held).
  int Supprimer(int valeur);
  // The value at index, or -1 out of range.
  int Lire(int index) const;
  void Vider();
  // -1 on an empty list (nothing inserted), otherwise 0; placed in front of the first value that
  // is not below it.
  int InsererTrie(int valeur);
  // The value after the run of consecutive values that starts the pool; -1 on an empty list, and
  // when the run reaches the largest integer (no value is free above it).
  int PremierLibre() const;
  // Fills tableau[debut .. debut + nombre - 1] with consecutive free values, the pool unchanged;
  // -1 for each value that would lie beyond the largest integer.
  int RemplirLibres(int nombre, int tableau[], int debut) const;
  int Nombre() const { return static_cast<int>(Valeurs.size()); }

 private:
  // The end of the run of held values starting at index i (equal values are part of the run, so
  // a pool holding a value twice never gives that value as free).
  std::size_t FinDeSuite(std::size_t i) const;

  std::vector<int> Valeurs;
};
