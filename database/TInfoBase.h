#pragma once
// The configuration's information row (table infobase), as read by LireInfoBase.
#include <string>

// Modbus addresses are 16-bit: a base beyond takes the default of a new configuration.
inline constexpr int ModbusMaximum = 65535;
inline constexpr int BaseModbusParDefaut = 1;

struct TInfoBase {
  std::string VersionFichier;
  int Id = 0;
  std::string VersionConfig;
  std::string NomConfig;
  std::string NomInstallateur;
  int AnneeCreation = 0;
  int MoisCreation = 0;
  int JourCreation = 0;
  int AnneeModification = 0;
  int MoisModification = 0;
  int JourModification = 0;
  std::string TexteCreation;
  std::string TexteModification;
  int BaseModbusFonction = 0;
  int BaseModbusVoie = 0;
  int BaseModbusSousAdresse = 0;
  int Colonne11 = 0;
  int Colonne12 = 0;
  int ModeReseau = 0;
};
