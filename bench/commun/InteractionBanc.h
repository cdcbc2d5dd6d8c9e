#pragma once
// The user of a benchmark: no one answers. Boxes are counted and shown on the terminal; the file
// chooser gives the file the benchmark opens; dialogs are closed at once.
#include <QString>
#include <optional>

#include "platform/Interaction.h"

class TInteractionBanc final : public TInteraction {
 public:
  TReponse Boite(const QString& texte, TBoutons, TIcone, const QString&) override;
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

// Installs a fresh one; the program owns it, the benchmark reads it.
TInteractionBanc& InstallerInteractionBanc();
