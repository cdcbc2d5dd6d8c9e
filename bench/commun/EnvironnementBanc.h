#pragma once
// What every benchmark run stands on: a program folder of its own (its settings and the engine's
// lock files apart from every other process), the application on the offscreen platform unless
// a display is asked for, a user who answers no box (each box is counted and shown on the
// terminal), and a session on a fresh configuration database in that folder.
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "database/FireBEmbed.h"
#include "platform/Application.h"
#include "platform/Interaction.h"

class TInteractionBanc final : public TInteraction {
 public:
  TReponse Boite(const QString& texte, TBoutons, TIcone, const QString&) override;
  // The file a benchmark opens.
  std::optional<QString> FichierAOuvrir(const QString&, const QString&, const QString&) override {
    return AOuvrir;
  }
  std::optional<QString> FichierAEnregistrer(const QString&, const QString&, const QString&,
                                             int*) override {
    return std::nullopt;
  }
  int Montrer(QDialog&) override { return 0; }
  bool ChoisirImprimante(QPrinter&) override { return false; }
  void Glisser(QDrag&) override {}

  int Boites = 0;
  QString AOuvrir;
};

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
