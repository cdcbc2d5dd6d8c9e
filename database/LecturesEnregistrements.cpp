/*
 * Fills the configuration's record structs from SQL rows: for each kind of record, one column list
 * and one row reader are shared by a single-record read and a read of the whole table. The single
 * reads take only the first row through LirePremiereLigne and preset the record's id to -1, so a
 * record whose id is still -1 afterwards had no row. The whole-table reads return maps keyed by
 * id. Each column list and its reader must stay in the same order, since Get takes 1-based
 * positions in the SELECT.
 */
#include "database/LecturesEnregistrements.h"

#include "database/FireBEmbed.h"
#include "database/ValeurSql.h"

namespace {

std::string Nombre(int valeur) { return std::to_string(valeur); }

// The first row only.
template <typename F>
void LirePremiereLigne(FireBEmbed* base, const std::string& sql, F&& lireLigne) {
  // Returning false from the callback ends the walk after the first row; with no row the callback
  // never runs and the record keeps the values set before the call.
  ParcourirLignes(base, sql, [&](fb::Statement& r) {
    lireLigne(r);
    return false;
  });
}

// The columns of a function's row joined with its adresse row, and how a row fills the record.
constexpr const char* ColonnesFonct =
    "Adresse,IDTypeFonction,NumInterdiction,Synthese,Mirroir,Duree,   "
    "Temporisation,ComUGA,FDO,Libelle,MODBUS,FLAG";
// Must equal the number of names in ColonnesFonct: LireInfosFonct appends IDFonction after them
// and reads it at NbColonnesFonct + 1, that is column 13.
constexpr int NbColonnesFonct = 12;

void LireLigneFonct(fb::Statement& r, TInfoFonct& info) {
  r.Get(1, info.Adresse);
  r.Get(2, info.IDTypeFonction);
  r.Get(3, info.NumInterdiction);
  r.Get(4, info.Synthese);
  r.Get(5, info.Mirroir);
  r.Get(6, info.Duree);
  r.Get(7, info.Temporisation);
  r.Get(8, info.ComUGA);
  r.Get(9, info.FDO);
  r.Get(10, info.Libelle);
  r.Get(11, info.MODBUS);
  r.Get(12, info.FLAG);
}

// The same for a panel's own row; its first column is its id. Its slave address (MODBUS) is in
// its adresse row.
constexpr const char* ColonnesCMSI =
    "IDCMSI,Sortie12,BlocETEhiver,CodNiv2,CodNiv3,OptionLogo, ImageLogo,MaskDgt,MaskAno";
// Nine names are in ColonnesCMSI; LireInfoCMSI appends MODBUS and reads it at column 10.
constexpr int NbColonnesCMSI = 9;

void LireLigneCMSI(fb::Statement& r, TInfoCMSI& info) {
  r.Get(1, info.IdCMSI);
  r.Get(2, info.Sortie12);
  r.Get(3, info.BlocETEhiver);
  r.Get(4, info.CodNiv2);
  r.Get(5, info.CodNiv3);
  r.Get(6, info.OptionLogo);
  r.Get(7, info.ImageLogo);
  r.Get(8, info.MaskDgt);
  r.Get(9, info.MaskAno);
}

// The same for a channel's row; its first column is its id.
constexpr const char* ColonnesVoie =
    "voietrans.IDVOIETRANS,voietrans.IdMode,voietrans.TypeAdr,voietrans.EntreeNO,"
    "voietrans.Duree,   voietrans.Temporisation,voietrans.Reboucle, voietrans.ModeSortie,"
    "voietrans.Filtrage,voietrans.NbRuna,voietrans.ModeConfig,adresse.Libelle,adresse.MODBUS";

void LireLigneVoie(fb::Statement& r, TInfoVoie& info) {
  r.Get(1, info.IDVoieTrans);
  r.Get(2, info.IdMode);
  r.Get(3, info.TypeAdr);
  r.Get(4, info.EntreeNO);
  r.Get(5, info.Duree);
  r.Get(6, info.Temporisation);
  r.Get(7, info.Reboucle);
  r.Get(8, info.ModeSortie);
  r.Get(9, info.Filtrage);
  r.Get(10, info.NbRuna);
  r.Get(11, info.ModeConfig);
  r.Get(12, info.Libelle);
  r.Get(13, info.MODBUS);
}

// The same for a repeater's row; its first column is its id.
constexpr const char* ColonnesNemro =
    "IDNEMRO,STOP_SON_TO_ECS,REARM_TO_ECS,STOP_SON_TO_CMSI,   "
    "REARM_TO_CMSI,ACCEPT_STOP_SON_DGT,ACCEPT_STOP_SON_AL,BUZZ_ON_ALARM,BUZZ_ON_FAULT,   "
    "BUZZ_ONLY_LOCAL_ZONE,SHOW_UNLOCAL_FAULT,CODENIV2,CODENIV3,Adresse,LIBELLE,MODBUS";

void LireLigneNemro(fb::Statement& r, TInfoNemro& info) {
  r.Get(1, info.IdNemro);
  // The ten flags follow IDNEMRO in the column list, so the loop gives STOP_SON_TO_ECS column 2
  // through SHOW_UNLOCAL_FAULT column 11, which leaves column 12 for CODENIV2.
  bool* const drapeaux[] = {&info.STOP_SON_TO_ECS,     &info.REARM_TO_ECS,
                            &info.STOP_SON_TO_CMSI,    &info.REARM_TO_CMSI,
                            &info.ACCEPT_STOP_SON_DGT, &info.ACCEPT_STOP_SON_AL,
                            &info.BUZZ_ON_ALARM,       &info.BUZZ_ON_FAULT,
                            &info.BUZZ_ONLY_LOCAL_ZONE, &info.SHOW_UNLOCAL_FAULT};
  int colonne = 2;
  for (bool* drapeau : drapeaux) r.Get(colonne++, *drapeau);
  r.Get(12, info.CODENIV2);
  r.Get(13, info.CODENIV3);
  r.Get(14, info.Adresse);
  r.Get(15, info.Libelle);
  r.Get(16, info.MODBUS);
}

}  // namespace

TInfoFonct LireInfoFonct(FireBEmbed* base, int idFonction) {
  TInfoFonct info;
  // -1 marks a function with no row: LireLigneFonct overwrites it with the Adresse column only
  // when the join finds one.
  info.Adresse = -1;
  LirePremiereLigne(base,
                    std::string("SELECT ") + ColonnesFonct +
                        "  FROM fonction,adresse \tWHERE IDFonction =" + Nombre(idFonction) +
                        " AND fonction.IDFonction = adresse.IDAdresse;",
                    [&](fb::Statement& r) { LireLigneFonct(r, info); });
  return info;
}

std::unordered_map<int, TInfoFonct> LireInfosFonct(FireBEmbed* base) {
  std::unordered_map<int, TInfoFonct> fonctions;
  ParcourirLignes(base,
                  std::string("SELECT ") + ColonnesFonct +
                      ", fonction.IDFonction FROM fonction, adresse WHERE fonction.IDFonction = "
                      "adresse.IDAdresse;",
                  [&](fb::Statement& r) {
                    int id = 0;
                    r.Get(NbColonnesFonct + 1, id);
                    // operator[] default-constructs the record under its id, so the row is read
                    // straight into the map; a second row with the same id would overwrite the
                    // first.
                    LireLigneFonct(r, fonctions[id]);
                  });
  return fonctions;
}

TInfoCMSI LireInfoCMSI(FireBEmbed* base, int idCMSI) {
  TInfoCMSI info;
  info.IdCMSI = -1;
  // The panel's cmsi row and its adresse row share the same id, so that one id is compared on both
  // tables.
  LirePremiereLigne(base,
                    std::string("SELECT ") + ColonnesCMSI + ",MODBUS FROM cmsi,Adresse WHERE IDCMSI = " +
                        Nombre(idCMSI) + " AND IDADRESSE = " + Nombre(idCMSI) + ";",
                    [&](fb::Statement& r) {
                      LireLigneCMSI(r, info);
                      r.Get(NbColonnesCMSI + 1, info.MODBUS);
                    });
  return info;
}

std::unordered_map<int, TInfoCMSI> LireInfosCMSI(FireBEmbed* base) {
  std::unordered_map<int, TInfoCMSI> centrales;
  // Only cmsi is read here, without the adresse join, so MODBUS in these records keeps its default
  // and only the panel's own columns are filled.
  ParcourirLignes(base, std::string("SELECT ") + ColonnesCMSI + " FROM cmsi;",
                  [&](fb::Statement& r) {
                    TInfoCMSI info;
                    LireLigneCMSI(r, info);
                    centrales[info.IdCMSI] = std::move(info);
                  });
  return centrales;
}

TInfoVoie LireInfoVoie(FireBEmbed* base, int idVoie) {
  TInfoVoie info;
  info.IDVoieTrans = -1;
  LirePremiereLigne(base,
                    std::string("SELECT ") + ColonnesVoie +
                        " FROM VoieTrans,adresse WHERE voietrans.IDVoieTrans =" + Nombre(idVoie) +
                        " AND voietrans.IDVoieTrans = adresse.IDAdresse;",
                    [&](fb::Statement& r) { LireLigneVoie(r, info); });
  return info;
}

std::unordered_map<int, TInfoVoie> LireInfosVoie(FireBEmbed* base) {
  std::unordered_map<int, TInfoVoie> voies;
  ParcourirLignes(base,
                  std::string("SELECT ") + ColonnesVoie +
                      " FROM VoieTrans, adresse WHERE voietrans.IDVoieTrans = adresse.IDAdresse;",
                  [&](fb::Statement& r) {
                    TInfoVoie info;
                    LireLigneVoie(r, info);
                    voies[info.IDVoieTrans] = std::move(info);
                  });
  return voies;
}

TInfoZone LireInfoZone(FireBEmbed* base, int idZone) {
  TInfoZone info;
  // TInfoZone gets no id preset here, so a zone with no row comes back with the struct's defaults.
  LirePremiereLigne(base,
                    "SELECT Zone.Tempo,Zone.NoBlocage, adresse.Libelle  FROM Zone,adresse WHERE "
                    "Zone.IDZone =" +
                        Nombre(idZone) + " AND Zone.IDZone = adresse.IDAdresse;",
                    [&](fb::Statement& r) {
                      r.Get(1, info.Tempo);
                      r.Get(2, info.NoBlocage);
                      r.Get(3, info.Libelle);
                    });
  return info;
}

std::unordered_map<int, TInfoZone> LireInfosZones(FireBEmbed* base) {
  std::unordered_map<int, TInfoZone> zones;
  ParcourirLignes(base,
                  "SELECT Zone.IDZone, Zone.Tempo, Zone.NoBlocage, adresse.Libelle FROM Zone, "
                  "adresse WHERE Zone.IDZone = adresse.IDAdresse;",
                  [&](fb::Statement& r) {
                    // IDZone comes first in this query only, so the other columns sit one position
                    // later than in LireInfoZone: Tempo is column 2 here and column 1 there.
                    int id = 0;
                    r.Get(1, id);
                    TInfoZone& info = zones[id];
                    r.Get(2, info.Tempo);
                    r.Get(3, info.NoBlocage);
                    r.Get(4, info.Libelle);
                  });
  return zones;
}

TInfoNemro LireInfoNemro(FireBEmbed* base, int idNemro) {
  TInfoNemro info;
  info.IdNemro = -1;
  LirePremiereLigne(base,
                    std::string("SELECT ") + ColonnesNemro + " FROM Nemro,Adresse \tWHERE IDNEMRO = " +
                        Nombre(idNemro) + " AND IDADRESSE = " + Nombre(idNemro) + ";",
                    [&](fb::Statement& r) { LireLigneNemro(r, info); });
  return info;
}

std::unordered_map<int, TInfoNemro> LireInfosNemro(FireBEmbed* base) {
  std::unordered_map<int, TInfoNemro> nemros;
  // Repeaters are matched to their adresse row by equal ids, as in LireInfoNemro, and keyed by
  // IDNEMRO from column 1.
  ParcourirLignes(base,
                  std::string("SELECT ") + ColonnesNemro +
                      " FROM Nemro, Adresse WHERE IDNEMRO = IDADRESSE;",
                  [&](fb::Statement& r) {
                    TInfoNemro info;
                    LireLigneNemro(r, info);
                    nemros[info.IdNemro] = std::move(info);
                  });
  return nemros;
}

TInfoPortECS LirePortModbusECS(FireBEmbed* base, int idECS) {
  TInfoPortECS info;
  // Only NumPort and MODBUS are read, from the ecs row and the adresse row sharing the id; with no
  // row both keep TInfoPortECS's defaults.
  LirePremiereLigne(base,
                    "SELECT ecs.NumPort,adresse.MODBUS FROM ecs,adresse WHERE ecs.IdECS = " +
                        Nombre(idECS) + " AND IDADRESSE = " + Nombre(idECS) + ";",
                    [&](fb::Statement& r) {
                      r.Get(1, info.NumPort);
                      r.Get(2, info.MODBUS);
                    });
  return info;
}

void LireModesDas(FireBEmbed* base, const std::string& entreeSortie, TTableModesDas& table,
                  bool voie5Seulement) {
  // voie5Seulement adds the Voie5 = 1 condition; the direction text goes in through ValeurSql, and
  // ORDER BY IDModeDas fixes which mode lands in which slot.
  const std::string sql =
      std::string(voie5Seulement ? "SELECT * FROM modedas WHERE modedas.Voie5= 1 AND "
                                   "modedas.ENTREESORTIE="
                                 : "SELECT * FROM modedas WHERE modedas.ENTREESORTIE=") +
      ValeurSql(entreeSortie) + " ORDER BY modedas.IDModeDas ;";
  // The table holds 35 modes; rows beyond are not read.
  std::size_t n = 0;
  ParcourirLignes(base, sql, [&](fb::Statement& r) {
    // Returning false once every slot is filled stops the walk, so an extra row never touches the
    // table; slots past the last row read keep what they held.
    if (n == table.size()) return false;
    TmodeDas& mode = table[n++];
    // SELECT * makes the slots depend on the table's column order: the first four columns of
    // modedas fill IDModeDas, NomMode, Colonne3 and Colonne4.
    r.Get(1, mode.IDModeDas);
    r.Get(2, mode.NomMode);
    r.Get(3, mode.Colonne3);
    r.Get(4, mode.Colonne4);
    return true;
  });
}

// Fills at most table.size() children, in order of their number, and returns how many were filled:
// with a span of 8 and 10 children, 8 are filled and 8 is returned; an empty span returns 0.
int LireEnfantsAdresse(FireBEmbed* base, int parent, std::span<TEnfantAdresse> table) {
  std::size_t n = 0;
  ParcourirLignes(base,
                  "SELECT Adresse,IDAdresse,ModBUS,Libelle FROM adresse WHERE adresse.Parent =" +
                      Nombre(parent) + "ORDER BY Adresse;",
                  [&](fb::Statement& r) {
                    if (n == table.size()) return false;
                    TEnfantAdresse& enfant = table[n++];
                    r.Get(1, enfant.Adresse);
                    r.Get(2, enfant.IdAdresse);
                    r.Get(3, enfant.Modbus);
                    r.Get(4, enfant.Libelle);
                    return true;
                  });
  return static_cast<int>(n);
}
