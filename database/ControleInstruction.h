#pragma once
// The one shape of statement a project file may hold, the one the dump views write:
//   INSERT INTO table (column, ...) VALUES (value, ...);
// for one of the configuration tables, each column one of that table's, once, and each value a
// literal (a whole number or a quoted text that a saved file can hold). A file is refused whole
// when any statement differs. The statement is read into its table, columns and values, which the
// loader binds to a prepared insert: the file's text itself never reaches the engine.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/firebird/Firebird.h"

class FireBEmbed;

// Table name -> its column names, upper case.
using TColonnesConfiguration = std::map<std::string, std::set<std::string>>;

// The columns of the configuration tables, from the database's own description; false (after
// the database's message) when they cannot be read.
bool LireColonnesConfiguration(FireBEmbed* base, TColonnesConfiguration& colonnes);

// One statement read: the table and its columns as the database names them, and the values in
// column order (a quoted text without its quotes, a doubled quote made single).
struct TInsertion {
  std::string Table;
  std::vector<std::string> Colonnes;
  std::vector<fb::Value> Valeurs;
};

enum class TVerdictInstruction {
  Conforme,
  NonConforme,
  // A text value that a saved file could not hold (a '"', ';', '|' or line break; a text cut at
  // a ';' is one holding a ';').
  TexteRefuse
};

struct TInstructionLue {
  TVerdictInstruction Verdict = TVerdictInstruction::NonConforme;
  TInsertion Insertion;  // when Conforme
  std::string Texte;     // when TexteRefuse: the text as far as it could be read
};

TInstructionLue LireInstruction(std::string_view instruction, const TColonnesConfiguration& colonnes);

bool InstructionConforme(std::string_view instruction, const TColonnesConfiguration& colonnes);

// The insert with one parameter per column, for the statement's table and columns.
std::string InsertionPreparee(const TInsertion& insertion);
