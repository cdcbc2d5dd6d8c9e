/*
 * Builds UPDATE statements for the information row and for the cmsi, ecs, zone, fonction,
 * voietrans and Nemro rows, then hands each one to Ecrire. Lists of column assignments go through
 * EcrireChamps instead. A repeater's adresse and Nemro pair goes through EcrireEnUneTransaction.
 * Every text is checked by ControlerTextes or AffectationsAcceptables before its statement is
 * built. Text values pass through ValeurSql, and numbers and row ids are written with
 * std::to_string.
 */
#include "database/EcrituresEntites.h"

#include <vector>

#include "database/Ecriture.h"
#include "database/EcrituresAdresse.h"
#include "database/TexteAcceptable.h"
#include "database/TexteLogo.h"
#include "database/ValeurSql.h"

bool EcrireInfoBase(FireBEmbed* base, const std::string& nomInstallateur,
                    const std::string& nomConfig, int modeReseau) {
  if (!ControlerTextes({nomInstallateur, nomConfig})) return false;
  return Ecrire(base, "UPDATE infobase SET NOMCONFIG =" + ValeurSql(nomConfig) +
                          ",NOMINSTALLATEUR = " + ValeurSql(nomInstallateur) +
                          ",MODERESEAU = " + std::to_string(modeReseau) + " WHERE ID = 1;");
}

bool EcrireBasesModbus(FireBEmbed* base, int fonction, int voie, int sousAdresse) {
  return Ecrire(base, "UPDATE infobase SET BaseModbusFonction = " + std::to_string(fonction) +
                          ", BaseModbusVoie = " + std::to_string(voie) +
                          ", BaseModbusSousAdresse = " + std::to_string(sousAdresse) +
                          " WHERE ID = 1;");
}

bool EcrireNumPortECS(FireBEmbed* base, int idECS, int port) {
  return Ecrire(base, "UPDATE ecs SET NumPort = " + std::to_string(port) +
                          " WHERE ecs.IdECS =" + std::to_string(idECS) + ";");
}

bool EcrireTempoZone(FireBEmbed* base, int idZone, int tempo, int noBlocage) {
  return Ecrire(base, "UPDATE zone SET Tempo=" + std::to_string(tempo) +
                          ", NoBLOCAGE =" + std::to_string(noBlocage) +
                          " WHERE zone.IdZone =" + std::to_string(idZone) + ";");
}

bool EcrireOptionsCMSI(FireBEmbed* base, int idCMSI, bool sortie12, bool blocEteHiver, bool maskAno,
                       bool maskDgt, const std::string& codNiv2, const std::string& codNiv3,
                       int optionLogo, const TOctetsLogo& image) {
  if (!ControlerTextes({codNiv2, codNiv3})) return false;
  // The first flag carries no comma and each later item starts with ", ". For example, all four
  // flags false gives "Sortie12 = 0 , BlocETEhiver = 0, MaskAno = 0 , MaskDgt = 0".
  std::string liste = sortie12 ? "Sortie12 = 1 " : "Sortie12 = 0 ";
  liste += blocEteHiver ? ", BlocETEhiver = 1" : ", BlocETEhiver = 0";
  liste += maskAno ? ", MaskAno = 1 " : ", MaskAno = 0 ";
  liste += maskDgt ? ", MaskDgt = 1" : ", MaskDgt = 0";
  // The match is exact, so any other spelling such as "null" is written as the code itself.
  if (codNiv2 != "NULL") liste += ", CodNiv2 = " + ValeurSql(codNiv2);
  if (codNiv3 != "NULL") liste += ", CodNiv3 = " + ValeurSql(codNiv3);
  // The logo is always written, replacing the stored one. It goes through TexteLogo inside its own
  // quotes rather than through ValeurSql.
  liste += ", OptionLogo = " + std::to_string(optionLogo) + " , ImageLogo = '" + TexteLogo(image) +
           "'";
  return Ecrire(base,
                "UPDATE cmsi SET " + liste + " WHERE cmsi.IdCMSI =" + std::to_string(idCMSI) + ";");
}

bool EcrireChampsCMSI(FireBEmbed* base, int idCMSI, const TAffectations& affectations) {
  return EcrireChamps(base, "UPDATE cmsi SET ", affectations,
                      " WHERE cmsi.IdCMSI = " + std::to_string(idCMSI) + ";");
}

bool EcrireChampsFonction(FireBEmbed* base, int idFonction, const TAffectations& affectations) {
  return EcrireChamps(base, "UPDATE fonction SET ", affectations,
                      " WHERE fonction.IDFonction = " + std::to_string(idFonction) + ";");
}

bool EcrireChampsVoie(FireBEmbed* base, int idVoie, const TAffectations& affectations) {
  return EcrireChamps(base, "UPDATE voietrans SET ", affectations,
                      " WHERE voietrans.IDVoieTrans = " + std::to_string(idVoie) + ";");
}

namespace {
// This is shared by the single update and the transaction, so both send the same statement. It
// checks nothing itself: each caller calls AffectationsAcceptables first.
std::string InstructionChampsNemro(int idNemro, const TAffectations& affectations) {
  return "UPDATE Nemro SET " + affectations.Liste() + " WHERE Nemro.IdNemro =" +
         std::to_string(idNemro) + ";";
}
}  // namespace

bool EcrireChampsNemro(FireBEmbed* base, int idNemro, const TAffectations& affectations) {
  // The && stops at a refused list, so nothing is sent to the database.
  return AffectationsAcceptables(affectations) &&
         Ecrire(base, InstructionChampsNemro(idNemro, affectations));
}

bool EcrireChampsAdresseEtNemro(FireBEmbed* base, int idNemro, const TAffectations& adresse,
                                const TAffectations& nemro) {
  // Both lists are checked before any statement is queued, so a refused text in either one writes
  // neither row.
  if (!AffectationsAcceptables(adresse) || !AffectationsAcceptables(nemro)) return false;
  std::vector<std::string> instructions;
  // The repeater's id also serves as its adresse row's id.
  if (!adresse.Liste().empty()) instructions.push_back(InstructionChampsAdresse(idNemro, adresse));
  instructions.push_back(InstructionChampsNemro(idNemro, nemro));
  // The queued statements run in one transaction in this order, adresse first.
  return EcrireEnUneTransaction(base, instructions);
}
