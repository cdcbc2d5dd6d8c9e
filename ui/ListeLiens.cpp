/*
 * Hands every user event of a link list to the main window. The constructor wires double clicks,
 * new top-level rows and popup requests to the window's handlers. The overrides pass on keys,
 * drags and drops, and the window decides from the dragged object whether a drag is accepted.
 */
#include "ui/ListeLiens.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>

#include "model/GlisserImages.h"
#include "ui/TForm1.h"

TListeLiens::TListeLiens(TForm1& fenetre, QWidget* parent, int panneauBus)
    : QTreeWidget(parent), PanneauBus(panneauBus), Fenetre(fenetre) {
  setAcceptDrops(true);
  setDragEnabled(false);
  connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { Fenetre.ListViewDblClick(this); });
  connect(model(), &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex& parent, int premiere, int derniere) {
            // Only top-level rows get their sub-items filled.
            if (parent.isValid()) return;
            for (int i = premiere; i <= derniere; ++i)
              Fenetre.RempliSousItem(this, topLevelItem(i));
          });
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
    Fenetre.OuvrirPopupListe(this, viewport()->mapToGlobal(point));
  });
}

void TListeLiens::keyPressEvent(QKeyEvent* evenement) {
  const int touche = evenement->key();
  // A bus panel's list goes by its number. The form's lists are told apart by identity, and any
  // other list is taken as the zone list.
  if (PanneauBus >= 0)
    Fenetre.ListVoieKeyDown(PanneauBus, touche);
  else if (this == Fenetre.ListViewEntree)
    Fenetre.ListViewEntreeKeyDown(touche);
  else if (this == Fenetre.ListViewSortie)
    Fenetre.ListViewSortieKeyDown(touche);
  else
    Fenetre.ListViewZoneKeyDown(touche);
  // The base class still gets the key, so navigation and selection keep working.
  QTreeWidget::keyPressEvent(evenement);
}

// Entering is judged like a move. In Qt, a refused enter event stops the list from getting the
// move and drop events that follow.
void TListeLiens::dragEnterEvent(QDragEnterEvent* evenement) { dragMoveEvent(evenement); }

void TListeLiens::dragMoveEvent(QDragMoveEvent* evenement) {
  TAdresse* objet = ObjetGlisseDe(evenement);
  evenement->setAccepted(PanneauBus >= 0 ? Fenetre.DragOverListeVoie(PanneauBus, objet)
                                         : Fenetre.DragOverListeFct(this, objet));
}

void TListeLiens::dropEvent(QDropEvent* evenement) {
  Fenetre.ListViewDragDrop(this, ObjetGlisseDe(evenement));
  evenement->acceptProposedAction();
}
