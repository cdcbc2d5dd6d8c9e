// Per-type constants of the nodes: tree label text, child-slot limit, tree image.
#include "model/TAdresse.h"
#include "resources/TexteMulti.h"

namespace {

struct TInfoType {
  int Texte;  // text number of the tree label; 0 for the repeater's fixed label
  int NbMaxEnfants;
  int Image;  // -1: never built
};

constexpr TInfoType TableTypes[] = {
    {TexteIntituleCMSI, 4, 1},          // tnCMSI
    {TexteIntituleECS, 512, 2},         // tnECS
    {TexteIntituleBus, 32, 3},          // tnBus
    {TexteIntituleModule, 5, 4},        // tnKOVA
    {TexteIntituleVoie, 32, 5},         // tnVoie
    {TexteIntituleSousAdresse, 0, -1},  // tnSousAdresse
    {TexteIntituleRack, 32, 8},         // tnRack (rack 1: 4)
    {TexteIntituleFonction, 0, 9},      // tnFonction
    {TexteIntituleUGA, 0, 10},          // tnUGA
    {TexteIntituleZone, 0, 11},         // tnZone
    {0, 0, 13},                         // tnNemro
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
