#pragma once
// Scenario links of functions and UGAs: the objects that drive an item (its inputs) and those it
// drives (its outputs), held on both sides in memory and as one matricage row from the driving
// object to the driven one.
#include <vector>

class TAdresse;
class TLecturesImage;
class TListe;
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

// objet appended to liste, which stays sorted with ComparerAdresses.
void AjouterTrie(std::vector<TAdresse*>& liste, TAdresse* objet);
bool Contient(const std::vector<TAdresse*>& liste, const TAdresse* objet);

// One line for objet in a link list view: caption, the object's tree node as data.
void AjouterLigneLien(QTreeWidget* liste, TAdresse* objet);
// The tree node a line of a link list stands for.
QTreeWidgetItem* NoeudDeLigne(const QTreeWidgetItem* ligne);
