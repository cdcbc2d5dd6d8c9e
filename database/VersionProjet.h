#pragma once
// Version texts "X.Y" of configuration data and panels; they compare as X * 1000 + Y.
#include <string>

#include "database/FichierProjet.h"

// True for digits "." digits, the only version text the program accepts from a file (it goes
// into a backup file name).
bool VersionEcrite(const std::string& version);
