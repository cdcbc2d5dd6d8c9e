#include "ui/ArbreMateriel.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "model/GlisserImages.h"
#include "ui/TForm1.h"

TArbreMateriel::TArbreMateriel(TForm1& fenetre, QWidget* parent)
    : QTreeWidget(parent), Fenetre(fenetre) {
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setDragEnabled(false);
  setAcceptDrops(true);
  // Qt's scrolling during a drag never starts: the drag handlers do not hand over to Qt's. Its
  // auto-scroll stays on for the rest: a node chosen from a picture is opened up to and shown.
  setAutoExpandDelay(-1);
  // A double click edits the node and leaves it open or closed as it was.
  setExpandsOnDoubleClick(false);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  // Whole labels: the column is as wide as the widest label and the tree scrolls sideways.
  setTextElideMode(Qt::ElideNone);
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { Fenetre.TreeMaterielChange(); });
}

QItemSelectionModel::SelectionFlags TArbreMateriel::selectionCommand(
    const QModelIndex& index, const QEvent* evenement) const {
  const auto ligne = QItemSelectionModel::Rows;
  if (evenement == nullptr) return QTreeWidget::selectionCommand(index, evenement);
  switch (evenement->type()) {
    case QEvent::MouseMove:
      return QItemSelectionModel::NoUpdate;
    case QEvent::MouseButtonRelease: {
      // A click on no node leaves nothing chosen (Qt settles such a press at the release).
      const auto* souris = static_cast<const QMouseEvent*>(evenement);
      return !index.isValid() && !(souris->modifiers() & Qt::ControlModifier)
                 ? QItemSelectionModel::Clear
                 : QItemSelectionModel::NoUpdate;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      const auto* souris = static_cast<const QMouseEvent*>(evenement);
      if (!index.isValid()) return QItemSelectionModel::NoUpdate;
      QTreeWidgetItem* noeud = itemFromIndex(index);
      if (souris->modifiers() & Qt::ControlModifier) {
        for (const QTreeWidgetItem* choisi : selectedItems())
          if (choisi->parent() != noeud->parent()) return QItemSelectionModel::NoUpdate;
        return QItemSelectionModel::Toggle | ligne;
      }
      // The right button keeps a selection that holds the node (its popup acts on them all).
      if (souris->button() == Qt::RightButton && noeud->isSelected())
        return QItemSelectionModel::NoUpdate;
      return QItemSelectionModel::ClearAndSelect | ligne;
    }
    case QEvent::KeyPress: {
      const auto* touche = static_cast<const QKeyEvent*>(evenement);
      if (touche->modifiers() & Qt::ControlModifier) return QItemSelectionModel::NoUpdate;
      return QItemSelectionModel::ClearAndSelect | ligne;
    }
    default:
      return QTreeWidget::selectionCommand(index, evenement);
  }
}

void TArbreMateriel::mousePressEvent(QMouseEvent* evenement) {
  const bool rejoue = DansDoubleClic;
  if (!rejoue) Enfonce = true;
  QTreeWidget::mousePressEvent(evenement);
  if (!rejoue) Fenetre.TreeMaterielMouseDown(evenement->button(), evenement->position().toPoint());
}

void TArbreMateriel::mouseMoveEvent(QMouseEvent* evenement) {
  if (Fenetre.TreeMaterielMouseMove(evenement->buttons())) {
    // The drag ate the release.
    Enfonce = false;
    return;
  }
  QTreeWidget::mouseMoveEvent(evenement);
}

void TArbreMateriel::mouseReleaseEvent(QMouseEvent* evenement) {
  QTreeWidget::mouseReleaseEvent(evenement);
  Enfonce = false;
  Fenetre.TreeMaterielMouseUp(evenement->button(), evenement->position().toPoint());
}

void TArbreMateriel::mouseDoubleClickEvent(QMouseEvent* evenement) {
  // A double click counts only on the node its first click chose, as Qt's own rule has it: when
  // its second click falls on another node, that click is a plain press there and edits nothing.
  if (evenement->button() == Qt::LeftButton &&
      itemAt(evenement->position().toPoint()) != Fenetre.NoeudClique) {
    QMouseEvent presse(QEvent::MouseButtonPress, evenement->position(),
                       evenement->scenePosition(), evenement->globalPosition(),
                       evenement->button(), evenement->buttons(), evenement->modifiers(),
                       evenement->pointingDevice());
    mousePressEvent(&presse);
    return;
  }
  DansDoubleClic = true;
  QTreeWidget::mouseDoubleClickEvent(evenement);
  DansDoubleClic = false;
  if (evenement->button() == Qt::LeftButton) Fenetre.TreeMaterielDblClick();
}

void TArbreMateriel::keyPressEvent(QKeyEvent* evenement) {
  Fenetre.TreeMaterielKeyDown(evenement->key());
  // Nodes are chosen with Ctrl among siblings only: the tree has no command that chooses them all
  // (Qt's would choose nodes of every level that the window never takes as chosen).
  if (evenement->matches(QKeySequence::SelectAll)) return;
  QTreeWidget::keyPressEvent(evenement);
}

// The entry is always taken, whatever the node under it: Qt sends no more moves to a widget that
// refused a drag's entry, and the next node may take the drop.
void TArbreMateriel::dragEnterEvent(QDragEnterEvent* evenement) {
  dragMoveEvent(evenement);
  evenement->accept();
}

void TArbreMateriel::dragMoveEvent(QDragMoveEvent* evenement) {
  const bool accepte = Fenetre.TreeMaterielDragOver(ObjetGlisseDe(evenement),
                                                    evenement->position().toPoint(), false);
  evenement->setAccepted(accepte);
}

void TArbreMateriel::dragLeaveEvent(QDragLeaveEvent*) {
  Fenetre.TreeMaterielDragOver(nullptr, QPoint(), true);
}

void TArbreMateriel::dropEvent(QDropEvent* evenement) {
  Fenetre.TreeMaterielDragDrop(ObjetGlisseDe(evenement), evenement->position().toPoint());
  evenement->acceptProposedAction();
}
