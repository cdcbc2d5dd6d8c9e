#pragma once
// The last line of a project file: "|crc=H-L|" with the high and low bytes of the CRC of the
// statement lines, or the marker that stands for it in a file edited by hand.
#include <string>

#include "database/FichierProjet.h"

inline constexpr const char* MarqueurSansCrc = "|manuelle|";
