// A limit on the size of the files a process may write (ulimit -f) is met as a full disk: the
// write fails and says so, the program goes on, and nothing half-written stays behind.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Demarrage.h"
#include "platform/Fichiers.h"
#include "platform/Reglages.h"
#include "tests/commun/Environnement.h"

namespace {

namespace fs = std::filesystem;

// In a process of its own started as the program starts (the signal as a new process finds it,
// then the program's own start-up), under a limit of a few bytes: every write fails, told as a
// full disk, and the folder is left as it was. What went otherwise is written on the error
// output and the process ends with 1; it ends with 0 when all went as it should.
TEST_F(TestDossier, UneLimiteDeTailleEstUnDisquePleinEtNArretePasLeProgramme) {
  const fs::path fichier = Dossier() / "plan.brn";
  const QString plein = QStringLiteral(u"le disque qui porte « %1 » est plein.");
  struct TCas {
    const char* Nom;
    std::function<QString()> Ecrire;  // why the write failed, empty when it did not
    QString Dit;
  };
  const std::vector<TCas> cas = {
      {"fichier de l'utilisateur",
       [&] {
         const int erreur = EcrireFichier(fichier, std::string(1 << 16, 'x'));
         return erreur != 0 ? RaisonEcriture(erreur, fichier) : QString();
       },
       plein.arg(QString::fromStdString(fichier.string()))},
      {"fichier du programme",
       [&] {
         const int erreur = EcrireFichier(fichier, std::string(1 << 16, 'x'), TLien::Remplacer);
         return erreur != 0 ? RaisonEcriture(erreur, fichier) : QString();
       },
       plein.arg(QString::fromStdString(fichier.string()))},
      {"reglages",
       [&] {
         return EcrireReglages({{QStringLiteral("LastFile"), QString(1 << 16, QLatin1Char('x'))}})
             .value_or(QString());
       },
       plein.arg(QString::fromStdString((Dossier() / "reglages.ini").string()))},
  };
  const pid_t processus = fork();
  if (processus == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    PreparerProcessus();
    const rlimit limite{4096, RLIM_INFINITY};
    int echecs = setrlimit(RLIMIT_FSIZE, &limite) == 0 ? 0 : 1;
    for (const TCas& c : cas) {
      const QString dit = c.Ecrire();
      if (!dit.contains(c.Dit)) {
        std::fprintf(stderr, "%s: %s\n", c.Nom, dit.toUtf8().constData());
        ++echecs;
      }
    }
    std::fflush(stderr);
    _exit(echecs == 0 ? 0 : 1);
  }
  ASSERT_GT(processus, 0);
  int etat = 0;
  ASSERT_EQ(waitpid(processus, &etat, 0), processus);
  EXPECT_TRUE(WIFEXITED(etat)) << "ended by signal " << (WIFSIGNALED(etat) ? WTERMSIG(etat) : 0);
  EXPECT_EQ(WIFEXITED(etat) ? WEXITSTATUS(etat) : -1, 0);
  EXPECT_TRUE(fs::is_empty(Dossier()));
}

}  // namespace
