#pragma once
// Updates of the node table adresse. Each marks the configuration as changed and returns true
// when its statement ran; a text that a project file could not hold is refused (message, false,
// nothing written).
#include <string>

#include "database/Affectations.h"

class FireBEmbed;

bool EcrireLibelleAdresse(FireBEmbed* base, int idAdresse, const std::string& libelle);
// The id given as decimal text (a grid cell); a text that is not an integer is refused.
bool EcrireLibelleAdresseTexte(FireBEmbed* base, const std::string& idAdresse,
                               const std::string& libelle);
bool EcrirePositionAdresse(FireBEmbed* base, int idAdresse, int parent, int numero);
bool EcrireModbusAdresse(FireBEmbed* base, int idAdresse, int modbus);
bool EcrireChampsAdresse(FireBEmbed* base, int idAdresse, const TAffectations& affectations);
// The statement of that update, for a caller that runs it with others in one transaction.
std::string InstructionChampsAdresse(int idAdresse, const TAffectations& affectations);
