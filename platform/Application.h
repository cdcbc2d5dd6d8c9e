#pragma once
#include <QApplication>

// The application object: an exception escaping an event handler is shown in a message box and
// the program goes on. Qt's standard dialogs are in French.
class TApplication : public QApplication {
 public:
  TApplication(int& argc, char** argv);
  bool notify(QObject* destinataire, QEvent* evenement) override;

  // SIGTERM and SIGINT (logout, shutdown, Ctrl-C) end the program cleanly: every event loop is
  // left and the caller goes on to its normal end. The database engine's first attach keeps
  // these handlers (it would install its own, which detach the database and leave the window
  // running).
  void IntercepterArret();
};

// True once SIGTERM or SIGINT asked the program to end: no box is shown any more.
bool ArretDemande();
