#pragma once
// Creation of nodes through the insert procedures, with their default labels. Each marks the
// configuration as changed and returns the new node's id, or -1 after a database error.
#include <string>

class FireBEmbed;

int InsererCMSI(FireBEmbed* base, int numero, int adresseEsclave);
int InsererECS(FireBEmbed* base, int numero, int adresseEsclave);
int InsererBus(FireBEmbed* base, int numero, int idCMSI);
int InsererRack(FireBEmbed* base, int numero, int idCMSI);
// The label names the bus by its database id: "KOVA-n°{idBus}-{numero}".
int InsererKOVA(FireBEmbed* base, int numero, int idBus, int numeroAffiche);
int InsererVoie(FireBEmbed* base, int numero, int idModule, int modbus);
// A field-module sub-address with the caller's label; -1 (message, nothing written) for a label
// that a project file could not hold.
int InsererRuna(FireBEmbed* base, int numero, int idVoie, const std::string& libelle, int modbus);
int InsererZone(FireBEmbed* base, int numero, int idECS);
// numeroRack chooses the function type (rack 0 has its own); the rack's id goes into the row.
int InsererFonction(FireBEmbed* base, int numero, int idRack, int numeroRack, bool uga, int modbus);
int InsererNemro(FireBEmbed* base, int numero, int idCMSI, int modbus);

// A channel's first voietrans row (the channel dialog's first save).
void InsererVoieTrans(FireBEmbed* base, int idVoie);
// The cmsi row of a CMSI node that has none, with the default options; true when written.
bool InsererLigneCMSI(FireBEmbed* base, int idCMSI);
