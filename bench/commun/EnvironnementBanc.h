#pragma once
// What a benchmark run on a configuration stands on: a program folder of its own (its settings
// and the engine's lock files apart from every other process), the application on the offscreen
// platform unless a display is asked for, the benchmark's user who answers no box, and a session
// on a fresh configuration database in that folder.
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "bench/commun/InteractionBanc.h"
#include "database/FireBEmbed.h"
#include "platform/Application.h"

class TEnvironnementBanc {
 public:
  TEnvironnementBanc(int& argc, char** argv);
  ~TEnvironnementBanc();
  TEnvironnementBanc(const TEnvironnementBanc&) = delete;
  TEnvironnementBanc& operator=(const TEnvironnementBanc&) = delete;

  const std::filesystem::path& Dossier() const { return Dossier_; }
  // The fresh database the session's was copied from, for whoever needs another copy.
  std::filesystem::path BaseFraiche() const { return Dossier_ / "fraiche.fdb"; }
  // The session (BaseConfig points to it); Connecte false when the database could not be opened.
  FireBEmbed& Session() { return *Session_; }
  // The program closed, then started again on the same database (a benchmark of the start).
  void FermerSession();
  void OuvrirSession();
  TInteractionBanc& Utilisateur() { return *Utilisateur_; }

 private:
  QTemporaryDir Temporaire;
  std::filesystem::path Dossier_;
  std::unique_ptr<TApplication> Application;
  TInteractionBanc* Utilisateur_ = nullptr;
  std::unique_ptr<FireBEmbed> Session_;
};

using HorlogeBanc = std::chrono::steady_clock;

// Seconds since debut, and the seconds travail takes.
double Secondes(HorlogeBanc::time_point debut);
double Chronometrer(const std::function<void()>& travail);
