#pragma once
// The numbers on the path from a node up to its panel.
class FireBEmbed;

struct TCheminAdresse {
  int Racine = 0;       // type 1
  int Centrale = 0;     // types 2 and 3: the panel's number
  int Groupe = 0;       // types 4, 5 and 9: rack, bus or zone number
  int Module = 0;       // type 6
  int Element = 0;      // types 7 and 8: channel, function or UGA number
  int SousAdresse = 0;  // type 10
};

// Walks the parents from the node up; a level that is not on the path stays 0 (all six for an id
// that does not exist).
TCheminAdresse LireCheminAdresse(FireBEmbed* base, int idAdresse);
