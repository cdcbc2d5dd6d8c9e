#pragma once
// What one rebuild of the tree keeps while it runs.
#include <map>
#include <vector>

class TAdresse;

struct TTableObjets {
  // The channels, functions, UGAs (once), zones and repeaters built, by database id: the ends of
  // the links restored afterwards.
  std::map<int, TAdresse*> Objets;
  // Rows left out: a number out of range, a place already taken, a parent of the wrong kind or
  // a row that could not be read. Reported once at the end.
  std::vector<int> Ignores;
  // Panels without a slave address, given one once every panel is built.
  std::vector<TAdresse*> SansAdresseEsclave;
};
