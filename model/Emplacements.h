#pragma once
// The slot arithmetic of a drop: where every entry of a parent's slot list ends up when one more
// object (one slot, or four for a UGA) is placed at a position. Kept apart from the objects so
// that it works on any kind of entry.
#include <algorithm>
#include <deque>
#include <vector>

// enfants: the parent's entries; objet takes `taille` slots from `position` (1-based). With
// dejaEnfant the object's old entries are taken out first: deleted when `resserrer` (modules),
// emptied otherwise. A UGA met afterwards (four equal entries) starts on a slot 4k + 1; empty
// slots met after the object are absorbed up to the room it takes. Trailing empty slots and wholly
// empty rows of eight (from slot 1, 9 and 17, while entries follow them) are dropped.
template <class T>
std::vector<T> PlacerEntree(const std::vector<T>& enfants, T objet, int position, int taille,
                            bool dejaEnfant, bool resserrer, T vide) {
  std::deque<T> copie(enfants.begin(), enfants.end());
  std::vector<T> resultat;
  if (dejaEnfant) {
    if (resserrer)
      copie.erase(std::remove(copie.begin(), copie.end(), objet), copie.end());
    else
      std::replace(copie.begin(), copie.end(), objet, vide);
  }
  for (int i = 0; i < position - 1; ++i) {
    if (copie.empty()) {
      resultat.push_back(vide);
    } else {
      resultat.push_back(copie.front());
      copie.pop_front();
    }
  }
  int absorbes = 0;
  for (int i = 0; i < taille; ++i) {
    resultat.push_back(objet);
    if (!copie.empty() && copie.front() == vide) {
      copie.pop_front();
      ++absorbes;
    }
  }
  while (!copie.empty()) {
    const T tete = copie.front();
    if (tete == vide && absorbes < taille) {
      copie.pop_front();
      ++absorbes;
    } else if (tete != vide && copie.size() >= 4 && copie[1] == tete) {
      while (resultat.size() % 4 != 0) {
        resultat.push_back(vide);
        ++taille;
      }
      for (int i = 0; i < 4; ++i) {
        resultat.push_back(copie.front());
        copie.pop_front();
      }
    } else {
      resultat.push_back(tete);
      copie.pop_front();
    }
  }
  while (!resultat.empty() && resultat.back() == vide) resultat.pop_back();
  for (std::size_t debut : {0u, 8u, 16u}) {
    if (resultat.size() <= debut + 8) continue;
    if (std::all_of(resultat.begin() + debut, resultat.begin() + debut + 8,
                    [vide](const T& e) { return e == vide; }))
      resultat.erase(resultat.begin() + debut, resultat.begin() + debut + 8);
  }
  return resultat;
}
