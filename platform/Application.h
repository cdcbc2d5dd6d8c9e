#pragma once
#include <QApplication>

// The application object: an exception escaping an event handler is shown in a message box and
// the program goes on.
class TApplication : public QApplication {
 public:
  TApplication(int& argc, char** argv);
  bool notify(QObject* destinataire, QEvent* evenement) override;
};
