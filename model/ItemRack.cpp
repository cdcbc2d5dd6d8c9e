/*
 * An item reaches its rack through Parent and its panel through the rack's CMSI. Counting,
 * numbering and placing all depend on the rack number: rack 0 is counted nowhere, rack 1 is
 * numbered and placed apart, and later racks follow the rows in use.
 */
#include "model/ItemRack.h"

#include "database/EcrituresAdresse.h"
#include "database/FireBEmbed.h"
#include "database/TListe.h"
#include "model/TCMSI.h"
#include "model/TNEMRO.h"
#include "model/TRack.h"
#include "ui/TForm1.h"

TRack* RackDe(const TAdresse* item) { return static_cast<TRack*>(item->Parent); }

TCMSI* CMSIDe(const TAdresse* item) { return RackDe(item)->LireCMSI(); }

void CompterCases(const TAdresse* item, int taille) {
  if (RackDe(item)->Numero >= 1) CMSIDe(item)->NbCasesFonction += taille;
}

// Worked case: item 3 of rack 3, with rack 2 occupying 2 rows, gives 3 + 8*2 + 4 = 23. A rack
// missing from the CMSI's children adds no rows.
int NumeroGlobalItem(const TAdresse* item) {
  const int rack = RackDe(item)->Numero;
  if (rack == 0) return 0;
  if (rack == 1) return item->Numero;
  const TCMSI* cmsi = CMSIDe(item);
  int rangees = 0;
  for (int r = 2; r < rack; ++r) {
    const int i = EmplacementRack(r);
    if (i < cmsi->LireNbEnfants() && cmsi->Enfants[i])
      rangees += static_cast<const TRack*>(cmsi->Enfants[i])->NbRangeesOccupees();
  }
  return item->Numero + 8 * rangees + 4;
}

int RenumeroterModbusItem(TAdresse* item, TListe* pool) {
  const int adresse = pool->PremierLibre();
  EcrireModbusAdresse(BaseConfig, item->Identifiant, adresse);
  return pool->InsererTrie(adresse);
}

// In rack 1, x is LargeurFond1 and the row is (numero+27)%8, so slot 1 sits on row 4. Elsewhere,
// slot 10 lands in column 1, row 1.
QPoint PositionImageItem(int numero, bool rackUn, int largeurColonne) {
  const TIHM& g = *Form1->Ihm;
  const int s = rackUn ? numero + 28 : numero;
  const int x = rackUn ? g.LargeurFond1 : largeurColonne * ((numero - 1) / 8);
  return {x, g.HauteurCase * ((s - 1) % 8)};
}

void QuitterNemrosItem(TAdresse* item, std::vector<TNEMRO*>& liensNemro) {
  // Walks a copy, so the loop stays valid whatever Delier does to liensNemro.
  const std::vector<TNEMRO*> nemros = liensNemro;
  for (TNEMRO* nemro : nemros) static_cast<TAdresse*>(nemro)->Delier(item, true);
  liensNemro.clear();
}
