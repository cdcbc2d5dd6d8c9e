#pragma once
// A simulated panel on a pseudo-terminal linked as dossier/COMn, answering on a thread of its
// own until destroyed. Tests and the simulator program share it.
#include <chrono>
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

  // debit: the baud rate of the line (10 bits a byte), 0 for none: a request is taken only once
  // its last byte would have arrived, and a reply goes out at that pace.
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
  // These give false when the simulator is being stopped.
  bool Envoyer(const TReponseCentrale& reponse);
  bool EcrireAuDebit(const TOctets& octets, int intervalle);
  bool Patienter(std::chrono::steady_clock::time_point jusqua);
  // The time n bytes take on the line (none without a baud rate).
  std::chrono::microseconds TempsSurLigne(std::size_t octets) const;

  TPseudoTerminal Terminal;
  TCentraleSimulee Etat;
  int Debit;
  std::mutex Verrou;
  int Arret[2] = {-1, -1};  // a pipe: a byte written ends the thread
  std::thread Service;
};
