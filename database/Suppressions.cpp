#include "database/Suppressions.h"

#include "database/Ecriture.h"
#include "database/IdentifiantTexte.h"

namespace {

std::string SqlLigneAdresse(int id) {
  return "DELETE FROM adresse WHERE adresse.IDAdresse = " + std::to_string(id) + ";";
}

std::string SqlLiensAdresse(int id) {
  const std::string n = std::to_string(id);
  return "DELETE FROM matricage WHERE matricage.AdresseMaitre=" + n +
         " OR matricage.AdresseEsclave=" + n + ";";
}

}  // namespace

void SupprimerLigneAdresse(FireBEmbed* base, int idAdresse) {
  Ecrire(base, SqlLigneAdresse(idAdresse));
}

void SupprimerLigneAdresseTexte(FireBEmbed* base, const std::string& idAdresse) {
  if (const auto id = IdentifiantDepuisTexte(idAdresse)) SupprimerLigneAdresse(base, *id);
}

void SupprimerLiensAdresse(FireBEmbed* base, int idAdresse) {
  Ecrire(base, SqlLiensAdresse(idAdresse));
}

void SupprimerCMSI(FireBEmbed* base, int idCMSI) {
  EcrireEnUneTransaction(base,
                         {"DELETE FROM cmsi WHERE cmsi.IdCMSI = " + std::to_string(idCMSI) + ";",
                          SqlLigneAdresse(idCMSI)});
}

void SupprimerECS(FireBEmbed* base, int idECS) {
  EcrireEnUneTransaction(base, {"DELETE FROM ecs WHERE ecs.IdECS = " + std::to_string(idECS) + ";",
                                SqlLigneAdresse(idECS)});
}

void SupprimerKOVA(FireBEmbed* base, int idModule) {
  EcrireEnUneTransaction(base,
                         {"DELETE FROM KOVA WHERE KOVA.IDKOVA = " + std::to_string(idModule) + ";",
                          SqlLigneAdresse(idModule)});
}

void SupprimerZone(FireBEmbed* base, int idZone) {
  EcrireEnUneTransaction(base,
                         {SqlLiensAdresse(idZone),
                          "DELETE FROM zone WHERE zone.IdZone = " + std::to_string(idZone) + ";",
                          SqlLigneAdresse(idZone)});
}

void SupprimerFonction(FireBEmbed* base, int idFonction) {
  EcrireEnUneTransaction(
      base, {SqlLiensAdresse(idFonction),
             "DELETE FROM fonction WHERE fonction.IDFonction = " + std::to_string(idFonction) + ";",
             SqlLigneAdresse(idFonction)});
}

void SupprimerNemro(FireBEmbed* base, int idNemro) {
  EcrireEnUneTransaction(
      base, {SqlLiensAdresse(idNemro),
             "DELETE FROM Nemro WHERE Nemro.IdNemro = " + std::to_string(idNemro) + ";",
             SqlLigneAdresse(idNemro)});
}

void SupprimerAdresseEtLiens(FireBEmbed* base, int idAdresse) {
  EcrireEnUneTransaction(base, {SqlLiensAdresse(idAdresse), SqlLigneAdresse(idAdresse)});
}

void SupprimerVoieTrans(FireBEmbed* base, int idVoie) {
  Ecrire(base,
         "DELETE FROM voietrans WHERE voietrans.IDVoieTrans = " + std::to_string(idVoie) + ";");
}

void SupprimerSousAdresses(FireBEmbed* base, int idVoie) {
  Ecrire(base, "DELETE FROM adresse WHERE adresse.IDType = 10 AND adresse.Parent =" +
                   std::to_string(idVoie) + ";");
}
