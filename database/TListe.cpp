#include "database/TListe.h"

#include <algorithm>
#include <limits>

void TListe::Ajouter(int valeur) { Valeurs.push_back(valeur); }

int TListe::Supprimer(int valeur) {
  if (Valeurs.empty()) return -1;
  if (const auto trouve = std::find(Valeurs.begin(), Valeurs.end(), valeur); trouve != Valeurs.end())
    Valeurs.erase(trouve);
  return 0;
}

int TListe::Lire(int index) const {
  if (index < 0 || index >= Nombre()) return -1;
  return Valeurs[static_cast<std::size_t>(index)];
}

void TListe::Vider() { Valeurs.clear(); }

int TListe::InsererTrie(int valeur) {
  if (Valeurs.empty()) return -1;
  // The first value that is not below it, walking in list order.
  const auto place =
      std::find_if(Valeurs.begin(), Valeurs.end(), [valeur](int v) { return v >= valeur; });
  Valeurs.insert(place, valeur);
  return 0;
}

namespace {

// The value after v, -1 after the largest integer: no value is free above it.
int Apres(int v) { return v == std::numeric_limits<int>::max() ? -1 : v + 1; }

}  // namespace

std::size_t TListe::FinDeSuite(std::size_t i) const {
  while (i + 1 < Valeurs.size() &&
         (Valeurs[i + 1] == Valeurs[i] || Valeurs[i + 1] == Apres(Valeurs[i])))
    ++i;
  return i;
}

int TListe::PremierLibre() const {
  if (Valeurs.empty()) return -1;
  return Apres(Valeurs[FinDeSuite(0)]);
}

int TListe::RemplirLibres(int nombre, int tableau[], int debut) const {
  if (Valeurs.empty() || nombre == 0) return -1;
  tableau[debut] = PremierLibre();
  std::size_t position = 0;
  for (int k = 1; k < nombre; ++k) {
    const int p = tableau[debut + k - 1];
    if (p == -1) {
      // Nothing was free above the previous value: nothing is above this one either.
      tableau[debut + k] = -1;
      continue;
    }
    while (position + 1 < Valeurs.size() && Valeurs[position + 1] < p) ++position;
    if (position + 1 < Valeurs.size() && Valeurs[position + 1] == Apres(p)) {
      position = FinDeSuite(position + 1);
      tableau[debut + k] = Apres(Valeurs[position]);
    } else {
      tableau[debut + k] = Apres(p);
    }
  }
  return 0;
}
