#pragma once
// Plain records filled from one table row each, returned by value. Texts are Windows-1252 bytes.
// A key field of -1 (Adresse for TInfoFonct) means that no row was found.
#include <array>
#include <string>

#include "database/CheminAdresse.h"
#include "database/TInfoBase.h"

// One function or UGA: fonction joined with adresse.
struct TInfoFonct {
  int Adresse = 0;  // number within the rack
  int IDTypeFonction = 0;
  int NumInterdiction = 0;
  int Synthese = 0;
  int Mirroir = 0;
  int Duree = 0;
  int Temporisation = 0;
  int ComUGA = 0;
  int FDO = 0;
  int MODBUS = 0;
  std::string Libelle;
  int FLAG = 0;
};

// One CMSI: cmsi joined with adresse.
struct TInfoCMSI {
  int IdCMSI = 0;
  int Sortie12 = 0;
  int BlocETEhiver = 0;
  std::string CodNiv2;
  std::string CodNiv3;
  int OptionLogo = 0;
  std::string ImageLogo;
  int MaskDgt = 0;
  int MaskAno = 0;
  int MODBUS = 0;  // the panel's slave address
};

// One channel: voietrans joined with adresse. A channel whose dialog was never saved has no
// voietrans row yet.
struct TInfoVoie {
  int IDVoieTrans = 0;
  int IdMode = 0;
  std::string TypeAdr;
  int EntreeNO = 0;
  int Duree = 0;
  int Temporisation = 0;
  int Reboucle = 0;
  std::string ModeSortie;
  int Filtrage = 0;
  int NbRuna = 0;
  int ModeConfig = 0;
  int MODBUS = 0;
  std::string Libelle;
};

// One zone: zone joined with adresse. No not-found marker: a missing zone reads as both flags
// false and an empty label.
struct TInfoZone {
  bool Tempo = false;
  bool NoBlocage = false;
  std::string Libelle;
  int Reserve = 0;
};

// One repeater: Nemro joined with adresse.
struct TInfoNemro {
  std::string Libelle;
  int IdNemro = 0;
  int Adresse = 0;  // the repeater's number
  int MODBUS = 0;
  bool STOP_SON_TO_ECS = false;
  bool REARM_TO_ECS = false;
  bool STOP_SON_TO_CMSI = false;
  bool REARM_TO_CMSI = false;
  bool ACCEPT_STOP_SON_DGT = false;
  bool ACCEPT_STOP_SON_AL = false;
  bool BUZZ_ON_ALARM = false;
  bool BUZZ_ON_FAULT = false;
  bool BUZZ_ONLY_LOCAL_ZONE = false;
  bool SHOW_UNLOCAL_FAULT = false;
  std::string CODENIV2;
  std::string CODENIV3;
};

// One ECS; both 0 when no row was found.
struct TInfoPortECS {
  int NumPort = 0;
  int MODBUS = 0;  // the ECS's slave address
};

// One child row of a node.
struct TEnfantAdresse {
  std::string Libelle;
  int IdAdresse = 0;
  int Adresse = 0;
  int Modbus = 0;
};

// One row of modedas.
struct TmodeDas {
  int IDModeDas = 0;  // 0 ends a table of modes
  std::string NomMode;
  std::string Colonne3;
  int Colonne4 = 0;
};

// The channel dialog's table of modes of one kind.
inline constexpr int NbModesDas = 35;
using TTableModesDas = std::array<TmodeDas, NbModesDas>;
