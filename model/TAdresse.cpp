/*
 * Builds, places and frees the nodes of the installation tree, and reads or writes their rows in
 * BaseConfig by Identifiant. The constructor sets the label and the shown number by type, creates
 * the tree item and inserts it in number order under the parent's item or the window's root. It
 * then stores the object's address in the item, so ObjetDuNoeud can find it again. A parent's item
 * must exist before its children are made. Freeing goes children first: DetruireAdresse deletes
 * each node as its own class, then the destructor tells the window to forget the node and deletes
 * the item with the tree's signals blocked.
 */
#include "model/TAdresse.h"

#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <algorithm>

#include "database/FireBEmbed.h"
#include "database/EcrituresAdresse.h"
#include "database/Liens.h"
#include "database/Suppressions.h"
#include "database/Lectures.h"
#include "model/VisiterNoeud.h"
#include "platform/Ansi.h"
#include "resources/TexteMulti.h"
#include "ui/ListeImages.h"
#include "ui/TForm1.h"

namespace {

// The tree node carries its object in this role of column 0.
constexpr int RoleObjet = Qt::UserRole;

// Empties every slot that still points at a freed object (the three extra slots of a UGA).
void OublierEnfant(std::vector<TAdresse*>& enfants, const TAdresse* parti) {
  // The vector keeps its size: slots are emptied, not removed, so the positions of the other slots
  // stay as they were.
  std::replace(enfants.begin(), enfants.end(), const_cast<TAdresse*>(parti),
               static_cast<TAdresse*>(nullptr));
}

}  // namespace

TAdresse* ObjetDuNoeud(const QTreeWidgetItem* noeud) {
  if (noeud == nullptr) return nullptr;
  return static_cast<TAdresse*>(noeud->data(0, RoleObjet).value<void*>());
}

TAdresse::TAdresse(int numero, TTypeNoeud type, TAdresse* parent)
    : Numero(numero), Type(type), Parent(parent) {
  // The slot count comes from the type table; Enfants itself is not sized here.
  NbMaxEnfants = NbMaxEnfantsType(type, numero);
  switch (type) {
    case tnNemro:
      Intitule = "Nemro-LCD ";
      break;
    case tnFonction:
    case tnUGA:
      // Function and UGA labels carry the rack number and a dash, so under its rack function 5 of
      // rack 2 reads as the type text, then 2-, then 5. The parent must not be null for these
      // types or for a KOVA.
      Intitule = TexteMultiAnsi(TexteType(type)) + std::to_string(parent->Numero) + "-";
      NumeroAffiche = numero;
      break;
    case tnKOVA:
      Intitule = TexteMultiAnsi(TexteType(type));
      // KOVA 3 on bus 2 gets 203.
      NumeroAffiche = numero + 100 * parent->Numero;
      break;
    default:
      // A type whose text number is 0 keeps an empty Intitule.
      if (TexteType(type) != 0) Intitule = TexteMultiAnsi(TexteType(type));
      break;
  }
  // The text is set before insertion and the object pointer only after it; the insertion reads the
  // siblings' objects, never this node's.
  Noeud = new QTreeWidgetItem();
  Noeud->setText(0, DepuisAnsi(TexteNoeud()));
  if (Parent)
    InsererNoeudEnfant(Parent->Noeud);
  else
    InsererNoeudRacine();
  Noeud->setData(0, RoleObjet, QVariant::fromValue(static_cast<void*>(this)));
}

void TAdresse::LibererEnfants() {
  // An indexed loop over a vector whose size does not change: OublierEnfant only empties slots, so
  // a UGA met again in a later slot is already nullptr there and is freed once.
  for (std::size_t i = 0; i < Enfants.size(); ++i) {
    TAdresse* enfant = Enfants[i];
    if (enfant == nullptr) continue;
    enfant->DetruireAdresse();
    OublierEnfant(Enfants, enfant);
  }
}

std::vector<TAdresse*> TAdresse::EnfantsDistincts() const {
  std::vector<TAdresse*> distincts;
  for (TAdresse* enfant : Enfants)
    if (enfant && (distincts.empty() || distincts.back() != enfant)) distincts.push_back(enfant);
  return distincts;
}

TAdresse::~TAdresse() {
  // Children go first, while this node and its tree item still exist.
  LibererEnfants();
  if (Form1) {
    Form1->OublierNoeud(Noeud, this);
    // The tree's signals are blocked while the item is deleted, so removing it runs none of the
    // window's tree handlers.
    const QSignalBlocker garde(Form1->TreeMateriel);
    delete Noeud;
  } else {
    delete Noeud;
  }
}

std::string TAdresse::TexteNoeud() const {
  // NumeroAffiche is shown only under a rack; everywhere else Numero is shown, a KOVA included.
  const bool sousRack = Parent && Parent->Type == tnRack;
  return Intitule + std::to_string(sousRack ? NumeroAffiche : Numero);
}

void TAdresse::RafraichirNom() {
  // Unlike TexteNoeud, this uses Numero even under a rack, and it reads the label again from the
  // database.
  Noeud->setText(0, DepuisAnsi(Intitule + std::to_string(Numero) + LireSuffixeNom()));
}

void TAdresse::FixerImage(int index) { Noeud->setIcon(0, IconeListe(index)); }

void TAdresse::InsererNoeudRacine() {
  // Two scans: past the nodes before the first one of this type, then past the nodes of this type
  // with a lower number. Root [CMSI 1, CMSI 3, ECS 1] and a new CMSI 2 give index 1; with no node
  // of this type the new node goes last.
  QTreeWidgetItem* racine = Form1->NoeudRacine;
  const int nombre = racine->childCount();
  int i = 0;
  while (i < nombre) {
    const TAdresse* objet = ObjetDuNoeud(racine->child(i));
    if (objet && objet->Type == Type) break;
    ++i;
  }
  while (i < nombre) {
    const TAdresse* objet = ObjetDuNoeud(racine->child(i));
    if (!objet || objet->Type != Type || objet->Numero >= Numero) break;
    ++i;
  }
  racine->insertChild(i, Noeud);
}

void TAdresse::InsererNoeudEnfant(QTreeWidgetItem* noeudParent) {
  const int nombre = noeudParent->childCount();
  int i = 0;
  // Under a CMSI, children of several types share one parent. The scan finds the run of this type
  // and stops at its first number not lower, or at the end of the run; with no such run, the node
  // goes at the end of the list.
  if (Parent->Type == tnCMSI) {
    bool suiteVue = false;
    for (; i < nombre; ++i) {
      const TAdresse* objet = ObjetDuNoeud(noeudParent->child(i));
      const bool memeType = objet && objet->Type == Type;
      if (memeType) {
        suiteVue = true;
        if (objet->Numero >= Numero) break;
      } else if (suiteVue) {
        break;
      }
    }
  } else {
    // Below any other parent the nodes stand in number order: the first one numbered from this
    // one on is found by halves, so filling a parent of n children costs n log n.
    int fin = nombre;
    // Lower bound on Numero: siblings [1, 2, 4, 5] and a new 3 give middle 2 (value 4), then
    // middle 1 (value 2), so the node goes in at index 2. A sibling with no object counts as
    // lower.
    while (i < fin) {
      const int milieu = i + (fin - i) / 2;
      const TAdresse* objet = ObjetDuNoeud(noeudParent->child(milieu));
      if (objet && objet->Numero >= Numero)
        fin = milieu;
      else
        i = milieu + 1;
    }
  }
  noeudParent->insertChild(i, Noeud);
}

int TAdresse::LireModbus() const { return LireModbusAdresse(BaseConfig, Identifiant); }

TAdresse* TAdresse::LireCentrale() const {
  int niveaux = 0;
  // The number of levels up to the panel depends on the type: a channel climbs through its KOVA
  // and its bus to the panel. Panels and any other type answer nullptr, and a missing parent on
  // the way also ends in nullptr.
  switch (Type) {
    case tnBus:
    case tnRack:
    case tnZone:
    case tnNemro:
      niveaux = 1;
      break;
    case tnKOVA:
    case tnFonction:
    case tnUGA:
      niveaux = 2;
      break;
    case tnVoie:
      niveaux = 3;
      break;
    case tnSousAdresse:
      niveaux = 4;
      break;
    default:
      return nullptr;
  }
  TAdresse* centrale = const_cast<TAdresse*>(this);
  for (int n = 0; n < niveaux && centrale; ++n) centrale = centrale->Parent;
  return centrale;
}

std::string TAdresse::LireNomBase() const { return LireLibelleAdresse(BaseConfig, Identifiant); }

int TAdresse::LireTypeReseau() const {
  switch (Type) {
    case tnCMSI:
      return 3;
    case tnECS:
      return 2;
    case tnNemro:
      return 6;
    default:
      return -1;
  }
}

int TAdresse::LireClasseReseau() const {
  switch (Type) {
    case tnCMSI:
    case tnNemro:
      return 1;
    case tnECS:
      return 3;
    default:
      return -1;
  }
}

std::string SuffixeNom(const std::string& libelle) { return " : " + libelle; }

std::string TAdresse::LireSuffixeNom() const { return SuffixeNom(LireNomBase()); }

int TAdresse::LireProprietes(int idEsclave) const {
  return LireProprietesLien(BaseConfig, Identifiant, idEsclave);
}

void TAdresse::FixerNumero(int numero) {
  // Memory first, then the position row; Parent must be set. The tree item is not moved here.
  Numero = numero;
  EcrirePositionAdresse(BaseConfig, Identifiant, Parent->Identifiant, numero);
}

void TAdresse::FixerAdresseParent(TAdresse* parent) {
  Parent = parent;
  EcrirePositionAdresse(BaseConfig, Identifiant, parent->Identifiant, Numero);
}

void TAdresse::FixerProprietes(TAdresse* objet, int valeur) {
  // A repeater also updates its own link mode before the row is written; any other node only
  // writes the row.
  if (auto* nemro = Comme<TNEMRO>(this)) nemro->ChangerModeLien(objet, valeur);
  EcrireProprietesLien(BaseConfig, Identifiant, objet->Identifiant, valeur);
}

void TAdresse::DetruireAdresse() {
  // No page of the window stays on an object that is gone.
  if (Form1) Form1->OublierPages(*this);
  // The destructor of TAdresse is protected and not virtual, so the visit deletes the node through
  // its own class.
  VisiterNoeud(*this, PourChaqueClasse([](auto& noeud) { delete &noeud; }));
}

void SelectionnerNoeudArbre(QTreeWidgetItem* noeud) {
  // A node already taken out of the tree (its panel being freed) is chosen no more.
  if (noeud && noeud->treeWidget() != Form1->TreeMateriel) return;
  // The flag is saved and restored rather than reset to false, so a call made while it is already
  // set leaves it set.
  const bool ignorer = Form1->IgnorerChangement;
  Form1->IgnorerChangement = true;
  {
    // The blocker ends before the flag is restored.
    const QSignalBlocker garde(Form1->TreeMateriel);
    // Said outright: left to the view, the keys held at that moment (Ctrl) would keep the nodes
    // chosen before.
    Form1->TreeMateriel->setCurrentItem(noeud, 0,
                                        QItemSelectionModel::ClearAndSelect |
                                            QItemSelectionModel::Rows);
  }
  Form1->IgnorerChangement = ignorer;
}
