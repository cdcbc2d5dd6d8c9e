/*
 * Orders objects of one kind by their ancestors' numbers, starting with the highest ancestor that
 * counts and ending with the object's own number. Objects of different kinds are ordered by their
 * type values.
 */
#include "ui/ComparerAdresses.h"

#include <algorithm>

#include "model/TAdresse.h"

namespace {
// How many ancestors, above the object, take part in the order of its kind.
int NiveauxCompares(TTypeNoeud type) {
  switch (type) {
    case tnSousAdresse: return 4;
    case tnVoie: return 3;
    case tnKOVA:
    case tnFonction:
    case tnUGA: return 2;
    case tnBus:
    case tnRack:
    case tnZone: return 1;
    case tnCMSI:
    case tnECS:
    case tnNemro: return 0;
  }
  // For a type outside the switch, the loop below does not run and the objects compare equal.
  return -1;
}

const TAdresse* Ancetre(const TAdresse* objet, int niveaux) {
  for (; niveaux > 0 && objet != nullptr; --niveaux) objet = objet->Parent;
  return objet;
}
}  // namespace

int ComparerAdresses(const TAdresse* a, const TAdresse* b) {
  if (a->Type != b->Type) return a->Type - b->Type;
  const int niveaux = NiveauxCompares(a->Type);
  // With 3 levels, the ancestors three levels up are compared first. When they differ, for example
  // 1 against 2, the result is -1, whatever the lower numbers.
  for (int niveau = niveaux; niveau >= 0; --niveau) {
    const TAdresse* ancetreA = Ancetre(a, niveau);
    const TAdresse* ancetreB = Ancetre(b, niveau);
    // A missing ancestor on either side skips that level instead of ordering it.
    if (ancetreA == nullptr || ancetreB == nullptr) continue;
    if (const int difference = ancetreA->Numero - ancetreB->Numero; difference != 0)
      return difference;
  }
  return 0;
}

void TrierAdresses(std::vector<TAdresse*>& liste) {
  std::stable_sort(liste.begin(), liste.end(), [](const TAdresse* a, const TAdresse* b) {
    return ComparerAdresses(a, b) < 0;
  });
}
