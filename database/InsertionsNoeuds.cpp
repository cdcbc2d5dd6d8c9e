/*
 * Creates configuration nodes by selecting the new id from a stored insert procedure. The
 * arguments are integers formatted by std::to_string and labels quoted by ValeurSql. Each
 * procedure takes its arguments in its own order, so a label may come first, second or third.
 * CreerNoeud is handed the finished statement and its result is returned as it is. The last three
 * functions write plain rows through Ecrire instead.
 */
#include "database/InsertionsNoeuds.h"

#include "database/Ecriture.h"
#include "database/TexteAcceptable.h"
#include "database/TypesFonction.h"
#include "database/ValeurSql.h"

namespace {

// Shortens the integer formatting that every statement below repeats.
std::string N(int valeur) { return std::to_string(valeur); }

// A default label: its prefix and the number.
std::string Libelle(const char* prefixe, int numero) { return ValeurSql(prefixe + N(numero)); }

}  // namespace

int InsererCMSI(FireBEmbed* base, int numero, int adresseEsclave) {
  // For the CMSI procedure, the label comes before the number, and it returns IDADRESSE. For
  // example, numero 3 gives the label 'CMSI-n°3'.
  return CreerNoeud(base, "select IDADRESSE from INSERT_CMSI(" + Libelle("CMSI-n°", numero) + "," +
                              N(numero) + "," + N(adresseEsclave) + ");");
}

int InsererECS(FireBEmbed* base, int numero, int adresseEsclave) {
  // The ECS procedure takes the number before the label, the reverse of INSERT_CMSI.
  return CreerNoeud(base, "select ID_ECS from INSERT_ECS(" + N(numero) + "," +
                              Libelle("ECS-n°", numero) + "," + N(adresseEsclave) + ");");
}

int InsererBus(FireBEmbed* base, int numero, int idCMSI) {
  return CreerNoeud(base, "select ID_BUS from INSERT_BUS(" + N(numero) + "," +
                              Libelle("BUS-n°", numero) + "," + N(idCMSI) + ");");
}

int InsererRack(FireBEmbed* base, int numero, int idCMSI) {
  // The rack's parent id comes before its label, unlike the bus, whose label comes before the
  // parent.
  return CreerNoeud(base, "select IDRACK from INSERT_RACK(" + N(numero) + "," + N(idCMSI) + "," +
                              Libelle("Rack-n°", numero) + ");");
}

int InsererKOVA(FireBEmbed* base, int numero, int idBus, int numeroAffiche) {
  // The label is built from idBus, not from numeroAffiche; for example, idBus 12 and numero 4 give
  // 'KOVA-n°12-4'. The displayed number is passed to the procedure separately as the last
  // argument.
  const std::string libelle = ValeurSql("KOVA-n°" + N(idBus) + "-" + N(numero));
  return CreerNoeud(base, "select ID_KOVA from INSERT_KOVA(" + N(numero) + "," + N(idBus) + "," +
                              libelle + "," + N(numeroAffiche) + ");");
}

int InsererVoie(FireBEmbed* base, int numero, int idModule, int modbus) {
  return CreerNoeud(base, "select ID_VOIE from INSERT_VOIE(" + N(numero) + "," + N(idModule) + "," +
                              Libelle("Voie-n°", numero) + "," + N(modbus) + ");");
}

int InsererRuna(FireBEmbed* base, int numero, int idVoie, const std::string& libelle, int modbus) {
  // The caller's label is checked before anything is built; on refusal, -1 is returned and nothing
  // reaches the database.
  if (!ControlerTextes({libelle})) return -1;
  return CreerNoeud(base, "select IDRUNA from INSERTRUNA(" + N(numero) + "," + N(idVoie) + "," +
                              ValeurSql(libelle) + "," + N(modbus) + ");");
}

int InsererZone(FireBEmbed* base, int numero, int idECS) {
  return CreerNoeud(base, "select ID_ZONE from INSERT_ZONE(" + N(numero) + "," + N(idECS) + "," +
                              Libelle("Zone-n°", numero) + ");");
}

int InsererFonction(FireBEmbed* base, int numero, int idRack, int numeroRack, bool uga,
                    int modbus) {
  // A UGA gets type itfUGA and value LimiteConforme. Any other function gets value 0 and a type
  // chosen by rack: itfMasquee on rack 0, else itfCommandeParRupture. The last procedure argument
  // is always 0.
  const char* libelle = uga ? "UGA" : "Fonction";
  const int type = uga ? itfUGA : (numeroRack == 0 ? itfMasquee : itfCommandeParRupture);
  const int valeur = uga ? LimiteConforme : 0;
  return CreerNoeud(base, "select ID_FONCTION from INSERT_FONCTION(" + N(numero) + "," + N(idRack) +
                              "," + ValeurSql(libelle) + "," + N(type) + "," + N(valeur) + "," +
                              N(modbus) + ",0);");
}

int InsererNemro(FireBEmbed* base, int numero, int idCMSI, int modbus) {
  // The prefix ends with a space rather than 'n°', so numero 2 gives 'Nemro 2'.
  return CreerNoeud(base, "select ID_NEMRO from INSERTNEMRO(" + N(numero) + "," + N(idCMSI) + "," +
                              Libelle("Nemro ", numero) + "," + N(modbus) + ");");
}

void InsererVoieTrans(FireBEmbed* base, int idVoie) {
  // Ecrire's result is dropped, so the caller cannot tell whether the row was written.
  Ecrire(base, "INSERT INTO voietrans(IDVoieTrans) VALUES (" + N(idVoie) + ");");
}

bool InsererLigneCMSI(FireBEmbed* base, int idCMSI) {
  return Ecrire(base, "INSERT INTO cmsi (IdCMSI) VALUES (" + N(idCMSI) + ");");
}

bool InsererLigneECS(FireBEmbed* base, int idECS) {
  return Ecrire(base, "INSERT INTO ecs (IdECS) VALUES (" + N(idECS) + ");");
}
