// The project-file format on its own: CRC line, versions, how the bytes split into statements
// and which statements a file may hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/ControleInstruction.h"
#include "platform/Crc.h"
#include "database/LectureProjet.h"
#include "database/LigneCrc.h"
#include "database/VersionProjet.h"
#include "tests/database/OutilsProjet.h"

// The high byte of the CRC is written first, then the low byte, each in decimal: 0x9738 splits
// into 0x97 = 151 and 0x38 = 56, so the line reads "|crc=151-56|".
TEST(LigneCrc, ValeursDeReference) {
  EXPECT_EQ(CalculerCrcTexte("abc", 0), 0x9738);
  // The euro sign is the unit 0x20AC: its high byte goes in with the same 8 shifts.
  EXPECT_EQ(CalculerCrcTexte("\x80", 0), 0x7D20);
  EXPECT_EQ(FormaterTexteCrc(0x9738), "|crc=151-56|");
  EXPECT_EQ(FormaterTexteCrc(0), "|crc=0-0|");
  // 0xFF01 splits into 255 and 1. This checks that the low byte carries no leading zero and that
  // the high byte is read without a sign.
  EXPECT_EQ(FormaterTexteCrc(0xFF01), "|crc=255-1|");
  // Only the marker's length is fixed here, at 10 characters. The decoupage test below checks what
  // the marker does in place of a CRC line.
  EXPECT_EQ(std::string(MarqueurSansCrc).size(), 10u);
}

// The version number is the major part times 1000 plus the minor part read as a decimal, so "1.4"
// and "1.04" both give 1004 and "1.10" gives 1010. A text with no dot, an empty part, a sign, a
// letter, a path or a trailing blank gives 0 and is not accepted as written.
TEST(Version, NumeroEtTexteAdmis) {
  struct Cas {
    std::string texte;
    int numero;
    bool ecrite;
  };
  // The last row shows that an overflowing major part is clamped to 2147483647, the largest int,
  // and the text still counts as written.
  const std::vector<Cas> cas = {
      {"1.04", 1004, true}, {"1.2", 1002, true},   {"1.02", 1002, true},
      {"1.10", 1010, true}, {"1.4", 1004, true},   {"2.0", 2000, true},
      {"104", 0, false},    {"", 0, false},        {"1.", 0, false},
      {".4", 0, false},     {"1.x", 0, false},     {"1.0/../../x", 0, false},
      {"-1.02", 0, false},  {"1.02 ", 0, false},   {"99999999999.1", 2147483647, true},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(CalculerNumeroVersion(c.texte), c.numero) << c.texte;
    EXPECT_EQ(VersionEcrite(c.texte), c.ecrite) << c.texte;
  }
}

// Each case gives the bytes, the number of statements expected from them, and whether the CRC line
// is expected to match.
TEST(DecouperFichierProjet, InstructionsEtLigneCrc) {
  const std::vector<std::string> lignes = {"INSERT INTO zone (IdZone) VALUES (1);",
                                           "INSERT INTO zone (IdZone) VALUES (2);"};
  const std::string bon = AvecCrc(lignes);
  struct Cas {
    const char* nom;
    std::string octets;
    std::size_t instructions;
    bool crcCorrecte;
  };
  std::string sansCr = bon;
  std::erase(sansCr, '\r');
  std::string sansBarreFinale = bon.substr(0, bon.size() - 3);  // "...|" then CR LF removed
  // The marker takes the place of the CRC line and counts as a match, whatever the statements
  // hold.
  std::string marqueur = lignes[0] + "\r\n" + lignes[1] + "\r\n" + MarqueurSansCrc + "\r\n";
  std::string octetChange = bon;
  // Byte 30 falls inside the first statement. The split still gives two statements, but the CRC no
  // longer matches.
  octetChange[30] = '3';
  std::string blancApresPointVirgule = bon;
  // One blank after the first ';' leaves two statements but breaks the CRC, so the blank is part
  // of the checked bytes.
  blancApresPointVirgule.insert(bon.find(';') + 1, " ");
  // In the last case, "DROP" follows the last ';' and has the CRC line glued to it. That CRC
  // covers only the first statement, so the leftover text is not a statement and the CRC still
  // matches.
  const std::vector<Cas> cas = {
      {"CR LF", bon, 2, true},
      {"LF seul", sansCr, 2, true},
      {"barre finale absente", sansBarreFinale, 2, true},
      {"marqueur", marqueur, 2, true},
      {"octet change", octetChange, 2, false},
      {"blanc apres le point-virgule", blancApresPointVirgule, 2, false},
      {"sans ligne CRC", lignes[0] + "\r\n", 1, false},
      {"ligne CRC seule", "|crc=0-0|\r\n", 0, true},
      {"vide", "", 0, false},
      {"reste apres le dernier point-virgule", lignes[0] + "\r\nDROP" + FormaterTexteCrc(
           CalculerCrcTexte(lignes[0], 0)), 1, true},
  };
  for (const Cas& c : cas) {
    const TContenuProjet contenu = DecouperFichierProjet(c.octets);
    EXPECT_EQ(contenu.Instructions.size(), c.instructions) << c.nom;
    EXPECT_EQ(contenu.LigneCrcCorrecte, c.crcCorrecte) << c.nom;
  }
  // The statements come back in file order, without their line ends.
  EXPECT_EQ(DecouperFichierProjet(bon).Instructions, lignes);
}

TEST(InstructionConforme, SeulLInsertDeValeursLitterales) {
  // Table and column names are given in upper case while the statements use mixed case, so the
  // match ignores case.
  const TColonnesConfiguration colonnes = {
      {"ADRESSE", {"IDADRESSE", "PARENT", "ADRESSE", "IDTYPE", "LIBELLE", "MODBUS"}},
      {"ZONE", {"IDZONE", "TEMPO", "NOBLOCAGE"}},
  };
  // Admitted statements cover columns in any order or a subset of them, no blanks around
  // parentheses, lower-case keywords, negative integers, an empty literal, and a doubled quote
  // inside a literal. They also cover a literal that holds SQL words.
  const std::vector<std::string> admises = {
      "INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, Libelle, MODBUS) VALUES (7, 1, "
      "2, 5, 'l''aile 50% \xB0', 0);",
      "INSERT INTO zone (IdZone, Tempo, NoBlocage) VALUES (3, -1, 0);",
      "insert into ZONE(IDZONE)values(3);",
      "INSERT INTO adresse (Libelle, IDAdresse) VALUES ('', 1);",
      "INSERT INTO adresse (Libelle) VALUES ('DROP TABLE adresse');",
  };
  // Refused statements include any other statement kind and an unknown table or column. Also
  // refused are a repeated column, a count of values that differs from the columns, and
  // expressions, subqueries, functions, NULL, RETURNING and comments. So are a quoted identifier,
  // unbalanced quotes, a missing ';', a leading newline, joined keywords and empty lists.
  const std::vector<std::string> refusees = {
      "DROP TABLE adresse;",
      "CREATE SHADOW 1 '/tmp/ombre.fdb';",
      "UPDATE adresse SET Libelle = 'x';",
      "DELETE FROM adresse;",
      "INSERT INTO inconnue (IdZone) VALUES (1);",
      "INSERT INTO RDB$DATABASE (RDB$DESCRIPTION) VALUES ('x');",
      "INSERT INTO zone (Inconnue) VALUES (1);",
      "INSERT INTO zone (IdZone, IdZone) VALUES (1, 2);",
      "INSERT INTO zone (IdZone, Tempo) VALUES (1);",
      "INSERT INTO zone (IdZone) VALUES (1, 2);",
      "INSERT INTO zone (IdZone) VALUES (1 + 1);",
      "INSERT INTO zone (IdZone) VALUES ((SELECT MAX(IdZone) FROM zone));",
      "INSERT INTO zone (IdZone) SELECT IdZone FROM zone;",
      "INSERT INTO zone (IdZone) VALUES (GEN_ID(GEN_ADRESSE_ID, 1));",
      "INSERT INTO zone (IdZone) VALUES (NULL);",
      "INSERT INTO zone (IdZone) VALUES (1) RETURNING IdZone;",
      "INSERT INTO zone (IdZone) VALUES (1) /* x */;",
      "INSERT INTO \"ZONE\" (IdZone) VALUES (1);",
      "INSERT INTO adresse (Libelle) VALUES ('ouvert);",
      "INSERT INTO adresse (Libelle) VALUES ('a''b'c');",
      "INSERT INTO zone (IdZone) VALUES (1)",
      "\nINSERT INTO zone (IdZone) VALUES (1);",
      "INSERTINTO zone (IdZone) VALUES (1);",
      "INSERT INTO zone () VALUES ();",
      "EXECUTE BLOCK AS BEGIN END;",
  };
  for (const std::string& instruction : admises)
    EXPECT_TRUE(InstructionConforme(instruction, colonnes)) << instruction;
  for (const std::string& instruction : refusees)
    EXPECT_FALSE(InstructionConforme(instruction, colonnes)) << instruction;
}
