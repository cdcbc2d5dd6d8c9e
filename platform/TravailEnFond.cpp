#include "platform/TravailEnFond.h"

#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <exception>
#include <thread>

void ExecuterEnFond(const std::function<void()>& travail,
                    const std::function<void()>& aChaqueTour) {
  std::atomic<bool> fini = false;
  std::exception_ptr erreur;
  // Wakes the wait below at each tour; the work's end wakes it too.
  QTimer tour;
  tour.start(100);
  std::thread fil([&] {
    try {
      travail();
    } catch (...) {
      erreur = std::current_exception();
    }
    fini = true;
    QMetaObject::invokeMethod(&tour, [] {}, Qt::QueuedConnection);
  });
  // Event by event rather than an event loop of its own: a stop request ends every loop, and
  // the work must still be waited for.
  while (!fini) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::WaitForMoreEvents);
    if (aChaqueTour) aChaqueTour();
  }
  fil.join();
  if (erreur) std::rethrow_exception(erreur);
}
