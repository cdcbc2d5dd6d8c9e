/*
 * Holds the 30 channel modes in a fixed table indexed by mode number, and turns a mode row's kind
 * text into a channel kind. ModeVoie is a bounds-checked lookup into the table, and GenreDeSorte
 * maps the four kind texts used there.
 */
#include "model/ModesVoie.h"

#include <array>

namespace {

// Row n - 1 holds mode n, which ModeVoie relies on: IdMode must stay its position plus one. The
// last two columns pad the label in the text report, e.g. mode 4 gets 5 tabs and no blanks.
constexpr std::array<TModeVoie, 30> Modes{{
    {1, "DAS", "sortie", stDAS, 0, 30},
    {2, "Sirène", "sortie", stSirene, 0, 27},
    {3, "Relais", "sortie", stRelais, 0, 27},
    {4, "Contact Aux. UGA", "sortie", stContactAux, 5, 0},
    {5, "Controle Position adressable", "entree", stCP, 0, 5},
    {6, "Controle de Postion PA", "entree", stCP, 0, 11},
    {7, "Controle de Postion PS", "entree", stCP, 0, 11},
    {8, "DM Conventionel", "entree", stDM, 0, 18},
    {9, "DM Adressable", "entree", stDM, 0, 20},
    {10, "Alarme Technique Collective", "entree", stAlarmeTech, 0, 6},
    {11, "Alarme Technique Adressable", "entree", stAlarmeTech, 0, 5},
    {12, "Entrée non Surveillée Collective", "entree", stEntreeNS, 0, 0},
    {13, "Entrée non Survéillée Adressable", "entree", stEntreeNS, 0, 0},
    {14, "Actif sur Rearmement", "systeme", SousTypeSysteme, 0, 12},
    {15, "Actif sur Defaut Systeme", "systeme", SousTypeSysteme, 0, 8},
    {16, "Actif sur Alarme", "systeme", SousTypeSysteme, 0, 16},
    {17, "Actif sur dérangement Général", "systeme", SousTypeSysteme, 0, 3},
    {18, "Actif sur défaut secteur", "systeme", SousTypeSysteme, 0, 8},
    {19, "Actif sur défaut batterie", "systeme", SousTypeSysteme, 0, 7},
    {20, "Actif sur évacuation", "systeme", SousTypeSysteme, 0, 12},
    {21, "Actif sur Veille Restreinte", "systeme", SousTypeSysteme, 0, 5},
    {22, "Actif sur hors service", "systeme", SousTypeSysteme, 0, 10},
    {23, "Commande réarment", "commande", SousTypeSysteme, 0, 15},
    {24, "Arret Signal Sonore", "commande", SousTypeSysteme, 0, 13},
    {25, "Defaut batterie", "commande", stAlim, 0, 17},
    {26, "Defaut secteur", "commande", stAlim, 0, 18},
    {27, "Defaut Alim (RUNA)", "commande", stAlim, 0, 14},
    {28, "Surveillance Alim (DOSK)", "commande", stAlim, 0, 8},
    {29, "Actif sur anomalie PA", "systeme", SousTypeSysteme, 1, 8},
    {30, "Actif sur anomalie PS", "systeme", SousTypeSysteme, 1, 8},
}};

}  // namespace

const TModeVoie* ModeVoie(int idMode) {
  // 0, negative numbers and anything above 30 give nullptr instead of reading outside the table.
  if (idMode < 1 || idMode > static_cast<int>(Modes.size())) return nullptr;
  return &Modes[idMode - 1];
}

TGenreVoie GenreDeSorte(std::string_view sorte) {
  // Exact, case-sensitive match: "commande" gives a system input and "systeme" a system output.
  if (sorte == "entree") return gvEntree;
  if (sorte == "sortie") return gvSortie;
  if (sorte == "commande") return gvEntreeSysteme;
  if (sorte == "systeme") return gvSortieSysteme;
  return gvNonUtilisee;
}
