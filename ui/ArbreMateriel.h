#pragma once
// The installation tree TreeMateriel: a tree view whose mouse, key and drag events go to the main
// window's handlers, and whose selection follows the tree rules of the program rather than Qt's
// own: a click selects the node alone, Ctrl adds or removes a node only among the siblings of the
// nodes already selected, Shift is a plain click, and no key selects every node at once. Qt's own
// drag, and its scrolling and opening of nodes during a drag, are off: the window's handlers do
// them.
#include <QTreeWidget>

class TForm1;

class TArbreMateriel : public QTreeWidget {
  Q_OBJECT

 public:
  TArbreMateriel(TForm1& fenetre, QWidget* parent);

  // A mouse button went down on the tree and is not released yet.
  bool BoutonEnfonce() const { return Enfonce; }

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* evenement) const override;
  void mousePressEvent(QMouseEvent* evenement) override;
  void mouseMoveEvent(QMouseEvent* evenement) override;
  void mouseReleaseEvent(QMouseEvent* evenement) override;
  void mouseDoubleClickEvent(QMouseEvent* evenement) override;
  void keyPressEvent(QKeyEvent* evenement) override;
  void dragEnterEvent(QDragEnterEvent* evenement) override;
  void dragMoveEvent(QDragMoveEvent* evenement) override;
  void dragLeaveEvent(QDragLeaveEvent* evenement) override;
  void dropEvent(QDropEvent* evenement) override;

 private:
  TForm1& Fenetre;
  bool Enfonce = false;
  // Qt's double click may replay a press; that press arms nothing.
  bool DansDoubleClic = false;
};
