// Per-type constants of the nodes: tree label text, child-slot limit, tree image.
#include "model/Limites.h"
#include "model/TAdresse.h"
#include "resources/TexteMulti.h"

namespace {

struct TInfoType {
  int Texte;  // text number of the tree label; 0 for the repeater's fixed label
  int NbMaxEnfants;
  int Image;  // -1: never built
};

constexpr TInfoType TableTypes[] = {
    {TexteIntituleCMSI, NbBus, 1},              // tnCMSI
    {TexteIntituleECS, NbMaxZones, 2},          // tnECS
    {TexteIntituleBus, NbMaxModules, 3},        // tnBus
    {TexteIntituleModule, NbVoiesModule, 4},    // tnKOVA
    {TexteIntituleVoie, NbMaxRuna, 5},          // tnVoie
    {TexteIntituleSousAdresse, 0, -1},          // tnSousAdresse
    {TexteIntituleRack, NbCasesRack, 8},        // tnRack (rack 1: NbCasesRack1)
    {TexteIntituleFonction, 0, 9},              // tnFonction
    {TexteIntituleUGA, 0, 10},                  // tnUGA
    {TexteIntituleZone, 0, 11},                 // tnZone
    {0, 0, 13},                                 // tnNemro
};

bool DansTable(TTypeNoeud type) { return type >= tnCMSI && type <= tnNemro; }

}  // namespace

int NbMaxEnfantsType(TTypeNoeud type, int numero) {
  if (!DansTable(type)) return 0;
  if (type == tnRack && numero == 1) return NbCasesRack1;
  return TableTypes[type].NbMaxEnfants;
}

int ImageType(TTypeNoeud type) { return DansTable(type) ? TableTypes[type].Image : -1; }

int TexteType(TTypeNoeud type) { return DansTable(type) ? TableTypes[type].Texte : 0; }
