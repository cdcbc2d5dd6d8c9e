#pragma once
// An ECS panel: up to 512 zones, zone n in slot n - 1.
#include "model/TAdresse.h"

class TEditECS;

class TECS : public TAdresse {
 public:
  explicit TECS(int numero);

  TEditECS* EditeurECS = nullptr;

  int LireNumPort() const;
  void Selectionner();
  void Deselectionner();
};
