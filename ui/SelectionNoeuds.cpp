// The tree's multi-selection and the current object kept in step with the tree.
#include "model/TAdresse.h"
#include "ui/TForm1.h"

void TForm1::SelectionnerNoeud(QTreeWidgetItem* noeud) {
  // Nodes the tree no longer shows selected leave the selection.
  bool lache = false;
  for (qsizetype i = 0; i < Selection.size();) {
    if (Selection[i]->isSelected()) {
      ++i;
      continue;
    }
    if (TAdresse* objet = ObjetDuNoeud(Selection[i])) objet->Deselectionner();
    Selection.removeAt(i);
    lache = true;
  }
  bool multiple = Selection.size() + CopieSelection.size() > 1;
  // The nodes kept aside by a deletion are selected again; the selection never holds a node
  // twice, so removing a node once (when its object is freed) leaves no trace of it.
  for (QTreeWidgetItem* copie : CopieSelection) {
    if (!Selection.contains(copie)) Selection.append(copie);
    if (TAdresse* objet = ObjetDuNoeud(copie)) objet->Selectionner(multiple);
  }
  if (noeud == nullptr) {
    // Nothing is chosen any more (a click on no node, the last node let go): no page stays on
    // screen for an object no longer chosen, nor does the tree frame one as if it were.
    if (Selection.isEmpty() && ObjetCourant == nullptr) {
      CacherPage();
      TreeMateriel->setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
    }
    return;
  }
  if (Selection.contains(noeud)) {
    // A node already chosen is not chosen twice. But when others were just let go (a click on one
    // of several nodes chosen, a Ctrl-click off the current one), the page on screen may be that
    // of a node let go, or this node's as one of several: the node becomes the current object
    // anew, its page, commands and frame shown as a click choosing what stays would show them.
    if (lache) {
      if (ObjetCourant) ObjetCourant->Deselectionner();
      if (TAdresse* objet = ObjetDuNoeud(noeud)) {
        objet->Deselectionner();
        objet->Selectionner(multiple);
      }
    }
    return;
  }
  if (!Selection.isEmpty()) multiple = true;
  Selection.append(noeud);
  if (TAdresse* objet = ObjetDuNoeud(noeud)) objet->Selectionner(multiple);
}
