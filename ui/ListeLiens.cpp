#include "ui/ListeLiens.h"

#include <QDragEnterEvent>
#include <QDropEvent>

#include "model/GlisserImages.h"
#include "ui/TForm1.h"

TListeLiens::TListeLiens(TForm1& fenetre, QWidget* parent, int panneauBus)
    : QTreeWidget(parent), PanneauBus(panneauBus), Fenetre(fenetre) {
  setAcceptDrops(true);
  setDragEnabled(false);
  connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { Fenetre.ListViewDblClick(this); });
}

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
