#pragma once
// Project files (".brn"): the configuration as SQL statements, one a line, closed by a CRC line;
// the empty configuration "000.sql" and the upgrade script "001.sql" of the program folder.
#include <cstdint>
#include <string>

#include "database/FireBEmbed.h"
#include "database/TInfoBase.h"

// Writes the configuration into the file (through a temporary file renamed over it); true when
// the whole file was written.
bool SauverFichierProjet(FireBEmbed* base, const std::string& fichier);
// What an open did: the file loaded; the file not loaded (the empty configuration loaded in its
// place when it could be); or stopped before anything was replaced because the backup asked for
// could not be written (the user told why, the configuration as it was).
enum class TIssueOuverture { Chargee, Echouee, Arretee };
// Loads the file into the database, saving the configuration it replaces to "oldconfig.bak" of
// the program folder first when asked.
TIssueOuverture OuvrirFichierProjet(FireBEmbed* base, const std::string& fichier,
                                    bool sauvegarde, const std::string& versionProgramme);
// The same; true when the file was loaded.
bool ChargerFichierProjet(FireBEmbed* base, const std::string& fichier, bool sauvegarde,
                          const std::string& versionProgramme);
bool InitialiserInfoBase(FireBEmbed* base, const std::string& installateur,
                         const std::string& nom, int modeReseau);
bool EcrireDateModification(FireBEmbed* base);
// The information row (ID 1); the record in its initial state when there is none. Errors of the
// database library pass to the caller.
TInfoBase LireInfoBase(FireBEmbed* base);
std::string FormaterTexteCrc(int crc);
int CalculerNumeroVersion(const std::string& version);
