// A program start reduced to its session, for the tests that need a process of its own: one that
// runs as another user, or two that start at the same moment. It opens the session on the given
// database file, writes every box it would show and whether it connected, one line each, then,
// with --tenir, keeps the session until its standard input closes. --masque sets the mask of the
// access of the files it makes (an account's umask).
//
//   sonde-session FICHIER [--utilisateur UID] [--masque OCTAL] [--tenir]
//
// Output lines: "boite<TAB>text" (line breaks written as \n), then "connecte<TAB>0" or 1.
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDialog>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "database/FireBEmbed.h"
#include "platform/Demarrage.h"
#include "platform/Interaction.h"

namespace {

void Ecrire(const std::string& ligne) {
  std::fputs((ligne + "\n").c_str(), stdout);
  std::fflush(stdout);
}

class TInteractionEcrite final : public TInteraction {
 public:
  TReponse Boite(const QString& texte, TBoutons boutons, TIcone, const QString&) override {
    QString ligne = texte;
    ligne.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    Ecrire("boite\t" + ligne.toStdString());
    return boutons == TBoutons::Ok ? TReponse::Ok : TReponse::Annuler;
  }
  std::optional<QString> FichierAOuvrir(const QString&, const QString&, const QString&) override {
    return std::nullopt;
  }
  std::optional<QString> FichierAEnregistrer(const QString&, const QString&, const QString&,
                                             int*) override {
    return std::nullopt;
  }
  int Montrer(QDialog&) override { return QDialog::Rejected; }
  bool ChoisirImprimante(QPrinter&) override { return false; }
  void Glisser(QDrag&) override {}
};

}  // namespace

int main(int argc, char** argv) {
  PreparerProcessus();
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: sonde-session FICHIER [--utilisateur UID] [--masque OCTAL] [--tenir]\n");
    return 2;
  }
  bool tenir = false;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--tenir") == 0) {
      tenir = true;
    } else if (std::strcmp(argv[i], "--masque") == 0 && i + 1 < argc) {
      ::umask(static_cast<mode_t>(std::stoul(argv[++i], nullptr, 8)));
    } else if (std::strcmp(argv[i], "--utilisateur") == 0 && i + 1 < argc) {
      // Before anything reaches the engine: the whole session runs as that user.
      const auto uid = static_cast<uid_t>(std::stoul(argv[++i]));
      if (setgroups(0, nullptr) != 0 || setgid(uid) != 0 || setuid(uid) != 0) {
        std::perror("sonde-session");
        return 2;
      }
    }
  }
  InstallerInteraction(std::make_unique<TInteractionEcrite>());
  {
    FireBEmbed session(argv[1]);
    Ecrire(std::string("connecte\t") + (session.Connecte ? "1" : "0"));
    if (tenir) {
      std::string ligne;
      while (std::getline(std::cin, ligne)) {
      }
    }
  }
  return 0;
}
