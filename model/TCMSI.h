#pragma once
// A CMSI panel: four buses, racks 0 to 30, up to 32 repeaters and the Modbus address pools of
// its functions, channels and field-module sub-addresses.
#include <cstdint>
#include <string>
#include <vector>

#include "database/TListe.h"
#include "model/Limites.h"
#include "model/ListeCompil.h"
#include "model/TAdresse.h"

class TEditCMSI;
class TFichier;
class TLecturesImage;
class TNEMRO;

// The bits of a CMSI's option byte.
enum TOptionCMSI : std::uint8_t {
  ocSortie12 = 1,
  ocBlocETEhiver = 2,
  ocMaskAno = 4,
  ocMaskDgt = 8,
  ocModeReseau = 16,
};

class TCMSI : public TAdresse {
 public:
  explicit TCMSI(int numero);
  // Frees the repeaters and the children; never writes the database.
  ~TCMSI();

  TEditCMSI* EditeurCMSI = nullptr;
  // TOptionCMSI bits.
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

  // The panel's access codes written into its cmsi row, which is made without any: a new panel's
  // default codes, so that the image of a reopened file carries them. True when written.
  bool EcrireCodesAcces() const;
  bool AjouterBus(int numero);
  // The next rack number; refused after rack 30 and while the four buses and the place of rack 0
  // are not all there.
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
  // The panel dialog, shown modally; then the tree text from the label in the database.
  void Editer();

  // What the configuration image counts of the panel: racks 1 to 30, a UGA once.
  // Rows of eight slots in use in racks 2 to 30.
  int CompterRangees() const;
  int CompterFonctions() const;
  int CompterUGA() const;
  // Functions of types 5, 2 and 8.
  int CompterUGAIGH() const;
  int CompterCatB() const;
  int CompterAT() const;

  // The compile list: the functions and UGAs of racks 1 to 30, then of rack 0, slot by slot, each
  // once; each gets its position as IndexCompil. The list is emptied first; the number listed.
  int NumeroterFonctions(TListeCompil& liste);
  // The modules of buses 1 to 4 in slot order; emptied first; the number listed.
  int ListerModules(TListeCompil& liste) const;
  // The channels in use linked to more than two items, in module order then channels 1 to 5;
  // emptied first; the number listed.
  int ListerVoiesMultiLiens(TListeCompil& liste) const;

  // The names of the repeaters in slot order (taille: the size of their data blocks, 78 bytes
  // each and 428 per panel record); emptied first; the number listed. More than 32 repeater
  // slots do not fit the image: nothing is listed and a message says so.
  int ListerNemros(std::vector<std::string>& noms, int& taille, TMessagesCompil& messages) const;

  // The link tables of the image: what an item, a multi-link channel or a zone is linked with, as
  // 16-bit numbers (most significant byte first) ended by two zero bytes; a table with no number
  // takes no byte at all. An item stands as its index in compil, a multi-link channel as the
  // length of compil + its index in multiLiens; an object in neither list is left out. Each
  // returns the table's size.
  // The outputs of a function (type-4 functions left out) or a UGA.
  int EcrireLiensSortie(TAdresse* item, TFichier& fichier, const TListeCompil& compil,
                        const TListeCompil& multiLiens, const TLecturesImage& lectures) const;
  // A function's inputs (a function only when it is a synthesis or the item is of type 4), then
  // its type-4 outputs; a UGA's input functions.
  int EcrireLiensEntree(TAdresse* item, TFichier& fichier, const TListeCompil& compil,
                        const TListeCompil& multiLiens, const TLecturesImage& lectures) const;
  // The items a multi-link channel is linked with.
  int EcrireLiensVoie(TAdresse* voie, TFichier& fichier, const TListeCompil& compil) const;
  // The items the zone drives.
  int EcrireLiensZone(TAdresse* zone, TFichier& fichier, const TListeCompil& compil) const;
};

// A panel left: the add buttons back to their resting state (the ECS page shares it).
void RemettreBoutonsAjout();

// Child slot of rack n of a CMSI (slots 0-3 hold the buses, slot 4 rack 0).
constexpr int EmplacementRack(int numeroRack) { return numeroRack + NbBus; }
