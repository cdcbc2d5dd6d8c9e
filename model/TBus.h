#pragma once
// A bus of a CMSI: up to 32 bus modules, module n in slot n - 1.
#include "model/TAdresse.h"

class TBus : public TAdresse {
 public:
  TBus(int numero, TAdresse* cmsi);

  // The pictures of the bus's modules exist in the bus pane.
  bool ModulesAffiches = false;

  bool AjouterModule();
  bool AccepteDepot(TAdresse* objet) const;
  void Deposer(TAdresse* objet);
  void AfficherModules();
  void CacherModules();
  bool LireModulesAffiches() const { return ModulesAffiches; }
  void Selectionner();
  void Deselectionner();
};
