// The dump views from which project files are written: one statement of the fixed shape per row,
// and the lines, once their double quotes become single quotes, restore the configuration.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "database/Ecriture.h"
#include "database/FireBEmbed.h"
#include "tests/commun/Environnement.h"

namespace {

// The views in writing order, each with its table.
const std::vector<std::pair<std::string, std::string>> VuesEtTables = {
    {"DUMPINFOBASE", "infobase"},   {"DUMPTYPEADRESSE", "typeadresse"},
    {"DUMPTYPEFONCTION", "typefonction"}, {"DUMPMODEDAS", "modedas"},
    {"DUMPADRESSE", "adresse"},     {"DUMPCMSI", "cmsi"},
    {"DUMPFCT", "fonction"},        {"DUMPVOIETRANS", "voietrans"},
    {"DUMPECS", "ecs"},             {"DUMPZONE", "zone"},
    {"DUMPMATRICAGE", "matricage"}, {"DUMP_NEMRO", "Nemro"},
    {"DUMPKOVA", "KOVA"},
};

// Returns the texts LireListeTextes reads from BaseConfig for the query.
std::vector<std::string> Textes(const std::string& sql) {
  std::vector<std::string> liste;
  LireListeTextes(BaseConfig, sql, liste);
  return liste;
}

// The cast to unsigned char keeps bytes such as 0xB0 from reaching std::toupper as negative
// values.
std::string EnMajuscules(std::string texte) {
  std::transform(texte.begin(), texte.end(), texte.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return texte;
}

// Checks one CHAINE against the shape the loader accepts; returns what is wrong, or "".
std::string DefautDeForme(const std::string& ligne, const std::string& table) {
  // Group 1 is the table name, group 2 the column names joined by ", ", and group 3 everything
  // between "VALUES (" and the closing ");".
  static const std::regex forme(R"(^INSERT INTO (\w+) \((\w+(?:, \w+)*)\) VALUES \((.*)\);$)");
  std::smatch m;
  if (!std::regex_match(ligne, m, forme)) return "shape";
  if (m[1] != table) return "table name";
  std::vector<std::string> colonnes;
  const std::string liste = m[2];
  // For "ID, Nom" the first find gives 2 and "ID" is taken; debut becomes 4, find gives npos, so
  // substr takes the rest, "Nom", and the loop stops.
  for (std::size_t debut = 0;;) {
    const std::size_t fin = liste.find(", ", debut);
    colonnes.push_back(EnMajuscules(liste.substr(debut, fin - debut)));
    if (fin == std::string::npos) break;
    debut = fin + 2;
  }
  // Both are compared in upper case, and the fields come in RDB$FIELD_POSITION order, so a wrong
  // name or a wrong order fails.
  if (colonnes != Textes("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS where "
                         "RDB$RELATION_NAME = '" + EnMajuscules(table) +
                         "' order by RDB$FIELD_POSITION;"))
    return "columns";
  // Values: decimal integers, or texts between double quotes whose single quotes come in pairs.
  static const std::regex valeur(R"(^(-?[0-9]+|"(?:[^"';|\r\n]|'')*")(, |$))");
  // Each match consumes one value and the ", " after it, or the end of the text; for 1, "a''b" the
  // loop counts n = 2.
  std::string reste = m[3];
  std::size_t n = 0;
  while (!reste.empty()) {
    std::smatch v;
    // The first value that fits neither form is reported by its position, counted from 1.
    if (!std::regex_search(reste, v, valeur)) return "value " + std::to_string(n + 1);
    ++n;
    reste = v.suffix();
  }
  if (n != colonnes.size()) return "value count";
  // A line longer than 511 characters fails even when its shape is right.
  if (ligne.size() > 511) return "length";
  return "";
}

// The file form of a line: what the project-file writer makes of it.
std::string EnLigneDeFichier(std::string chaine) {
  // The text "l''aile" between double quotes becomes 'l''aile', a SQL literal with one escaped
  // apostrophe.
  std::replace(chaine.begin(), chaine.end(), '"', '\'');
  return chaine;
}

// The views are read in the order of VuesEtTables, so the infobase line comes first.
std::vector<std::string> Decharger() {
  std::vector<std::string> lignes;
  for (const auto& [vue, table] : VuesEtTables)
    for (const std::string& chaine : Textes("select CHAINE from " + vue))
      lignes.push_back(EnLigneDeFichier(chaine));
  return lignes;
}

// A configuration with a row in every table: texts with an apostrophe, "%", the byte 0xB0 and a
// label made of 40 apostrophes; a channel row and a CMSI row holding only their keys' defaults.
class VuesDump : public TestAvecBase {
 protected:
  // Each insert procedure returns the new key through CreerNoeud, and later rows use it: the CMSI
  // address is given to the bus, the rack and Nemro, the ECS to the zone, the bus to KOVA, and
  // KOVA to the channel.
  void SetUp() override {
    TestAvecBase::SetUp();
    auto id = [](const std::string& sql) { return std::to_string(CreerNoeud(BaseConfig, sql)); };
    // "\xB0" "1" is split into two literals so that the hex escape ends at B0 and does not take in
    // the 1.
    Cmsi = id("select IDADRESSE from INSERT_CMSI('l''aile 100% n\xB0" "1',1,2);");
    const std::string ecs = id("select ID_ECS from INSERT_ECS(1,'ECS-n\xB0" "1',3);");
    const std::string bus = id("select ID_BUS from INSERT_BUS(1,'BUS-n\xB0" "1'," + Cmsi + ");");
    const std::string rack = id("select IDRACK from INSERT_RACK(1," + Cmsi + ",'Rack-n\xB0" "1');");
    const std::string kova = id("select ID_KOVA from INSERT_KOVA(1," + bus + ",'KOVA',101);");
    Voie = id("select ID_VOIE from INSERT_VOIE(1," + kova + ",'Voie-n\xB0" "1',1);");
    // Eighty apostrophes between the quotes are forty escaped pairs, so the stored label is forty
    // apostrophes.
    const std::string zone =
        id("select ID_ZONE from INSERT_ZONE(1," + ecs + ",'" + std::string(80, '\'') + "');");
    const std::string fonction =
        id("select ID_FONCTION from INSERT_FONCTION(1," + rack + ",'Fonction',4,0,1,0);");
    id("select ID_NEMRO from INSERTNEMRO(1," + Cmsi + ",'Nemro 1',1);");
    // Only the key is given, so every other voietrans column takes its default.
    ASSERT_TRUE(ExecuterSql(BaseConfig, "INSERT INTO voietrans(IDVoieTrans) VALUES (" + Voie + ");"));
    ASSERT_TRUE(ExecuterSql(BaseConfig, "INSERT INTO matricage VALUES ('" + zone + "','" +
                                            fonction + "',4);"));
    ASSERT_TRUE(ExecuterSql(BaseConfig, "UPDATE infobase SET NomConfig = 'Tour d''angle', "
                                        "NomInstallateur = 'Jos\xE9', Creation = '2013-03-05' "
                                        "WHERE ID = 1;"));
  }

  // The keys of the CMSI address and of the channel, kept as text to build the expected lines.
  std::string Cmsi, Voie;
};

TEST_F(VuesDump, ChaqueVueDonneUneInstructionBienFormeeParLigne) {
  for (const auto& [vue, table] : VuesEtTables) {
    const auto chaines = Textes("select CHAINE from " + vue);
    // Each view must give exactly one statement per row of its table.
    EXPECT_EQ(static_cast<int>(chaines.size()),
              LireEntier(BaseConfig, "select count(*) from " + table + ";"))
        << vue;
    for (const std::string& chaine : chaines)
      EXPECT_EQ(DefautDeForme(chaine, table), "") << chaine;
  }
}

TEST_F(VuesDump, TextesDatesEtLignesALaSeuleCleEcritsEnEntier) {
  const auto lignes = Decharger();
  auto contient = [&](const std::string& attendue) {
    return std::find(lignes.begin(), lignes.end(), attendue) != lignes.end();
  };
  // The apostrophe stays doubled, while "%" and the byte 0xB0 are written as they are.
  EXPECT_TRUE(contient("INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, Libelle, MODBUS) "
                       "VALUES (" + Cmsi + ", 0, 1, 2, 'l''aile 100% n\xB0" "1', 2);"));
  EXPECT_TRUE(contient("INSERT INTO voietrans (IDVoieTrans, IdMode, TypeAdr, EntreeNO, Duree, "
                       "Temporisation, Reboucle, ModeSortie, Filtrage, NbRuna, ModeConfig) "
                       "VALUES (" + Voie + ", 0, 'collectif', 0, 0, 0, 0, 'entree', 0, 0, 0);"));
  // A CMSI row holding only its defaults must still list every column, its empty texts written as
  // ''.
  EXPECT_TRUE(contient("INSERT INTO cmsi (IdCMSI, Sortie12, BlocETEhiver, CodNiv2, CodNiv3, "
                       "OptionLogo, ImageLogo, MaskDgt, MaskAno) "
                       "VALUES (" + Cmsi + ", 0, 0, '', '', 0, '', 0, 0);"));
  // The infobase view is read first, so front() is its line; the match stops before its last
  // value.
  const std::string infobase = lignes.front();
  EXPECT_NE(infobase.find("VALUES ('1.04', 1, '0', 'Tour d''angle', 'Jos\xE9', '2013-03-05', '"),
            std::string::npos)
      << infobase;
}

// Emptying every table and running the lines in order gives back the same configuration.
TEST_F(VuesDump, LesLignesRestaurentLaConfiguration) {
  const auto avant = Decharger();
  std::vector<std::string> tables;
  ASSERT_TRUE(ListerTables(BaseConfig, tables));
  // Every listed table is emptied, and the next dump must then give no line at all.
  for (const std::string& table : tables) ASSERT_TRUE(ExecuterSql(BaseConfig, "DELETE FROM " + table + ";"));
  ASSERT_TRUE(Decharger().empty());
  // The lines run in writing order, and the first one that fails stops the test and is shown.
  for (const std::string& ligne : avant) ASSERT_TRUE(ExecuterSql(BaseConfig, ligne)) << ligne;
  // The new dump must equal the old one line for line, keys included.
  EXPECT_EQ(Decharger(), avant);
  // The label must come back from the file form with a single apostrophe.
  EXPECT_EQ(LireTexte(BaseConfig, "select Libelle from adresse where IDAdresse = " + Cmsi + ";"),
            "l'aile 100% n\xB0" "1");
}

}  // namespace
