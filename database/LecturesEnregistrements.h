#pragma once
// Reads that fill records from table rows. They run their statement on the session's own
// transaction and statement slot and do not catch the database library's error: it passes to
// the caller as fb::Error (the transaction is then left uncommitted).
#include <span>
#include <string>
#include <unordered_map>

#include "database/Enregistrements.h"

class FireBEmbed;

TInfoFonct LireInfoFonct(FireBEmbed* base, int idFonction);  // Adresse -1: no row
TInfoCMSI LireInfoCMSI(FireBEmbed* base, int idCMSI);        // IdCMSI -1: no row
TInfoVoie LireInfoVoie(FireBEmbed* base, int idVoie);        // IDVoieTrans -1: no row
TInfoZone LireInfoZone(FireBEmbed* base, int idZone);        // no row: initial record
// The zone rows with their labels, by IDZone, in one statement.
std::unordered_map<int, TInfoZone> LireInfosZones(FireBEmbed* base);
TInfoNemro LireInfoNemro(FireBEmbed* base, int idNemro);     // IdNemro -1: no row
TInfoPortECS LirePortModbusECS(FireBEmbed* base, int idECS);  // no row: both 0
// Every row of a table in one statement, by id, as the reads of one row fill them.
std::unordered_map<int, TInfoFonct> LireInfosFonct(FireBEmbed* base);
std::unordered_map<int, TInfoVoie> LireInfosVoie(FireBEmbed* base);
std::unordered_map<int, TInfoNemro> LireInfosNemro(FireBEmbed* base);
// The panels' own rows, MODBUS not filled (it is the adresse row's).
std::unordered_map<int, TInfoCMSI> LireInfosCMSI(FireBEmbed* base);

// The modes of one kind ("entree", "sortie", "commande", "systeme") in id order, from the
// table's first record on; with voie5Seulement only those allowed on channel 5. The records
// after the last mode stay as the caller left them (cleared, an IDModeDas of 0 ends the list).
void LireModesDas(FireBEmbed* base, const std::string& entreeSortie, TTableModesDas& table,
                  bool voie5Seulement);

// The children of a node in number order, at most as many as the table holds; the count filled.
int LireEnfantsAdresse(FireBEmbed* base, int parent, std::span<TEnfantAdresse> table);
