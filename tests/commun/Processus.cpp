/*
 * Forks processes for tests and predicts the names the program gives files in the making.
 * ProcessusTue runs an action in a child that then SIGKILLs itself. ResteDUnArret compares the
 * folder's listing before and after that run to find what the child left. TProcessusVivant keeps a
 * child alive, possibly under another account, tied to the parent by two pipes; its destructor
 * closes the end pipe and reaps the child. NomEnCours builds the name of a file in the making, and
 * NomsAVenir takes the trailing count of the name NomProvisoire returns and extends it.
 */
#include "tests/commun/Processus.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "platform/MiseEnPlace.h"

pid_t ProcessusTue(const std::function<void()>& action) {
  const pid_t processus = fork();
  if (processus == 0) {
    action();
    ::kill(getpid(), SIGKILL);
    // This line is reached only if the kill did not end the child; the parent's check that SIGKILL
    // ended it would then fail.
    _exit(1);
  }
  int etat = 0;
  EXPECT_GT(processus, 0);
  EXPECT_EQ(waitpid(processus, &etat, 0), processus);
  EXPECT_TRUE(WIFSIGNALED(etat) && WTERMSIG(etat) == SIGKILL) << "ended otherwise: " << etat;
  return processus;
}

namespace {

std::set<std::filesystem::path> Contenu(const std::filesystem::path& dossier) {
  return {std::filesystem::directory_iterator(dossier), std::filesystem::directory_iterator()};
}

}  // namespace

std::filesystem::path ResteDUnArret(const std::filesystem::path& dossier,
                                    const std::function<void()>& action) {
  const std::set<std::filesystem::path> avant = Contenu(dossier);
  ProcessusTue(action);
  std::vector<std::filesystem::path> nouveaux;
  // Both listings are sorted sets, so set_difference yields exactly the entries that appeared
  // during the run.
  std::ranges::set_difference(Contenu(dossier), avant, std::back_inserter(nouveaux));
  EXPECT_EQ(nouveaux.size(), 1u);
  return nouveaux.empty() ? std::filesystem::path() : nouveaux.front();
}

TProcessusVivant::TProcessusVivant(uid_t compte) {
  // One pipe says the process runs as its account, the other ends it when closed.
  int pret[2], fin[2];
  if (pipe(pret) != 0 || pipe(fin) != 0) {
    ADD_FAILURE() << "no pipe";
    return;
  }
  Numero_ = fork();
  if (Numero_ == 0) {
    // It holds nothing of this process's (the database's file, the folder's claim): only its
    // pipes.
    const int bas = std::min(pret[1], fin[0]), haut = std::max(pret[1], fin[0]);
    // Together these three calls close every descriptor from 3 upward except the two pipe ends the
    // child keeps, splitting the ranges around the lower and the higher of them.
    close_range(3, bas - 1, 0);
    close_range(bas + 1, haut - 1, 0);
    close_range(haut + 1, ~0U, 0);
    // A uid of -1 means no account switch. The groups and gid are dropped before the uid, because
    // the process cannot change them once setuid has given up root.
    if (compte != static_cast<uid_t>(-1) &&
        (setgroups(0, nullptr) != 0 || setgid(compte) != 0 || setuid(compte) != 0))
      _exit(2);
    const char octet = 1;
    if (write(pret[1], &octet, 1) != 1) _exit(2);
    char lu;
    // Blocks until every write end is closed and read returns 0; the destructor closes the
    // parent's end.
    while (read(fin[0], &lu, 1) != 0) {
    }
    _exit(0);
  }
  close(pret[1]);
  close(fin[0]);
  Fin_ = fin[1];
  char lu = 0;
  EXPECT_GT(Numero_, 0);
  // If the account switch fails, the child exits without writing, its end closes, this read
  // returns 0 and the expectation fails.
  EXPECT_EQ(read(pret[0], &lu, 1), 1) << "the process did not start as its account";
  close(pret[0]);
}

TProcessusVivant::~TProcessusVivant() {
  if (Fin_ >= 0) close(Fin_);
  if (Numero_ > 0) waitpid(Numero_, nullptr, 0);
}

std::filesystem::path NomEnCours(const std::filesystem::path& cible, const std::string& mot,
                                 pid_t processus, int compte, const std::string& machine) {
  std::string nom = machine;
  if (nom.empty()) {
    char ici[256] = {};
    // One byte short of the buffer, so the zeroed last byte keeps the name terminated even if it
    // is truncated.
    gethostname(ici, sizeof ici - 1);
    nom = ici;
  }
  auto chemin = cible;
  chemin += "." + mot + "-" + nom + "-" + std::to_string(processus) + "-" + std::to_string(compte);
  return chemin;
}

std::vector<std::filesystem::path> NomsAVenir(const std::filesystem::path& cible,
                                              const std::string& mot, int nombre) {
  const std::string donne = NomProvisoire(cible, mot).filename().string();
  // The count is what follows the last '-'. For example, a name ending in "-4" with nombre 2 gives
  // names ending in "-5" and "-6".
  const int compte = std::stoi(donne.substr(donne.rfind('-') + 1));
  std::vector<std::filesystem::path> noms;
  for (int i = 1; i <= nombre; ++i) noms.push_back(NomEnCours(cible, mot, getpid(), compte + i));
  return noms;
}
