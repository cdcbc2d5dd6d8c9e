#pragma once
// Checks of a Modbus address typed for a function or UGA, a channel or a field-module
// sub-address: it must lie in the range of its kind (from the session's base) and no other node of
// that kind in the same panel may carry it. True: the address may be stored. False: refused, and
// the reason has been shown. A database error refuses the address. Nothing is written.
#include <string>

class FireBEmbed;
struct TCheminAdresse;

bool VerifierModbusFonction(FireBEmbed* base, int idFonction, int modbus);
bool VerifierModbusVoie(FireBEmbed* base, int idVoie, int modbus);
bool VerifierModbusSousAdresse(FireBEmbed* base, int idSousAdresse, int modbus);
// A sub-address row not inserted yet: checked against the panel it will belong to, given by its
// number.
bool VerifierModbusNouvelleSousAdresse(FireBEmbed* base, int numeroCentrale, int modbus);
// The refusal of an address that the sub-address at that path holds (or is about to hold).
std::string MessageSousAdresseOccupee(int modbus, const TCheminAdresse& proprietaire);
// The refusal of an address set aside for a module of the channel that has no row yet.
std::string MessageSousAdresseReservee(int modbus);
