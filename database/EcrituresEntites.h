#pragma once
// Updates of the information row and of the entity rows of panels, zones, functions, channels and
// repeaters. Each marks the configuration as changed and returns true when its statement ran; a
// text that a project file could not hold is refused (message, false, nothing written).
#include <string>

#include "database/Affectations.h"
#include "database/TexteLogo.h"

class FireBEmbed;

bool EcrireInfoBase(FireBEmbed* base, const std::string& nomInstallateur,
                    const std::string& nomConfig, int modeReseau);
// The Modbus bases of the information row (the rebuild's repair of a base out of range).
bool EcrireBasesModbus(FireBEmbed* base, int fonction, int voie, int sousAdresse);
bool EcrireNumPortECS(FireBEmbed* base, int idECS, int port);
bool EcrireTempoZone(FireBEmbed* base, int idZone, int tempo, int noBlocage);
// An access code given as the text "NULL" is left as stored.
bool EcrireOptionsCMSI(FireBEmbed* base, int idCMSI, bool sortie12, bool blocEteHiver, bool maskAno,
                       bool maskDgt, const std::string& codNiv2, const std::string& codNiv3,
                       int optionLogo, const TOctetsLogo& image);
bool EcrireChampsCMSI(FireBEmbed* base, int idCMSI, const TAffectations& affectations);
bool EcrireChampsFonction(FireBEmbed* base, int idFonction, const TAffectations& affectations);
bool EcrireChampsVoie(FireBEmbed* base, int idVoie, const TAffectations& affectations);
bool EcrireChampsNemro(FireBEmbed* base, int idNemro, const TAffectations& affectations);
// A repeater's adresse columns (none when that list is empty) and its Nemro columns in one
// transaction: when either update fails, neither is written.
bool EcrireChampsAdresseEtNemro(FireBEmbed* base, int idNemro, const TAffectations& adresse,
                                const TAffectations& nemro);
