/*
 * Points the settings, the program's home and, unless already set, the engine's lock folder at a
 * temporary folder before the application is made. It then installs the benchmark's user and
 * writes a fresh database. That database is copied under the session's name, so the fresh one
 * stays for further copies, and the session opens on the copy.
 */
#include "bench/commun/EnvironnementBanc.h"

#include <cstdlib>

TEnvironnementBanc::TEnvironnementBanc(int& argc, char** argv)
    : Dossier_(Temporaire.path().toStdString()) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("BRENLOW_HOME", Dossier_.c_str(), 1);
  setenv("XDG_CONFIG_HOME", Dossier_.c_str(), 1);
  if (!std::getenv("FIREBIRD_LOCK")) {
    std::filesystem::create_directories(Dossier_ / "verrous");
    setenv("FIREBIRD_LOCK", (Dossier_ / "verrous").c_str(), 1);
  }
  Application = std::make_unique<TApplication>(argc, argv);
  Utilisateur_ = &InstallerInteractionBanc();

  CreerBaseConfiguration(BaseFraiche());
  std::filesystem::copy_file(BaseFraiche(), Dossier_ / NomBaseConfiguration);
  OuvrirSession();
}

TEnvironnementBanc::~TEnvironnementBanc() { BaseConfig = nullptr; }

void TEnvironnementBanc::FermerSession() {
  // Cleared first, so BaseConfig never points to a freed session.
  BaseConfig = nullptr;
  Session_.reset();
}

void TEnvironnementBanc::OuvrirSession() {
  Session_ = std::make_unique<FireBEmbed>(Dossier_ / NomBaseConfiguration);
  BaseConfig = Session_.get();
}

double Secondes(HorlogeBanc::time_point debut) {
  return std::chrono::duration<double>(HorlogeBanc::now() - debut).count();
}

double Chronometrer(const std::function<void()>& travail) {
  const auto debut = HorlogeBanc::now();
  travail();
  return Secondes(debut);
}
