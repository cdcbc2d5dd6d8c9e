// The tree's multi-selection and the current object kept in step with the tree.
#include "model/TAdresse.h"
#include "ui/TForm1.h"

void TForm1::SelectionnerNoeud(QTreeWidgetItem* noeud) {
  // Nodes the tree no longer shows selected leave the selection.
  for (qsizetype i = 0; i < Selection.size();) {
    if (Selection[i]->isSelected()) {
      ++i;
      continue;
    }
    if (TAdresse* objet = ObjetDuNoeud(Selection[i])) objet->Deselectionner();
    Selection.removeAt(i);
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
  if (!Selection.isEmpty()) multiple = true;
  if (Selection.contains(noeud)) return;
  Selection.append(noeud);
  if (TAdresse* objet = ObjetDuNoeud(noeud)) objet->Selectionner(multiple);
}
