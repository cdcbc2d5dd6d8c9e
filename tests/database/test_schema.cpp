// The configuration schema as the program and its project files rely on it: names and column
// orders, the rules every column keeps, the node-creating procedures and the reference rows.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "database/Ecriture.h"
#include "database/FireBEmbed.h"
#include "database/TIdTypeAdresse.h"
#include "platform/Ansi.h"
#include "tests/commun/Environnement.h"

namespace {

using Colonnes = std::vector<std::string>;

// Every table with its columns in the order the database must hold them.
const std::map<std::string, Colonnes> Tables = {
    {"INFOBASE",
     {"VERSIONFICHIER", "ID", "VERSIONCONFIG", "NOMCONFIG", "NOMINSTALLATEUR", "CREATION",
      "MODIFICATION", "BASEMODBUSFONCTION", "BASEMODBUSVOIE", "BASEMODBUSSOUSADRESSE", "COLONNE11",
      "COLONNE12", "MODERESEAU"}},
    {"TYPEADRESSE", {"IDTYPE", "NOMTYPE", "MAXADRESSE"}},
    {"TYPEFONCTION", {"IDTYPEFONCTION", "NOMTYPEFONCTION", "NUMFACETTE"}},
    {"MODEDAS", {"IDMODEDAS", "NOMMODE", "NOMCOURT", "SOUSTYPE", "ENTREESORTIE", "VOIE5"}},
    {"ADRESSE", {"IDADRESSE", "PARENT", "ADRESSE", "IDTYPE", "LIBELLE", "MODBUS"}},
    {"CMSI",
     {"IDCMSI", "SORTIE12", "BLOCETEHIVER", "CODNIV2", "CODNIV3", "OPTIONLOGO", "IMAGELOGO",
      "MASKDGT", "MASKANO"}},
    {"ECS", {"IDECS", "NUMPORT"}},
    {"KOVA", {"IDKOVA", "NUMKOVA"}},
    {"VOIETRANS",
     {"IDVOIETRANS", "IDMODE", "TYPEADR", "ENTREENO", "DUREE", "TEMPORISATION", "REBOUCLE",
      "MODESORTIE", "FILTRAGE", "NBRUNA", "MODECONFIG"}},
    {"FONCTION",
     {"IDFONCTION", "IDTYPEFONCTION", "NUMINTERDICTION", "SYNTHESE", "MIRROIR", "DUREE",
      "TEMPORISATION", "COMUGA", "FDO", "FLAG"}},
    {"ZONE", {"IDZONE", "TEMPO", "NOBLOCAGE"}},
    {"NEMRO",
     {"IDNEMRO", "STOP_SON_TO_ECS", "REARM_TO_ECS", "STOP_SON_TO_CMSI", "REARM_TO_CMSI",
      "ACCEPT_STOP_SON_DGT", "ACCEPT_STOP_SON_AL", "BUZZ_ON_ALARM", "BUZZ_ON_FAULT",
      "BUZZ_ONLY_LOCAL_ZONE", "SHOW_UNLOCAL_FAULT", "CODENIV2", "CODENIV3"}},
    {"MATRICAGE", {"ADRESSEMAITRE", "ADRESSEESCLAVE", "PROPERTIES"}},
};

// The whole set of user views is compared at once, so a view added to the database without being
// listed here fails as surely as a missing one; each must also have the single column CHAINE.
const std::set<std::string> Vues = {
    "DUMPINFOBASE", "DUMPTYPEADRESSE", "DUMPTYPEFONCTION", "DUMPMODEDAS", "DUMPADRESSE",
    "DUMPCMSI",     "DUMPFCT",         "DUMPVOIETRANS",    "DUMPECS",     "DUMPZONE",
    "DUMPMATRICAGE", "DUMP_NEMRO",     "DUMPKOVA"};

// Compared as a whole set of non-system procedures; COUNT_RUNA only reads, as the insertion test
// checks.
const std::set<std::string> Procedures = {
    "INSERT_CMSI", "INSERT_ECS",   "INSERT_BUS",      "INSERT_RACK", "INSERT_KOVA", "INSERT_VOIE",
    "INSERTRUNA",  "INSERT_ZONE", "INSERT_FONCTION", "INSERTNEMRO", "COUNT_RUNA"};

// LireListeTextes empties the list first and leaves it empty when no row comes back, so an
// expectation of Colonnes{} means the query found no row at all.
std::vector<std::string> Textes(const std::string& sql) {
  std::vector<std::string> liste;
  LireListeTextes(BaseConfig, sql, liste);
  return liste;
}

// Drops order and duplicates, so the catalogue's row order does not matter to the comparisons.
std::set<std::string> EnEnsemble(const std::vector<std::string>& liste) {
  return {liste.begin(), liste.end()};
}

class Schema : public TestAvecBase {};

// Exact set equality: a table, view or procedure the lists above do not name fails the test, and
// so does a missing one.
TEST_F(Schema, ContientChaqueTableVueEtProcedureParSonNom) {
  std::vector<std::string> tables;
  ASSERT_TRUE(ListerTables(BaseConfig, tables));
  std::set<std::string> attendues;
  for (const auto& [table, colonnes] : Tables) attendues.insert(table);
  EXPECT_EQ(EnEnsemble(tables), attendues);

  // A non-null RDB$VIEW_BLR marks a view; the system flag goes through coalesce so that a NULL
  // flag counts as a user object; trim removes the blanks the catalogue pads names with.
  EXPECT_EQ(EnEnsemble(Textes("select trim(RDB$RELATION_NAME) from RDB$RELATIONS "
                              "where RDB$VIEW_BLR is not null and coalesce(RDB$SYSTEM_FLAG, 0) = 0;")),
            Vues);
  EXPECT_EQ(EnEnsemble(Textes("select trim(RDB$PROCEDURE_NAME) from RDB$PROCEDURES "
                              "where coalesce(RDB$SYSTEM_FLAG, 0) = 0;")),
            Procedures);
  // Exactly one generator of that name; the numbering test below sets it.
  EXPECT_EQ(LireEntier(BaseConfig, "select count(*) from RDB$GENERATORS "
                                   "where RDB$GENERATOR_NAME = 'GEN_ADRESSE_ID';"),
            1);
}

// Ordered by RDB$FIELD_POSITION, so the same columns in another order fail; the table is streamed
// so the failure names it.
TEST_F(Schema, LesTablesGardentLOrdreDeLeursColonnes) {
  for (const auto& [table, colonnes] : Tables) {
    EXPECT_EQ(Textes("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS where "
                     "RDB$RELATION_NAME = '" + table + "' order by RDB$FIELD_POSITION;"),
              colonnes)
        << table;
  }
  // Each dump view has the one column CHAINE.
  for (const std::string& vue : Vues) {
    // No ordering is needed here because exactly one column is expected.
    EXPECT_EQ(Textes("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS where "
                     "RDB$RELATION_NAME = '" + vue + "';"),
              Colonnes{"CHAINE"})
        << vue;
  }
}

// Every column refuses NULL and has a default; texts are VARCHAR; no foreign key ties tables;
// texts are bytes.
TEST_F(Schema, ColonnesNonNullesAvecDefautTextesVarcharSansCleEtrangere) {
  // Shared FROM and WHERE, spliced after each select list: it joins each column to its domain in
  // RDB$FIELDS for its type and keeps user base tables only, leaving views out.
  const std::string colonnesDeTables =
      " from RDB$RELATION_FIELDS rf join RDB$RELATIONS r on r.RDB$RELATION_NAME = "
      "rf.RDB$RELATION_NAME join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE where "
      "r.RDB$VIEW_BLR is null and coalesce(r.RDB$SYSTEM_FLAG, 0) = 0";
  // Lists every column that lacks NOT NULL or a default; each offender appears as TABLE.COLUMN in
  // the failure message.
  EXPECT_EQ(Textes("select trim(rf.RDB$RELATION_NAME) || '.' || trim(rf.RDB$FIELD_NAME)" +
                   colonnesDeTables +
                   " and (rf.RDB$NULL_FLAG is null or rf.RDB$DEFAULT_SOURCE is null);"),
            Colonnes{});
  // Lists each column whose domain has RDB$FIELD_TYPE 14; the result must be empty.
  EXPECT_EQ(Textes("select trim(rf.RDB$RELATION_NAME) || '.' || trim(rf.RDB$FIELD_NAME)" +
                   colonnesDeTables + " and f.RDB$FIELD_TYPE = 14;"),
            Colonnes{});
  // Counts foreign keys across the whole database, not per table.
  EXPECT_EQ(LireEntier(BaseConfig, "select count(*) from RDB$RELATION_CONSTRAINTS "
                                   "where RDB$CONSTRAINT_TYPE = 'FOREIGN KEY';"),
            0);
  // coalesce turns a NULL default character set into 'NONE', so an unset one and an explicit NONE
  // both pass.
  EXPECT_EQ(LireTexte(BaseConfig, "select coalesce(trim(RDB$CHARACTER_SET_NAME), 'NONE') "
                                  "from RDB$DATABASE;"),
            "NONE");
}

// One adresse row as the insertion test expects it; EXPECT_EQ on it needs the operator== and
// PrintTo below.
struct Noeud {
  int Parent, Numero, Type;
  std::string Libelle;
  int Modbus;
};

// One query per column; for an id with no row, LireEntier gives -1 and LireTexte an empty text, so
// a missing node reads as {-1, -1, -1, "", -1} and fails visibly.
Noeud LireNoeud(int id) {
  auto colonne = [id](const std::string& nom) {
    return "select " + nom + " from adresse where IDAdresse = " + std::to_string(id) + ";";
  };
  return {LireEntier(BaseConfig, colonne("Parent")), LireEntier(BaseConfig, colonne("Adresse")),
          LireEntier(BaseConfig, colonne("IdType")), LireTexte(BaseConfig, colonne("Libelle")),
          LireEntier(BaseConfig, colonne("MODBUS"))};
}

bool operator==(const Noeud& a, const Noeud& b) {
  return a.Parent == b.Parent && a.Numero == b.Numero && a.Type == b.Type &&
         a.Libelle == b.Libelle && a.Modbus == b.Modbus;
}

// gtest finds PrintTo by argument-dependent lookup, so failures print the five fields instead of
// raw object bytes.
void PrintTo(const Noeud& n, std::ostream* os) {
  *os << "{parent " << n.Parent << ", numero " << n.Numero << ", type " << n.Type << ", '"
      << n.Libelle << "', modbus " << n.Modbus << "}";
}

// Number of rows in table whose key column equals id; table and column are pasted into the SQL as
// given.
int Lignes(const std::string& table, const std::string& cle, int id) {
  return LireEntier(BaseConfig,
                    "select count(*) from " + table + " where " + cle + " = " + std::to_string(id) + ";");
}

// Each procedure, called the way the program calls it, adds its node (and entity row) under its
// parent and returns an id that no node had before.
TEST_F(Schema, LesProceduresDInsertionAjoutentLeurNoeudEtRendentUnIdNeuf) {
  // Every id handed out so far; a repeated id makes insert return false and the check fail.
  std::set<int> ids;
  // Runs one insertion through CreerNoeud, which must give a positive id not seen before; the SQL
  // is streamed to name the failing call.
  auto nouveau = [&](const std::string& sql) {
    const int id = CreerNoeud(BaseConfig, sql);
    EXPECT_GT(id, 0) << sql;
    EXPECT_TRUE(ids.insert(id).second) << sql;
    return id;
  };
  // Shorthand to splice ids into the SQL texts.
  auto t = [](int v) { return std::to_string(v); };

  // The literal is split after the escape because a hex escape would otherwise take in the
  // following digit; label first, then number 1 and MODBUS 2, with parent 0.
  const int cmsi = nouveau("select IDADRESSE from INSERT_CMSI('CMSI-n\xB0" "1',1,2);");
  EXPECT_EQ(LireNoeud(cmsi), (Noeud{0, 1, itaCMSI, "CMSI-n\xB0" "1", 2}));
  EXPECT_EQ(Lignes("cmsi", "IdCMSI", cmsi), 1);

  // Each procedure has its own argument order: here the number, then the label, then MODBUS.
  const int ecs = nouveau("select ID_ECS from INSERT_ECS(3,'ECS-n\xB0" "3',7);");
  EXPECT_EQ(LireNoeud(ecs), (Noeud{0, 3, itaECS, "ECS-n\xB0" "3", 7}));
  EXPECT_EQ(Lignes("ecs", "IdECS", ecs), 1);

  // The bus takes its parent CMSI as last argument and gets MODBUS 0.
  const int bus = nouveau("select ID_BUS from INSERT_BUS(2,'BUS-n\xB0" "2'," + t(cmsi) + ");");
  EXPECT_EQ(LireNoeud(bus), (Noeud{cmsi, 2, itaBus, "BUS-n\xB0" "2", 0}));

  // The rack takes the parent second and the label last.
  const int rack = nouveau("select IDRACK from INSERT_RACK(5," + t(cmsi) + ",'Rack-n\xB0" "5');");
  EXPECT_EQ(LireNoeud(rack), (Noeud{cmsi, 5, itaRack, "Rack-n\xB0" "5", 0}));

  // 203 goes into KOVA.NumKOVA, not into the node's MODBUS, which stays 0.
  const int kova = nouveau("select ID_KOVA from INSERT_KOVA(3," + t(bus) + ",'KOVA-n\xB0" +
                           t(bus) + "-3',203);");
  EXPECT_EQ(LireNoeud(kova), (Noeud{bus, 3, itaKOVA, "KOVA-n\xB0" + t(bus) + "-3", 0}));
  EXPECT_EQ(LireEntier(BaseConfig, "select NumKOVA from KOVA where IDKOVA = " + t(kova) + ";"), 203);

  // The last argument, 17, is the channel's MODBUS.
  const int voie = nouveau("select ID_VOIE from INSERT_VOIE(4," + t(kova) + ",'Voie-n\xB0" "4',17);");
  EXPECT_EQ(LireNoeud(voie), (Noeud{kova, 4, itaVoie, "Voie-n\xB0" "4", 17}));
  // Unlike the CMSI, ECS, zone and NEMRO procedures, the channel one adds no entity row.
  EXPECT_EQ(Lignes("voietrans", "IDVoieTrans", voie), 0);

  // The doubled quote in the SQL literal is stored as one quote.
  const int runa = nouveau("select IDRUNA from INSERTRUNA(6," + t(voie) + ",'l''entr\xE9" "e',9);");
  EXPECT_EQ(LireNoeud(runa), (Noeud{voie, 6, itaSousAdresse, "l'entr\xE9" "e", 9}));

  const int zone = nouveau("select ID_ZONE from INSERT_ZONE(7," + t(ecs) + ",'Zone-n\xB0" "7');");
  EXPECT_EQ(LireNoeud(zone), (Noeud{ecs, 7, itaZone, "Zone-n\xB0" "7", 0}));
  EXPECT_EQ(Lignes("zone", "IdZone", zone), 1);

  // 9 lands in IDTypeFonction, 30 in Duree and 12 in the node's MODBUS.
  const int uga = nouveau("select ID_FONCTION from INSERT_FONCTION(5," + t(rack) + ",'UGA',9,30,12,0);");
  EXPECT_EQ(LireNoeud(uga), (Noeud{rack, 5, itaFonction, "UGA", 12}));
  EXPECT_EQ(LireEntier(BaseConfig, "select IDTypeFonction from fonction where IDFonction = " + t(uga) + ";"), 9);
  EXPECT_EQ(LireEntier(BaseConfig, "select Duree from fonction where IDFonction = " + t(uga) + ";"), 30);

  const int nemro = nouveau("select ID_NEMRO from INSERTNEMRO(2," + t(cmsi) + ",'Nemro 2',40);");
  EXPECT_EQ(LireNoeud(nemro), (Noeud{cmsi, 2, itaNemro, "Nemro 2", 40}));
  EXPECT_EQ(Lignes("Nemro", "IdNemro", nemro), 1);

  // COUNT_RUNA counts the sub-addresses below the CMSI's buses only, and changes nothing.
  EXPECT_EQ(LireEntier(BaseConfig, "SELECT NB_RUNA FROM COUNT_RUNA (" + t(cmsi) + "); "), 1);
  // A second CMSI with no bus under it counts 0, and its id joins the set too.
  const int autre = nouveau("select IDADRESSE from INSERT_CMSI('CMSI-n\xB0" "2',2,3);");
  EXPECT_EQ(LireEntier(BaseConfig, "SELECT NB_RUNA FROM COUNT_RUNA (" + t(autre) + "); "), 0);
  // Eleven insertions, eleven distinct ids: each procedure added exactly one adresse row, and the
  // COUNT_RUNA calls in between added none.
  EXPECT_EQ(LireEntier(BaseConfig, "select count(*) from adresse;"), static_cast<int>(ids.size()));
}

// After a load the generator is set to the largest id; new nodes number on from there.
TEST_F(Schema, LesNouveauxNoeudsSontNumerotesApresLeGenerateur) {
  // Puts the generator where a load would leave it, at the largest id.
  ASSERT_TRUE(ExecuterSql(BaseConfig, "SET GENERATOR GEN_ADRESSE_ID TO 500;"));
  // Setting 500 then getting 501 shows the procedure takes the generator's next value rather than
  // a count or a maximum of rows.
  EXPECT_EQ(CreerNoeud(BaseConfig, "select ID_BUS from INSERT_BUS(1,'BUS-n\xB0" "1',1);"), 501);
}

// A label longer than the column is refused by the database, not cut.
TEST_F(Schema, UneProcedureDInsertionRefuseUnLibelleTropLong) {
  // A 41-character label; -1 is CreerNoeud's failure value.
  EXPECT_EQ(CreerNoeud(BaseConfig, "select ID_BUS from INSERT_BUS(1,'" + std::string(41, 'x') +
                                       "',1);"),
            -1);
  // The refusal is shown as one message.
  EXPECT_EQ(Utilisateur().Prendre().size(), 1u);
  // Nothing of the refused node stays behind.
  EXPECT_EQ(LireEntier(BaseConfig, "select count(*) from adresse;"), 0);
}

// Joining nine columns with '|' into one text compares them all in one expectation, in the
// select's order.
TEST_F(Schema, LigneInformationDUneBaseNeuve) {
  EXPECT_EQ(Textes("select VersionFichier || '|' || ID || '|' || VersionConfig || '|' || "
                   "BaseModbusFonction || '|' || BaseModbusVoie || '|' || BaseModbusSousAdresse "
                   "|| '|' || Colonne11 || '|' || Colonne12 || '|' || MODERESEAU from infobase;"),
            Colonnes{"1.04|1|0|1|1|1|0|0|0"});
}

// The ita constants are listed in ascending order, so the table must hold exactly these IDType
// values and no others.
TEST_F(Schema, LesTypesDAdresseSuiventLesCodes) {
  std::vector<std::string> attendus;
  for (int code : {itaRacine, itaCMSI, itaECS, itaRack, itaBus, itaKOVA, itaVoie, itaFonction,
                   itaZone, itaSousAdresse, itaNemro})
    attendus.push_back(std::to_string(code));
  EXPECT_EQ(Textes("select IDType from typeadresse order by IDType;"), attendus);
}

// The function dialog and the model work by type id and list position: type 4 is a new function
// on racks 1 to 30, 9 the UGA, 10 a rack-0 function ("fil de l'eau" lives at code 7), 5 the
// function that carries a duration like a UGA (code 5); the list offered on racks 1 to 30
// (every name but the 9th to 11th) reaches every code but the rack-0 one.
TEST_F(Schema, LesTypesDeFonctionCouvrentChaqueCodeDuModele) {
  // Both reads are ordered by IDTypeFonction, so codes[i] belongs to ids[i]; once ids is 1 to 12,
  // codes[k - 1] is the code of type k.
  const auto ids = Textes("select IDTypeFonction from typefonction order by IDTypeFonction;");
  const auto codes = Textes("select NUMFACETTE from typefonction order by IDTypeFonction;");
  ASSERT_EQ(ids, (Colonnes{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
  EXPECT_EQ(codes[5 - 1], "5");
  EXPECT_EQ(codes[10 - 1], "7");
  std::set<std::string> offerts;
  // Indices 8 to 10 are types 9 to 11, left out of the list offered on racks 1 to 30; the other
  // nine must cover every code except 7.
  for (std::size_t i = 0; i < codes.size(); ++i)
    if (i < 8 || i > 10) offerts.insert(codes[i]);
  EXPECT_EQ(offerts, (std::set<std::string>{"0", "1", "2", "3", "4", "5", "6", "8", "9"}));
  // No type may have an empty name.
  EXPECT_EQ(Textes("select NOMTYPEFONCTION from typefonction where NOMTYPEFONCTION = '';"),
            Colonnes{});
}

// One expected mode row: its id, its name as a UTF-16 literal, its kind as stored.
struct Mode {
  int Id;
  // UTF-16 keeps the expected names independent of the source file's encoding; they are compared
  // after DepuisAnsi converts the stored bytes.
  const char16_t* Nom;
  const char* Genre;
};

// The 30 channel modes with their names and kinds.
const Mode Modes[] = {
    {1, u"DAS", "sortie"},
    {2, u"Sirène", "sortie"},
    {3, u"Relais", "sortie"},
    {4, u"Contact Aux. UGA", "sortie"},
    {5, u"Controle Position adressable", "entree"},
    {6, u"Controle de Postion PA", "entree"},
    {7, u"Controle de Postion PS", "entree"},
    {8, u"DM Conventionel", "entree"},
    {9, u"DM Adressable", "entree"},
    {10, u"Alarme Technique Collective", "entree"},
    {11, u"Alarme Technique Adressable", "entree"},
    {12, u"Entrée non Surveillée Collective", "entree"},
    {13, u"Entrée non Survéillée Adressable", "entree"},
    {14, u"Actif sur Rearmement", "systeme"},
    {15, u"Actif sur Defaut Systeme", "systeme"},
    {16, u"Actif sur Alarme", "systeme"},
    {17, u"Actif sur dérangement Général", "systeme"},
    {18, u"Actif sur défaut secteur", "systeme"},
    {19, u"Actif sur défaut batterie", "systeme"},
    {20, u"Actif sur évacuation", "systeme"},
    {21, u"Actif sur Veille Restreinte", "systeme"},
    {22, u"Actif sur hors service", "systeme"},
    {23, u"Commande réarment", "commande"},
    {24, u"Arret Signal Sonore", "commande"},
    {25, u"Defaut batterie", "commande"},
    {26, u"Defaut secteur", "commande"},
    {27, u"Defaut Alim (RUNA)", "commande"},
    {28, u"Surveillance Alim (DOSK)", "commande"},
    {29, u"Actif sur anomalie PA", "systeme"},
    {30, u"Actif sur anomalie PS", "systeme"},
};

TEST_F(Schema, LesModesDeVoiePortentLeursNomsEtLeursSortes) {
  // Three reads in the same order, so index i of each describes the same mode.
  const auto noms = Textes("select NomMode from modedas order by IDModeDas;");
  const auto genres = Textes("select ENTREESORTIE from modedas order by IDModeDas;");
  const auto ids = Textes("select IDModeDas from modedas order by IDModeDas;");
  // Asserting the count first keeps the indexing below inside noms; ids and genres are read from
  // the same rows.
  ASSERT_EQ(noms.size(), std::size(Modes));
  for (std::size_t i = 0; i < std::size(Modes); ++i) {
    EXPECT_EQ(ids[i], std::to_string(Modes[i].Id));
    // The stored bytes are converted before comparing; the mode id is streamed to name the failing
    // row.
    EXPECT_EQ(DepuisAnsi(noms[i]), QString::fromUtf16(Modes[i].Nom)) << Modes[i].Id;
    EXPECT_EQ(genres[i], Modes[i].Genre) << Modes[i].Id;
  }
  // Texts are stored in Windows-1252: one byte for "è".
  EXPECT_EQ(noms[1], "Sir\xE8ne");
}

// Channel 5 is an input: it offers input and command modes only, and some of each. No kind has
// more modes than the channel dialog's table of 35 holds.
TEST_F(Schema, ModesDeLaVoieCinqEtNombreDeModesParSorte) {
  // Exactly these two kinds, with at least one mode of each.
  EXPECT_EQ(EnEnsemble(Textes("select distinct ENTREESORTIE from modedas where Voie5 = 1;")),
            (std::set<std::string>{"entree", "commande"}));
  // The largest number of modes in any one kind must fit the dialog's table of 35.
  EXPECT_LE(LireEntier(BaseConfig, "select max(n) from (select count(*) n from modedas "
                                   "group by ENTREESORTIE);"),
            35);
}

}  // namespace
