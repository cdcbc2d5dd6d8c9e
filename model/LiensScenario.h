#pragma once
// Scenario links of functions and UGAs: the objects that drive an item (its inputs) and those it
// drives (its outputs), held on both sides in memory and as one matricage row from the driving
// object to the driven one.
#include <vector>

class TAdresse;
class TLecturesImage;
class TListe;
class TVoieTrans;
class QTreeWidget;
class QTreeWidgetItem;

// The link lists of a function or UGA; all null for any other object.
struct TCotesScenario {
  TAdresse* Item = nullptr;
  std::vector<TAdresse*>* Entrees = nullptr;
  std::vector<TAdresse*>* Sorties = nullptr;
  bool* Selectionne = nullptr;
  explicit operator bool() const { return Item != nullptr; }
};
TCotesScenario CotesScenario(TAdresse* objet);

// Whether item (a function or UGA) takes objet on that side; a refusal shows its messages and
// changes nothing. Both partners of a link are asked before anything is stored.
bool AccepteLien(TAdresse* item, TAdresse* objet, bool entree);

// The link operations of a function or UGA (see TFonction and TUGA).
void LierItem(TAdresse* item, TAdresse* objet, bool entree);
void ViderScenarioItem(TAdresse* item);
void LierChargementItem(TAdresse* item, TAdresse* objet, bool entree);
// Takes objet out of one list of the item; the row goes with an input.
void RetirerDeListe(TAdresse* item, TAdresse* objet, bool entree);

// Links a mirror item to its source: each is the other's input and output, with the rows
// mirror -> source (lsMiroir) and source -> mirror (lsMiroirReporte). The scenario checks do not
// apply to this pair.
void LierMiroir(TAdresse* miroir, TAdresse* source);

// A scenario row holds its kind (lsSimple, lsMiroir, lsMiroirReporte) and, beside it, the
// re-arming bit that the function dialog sets on a row from a UGA whatever its kind. The reads
// below count scenario rows only: never a repeater's row, whose mode holds the bit of value 4.
int GenreLien(int proprietes);
// The slaves of the item's rows of that kind, whatever their re-arming bit.
void LireEsclavesDeGenre(const TAdresse* maitre, TListe* liste, int genre);
// The same from the rows a compile read; and whether a scenario row into the item carries the
// re-arming bit.
std::vector<int> EsclavesDeGenre(const TAdresse* maitre, int genre, const TLecturesImage& lectures);
bool EstRearmeHorsEvac(const TAdresse* item, const TLecturesImage& lectures);

// Database keys of the masters of the item's scenario rows (the rows of the repeaters that show
// it left aside).
std::vector<int> MaitresScenario(TAdresse* item);

// A panel's image numbers only its own channels: a channel is linked with the functions and UGAs
// of its own panel only. True for a channel and an item of two panels, in either order.
bool LienEntreCentrales(const TAdresse* a, const TAdresse* b);
// The links of objet (a channel's Liens, an item's Entrees or Sorties) that its panel carries:
// the partners LienEntreCentrales sets apart left out.
std::vector<TAdresse*> LiensDeSaCentrale(const TAdresse* objet,
                                         const std::vector<TAdresse*>& liens);

// A link between a channel and a function or UGA.
struct TLienVoie {
  TVoieTrans* Voie = nullptr;
  TAdresse* Item = nullptr;
  bool operator==(const TLienVoie&) const = default;
};
// The links of objet (a module's channels, a channel, a function or a UGA) between a channel and
// an item whose other end is not of the panel centrale, each once.
std::vector<TLienVoie> LiensVoieHorsDe(TAdresse& objet, const TAdresse* centrale);
// Undoes the link on both sides: in memory, its row whichever way it goes, and the lines of the
// link lists shown.
void DelierVoie(const TLienVoie& lien);

// A link between two functions or UGAs: Menant drives Mene.
struct TLienItems {
  TAdresse* Menant = nullptr;
  TAdresse* Mene = nullptr;
  bool operator==(const TLienItems&) const = default;
};
// The links of item (a function or UGA) with other functions and UGAs that no drop could make
// where they stand: neither the driving one dropped on the driven one's input list nor the driven
// one on the driving one's output list. A mirror pair, which no drop makes, is never among them.
std::vector<TLienItems> LiensItemsRefuses(TAdresse& item);
// Undoes the link on both sides: in memory, its row, and the lines of the link lists shown.
void DelierItems(const TLienItems& lien);

// objet appended to liste, which stays sorted with ComparerAdresses.
void AjouterTrie(std::vector<TAdresse*>& liste, TAdresse* objet);
bool Contient(const std::vector<TAdresse*>& liste, const TAdresse* objet);

// One line for objet in a link list view: caption, the object's tree node as data.
void AjouterLigneLien(QTreeWidget* liste, TAdresse* objet);
// The tree node a line of a link list stands for.
QTreeWidgetItem* NoeudDeLigne(const QTreeWidgetItem* ligne);
