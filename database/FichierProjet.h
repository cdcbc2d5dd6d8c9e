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
// Loads the file into the database; on failure the empty configuration is loaded and false is
// returned.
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
