#pragma once
// The database light of the status bar: green while the session is connected, red otherwise.
// Painting it red closes the main window (through a queued call, once the painting is over),
// unless the session was lost during the program's run.
#include <QWidget>

class LumiereBase : public QWidget {
  Q_OBJECT

 public:
  explicit LumiereBase(QWidget* parent = nullptr);
  // The colour the light shows for the session's state.
  static QColor Couleur();

 protected:
  void paintEvent(QPaintEvent* evenement) override;
};
