// Per-type constants of the nodes: tree label text, child-slot limit, tree image.
#include "model/TAdresse.h"

namespace {

struct TInfoType {
  int Texte;  // text number of the tree label; 0 for the repeater's fixed label
  int NbMaxEnfants;
  int Image;  // -1: never built
};

constexpr TInfoType TableTypes[] = {
    {40, 4, 1},    // tnCMSI
    {41, 512, 2},  // tnECS
    {42, 32, 3},   // tnBus
    {43, 5, 4},    // tnKOVA
    {44, 32, 5},   // tnVoie
    {45, 0, -1},   // tnSousAdresse
    {46, 32, 8},   // tnRack (rack 1: 4)
    {47, 0, 9},    // tnFonction
    {48, 0, 10},   // tnUGA
    {49, 0, 11},   // tnZone
    {0, 0, 13},    // tnNemro
};

bool DansTable(TTypeNoeud type) { return type >= tnCMSI && type <= tnNemro; }

}  // namespace

int NbMaxEnfantsType(TTypeNoeud type, int numero) {
  if (!DansTable(type)) return 0;
  if (type == tnRack && numero == 1) return 4;
  return TableTypes[type].NbMaxEnfants;
}

int ImageType(TTypeNoeud type) { return DansTable(type) ? TableTypes[type].Image : -1; }

int TexteType(TTypeNoeud type) { return DansTable(type) ? TableTypes[type].Texte : 0; }
