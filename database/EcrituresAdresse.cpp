/*
 * Updates one row of the adresse table: its label, its position under a parent, its Modbus address
 * or a list of fields. Every write goes through Ecrire, so the configuration is marked as changed.
 */
#include "database/EcrituresAdresse.h"

#include "database/Ecriture.h"
#include "database/IdentifiantTexte.h"
#include "database/TexteAcceptable.h"
#include "database/ValeurSql.h"

bool EcrireLibelleAdresse(FireBEmbed* base, int idAdresse, const std::string& libelle) {
  // When ControlerTextes refuses the label, nothing is marked or written.
  if (!ControlerTextes({libelle})) return false;
  return Ecrire(base, "UPDATE adresse SET Libelle = " + ValeurSql(libelle) +
                          " WHERE adresse.IDAdresse = " + std::to_string(idAdresse) + ";");
}

bool EcrireLibelleAdresseTexte(FireBEmbed* base, const std::string& idAdresse,
                               const std::string& libelle) {
  const auto id = IdentifiantDepuisTexte(idAdresse);
  // A text that does not give an id writes nothing and returns false.
  if (!id) return false;
  return EcrireLibelleAdresse(base, *id, libelle);
}

bool EcrirePositionAdresse(FireBEmbed* base, int idAdresse, int parent, int numero) {
  return Ecrire(base, "UPDATE adresse SET Parent = " + std::to_string(parent) +
                          ", Adresse= " + std::to_string(numero) +
                          " WHERE adresse.IDAdresse = " + std::to_string(idAdresse) + ";");
}

bool EcrireModbusAdresse(FireBEmbed* base, int idAdresse, int modbus) {
  return Ecrire(base, "UPDATE adresse SET modbus =" + std::to_string(modbus) +
                          " WHERE IDADRESSE =" + std::to_string(idAdresse) + ";");
}

// This only builds the statement and leaves the text check to the caller, as EcrireChampsAdresse
// does.
std::string InstructionChampsAdresse(int idAdresse, const TAffectations& affectations) {
  return "UPDATE adresse SET " + affectations.Liste() +
         " WHERE adresse.IDAdresse = " + std::to_string(idAdresse) + ";";
}

bool EcrireChampsAdresse(FireBEmbed* base, int idAdresse, const TAffectations& affectations) {
  return AffectationsAcceptables(affectations) &&
         Ecrire(base, InstructionChampsAdresse(idAdresse, affectations));
}
