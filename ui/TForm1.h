#pragma once
#include <QMainWindow>

// The main window; it owns the panels and the state the model and the dialogs share.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  // False once the configuration changed since it was loaded or saved.
  bool ConfigSauvee = true;
};

extern TForm1* Form1;
