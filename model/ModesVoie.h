#pragma once
// The operating modes of a channel (its modedas row, 1 to 30): the label of the reports, the kind
// of channel the mode makes and the sub-type the channel dialog gives it.
#include <string_view>

#include "model/TVoieTrans.h"

// Sub-type of the system modes, which have none.
inline constexpr int SousTypeSysteme = 9;

// The modes that rules name one by one (modedas.IDModeDas, a channel's IdMode). Unscoped so that
// they compare with the numbers the rows hold.
enum TIdMode : int {
  mdDMAdressable = 9,
  mdActifSurRearmement = 14,
  mdCommandeRearmement = 23,
  mdArretSignalSonore = 24,
  mdDefautAlimRuna = 27,
  mdSurveillanceAlimDosk = 28,
};

struct TModeVoie {
  int IdMode;
  const char* Libelle;  // Windows-1252
  const char* Sorte;    // "entree", "sortie", "commande" or "systeme"
  int SousType;         // a TSousTypeVoie, or SousTypeSysteme
  // What follows the label in its column of the text report: tabs, then blanks.
  int TabsRapport;
  int BlancsRapport;
};

// The mode of that number; nullptr outside 1..30.
const TModeVoie* ModeVoie(int idMode);

// The channel kind of a mode row's kind text; gvNonUtilisee for an empty or unknown text.
TGenreVoie GenreDeSorte(std::string_view sorte);
