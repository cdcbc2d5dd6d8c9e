#pragma once
// A zone of an ECS.
#include <vector>

#include "model/TAdresse.h"

class TEditZone;
class TNEMRO;

class TZone : public TAdresse {
 public:
  TEditZone* EditeurZone = nullptr;
  bool ListeAffichee = false;
  // The functions and UGAs the zone drives, sorted with ComparerAdresses (not owned).
  std::vector<TAdresse*> Sorties;
  std::vector<TNEMRO*> LiensNemro;
};
