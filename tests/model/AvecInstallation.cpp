/*
 * Builds panels and functions through the Installation helpers and counts what the model wrote to
 * the configuration database. Lignes builds a COUNT query on matricage from either end or both,
 * LignesNommant adds the two directions together, and Entier and Texte pass raw SQL to BaseConfig.
 */
#include "tests/model/AvecInstallation.h"

#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "model/TFonction.h"

// The CMSI comes from AjouterCMSI and racks are then added up to nbRacks, so the returned panel
// already holds them.
TCMSI* AvecInstallation::NouvelleCMSI(int numero, int nbRacks) {
  TCMSI* cmsi = Installation::AjouterCMSI(numero);
  Installation::AjouterRacksJusquA(cmsi, nbRacks);
  return cmsi;
}

TFonction* AvecInstallation::FonctionDeType(TRack* rack, int emplacement, int numFacette) {
  TFonction* fonction = Installation::AjouterFonction(rack, emplacement);
  Installation::FixerFacette(fonction, numFacette);
  return fonction;
}

int AvecInstallation::Lignes(const TAdresse* maitre, const TAdresse* esclave) {
  return Lignes(maitre->Identifiant, esclave->Identifiant);
}

// An id of -1 leaves that side out of the condition: Lignes(5, -1) counts with "1 = 1 AND
// AdresseMaitre = 5", and Lignes(-1, -1) counts every row. "1 = 1" lets each added part start with
// AND.
int AvecInstallation::Lignes(int maitre, int esclave) {
  std::string condition = "1 = 1";
  if (maitre != -1) condition += " AND AdresseMaitre = " + std::to_string(maitre);
  if (esclave != -1) condition += " AND AdresseEsclave = " + std::to_string(esclave);
  return Compter("matricage", condition);
}

int AvecInstallation::Proprietes(const TAdresse* maitre, const TAdresse* esclave) {
  return LireProprietesLien(BaseConfig, maitre->Identifiant, esclave->Identifiant);
}

// A row linking the object to itself is counted twice, once for each side.
int AvecInstallation::LignesNommant(const TAdresse* objet) {
  return Lignes(objet->Identifiant, -1) + Lignes(-1, objet->Identifiant);
}

int AvecInstallation::Entier(const std::string& sql) { return LireEntier(BaseConfig, sql); }

std::string AvecInstallation::Texte(const std::string& sql) { return LireTexte(BaseConfig, sql); }
