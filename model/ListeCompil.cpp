#include "model/ListeCompil.h"

#include <algorithm>

int TListeCompil::Ajouter(TAdresse* objet) {
  const int index = Index(objet);
  if (index != 0) return index;
  Elements.push_back(objet);
  return LireNombre();
}

int TListeCompil::Index(const TAdresse* objet) const {
  const auto place = std::find(Elements.begin(), Elements.end(), objet);
  return place == Elements.end() ? 0 : static_cast<int>(place - Elements.begin()) + 1;
}

void TListeCompil::Trier(const std::function<int(const TAdresse*, const TAdresse*)>& comparer) {
  std::stable_sort(Elements.begin(), Elements.end(),
                   [&comparer](const TAdresse* a, const TAdresse* b) { return comparer(a, b) < 0; });
}
