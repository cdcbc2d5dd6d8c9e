#pragma once
// Bringing a loaded configuration of an older data version up to the program's, through the
// statements of "001.sql" in the program folder.
#include <string>
#include <string_view>

class FireBEmbed;

// The file (whose bytes are given) is first copied under a name holding its old version; the
// statements then run in one transaction, committed only when all succeeded, and the upgraded
// configuration is saved back into the file. False leaves the file untouched.
bool MettreAJourProjet(FireBEmbed* base, const std::string& fichier, std::string_view octets,
                       const std::string& version);
