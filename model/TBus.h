#pragma once
// A bus of a CMSI: up to 32 bus modules, module n in slot n - 1.
#include <string>

#include "model/TAdresse.h"

class TListe;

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
  // New addresses for the channels and sub-addresses of the modules, in module order.
  void RenumeroterModbus(TListe* voies, TListe* sousAdresses);
  void Selectionner();
  void Deselectionner();

  // Its section of the text report and its element of the XML export, appended to sortie.
  void RapportTexte(std::string& sortie) const;
  void RapportXml(std::string& sortie) const;
};
