/*
 * Each read pastes decimal ids into a fixed query and hands the text to a session primitive:
 * LireEntier or LireTexte for one value, LireListeEntiers or LireListeTextes for a list,
 * ParcourirLignes for a row-by-row walk. The functions share no state beyond the FireBEmbed
 * session they are given, so they can be called in any order. The not-found values described in
 * the header come from those primitives, and some reads here build on them, as the KOVA fallback
 * and the bus count do.
 */
#include "database/Lectures.h"

#include "database/FireBEmbed.h"
#include "database/TListe.h"
#include "platform/Interaction.h"

namespace {

// Ids go into the SQL as plain decimal text, so -5 becomes "-5".
std::string Nombre(int valeur) { return std::to_string(valeur); }

}  // namespace

int LireTypeAdresse(FireBEmbed* base, int idAdresse) {
  return LireEntier(base, "SELECT adresse.IdType FROM adresse WHERE adresse.IDAdresse =" +
                              Nombre(idAdresse) + ";");
}

int LireNumeroAdresse(FireBEmbed* base, int idAdresse) {
  return LireEntier(base, "SELECT adresse.Adresse FROM adresse WHERE adresse.IDAdresse =" +
                              Nombre(idAdresse) + ";");
}

std::string LireLibelleAdresse(FireBEmbed* base, int idAdresse) {
  return LireTexte(base, "SELECT adresse.Libelle FROM adresse WHERE adresse.IDAdresse =" +
                             Nombre(idAdresse) + ";");
}

// The id stands on the left of the comparison here; the row it selects is the same as in the reads
// above.
int LireModbusAdresse(FireBEmbed* base, int idAdresse) {
  return LireEntier(base, "SELECT adresse.MODBUS FROM adresse WHERE " + Nombre(idAdresse) +
                              " = adresse.IDADRESSE;");
}

int LireMaxIdAdresse(FireBEmbed* base) {
  return LireEntier(base, "SELECT MAX(adresse.IDAdresse) FROM adresse;");
}

int LireModbusEnfant(FireBEmbed* base, int parent, int numero) {
  return LireEntier(base, "SELECT MODBUS FROM ADRESSE WHERE PARENT = " + Nombre(parent) +
                              "AND ADRESSE = " + Nombre(numero) + ";");
}

// COUNT(*) gives one row even for a parent without children, so such a parent answers 0 rather
// than a not-found value.
int CompterEnfants(FireBEmbed* base, int parent) {
  return LireEntier(base, "SELECT COUNT(*) FROM adresse WHERE adresse.Parent =" +
                              Nombre(parent) + ";");
}

int LireNumFacette(FireBEmbed* base, int idFonction) {
  return LireEntier(base, "SELECT TypeFonction.NUMFACETTE FROM TypeFonction,Fonction WHERE " +
                              Nombre(idFonction) +
                              " = IDFONCTION AND FONCTION.IDTYPEFONCTION = "
                              "TYPEFONCTION.IDTYPEFONCTION;");
}

// One join replaces a LireNumFacette call per function; each row writes its facet under its
// function id, so a duplicated id keeps the last row read.
std::unordered_map<int, int> LireNumFacettes(FireBEmbed* base) {
  std::unordered_map<int, int> facettes;
  // With no connection the map comes back empty, without a query.
  if (!base->Connecte) return facettes;
  try {
    ParcourirLignes(base,
                    "SELECT Fonction.IDFONCTION, TypeFonction.NUMFACETTE FROM TypeFonction, "
                    "Fonction WHERE FONCTION.IDTYPEFONCTION = TYPEFONCTION.IDTYPEFONCTION;",
                    [&](fb::Statement& r) {
                      int id = 0, facette = -1;
                      r.Get(1, id);
                      r.Get(2, facette);
                      facettes[id] = facette;
                    });
  } catch (const fb::Error& erreur) {
    SignalerErreurBase(base, erreur);
    // Rows read before the error are dropped, so the caller never gets a partial map.
    facettes.clear();
  }
  return facettes;
}

int LireOptionLogo(FireBEmbed* base, int idCMSI) {
  return LireEntier(base, "SELECT cmsi.OptionLogo FROM cmsi WHERE cmsi.IdCMSI=" +
                              Nombre(idCMSI) + ";");
}

std::string LireImageLogo(FireBEmbed* base, int idCMSI) {
  return LireTexte(base, "SELECT cmsi.ImageLogo FROM cmsi WHERE cmsi.IdCMSI=" + Nombre(idCMSI) +
                             ";");
}

int LireNumPortECS(FireBEmbed* base, int idECS) {
  return LireEntier(base, "SELECT ecs.NumPort FROM ecs WHERE ecs.IdECS = " + Nombre(idECS) + ";");
}

int LireProprietesLien(FireBEmbed* base, int maitre, int esclave) {
  return LireEntier(base, "SELECT matricage.PROPERTIES FROM matricage WHERE ADRESSEMAITRE = " +
                              Nombre(maitre) + " AND ADRESSEESCLAVE = " + Nombre(esclave) + ";");
}

bool LireTempoZone(FireBEmbed* base, int idZone) {
  return LireEntier(base, "SELECT Zone.Tempo  FROM Zone WHERE Zone.IDZone =" + Nombre(idZone) +
                              ";") != 0;
}

std::string LireEntreeSortieVoie(FireBEmbed* base, int idVoie) {
  return LireTexte(base,
                   "SELECT modedas.ENTREESORTIE FROM modedas,voietrans WHERE "
                   "voietrans.IDVoieTrans =" + Nombre(idVoie) +
                       " AND voietrans.IdMode = modedas.IDModeDas;");
}

std::string LireModeSortieVoie(FireBEmbed* base, int idVoie) {
  return LireTexte(base, "SELECT voietrans.ModeSortie FROM voietrans WHERE voietrans.IDVoieTrans =" +
                             Nombre(idVoie) + ";");
}

int LireModeVoie(FireBEmbed* base, int idVoie) {
  return LireEntier(base,
                    "SELECT modedas.IDModeDas FROM modedas,voietrans WHERE "
                    "voietrans.IDVoieTrans =" + Nombre(idVoie) +
                        " AND voietrans.IdMode = modedas.IDModeDas;");
}

int LireNumeroKOVA(FireBEmbed* base, int idModule) {
  const int numero =
      LireEntier(base, "SELECT NumKOVA FROM KOVA WHERE IDKOVA = " + Nombre(idModule) + ";");
  // A negative answer, such as the -1 of a missing KOVA row, sends the read to the module's
  // adresse row; a module with no KOVA row that is number 4 on its bus answers 4.
  if (numero >= 0) return numero;
  return LireEntier(base, "SELECT ADRESSE FROM ADRESSE WHERE IDAdresse = " + Nombre(idModule) + ";");
}

// Three levels are walked: the bus's children (modules), each module's children (channels), then a
// COUNT of each channel's children. A bus with 2 modules of 3 channels each costs 1 + 2 + 6 = 9
// queries.
int CompterSousAdressesBus(FireBEmbed* base, int idBus) {
  auto enfants = [base](int parent, TListe& liste) {
    LireListeEntiers(base, "SELECT adresse.IDAdresse FROM adresse WHERE adresse.Parent =" +
                               Nombre(parent) + ";",
                     &liste);
  };
  int total = 0;
  TListe modules, voies;
  enfants(idBus, modules);
  for (int i = 0; i < modules.Nombre(); ++i) {
    // voies is reused for every module; each list read empties it first, so it only holds the
    // current module's channels.
    enfants(modules.Lire(i), voies);
    for (int j = 0; j < voies.Nombre(); ++j) total += CompterEnfants(base, voies.Lire(j));
  }
  return total;
}

void LireIdsEnfants(FireBEmbed* base, int parent, TListe* liste) {
  LireListeEntiers(base, "SELECT adresse.IDAdresse FROM adresse WHERE adresse.Parent = " +
                             Nombre(parent) + ";",
                   liste);
}

void ChercherEnfant(FireBEmbed* base, int parent, int id, TListe* liste) {
  LireListeEntiers(base, "SELECT adresse.IDAdresse FROM adresse WHERE adresse.Parent =" +
                             Nombre(parent) + " AND adresse.IDAdresse =" + Nombre(id) + ";",
                   liste);
}

void LireEsclaves(FireBEmbed* base, int maitre, TListe* liste, int proprietes) {
  std::string sql = "SELECT matricage.AdresseEsclave FROM matricage WHERE matricage.AdresseMaitre = " +
                    Nombre(maitre);
  // A negative proprietes leaves out the PROPERTIES filter: -1 lists every slave of the master,
  // while 2 lists only those of link rows whose PROPERTIES is 2.
  if (proprietes >= 0) sql += " AND PROPERTIES = " + Nombre(proprietes);
  LireListeEntiers(base, sql + ";", liste);
}

void LireMaitres(FireBEmbed* base, int esclave, TListe* liste, int proprietes) {
  std::string sql = "SELECT matricage.AdresseMaitre FROM matricage WHERE matricage.AdresseEsclave = " +
                    Nombre(esclave);
  if (proprietes >= 0) sql += " AND PROPERTIES = " + Nombre(proprietes);
  LireListeEntiers(base, sql + ";", liste);
}

// BIN_AND is the engine's bitwise AND: with masque 3 and valeur 1, PROPERTIES 5 (binary 101) gives
// 1 and is kept, while PROPERTIES 3 gives 3 and is dropped.
void LireEsclavesMasque(FireBEmbed* base, int maitre, TListe* liste, int masque, int valeur) {
  LireListeEntiers(base,
                   "SELECT matricage.AdresseEsclave FROM matricage WHERE "
                   "matricage.AdresseMaitre = " +
                       Nombre(maitre) + " AND BIN_AND(PROPERTIES, " + Nombre(masque) + ") = " +
                       Nombre(valeur) + ";",
                   liste);
}

void LireNomsTypesFonction(FireBEmbed* base, std::vector<std::string>& liste) {
  LireListeTextes(base,
                  "SELECT NOMTYPEFONCTION FROM typefonction ORDER BY typefonction.IDTypeFonction;",
                  liste);
}

void LireLibellesEnfants(FireBEmbed* base, int parent, std::vector<std::string>& liste) {
  LireListeTextes(base, "SELECT adresse.Libelle,adresse.Adresse FROM adresse WHERE adresse.Parent = " +
                            Nombre(parent) + " ORDER BY adresse.Adresse;",
                  liste);
}
