// The links of a panel's functions and UGAs with their mirror partners in other panels, which
// the image lists apart.
#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "database/TListe.h"
#include "model/LiensScenario.h"
#include "model/ListeCompil.h"
#include "model/TFonction.h"
#include "model/TUGA.h"

namespace {

bool Tient(const TListe& ids, const TAdresse* objet) {
  for (int i = 0; i < ids.Nombre(); ++i)
    if (ids.Lire(i) == objet->Identifiant) return true;
  return false;
}

// A partner X (of that type, in another panel, both an output and an input of the item) is a
// remote link when the item has one input and one output and a mirror row ties them, or, the
// item having more, when X has one input and one output and reports into the item.
int ListerPartenaires(TAdresse* item, TTypeNoeud typePartenaire, TListeCompil& liste) {
  const TCotesScenario cotes = CotesScenario(item);
  TListe miroirs;
  TListe reportes;
  bool lus = false;
  const bool seul = cotes.Sorties->size() == 1 && cotes.Entrees->size() == 1;
  int nombre = 0;
  for (TAdresse* partenaire : *cotes.Sorties) {
    if (partenaire->Type != typePartenaire || partenaire->LireCentrale() == item->LireCentrale() ||
        !Contient(*cotes.Entrees, partenaire))
      continue;
    // The rows are read only for an item that has a partner in another panel: a compile asks
    // every item of the panel.
    if (!lus) {
      LireEsclavesDeGenre(item, &miroirs, lsMiroir);
      LireEsclavesDeGenre(item, &reportes, lsMiroirReporte);
      lus = true;
    }
    const TCotesScenario siens = CotesScenario(partenaire);
    const bool distant = seul ? Tient(miroirs, partenaire) || Tient(reportes, partenaire)
                              : siens.Sorties->size() == 1 && siens.Entrees->size() == 1 &&
                                    Tient(reportes, partenaire);
    if (!distant) continue;
    ++nombre;
    liste.Ajouter(partenaire);
  }
  return nombre;
}

}  // namespace

int TFonction::ListerLiensReseau(TListeCompil& liste) {
  return ListerPartenaires(this, tnFonction, liste);
}

int TUGA::ListerLiensReseau(TListeCompil& liste) { return ListerPartenaires(this, tnUGA, liste); }
