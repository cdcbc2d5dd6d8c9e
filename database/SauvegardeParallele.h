#pragma once
// The backup an open makes of the configuration it is about to replace ("oldconfig.bak"), written
// while the open goes on: composed on a thread of its own, through an attachment of its own, from
// a read-only snapshot of the session's database, which the open loads nothing into (it loads a
// copy of its own) and puts nothing in place of before it has waited for the backup (Terminer):
// the configuration is never replaced before its backup is whole on disk, nor at all when the
// backup's file could not be written. The thread only reads the database and writes the file: it
// shows nothing, and what it found is told on the program's own thread.
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "database/ControleInstruction.h"
#include "platform/firebird/Firebird.h"

class FireBEmbed;

class TSauvegardeParallele {
 public:
  // Writes the save date, then starts the thread, which attaches and takes its snapshot.
  TSauvegardeParallele(FireBEmbed* base, std::string fichier);
  // Waits for the thread when it still runs; tells nothing more.
  ~TSauvegardeParallele();
  TSauvegardeParallele(const TSauvegardeParallele&) = delete;
  TSauvegardeParallele& operator=(const TSauvegardeParallele&) = delete;

  // Waits until the file is whole on disk or its failure known, then tells the failure once; false
  // when the configuration was read but its file could not be written: the open must then replace
  // nothing, and the user was told so. A configuration that could not be read (told as a save
  // tells it) holds nothing a backup could keep: the open may go on.
  bool Terminer();

 private:
  // The thread's work.
  void Composer();
  // Lets the snapshot and the attachment go, whatever state the engine left them in.
  void Lacher() noexcept;

  FireBEmbed* base_;
  std::string fichier_;
  TColonnesConfiguration colonnes_;
  std::shared_ptr<fb::Database> attachement_;
  std::shared_ptr<fb::Transaction> instantane_;
  std::thread fil_;
  // What the thread found, read once it has ended.
  bool ecrite_ = false;
  std::optional<fb::Error> erreur_;
  std::optional<std::string> echec_;
  bool nonEcrite_ = false;  // composed, and its file not written
  bool dite_ = false;       // the outcome told (or nothing left to tell)
};
