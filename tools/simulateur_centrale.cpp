// Plays a panel on a pseudo-terminal reached as COMn, for trying the program without a panel.
// Runs until interrupted.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/simulateur/OptionsSimulateur.h"
#include "tools/simulateur/SimulateurCentrale.h"

int main(int argc, char** argv) {
  const char* environnement = std::getenv("BRENLOW_COM_DIR");
  TOptionsSimulateur options;
  try {
    options = LireOptionsSimulateur(std::vector<std::string>(argv + 1, argv + argc),
                                    environnement != nullptr ? environnement : "");
  } catch (const std::invalid_argument& erreur) {
    std::fprintf(stderr, "simulateur-centrale: %s\n%s", erreur.what(), UsageSimulateur);
    return 2;
  }

  // The signals are taken by sigwait below, not by a handler.
  sigset_t signaux;
  sigemptyset(&signaux);
  sigaddset(&signaux, SIGINT);
  sigaddset(&signaux, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signaux, nullptr);

  try {
    TSimulateurCentrale simulateur(options.Dossier, options.Port, options.Centrale, options.Debit);
    std::printf("COM%d -> %s (%s)\n", options.Port, simulateur.Ligne().Terminal().c_str(),
                simulateur.Ligne().Lien().c_str());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&signaux, &signal);
  } catch (const std::exception& erreur) {
    std::fprintf(stderr, "simulateur-centrale: %s\n", erreur.what());
    return 1;
  }
  return 0;
}
