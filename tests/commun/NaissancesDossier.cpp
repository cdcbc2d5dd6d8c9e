/*
 * Opens a non-blocking inotify watch on the folder for names created or moved into it. Each call
 * to Nouveaux drains the events queued since the last call and collects the names they carry.
 */
#include "tests/commun/NaissancesDossier.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

TNaissancesDossier::TNaissancesDossier(const std::filesystem::path& dossier)
    : Veille(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  EXPECT_GE(Veille, 0);
  EXPECT_GE(inotify_add_watch(Veille, dossier.c_str(), IN_CREATE | IN_MOVED_TO), 0) << dossier;
}

TNaissancesDossier::~TNaissancesDossier() {
  if (Veille >= 0) close(Veille);
}

std::set<std::string> TNaissancesDossier::Nouveaux() {
  std::set<std::string> noms;
  alignas(inotify_event) char evenements[4096];
  // The read is non-blocking, so once the queue is empty it returns -1 and the loop ends; a call
  // never waits.
  for (ssize_t lus; (lus = read(Veille, evenements, sizeof evenements)) > 0;)
    for (ssize_t i = 0; i < lus;) {
      const auto* evenement = reinterpret_cast<const inotify_event*>(evenements + i);
      // Events without a name are skipped.
      if (evenement->len > 0) noms.insert(evenement->name);
      // Each event is a fixed header followed by len bytes of padded name, so the next event
      // starts past both.
      i += static_cast<ssize_t>(sizeof(inotify_event) + evenement->len);
    }
  return noms;
}
