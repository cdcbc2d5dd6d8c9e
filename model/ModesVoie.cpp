#include "model/ModesVoie.h"

#include <array>

namespace {

constexpr std::array<TModeVoie, 30> Modes{{
    {1, "DAS", "sortie", stDAS},
    {2, "Sirène", "sortie", stSirene},
    {3, "Relais", "sortie", stRelais},
    {4, "Contact Aux. UGA", "sortie", stContactAux},
    {5, "Controle Position adressable", "entree", stCP},
    {6, "Controle de Postion PA", "entree", stCP},
    {7, "Controle de Postion PS", "entree", stCP},
    {8, "DM Conventionel", "entree", stDM},
    {9, "DM Adressable", "entree", stDM},
    {10, "Alarme Technique Collective", "entree", stAlarmeTech},
    {11, "Alarme Technique Adressable", "entree", stAlarmeTech},
    {12, "Entrée non Surveillée Collective", "entree", stEntreeNS},
    {13, "Entrée non Survéillée Adressable", "entree", stEntreeNS},
    {14, "Actif sur Rearmement", "systeme", SousTypeSysteme},
    {15, "Actif sur Defaut Systeme", "systeme", SousTypeSysteme},
    {16, "Actif sur Alarme", "systeme", SousTypeSysteme},
    {17, "Actif sur dérangement Général", "systeme", SousTypeSysteme},
    {18, "Actif sur défaut secteur", "systeme", SousTypeSysteme},
    {19, "Actif sur défaut batterie", "systeme", SousTypeSysteme},
    {20, "Actif sur évacuation", "systeme", SousTypeSysteme},
    {21, "Actif sur Veille Restreinte", "systeme", SousTypeSysteme},
    {22, "Actif sur hors service", "systeme", SousTypeSysteme},
    {23, "Commande réarment", "commande", SousTypeSysteme},
    {24, "Arret Signal Sonore", "commande", SousTypeSysteme},
    {25, "Defaut batterie", "commande", stAlim},
    {26, "Defaut secteur", "commande", stAlim},
    {27, "Defaut Alim (RUNA)", "commande", stAlim},
    {28, "Surveillance Alim (DOSK)", "commande", stAlim},
    {29, "Actif sur anomalie PA", "systeme", SousTypeSysteme},
    {30, "Actif sur anomalie PS", "systeme", SousTypeSysteme},
}};

}  // namespace

const TModeVoie* ModeVoie(int idMode) {
  if (idMode < 1 || idMode > static_cast<int>(Modes.size())) return nullptr;
  return &Modes[idMode - 1];
}

TGenreVoie GenreDeSorte(std::string_view sorte) {
  if (sorte == "entree") return gvEntree;
  if (sorte == "sortie") return gvSortie;
  if (sorte == "commande") return gvEntreeSysteme;
  if (sorte == "systeme") return gvSortieSysteme;
  return gvNonUtilisee;
}
