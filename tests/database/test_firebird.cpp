// The layer over the database library, against a real embedded database created in a temporary
// folder: creation, statements, rows, every column reader, NULL columns and the error texts.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "platform/firebird/Firebird.h"

namespace {

class CoucheFirebird : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dossier.isValid());
    // The database must exist before the transaction, which is built on it, and the transaction
    // must exist before Executer can run the statements below.
    Base = std::make_shared<fb::Database>(Fichier(), "SYSDBA", "plumbview");
    Base->Create();
    Transaction = std::make_shared<fb::Transaction>(Base);
    Executer(
        "create table MESURE (ID integer not null primary key, PETIT smallint, GRAND bigint, "
        "PRIX numeric(9,2), NOM varchar(20), CODE char(6), JOUR date, HEURE timestamp, "
        "ACTIF boolean, TAUX double precision)");
    Executer(
        "insert into MESURE values (1, -7, 5000000000, 12.75, 'Sonde', 'AB', '2024-02-29', "
        "'2024-02-29 13:45:30', true, 2.9)");
    // Row 2 gives a value only to ID, so every other column of it is NULL, which the NULL test
    // relies on.
    Executer("insert into MESURE (ID) values (2)");
  }

  // The path is rebuilt on each call but names the same file for the whole test, so a second
  // Database can be aimed at the fixture's own file.
  std::string Fichier() const { return Dossier.filePath(QStringLiteral("essai.fdb")).toStdString(); }

  // One statement in a transaction of its own.
  void Executer(const std::string& sql) {
    // Each statement is started, executed, closed and committed in that order, so the schema and
    // the two rows are on disk before any test body runs.
    Transaction->Start();
    fb::Statement requete(Base, Transaction);
    requete.Execute(sql);
    requete.Close();
    Transaction->Commit();
  }

  // The first row of a query, ready to be read.
  std::unique_ptr<fb::Statement> Ligne(const std::string& sql) {
    // The transaction is left started and the statement open; a test that calls Ligne a second
    // time closes and commits first, as the procedure test does.
    Transaction->Start();
    auto requete = std::make_unique<fb::Statement>(Base, Transaction);
    requete->Execute(sql);
    // EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
    // value; the statement comes back positioned on its first row.
    EXPECT_TRUE(requete->Fetch());
    return requete;
  }

  // Members are built in the order declared and destroyed in reverse, so the transaction and
  // database are released before the temporary folder is deleted.
  QTemporaryDir Dossier;
  std::shared_ptr<fb::Database> Base;
  std::shared_ptr<fb::Transaction> Transaction;
};

TEST_F(CoucheFirebird, CreationPuisReconnexion) {
  EXPECT_TRUE(std::filesystem::is_regular_file(Fichier()));
  EXPECT_TRUE(Base->Connected());
  Base->Disconnect();
  EXPECT_FALSE(Base->Connected());
  Base->Connect();
  ASSERT_TRUE(Base->Connected());
  auto requete = Ligne("select count(*) from MESURE");
  int nombre = 0;
  EXPECT_TRUE(requete->Get(1, nombre));
  // A count of 2 after reconnecting shows that the two inserts made in SetUp were committed to the
  // file.
  EXPECT_EQ(nombre, 2);
}

// A database is written through to the disk unless its creation asked otherwise; a connection
// that names a way of writing sets it for good, one that names none keeps the file's.
TEST_F(CoucheFirebird, LaFaconDEcrireDemandeeResteAcquise) {
  EXPECT_EQ(Base->WrittenHow(), fb::Writes::Through);
  Base->Disconnect();
  // Each pair is the way of writing asked for at connection and the one then expected: Cached sets
  // Cached, none keeps Cached, Through sets Through, none keeps Through.
  const std::vector<std::pair<std::optional<fb::Writes>, fb::Writes>> connexions = {
      {fb::Writes::Cached, fb::Writes::Cached},
      {std::nullopt, fb::Writes::Cached},
      {fb::Writes::Through, fb::Writes::Through},
      {std::nullopt, fb::Writes::Through}};
  for (const auto& [demandee, attendue] : connexions) {
    Base->Connect(demandee);
    EXPECT_EQ(Base->WrittenHow(), attendue);
    Base->Disconnect();
  }
  // A second file in the same folder shows that creation itself can choose cached writes.
  fb::Database modele(Dossier.filePath(QStringLiteral("modele.fdb")).toStdString(), "SYSDBA",
                      "plumbview");
  modele.Create(fb::Writes::Cached);
  EXPECT_EQ(modele.WrittenHow(), fb::Writes::Cached);
}

TEST_F(CoucheFirebird, ChaqueLecteurDeColonne) {
  auto r = Ligne(
      "select PETIT, GRAND, PRIX, NOM, CODE, JOUR, HEURE, ACTIF, TAUX, ID from MESURE where ID = 1");
  ASSERT_EQ(r->Columns(), 10);
  int entier = 0;
  EXPECT_TRUE(r->Get(1, entier));
  EXPECT_EQ(entier, -7);
  EXPECT_TRUE(r->Get(2, entier));
  // 5000000000 does not fit an int; the expected value is the same narrowing done by a cast, so
  // the reader must behave like one.
  EXPECT_EQ(entier, static_cast<int>(5000000000LL));
  EXPECT_TRUE(r->Get(3, entier));  // the scale is applied: whole units
  EXPECT_EQ(entier, 12);
  std::string texte;
  EXPECT_TRUE(r->Get(4, texte));
  EXPECT_EQ(texte, "Sonde");
  EXPECT_TRUE(r->Get(5, texte));  // a char column comes filled up with blanks
  EXPECT_EQ(texte, "AB    ");
  fb::DateTime date;
  EXPECT_TRUE(r->Get(6, date));
  // A date column reads with its hour at zero.
  EXPECT_EQ((std::array{date.year, date.month, date.day, date.hour}), (std::array{2024, 2, 29, 0}));
  EXPECT_TRUE(r->Get(7, date));
  EXPECT_EQ((std::array{date.year, date.month, date.day, date.hour, date.minute, date.second}),
            (std::array{2024, 2, 29, 13, 45, 30}));
  bool actif = false;
  EXPECT_TRUE(r->Get(8, actif));
  EXPECT_TRUE(actif);
  // TAUX holds 2.9 and reads as 2, so the fraction is dropped, not rounded.
  EXPECT_TRUE(r->Get(9, entier));
  EXPECT_EQ(entier, 2);
  EXPECT_TRUE(r->Get(10, texte));  // a number read as text
  EXPECT_EQ(texte, "1");
  // Only one row has ID 1, so there is no second row.
  EXPECT_FALSE(r->Fetch());
}

// Numbers read as text keep their decimals.
TEST_F(CoucheFirebird, UnNombreLuCommeTexte) {
  auto r = Ligne(
      "select PRIX, -PRIX, cast(-0.05 as numeric(9,2)), cast(3 as numeric(9,2)), GRAND "
      "from MESURE where ID = 1");
  // With scale 2 every numeric keeps two decimals: 3 becomes "3.00", -0.05 keeps its sign and
  // leading zero, and the bigint comes out in full.
  const std::vector<std::string> attendus = {"12.75", "-12.75", "-0.05", "3.00", "5000000000"};
  for (int colonne = 1; colonne <= 5; ++colonne) {
    std::string texte;
    EXPECT_TRUE(r->Get(colonne, texte));
    // Columns are numbered from 1 and the vector from 0.
    EXPECT_EQ(texte, attendus[static_cast<std::size_t>(colonne - 1)]) << "column " << colonne;
  }
}

TEST_F(CoucheFirebird, UnTexteEstCoupeALaTailleDuTampon) {
  auto r = Ligne("select NOM from MESURE where ID = 1");
  // Four bytes hold three characters and the terminator, so "Sonde" becomes "Son"; the 'x' filling
  // shows that the terminator is written.
  char tampon[4] = {'x', 'x', 'x', 'x'};
  EXPECT_TRUE(r->Get(1, tampon, sizeof tampon));
  EXPECT_EQ(std::string(tampon), "Son");
}

TEST_F(CoucheFirebird, UneColonneNullLaisseLaCibleInchangee) {
  // NOM is selected twice so that both the string reader and the buffer reader meet a NULL.
  auto r = Ligne("select PETIT, NOM, NOM, JOUR, ACTIF from MESURE where ID = 2");
  int entier = 41;
  std::string texte = "avant";
  char tampon[8] = "avant";
  fb::DateTime date{1999, 12, 31, 23, 59, 58};
  bool actif = true;
  // On a NULL column each reader returns false and leaves its target as it was.
  EXPECT_FALSE(r->Get(1, entier));
  EXPECT_FALSE(r->Get(2, texte));
  EXPECT_FALSE(r->Get(3, tampon, sizeof tampon));
  EXPECT_FALSE(r->Get(4, date));
  EXPECT_FALSE(r->Get(5, actif));
  EXPECT_EQ(entier, 41);
  EXPECT_EQ(texte, "avant");
  EXPECT_EQ(std::string(tampon), "avant");
  EXPECT_EQ(date.year, 1999);
  EXPECT_EQ(date.second, 58);
  EXPECT_TRUE(actif);
}

TEST_F(CoucheFirebird, LesOctetsDUnTextePassentTelsQuels) {
  // The literal is split after \xB0 because otherwise the C that follows would be read as a
  // further hex digit of that escape.
  Executer("insert into MESURE (ID, NOM) values (3, 'Capteur \xB0" "C \x80 \xE9t\xE9')");
  auto r = Ligne("select NOM from MESURE where ID = 3");
  std::string texte;
  r->Get(1, texte);
  EXPECT_EQ(texte, "Capteur \xB0" "C \x80 \xE9t\xE9");
}

// A procedure's output and an insert's returned value come as one row.
TEST_F(CoucheFirebird, LaLigneUniqueDUneProcedure) {
  Executer(
      "create procedure PROCHAIN returns (ID integer) as begin "
      "select max(ID) + 1 from MESURE into :ID; end");
  auto r = Ligne("execute procedure PROCHAIN");
  int id = 0;
  EXPECT_TRUE(r->Get(1, id));
  EXPECT_EQ(id, 3);
  EXPECT_FALSE(r->Fetch());
  // The statement is closed and the transaction committed because the next Ligne starts the
  // transaction again.
  r->Close();
  Transaction->Commit();

  // The returning clause gives exactly one row, so the following Fetch finds nothing.
  auto insertion = Ligne("insert into MESURE (ID, NOM) values (9, 'neuf') returning ID");
  EXPECT_TRUE(insertion->Get(1, id));
  EXPECT_EQ(id, 9);
  EXPECT_FALSE(insertion->Fetch());
}

TEST_F(CoucheFirebird, DemarrerUneTransactionDemarreeNeFaitRien) {
  Transaction->Start();
  fb::Statement requete(Base, Transaction);
  requete.Execute("insert into MESURE (ID) values (4)");
  // A second Start while the transaction is running leaves it as it was.
  Transaction->Start();
  EXPECT_TRUE(Transaction->Started());
  Transaction->Rollback();  // the insert belonged to the one transaction
  // A count of 2 shows that the insert of ID 4 was undone by the single rollback.
  auto r = Ligne("select count(*) from MESURE");
  int nombre = 0;
  r->Get(1, nombre);
  EXPECT_EQ(nombre, 2);
}

TEST_F(CoucheFirebird, LesErreursPortentLeTexteDeLaBase) {
  Transaction->Start();
  fb::Statement requete(Base, Transaction);
  try {
    requete.Execute("select * from ABSENTE");
    FAIL() << "no error";
  } catch (const fb::Error& erreur) {
    const std::string texte = erreur.what();
    EXPECT_NE(texte.find("Table unknown"), std::string::npos) << texte;
    EXPECT_NE(texte.find("ABSENTE"), std::string::npos) << texte;
  }
  try {
    // ID 1 already exists, so the primary key rejects the insert.
    requete.Execute("insert into MESURE (ID) values (1)");
    FAIL() << "no error";
  } catch (const fb::Error& erreur) {
    EXPECT_NE(std::string(erreur.what()).find("PRIMARY"), std::string::npos) << erreur.what();
  }
  // The statement is usable again after its errors.
  requete.Execute("select NOM from MESURE where ID = 1");
  std::string texte;
  EXPECT_THROW(requete.Get(1, texte), fb::Error);  // no row fetched yet
  ASSERT_TRUE(requete.Fetch());
  // The result has one column, so column 2 is out of range.
  EXPECT_THROW(requete.Get(2, texte), fb::Error);
  int entier = 0;
  EXPECT_THROW(requete.Get(1, entier), fb::Error);  // "Sonde" is not a number
  fb::DateTime date;
  // Text cannot be read as a date either.
  EXPECT_THROW(requete.Get(1, date), fb::Error);
}

TEST_F(CoucheFirebird, SansConnexionRienNeVaALaBase) {
  fb::Database absente(Dossier.filePath(QStringLiteral("absente.fdb")).toStdString(), "SYSDBA",
                       "plumbview");
  // Connecting to a missing file throws and leaves the object disconnected.
  EXPECT_THROW(absente.Connect(), fb::Error);
  EXPECT_FALSE(absente.Connected());
  fb::Database dejaLa(Fichier(), "SYSDBA", "plumbview");
  EXPECT_THROW(dejaLa.Create(), fb::Error);  // an existing file is never overwritten
  Base->Disconnect();
  // Once the database is disconnected, starting a transaction throws; a statement can still be
  // built, but executing it throws.
  EXPECT_THROW(Transaction->Start(), fb::Error);
  fb::Statement requete(Base, Transaction);
  EXPECT_THROW(requete.Execute("select 1 from RDB$DATABASE"), fb::Error);
}

}  // namespace
