#pragma once
// This machine's serial ports behind the names "COM0" to "COM255", opened raw: no echo, no line
// or CR/LF translation, no flow-control characters (a binary frame holds 0x11 and 0x13).
//
// A name maps to a device in this order:
//  1. when the environment variable BRENLOW_COM_DIR names a folder holding an entry "COMn" (a
//     link to a terminal device, as the panel simulator and a user's own adapters make), that;
//  2. otherwise the table: COM0-COM31 /dev/ttyS0-31, COM32-COM63 /dev/ttyUSB0-31,
//     COM64-COM95 /dev/ttyACM0-31; COM96 to COM255 have no device of their own.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

using TPoigneePort = int;
constexpr TPoigneePort PoigneeInvalide = -1;

// The device behind "COMn" (the name upper-cased first); nothing for any other name.
std::optional<std::filesystem::path> CheminPortSerie(const std::string& nom);

// Opens the port for reading and writing, exclusively, as an existing terminal, reads never
// blocking. On failure the invalid handle, and erreur holds the system's error number.
TPoigneePort OuvrirPortSerie(const std::string& nom, int& erreur);
// Two ways a port that is there fails to open, each with its own remedy (as opposed to: no such
// port): another program holds it, or this user may not open the device.
bool PortOccupe(int erreur);
bool AccesRefuse(int erreur);
void FermerPortSerie(TPoigneePort poignee);

enum class TParite { Aucune, Paire, Impaire, Marque };
// Line settings to apply; a value of 0 leaves that setting as the driver has it.
struct TReglagesLigne {
  int Vitesse = 0;      // baud
  int BitsDonnees = 0;  // 5 to 8
  TParite Parite = TParite::Aucune;
  int BitsStop = 0;  // 1 or 2
};
// Reads the current settings, changes these and writes them back in raw mode; false when the
// settings could not be read.
bool AppliquerReglagesLigne(TPoigneePort poignee, const TReglagesLigne& reglages);
// Sets or clears DTR or RTS.
void FixerLigneDTR(TPoigneePort poignee, bool active);
void FixerLigneRTS(TPoigneePort poignee, bool active);

// Received bytes waiting in the driver.
int OctetsEnAttente(TPoigneePort poignee);
// Reads at most n waiting bytes without waiting; 0 when none.
int LireOctetsDisponibles(TPoigneePort poignee, std::uint8_t* tampon, int n);
// Waits up to the given time for a byte to read; true when one is waiting. A port that hung up
// waits the whole time without spinning and gives false.
bool AttendreOctet(TPoigneePort poignee, std::chrono::microseconds duree);
// Writes every byte (waiting up to 2 s for room in the driver); false when some were not written.
bool EcrirePort(TPoigneePort poignee, const std::uint8_t* octets, int n);
