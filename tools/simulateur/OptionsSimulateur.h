#pragma once
// The simulator program's command line, read into the panel it plays.
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/simulateur/CentraleSimulee.h"

struct TOptionsSimulateur {
  std::string Dossier;  // folder of the COMn links
  int Port = 200;
  int Debit = 0;
  TCentraleSimulee Centrale;
};

// The usage text printed with an error.
extern const char* const UsageSimulateur;

// The options after the program's name; the folder defaults to dossierParDefaut. Raises
// std::invalid_argument naming the fault.
TOptionsSimulateur LireOptionsSimulateur(const std::vector<std::string>& arguments,
                                         const std::string& dossierParDefaut);
