#pragma once
// An ECS panel: up to 512 zones, zone n in slot n - 1.
#include <string>

#include "model/TAdresse.h"

class TEditECS;

class TECS : public TAdresse {
 public:
  explicit TECS(int numero);

  TEditECS* EditeurECS = nullptr;

  // A zone of that number (0: after the last one) when the number is free and within 512; a zone
  // whose row the database refused is not kept.
  void AjouterZone(int numero);
  int LireNumPort() const;
  void Selectionner();
  void Deselectionner();
  // The panel's property dialog; the tree text follows the label it leaves.
  void Editer();

  // Its section of the text report and its element of the XML export, appended to sortie.
  void RapportTexte(std::string& sortie) const;
  void RapportXml(std::string& sortie) const;
};
