/*
 * Builds DELETE statements by writing the integer ids into the SQL text and runs them: a single
 * statement through Ecrire, several through EcrireEnUneTransaction in the order listed. The same
 * id names both a node's entity row and its adresse row. Multi-row deletes put the matricage links
 * first, then the entity row, then the adresse row. A channel's sub-address rows and voietrans row
 * go before its adresse row.
 */
#include "database/Suppressions.h"

#include "database/Ecriture.h"
#include "database/IdentifiantTexte.h"

namespace {

std::string SqlLigneAdresse(int id) {
  return "DELETE FROM adresse WHERE adresse.IDAdresse = " + std::to_string(id) + ";";
}

// Type code 10 is itaSousAdresse; the rows are found through their Parent column.
std::string SqlSousAdresses(int idVoie) {
  return "DELETE FROM adresse WHERE adresse.IDType = 10 AND adresse.Parent =" +
         std::to_string(idVoie) + ";";
}

std::string SqlVoieTrans(int idVoie) {
  return "DELETE FROM voietrans WHERE voietrans.IDVoieTrans = " + std::to_string(idVoie) + ";";
}

// One statement covers both sides: for id 42 it deletes the links whose AdresseMaitre or
// AdresseEsclave is 42.
std::string SqlLiensAdresse(int id) {
  const std::string n = std::to_string(id);
  return "DELETE FROM matricage WHERE matricage.AdresseMaitre=" + n +
         " OR matricage.AdresseEsclave=" + n + ";";
}

}  // namespace

bool SupprimerLigneAdresse(FireBEmbed* base, int idAdresse) {
  return Ecrire(base, SqlLigneAdresse(idAdresse));
}

bool SupprimerLigneAdresseTexte(FireBEmbed* base, const std::string& idAdresse) {
  // A text that yields no id returns false without touching the database.
  const auto id = IdentifiantDepuisTexte(idAdresse);
  return id && SupprimerLigneAdresse(base, *id);
}

bool SupprimerLiensAdresse(FireBEmbed* base, int idAdresse) {
  return Ecrire(base, SqlLiensAdresse(idAdresse));
}

bool SupprimerCMSI(FireBEmbed* base, int idCMSI) {
  return EcrireEnUneTransaction(
      base, {"DELETE FROM cmsi WHERE cmsi.IdCMSI = " + std::to_string(idCMSI) + ";",
             SqlLigneAdresse(idCMSI)});
}

bool SupprimerECS(FireBEmbed* base, int idECS) {
  return EcrireEnUneTransaction(
      base, {"DELETE FROM ecs WHERE ecs.IdECS = " + std::to_string(idECS) + ";",
             SqlLigneAdresse(idECS)});
}

bool SupprimerKOVA(FireBEmbed* base, int idModule) {
  return EcrireEnUneTransaction(
      base, {"DELETE FROM KOVA WHERE KOVA.IDKOVA = " + std::to_string(idModule) + ";",
             SqlLigneAdresse(idModule)});
}

// The same three steps as SupprimerFonction and SupprimerNemro, with the zone table in the middle.
bool SupprimerZone(FireBEmbed* base, int idZone) {
  return EcrireEnUneTransaction(
      base, {SqlLiensAdresse(idZone),
             "DELETE FROM zone WHERE zone.IdZone = " + std::to_string(idZone) + ";",
             SqlLigneAdresse(idZone)});
}

bool SupprimerFonction(FireBEmbed* base, int idFonction) {
  return EcrireEnUneTransaction(
      base, {SqlLiensAdresse(idFonction),
             "DELETE FROM fonction WHERE fonction.IDFonction = " + std::to_string(idFonction) + ";",
             SqlLigneAdresse(idFonction)});
}

bool SupprimerNemro(FireBEmbed* base, int idNemro) {
  return EcrireEnUneTransaction(
      base, {SqlLiensAdresse(idNemro),
             "DELETE FROM Nemro WHERE Nemro.IdNemro = " + std::to_string(idNemro) + ";",
             SqlLigneAdresse(idNemro)});
}

bool SupprimerAdresseEtLiens(FireBEmbed* base, int idAdresse) {
  return EcrireEnUneTransaction(base, {SqlLiensAdresse(idAdresse), SqlLigneAdresse(idAdresse)});
}

bool SupprimerVoieTrans(FireBEmbed* base, int idVoie) { return Ecrire(base, SqlVoieTrans(idVoie)); }

bool SupprimerSousAdresses(FireBEmbed* base, int idVoie) {
  return Ecrire(base, SqlSousAdresses(idVoie));
}

// The sub-address rows go first, while the channel's own rows still exist, and the adresse row
// goes last.
bool SupprimerVoie(FireBEmbed* base, int idVoie) {
  return EcrireEnUneTransaction(
      base, {SqlSousAdresses(idVoie), SqlVoieTrans(idVoie), SqlLigneAdresse(idVoie)});
}
