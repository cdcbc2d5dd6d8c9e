#pragma once
// What one rebuild of the tree keeps while it runs.
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "database/LectureConfiguration.h"

class TAdresse;

struct TTableObjets {
  // Every row the rebuild needs, each table read once.
  TConfigurationLue Lignes;
  // The channels, functions, UGAs (once), zones and repeaters built, by database id: the ends of
  // the links restored afterwards.
  std::map<int, TAdresse*> Objets;
  // The rows of the functions and UGAs built, for their texts once their rack is numbered.
  std::unordered_map<int, const TNoeudLu*> LignesItems;
  // The channels whose sub-address rows the rebuild deleted.
  std::set<int> SansSousAdresses;
  // Rows left out: a number out of range, a place already taken, a parent of the wrong kind or
  // a row that could not be read. Reported once at the end.
  std::vector<int> Ignores;
  // Values of the information row out of their range, replaced by their default (reported).
  std::vector<std::string> Remplaces;
  // Panels whose entity row was missing, recreated with the default options (reported), each
  // named as the report says it: "du CMSI n°1", "de l'ECS n°2".
  std::vector<std::string> Recreees;
  // Reference rows the configuration lacked, put back from the program's own (reported), each
  // named by table and key.
  std::vector<std::string> Retablies;
  // Panels without a slave address, given one once every panel is built.
  std::vector<TAdresse*> SansAdresseEsclave;
};
