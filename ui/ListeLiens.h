#pragma once
// A link list view of the main window (the five of the form and the five of the bus panels): a
// report list whose new lines, keys, popup, drags and double clicks go to the window's handlers.
#include <QTreeWidget>

class TForm1;

// The texts of a repeater line's two mode columns, each shown after its mark.
QString TexteVoisine();
QString TexteLocale();

class TListeLiens : public QTreeWidget {
  Q_OBJECT

 public:
  // panneauBus: the bus panel (0 to 4) whose channel the list shows, -1 for the form's lists.
  TListeLiens(TForm1& fenetre, QWidget* parent, int panneauBus);

  const int PanneauBus;

 protected:
  void keyPressEvent(QKeyEvent* evenement) override;
  void dragEnterEvent(QDragEnterEvent* evenement) override;
  void dragMoveEvent(QDragMoveEvent* evenement) override;
  void dropEvent(QDropEvent* evenement) override;

 private:
  TForm1& Fenetre;
};
