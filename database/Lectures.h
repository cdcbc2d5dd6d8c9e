#pragma once
// Reads of the configuration: one SQL text per question, answered as an integer, a text or a
// list through the session's primitives. A database error has its text shown by the primitive;
// the read then gives its not-found value (-1, false for nothing, or an empty text). None of
// them changes the database.
#include <string>
#include <unordered_map>
#include <vector>

#include "database/CheminAdresse.h"
#include "database/Enregistrements.h"
#include "database/LecturesEnregistrements.h"

class FireBEmbed;
class TListe;

int LireTypeAdresse(FireBEmbed* base, int idAdresse);  // a TIdTypeAdresse code
int LireNumeroAdresse(FireBEmbed* base, int idAdresse);
std::string LireLibelleAdresse(FireBEmbed* base, int idAdresse);
int LireModbusAdresse(FireBEmbed* base, int idAdresse);
int LireMaxIdAdresse(FireBEmbed* base);  // -1 for an empty table
int LireModbusEnfant(FireBEmbed* base, int parent, int numero);
int CompterEnfants(FireBEmbed* base, int parent);
int LireNumFacette(FireBEmbed* base, int idFonction);
// The same for every function, by function id, in one statement; nothing for a function without
// row (or after a database error, its message shown).
std::unordered_map<int, int> LireNumFacettes(FireBEmbed* base);
int LireOptionLogo(FireBEmbed* base, int idCMSI);
std::string LireImageLogo(FireBEmbed* base, int idCMSI);
int LireNumPortECS(FireBEmbed* base, int idECS);
// -1 when there is no link row between the two: callers take it as the absence of a link.
int LireProprietesLien(FireBEmbed* base, int maitre, int esclave);
// True unless the zone's Tempo is 0, so also true when there is no zone row.
bool LireTempoZone(FireBEmbed* base, int idZone);
// "entree", "sortie", "commande" or "systeme"; empty for a channel without mode.
std::string LireEntreeSortieVoie(FireBEmbed* base, int idVoie);
std::string LireModeSortieVoie(FireBEmbed* base, int idVoie);
int LireModeVoie(FireBEmbed* base, int idVoie);
// The module's display number; for a module without KOVA row its number in its bus.
int LireNumeroKOVA(FireBEmbed* base, int idModule);
// The rows two levels below the bus's modules: the field-module sub-addresses of its channels.
int CompterSousAdressesBus(FireBEmbed* base, int idBus);

// List reads: the list is emptied, then receives column 1 of every row.
void LireIdsEnfants(FireBEmbed* base, int parent, TListe* liste);
// The list receives id when that row has that parent, else nothing.
void ChercherEnfant(FireBEmbed* base, int parent, int id, TListe* liste);
// The slaves (masters) of the link rows of a master (slave); with proprietes 0 or more only the
// rows of that PROPERTIES value.
void LireEsclaves(FireBEmbed* base, int maitre, TListe* liste, int proprietes);
void LireMaitres(FireBEmbed* base, int esclave, TListe* liste, int proprietes);
// The slaves of a master, keeping only the rows whose PROPERTIES, within the bits of masque,
// equals valeur: a scenario row carries its re-arming bit beside its kind, so neither is read by
// equality.
void LireEsclavesMasque(FireBEmbed* base, int maitre, TListe* liste, int masque, int valeur);
// The function type names in id order.
void LireNomsTypesFonction(FireBEmbed* base, std::vector<std::string>& liste);
// The children's labels in number order.
void LireLibellesEnfants(FireBEmbed* base, int parent, std::vector<std::string>& liste);
