#pragma once
// A CMSI panel: four buses, racks 0 to 30, up to 32 repeaters and the Modbus address pools of
// its functions, channels and field-module sub-addresses.
#include <cstdint>
#include <string>
#include <vector>

#include "database/TListe.h"
#include "model/TAdresse.h"

class TEditCMSI;
class TNEMRO;

class TCMSI : public TAdresse {
 public:
  explicit TCMSI(int numero);
  // Frees the repeaters and the children; never writes the database.
  ~TCMSI();

  TEditCMSI* EditeurCMSI = nullptr;
  // 1 Sortie12, 2 BlocETEhiver, 4 MaskAno, 8 MaskDgt, 16 network mode.
  std::uint8_t OctetOptions = 0;
  std::string CodeNiveau2 = "DACB";
  std::string CodeNiveau3 = "BDAC";
  // Ascending pools: a seed below every address, then the addresses in use.
  TListe ModbusSousAdresses;
  TListe ModbusVoies;
  TListe ModbusFonctions;
  // Repeater n in entry n - 1; a deleted repeater leaves nullptr.
  std::vector<TNEMRO*> Nemros;
  // Slots of racks 1 to 30 in use (a function counts 1, a UGA 4).
  int NbCasesFonction = 0;

  bool AjouterBus(int numero);
  bool AjouterRack();
  // Rack 0 in its place with a function in each of its 32 slots, selected; the result of the last
  // add. Refused while the place is missing or already holds rack 0.
  bool CreerRack0();
  bool AjouterNemro();
  void SupprimerNemro(int numero);
  int AdresseModbusLibre() const;
  void RenumeroterModbus();

  // The panel's configuration written to the file (Windows-1252 name) as a text report or as an
  // XML document, after the installation's ECS panels. False when it could not be written: the
  // reason was shown in a message box and no file is left behind.
  bool RapportTexte(const std::string& fichier) const;
  bool RapportXml(const std::string& fichier) const;

  void Selectionner();
  void Deselectionner();
};

// A panel left: the add buttons back to their resting state (the ECS page shares it).
void RemettreBoutonsAjout();

// Child slot of rack n of a CMSI (slots 0-3 hold the buses, slot 4 rack 0).
constexpr int EmplacementRack(int numeroRack) { return numeroRack + 4; }
