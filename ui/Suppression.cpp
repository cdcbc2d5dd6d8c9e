// The delete command: every node of the tree's selection, with the questions that guard a panel, a
// bus's modules and a repeater.
#include <QTreeWidgetItemIterator>

#include "model/TCMSI.h"
#include "model/TECS.h"
#include "platform/Interaction.h"
#include "resources/TexteMulti.h"
#include "ui/TForm1.h"

namespace {

bool Confirmer(const QString& texte) {
  return PoserQuestion(texte, TBoutons::OuiNon, TIcone::Avertissement) == TReponse::Oui;
}

// Whether the node is still in the tree (a deletion may have freed it with an ancestor).
bool DansLArbre(QTreeWidget* arbre, const QTreeWidgetItem* noeud) {
  for (QTreeWidgetItemIterator i(arbre); *i; ++i)
    if (*i == noeud) return true;
  return false;
}

int NombreDeNoeuds(QTreeWidget* arbre) {
  int nombre = 0;
  for (QTreeWidgetItemIterator i(arbre); *i; ++i) ++nombre;
  return nombre;
}

}  // namespace

bool TForm1::SupprimerPanneau(TAdresse* panneau) {
  auto* cmsi = panneau->Type == tnCMSI ? static_cast<TCMSI*>(panneau) : nullptr;
  auto* ecs = panneau->Type == tnECS ? static_cast<TECS*>(panneau) : nullptr;
  const int numero = panneau->Numero;
  if (!panneau->SupprimerEnfants()) return false;
  // Out of its table while it goes, so nothing reaches it there half deleted; back in when its
  // rows could not be deleted.
  if (cmsi) TabCMSI[numero - 1] = nullptr;
  if (ecs) TabECS[numero - 1] = nullptr;
  if (!panneau->SupprimerAdresse()) {
    if (cmsi) TabCMSI[numero - 1] = cmsi;
    if (ecs) TabECS[numero - 1] = ecs;
    return false;
  }
  CompteurCMSI -= cmsi ? 1 : 0;
  CompteurECS -= ecs ? 1 : 0;
  return true;
}

void TForm1::BtnSupprimerClick() { SupprimerSelection(); }

void TForm1::SupprimerSelection() {
  const int noeudsAvant = NombreDeNoeuds(TreeMateriel);
  const TAdresse* courantAvant = ObjetCourant;
  CopieSelection = Selection;
  QTreeWidgetItem* dernierParent = nullptr;
  while (!CopieSelection.isEmpty()) {
    // The node stays chosen while its deletion is asked: a No keeps it so. It leaves the
    // selection with its object, when the object is freed.
    QTreeWidgetItem* noeud = CopieSelection.takeFirst();
    TAdresse* objet = ObjetDuNoeud(noeud);
    if (objet == nullptr) continue;
    TAdresse* parent = objet->Parent;
    const int numero = objet->Numero;
    dernierParent = parent ? parent->Noeud : nullptr;
    if (parent && objet->Type == tnBus) {
      if (Confirmer(TexteMulti(TexteSupprimerModulesDuBus))) objet->SupprimerEnfants();
    } else if (parent && objet->Type == tnNemro) {
      if (Confirmer(QStringLiteral("ATTENTION, Toute la configuration de l'NEMRO sera perdue!")))
        static_cast<TCMSI*>(parent)->SupprimerNemro(numero);
    } else if (parent) {
      parent->SupprimerEnfant(numero);
    } else if (Confirmer(TexteMulti(TexteSupprimerCentrale))) {
      SupprimerPanneau(objet);
    }
  }
  // Nothing deleted and nothing let go (No to every question, or nothing that may go): the
  // choice, its page and its commands stay as they were.
  if (NombreDeNoeuds(TreeMateriel) == noeudsAvant && ObjetCourant == courantAvant) return;
  // Otherwise the parent of the last one is chosen, or nothing; what stays of the selection is let
  // go as the tree no longer shows it chosen.
  if (dernierParent && DansLArbre(TreeMateriel, dernierParent)) {
    SelectionnerNoeudArbre(dernierParent);
  } else {
    TreeMateriel->clearSelection();
  }
  SelectionnerNoeud(NoeudChoisi());
}
