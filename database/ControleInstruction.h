#pragma once
// The one shape of statement a project file may hold, the one the dump views write:
//   INSERT INTO table (column, ...) VALUES (value, ...);
// for one of the configuration tables, each column one of that table's, once, and each value a
// literal (a whole number or a quoted text). A file is refused whole when any statement differs.
#include <map>
#include <set>
#include <string>
#include <string_view>

class FireBEmbed;

// Table name -> its column names, upper case.
using TColonnesConfiguration = std::map<std::string, std::set<std::string>>;

// The columns of the configuration tables, from the database's own description; false (after
// the database's message) when they cannot be read.
bool LireColonnesConfiguration(FireBEmbed* base, TColonnesConfiguration& colonnes);

bool InstructionConforme(std::string_view instruction, const TColonnesConfiguration& colonnes);
