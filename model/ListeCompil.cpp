/*
 * Keeps a list's nodes in a vector, which gives the order, beside a map from node to index for
 * fast lookups; Trier renumbers the map so the two keep agreeing.
 */
#include "model/ListeCompil.h"

#include <algorithm>

int TListeCompil::Ajouter(TAdresse* objet) {
  // try_emplace leaves an existing entry alone, so a duplicate gets back its first index; a new
  // node in a list of 3 gets 4.
  const auto [place, nouveau] = Places.try_emplace(objet, LireNombre() + 1);
  if (nouveau) Elements.push_back(objet);
  return place->second;
}

int TListeCompil::Index(const TAdresse* objet) const {
  const auto place = Places.find(objet);
  return place == Places.end() ? 0 : place->second;
}

void TListeCompil::Trier(const std::function<int(const TAdresse*, const TAdresse*)>& comparer) {
  std::stable_sort(Elements.begin(), Elements.end(),
                   [&comparer](const TAdresse* a, const TAdresse* b) { return comparer(a, b) < 0; });
  for (std::size_t i = 0; i < Elements.size(); ++i)
    Places[Elements[i]] = static_cast<int>(i) + 1;
}
