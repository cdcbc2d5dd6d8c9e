#include "platform/Application.h"

#include <exception>

#include "platform/Interaction.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // The title of the program; no display name, which the window system would append to every
  // window's caption.
  setApplicationName(TitreApplication());
}

bool TApplication::notify(QObject* destinataire, QEvent* evenement) {
  try {
    return QApplication::notify(destinataire, evenement);
  } catch (const std::exception& erreur) {
    AfficherMessage(std::string(erreur.what()), TIcone::Erreur);
  } catch (...) {
    AfficherMessage(QStringLiteral("Erreur inattendue"), TIcone::Erreur);
  }
  return false;
}
