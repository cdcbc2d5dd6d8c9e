#include "platform/Application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QSocketNotifier>
#include <QTranslator>
#include <cerrno>
#include <csignal>
#include <exception>
#include <fcntl.h>
#include <unistd.h>

#include "platform/Interaction.h"
#include "platform/firebird/Firebird.h"

namespace {

// The signal handler only writes a byte into this pipe; the event loop reads it.
int TubeArret[2] = {-1, -1};
bool Arret = false;

void SignalArret(int) {
  const int erreur = errno;
  const char octet = 1;
  [[maybe_unused]] const auto ecrits = ::write(TubeArret[1], &octet, 1);
  errno = erreur;
}

}  // namespace

bool ArretDemande() { return Arret; }

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // The title of the program; no display name, which the window system would append to every
  // window's caption.
  setApplicationName(TitreApplication());
  // Qt's own dialogs (file choosers, standard buttons) speak French like the rest of the program.
  auto* traduction = new QTranslator(this);
  if (traduction->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(traduction);
}

bool TApplication::notify(QObject* destinataire, QEvent* evenement) {
  try {
    return QApplication::notify(destinataire, evenement);
  } catch (const fb::Error& erreur) {
    // A database that is not connected, or lost to a fatal error, was told once by the session
    // itself: an operation that fails because of it shows no box of its own.
    if (erreur.kind() == fb::Error::Kind::Ordinary)
      AfficherMessage(std::string(erreur.what()), TIcone::Erreur);
  } catch (const std::exception& erreur) {
    AfficherMessage(std::string(erreur.what()), TIcone::Erreur);
  } catch (...) {
    AfficherMessage(QStringLiteral("Erreur inattendue"), TIcone::Erreur);
  }
  return false;
}

void TApplication::IntercepterArret() {
  if (TubeArret[0] == -1) {
    if (::pipe2(TubeArret, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* veille = new QSocketNotifier(TubeArret[0], QSocketNotifier::Read, this);
    connect(veille, &QSocketNotifier::activated, this, [] {
      char octets[16];
      while (::read(TubeArret[0], octets, sizeof octets) > 0) {
      }
      Arret = true;
      // Every running loop ends, a modal box's included, and no new one starts.
      QCoreApplication::exit(0);
    });
  }
  struct sigaction action {};
  action.sa_handler = SignalArret;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}
