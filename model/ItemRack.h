#pragma once
// What functions and UGAs share as items of a rack: their panel count, their global number, their
// Modbus address, their picture's place and their leaving the repeaters.
#include <QPoint>
#include <vector>

class TAdresse;
class TCMSI;
class TListe;
class TNEMRO;
class TRack;

TRack* RackDe(const TAdresse* item);
TCMSI* CMSIDe(const TAdresse* item);

// The panel's count of function slots follows an item of racks 1 to 30 (taille: 1 or 4).
void CompterCases(const TAdresse* item, int taille);

// Global number of the item in its panel: rack 1's four slots are 1 to 4, rack 2 starts at 5
// after them, each later rack after the rows of eight in use before it; 0 in rack 0.
int NumeroGlobalItem(const TAdresse* item);

// A new Modbus address from the pool, written and reserved; the pool's insert result.
int RenumeroterModbusItem(TAdresse* item, TListe* pool);

// Top-left corner of the picture of slot numero (rackUn: the item stands in rack 1).
QPoint PositionImageItem(int numero, bool rackUn, int largeurColonne);

// The rack pane's title above the link lists: the tree text of the item shown, centred.
void NommerItemAffiche(const TAdresse* item);

// Every repeater showing the item stops showing it; the list ends empty.
void QuitterNemrosItem(TAdresse* item, std::vector<TNEMRO*>& liensNemro);
