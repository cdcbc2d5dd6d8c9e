// The installation tree's handlers: selection and popup by mouse and keyboard, editing by double
// click, drags started from a node, drops onto a node, and the timer that opens the node under a
// drag.
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "model/GlisserImages.h"
#include "model/LiensScenario.h"
#include "model/TAdresse.h"
#include "ui/TForm1.h"

QTreeWidgetItem* TForm1::NoeudChoisi() const {
  QTreeWidgetItem* courant = TreeMateriel->currentItem();
  return courant && courant->isSelected() ? courant : nullptr;
}

QTreeWidgetItem* TForm1::NoeudRestant() const {
  if (ObjetCourant && ObjetCourant->Noeud && ObjetCourant->Noeud->isSelected())
    return ObjetCourant->Noeud;
  for (auto noeud = Selection.crbegin(); noeud != Selection.crend(); ++noeud)
    if ((*noeud)->isSelected()) return *noeud;
  return nullptr;
}

void TForm1::TreeMaterielMouseDown(Qt::MouseButton bouton, const QPoint& point) {
  NoeudClique = TreeMateriel->itemAt(point);
  if (bouton == Qt::LeftButton && NoeudClique && !DoubleClicFait) {
    NoeudAReselectionner = NoeudClique;
    GlisserArme = true;
  }
  DoubleClicFait = false;
}

bool TForm1::TreeMaterielMouseMove(Qt::MouseButtons boutons) {
  if (!GlisserArme) return false;
  // Only the left button drags; a press whose release went elsewhere is forgotten.
  if (!(boutons & Qt::LeftButton)) {
    GlisserArme = false;
    return false;
  }
  GlisserEnCours = true;
  NoeudClique = TreeMateriel->currentItem();
  LancerGlisser(TreeMateriel);
  TreeMaterielEndDrag();
  return true;
}

void TForm1::TreeMaterielMouseUp(Qt::MouseButton bouton, const QPoint&) {
  QPoint curseur;
  LirePositionCurseur(&curseur);
  if (GlisserEnCours) return;
  GlisserArme = false;
  // The click has set the tree's selection; the node clicked becomes the current one when the
  // click kept it selected (a refused Ctrl-click leaves everything as it was).
  if (NoeudClique && NoeudClique->isSelected()) {
    TreeMateriel->setCurrentItem(NoeudClique, 0, QItemSelectionModel::NoUpdate);
  } else if (NoeudChoisi() == nullptr && NoeudRestant() != nullptr) {
    // A Ctrl-click that let go of the node the tree marked current, or that the tree refused,
    // left that node marked: the tree marks one of the nodes still chosen, so that the commands
    // act on what is shown.
    TreeMateriel->setCurrentItem(NoeudRestant(), 0, QItemSelectionModel::NoUpdate);
  }
  SelectionnerNoeud(NoeudChoisi());
  if (bouton == Qt::RightButton && NoeudClique) PopupMenu1->popup(curseur);
}

void TForm1::TreeMaterielDblClick() {
  QTreeWidgetItem* noeud = NoeudChoisi();
  if (noeud == nullptr) return;
  if (TAdresse* objet = ObjetDuNoeud(noeud)) objet->Editer();
  DoubleClicFait = true;
}

// The Delete key runs the delete command.
void TForm1::TreeMaterielKeyDown(int touche) {
  if (touche == Qt::Key_Delete) BtnSupprimer->click();
}

// Changes made with the mouse are taken at its release; the keyboard's at once.
void TForm1::TreeMaterielChange() {
  const bool souris =
      (QGuiApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton)) ||
      TreeMateriel->BoutonEnfonce();
  if (souris || IgnorerChangement) return;
  if (QTreeWidgetItem* noeud = NoeudChoisi()) SelectionnerNoeud(noeud);
}

bool TForm1::TreeMaterielDragOver(TAdresse* objet, const QPoint& point, bool quitte) {
  Timer1->start();
  if (quitte) {
    Timer1->stop();
    return false;
  }
  // Near the top or the bottom the tree scrolls one line per drag-over.
  QScrollBar* barre = TreeMateriel->verticalScrollBar();
  if (point.y() < 5) {
    barre->triggerAction(QAbstractSlider::SliderSingleStepSub);
    TreeMateriel->viewport()->repaint();
  } else if (point.y() > TreeMateriel->viewport()->height() - 10) {
    barre->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    TreeMateriel->viewport()->repaint();
  }
  NoeudSurvole = TreeMateriel->itemAt(point);
  bool accepte = false;
  if (NoeudSurvole) {
    ObjetManipule = objet;
    TAdresse* cible = ObjetDuNoeud(NoeudSurvole);
    accepte = objet && cible && cible->AccepteDepot(objet, false, false);
  }
  if (!accepte && ObjetCourant) NoeudAReselectionner = ObjetCourant->Noeud;
  return accepte;
}

void TForm1::Timer1Timer() {
  if (NoeudSurvole == nullptr) return;
  const TAdresse* survole = ObjetDuNoeud(NoeudSurvole);
  const bool item =
      ObjetManipule && (ObjetManipule->Type == tnFonction || ObjetManipule->Type == tnUGA);
  // A module opens only for an item, which may go to one of its channels.
  if (survole == nullptr || survole->Type != tnKOVA || item) NoeudSurvole->setExpanded(true);
}

void TForm1::TreeMaterielDragDrop(TAdresse* objet, const QPoint& point) {
  ObjetManipule = objet;
  NoeudAReselectionner = TreeMateriel->itemAt(point);
  if (NoeudAReselectionner == nullptr || objet == nullptr) return;
  if (TAdresse* cible = ObjetDuNoeud(NoeudAReselectionner)) cible->Deposer(objet);
}

void TForm1::TreeMaterielEndDrag() {
  GlisserArme = false;
  GlisserEnCours = false;
  ArreterSurvol();
  if (DepotEffectue) {
    if (QTreeWidgetItem* noeud = NoeudChoisi()) ChoisirObjetDeplace(noeud);
  } else {
    // Without a move, the selection goes back to the node the drag left from or its last
    // refusal pointed at.
    if (NoeudAReselectionner) SelectionnerNoeudArbre(NoeudAReselectionner);
    SelectionnerNoeud(NoeudChoisi());
  }
  NoeudAReselectionner = nullptr;
  DepotEffectue = false;
}

void TForm1::FinGlisserImage(TAdresse* objet) {
  ArreterSurvol();
  if (DepotEffectue && objet) ChoisirObjetDeplace(objet->Noeud);
  DepotEffectue = false;
}

void TForm1::ChoisirObjetDeplace(QTreeWidgetItem* noeud) {
  SelectionnerNoeudArbre(noeud);
  // The move brought up the pane of the object's new place, which took its page down: an object
  // that stayed chosen is chosen anew, so its page shows as a click would show it.
  if (Selection.removeAll(noeud) > 0)
    if (TAdresse* objet = ObjetDuNoeud(noeud)) objet->Deselectionner();
  SelectionnerNoeud(noeud);
}

void TForm1::ArreterSurvol() {
  Timer1->stop();
  NoeudSurvole = nullptr;
}

std::vector<QTreeWidget*> TForm1::ListesDeLiens() const {
  std::vector<QTreeWidget*> listes{ListViewEntree, ListViewSortie, ListViewZone, ListViewZoneNemro,
                                   ListViewFonctionNemro};
  listes.insert(listes.end(), ListViewBus.begin(), ListViewBus.end());
  return listes;
}

void TForm1::OublierNoeud(QTreeWidgetItem* noeud, const TAdresse* objet) {
  Selection.removeAll(noeud);
  CopieSelection.removeAll(noeud);
  // A deletion ends a hover: the timer never opens a node that may be gone.
  ArreterSurvol();
  if (NoeudClique == noeud) NoeudClique = nullptr;
  if (NoeudAReselectionner == noeud) NoeudAReselectionner = nullptr;
  if (ObjetManipule == objet) ObjetManipule = nullptr;
  if (ObjetInsere == objet) ObjetInsere = nullptr;
  if (ObjetCourant == objet) ObjetCourant = nullptr;
  // A line of a link list names its object by the object's tree node: the line goes with it.
  for (QTreeWidget* liste : ListesDeLiens())
    for (int i = liste->topLevelItemCount() - 1; i >= 0; --i)
      if (NoeudDeLigne(liste->topLevelItem(i)) == noeud)
        delete liste->takeTopLevelItem(i);
}
