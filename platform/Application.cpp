#include "platform/Application.h"

#include <exception>

#include "platform/Interaction.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(TitreApplication());
  setApplicationDisplayName(TitreApplication());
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
