#pragma once
// A simulated panel on a pseudo-terminal linked as dossier/COMn, answering on a thread of its
// own until destroyed. Tests and the simulator program share it.
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "tools/simulateur/CentraleSimulee.h"
#include "tools/simulateur/PseudoTerminal.h"

class TSimulateurCentrale {
 public:
  // Bytes of a request further apart than this end it (requests of unknown length).
  static constexpr int SilenceFinRequete = 20;

  // debit: the baud rate at which replies are paced (10 bits a byte), 0 for no pacing.
  TSimulateurCentrale(const std::filesystem::path& dossier, int numeroPort,
                      const TCentraleSimulee& centrale = TCentraleSimulee(), int debit = 0);
  ~TSimulateurCentrale();
  TSimulateurCentrale(const TSimulateurCentrale&) = delete;
  TSimulateurCentrale& operator=(const TSimulateurCentrale&) = delete;

  // Reads or changes the panel while it runs (between two requests).
  void Centrale(const std::function<void(TCentraleSimulee&)>& action);
  const TPseudoTerminal& Ligne() const { return Terminal; }

 private:
  void Servir();
  void Envoyer(const TReponseCentrale& reponse);
  void EcrireAuDebit(const TOctets& octets);

  TPseudoTerminal Terminal;
  TCentraleSimulee Etat;
  int Debit;
  std::mutex Verrou;
  int Arret[2] = {-1, -1};  // a pipe: a byte written ends the thread
  std::thread Service;
};
