// The session and its primitives against a real embedded database: results and failure values,
// what happens to the lists, the message shown for a database error, base tables only, a session
// that could not connect, and a session on a program folder without a database.
#include <gtest/gtest.h>

#include <QProcess>

#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "database/FireBEmbed.h"
#include "database/LecturesEnregistrements.h"
#include "database/TListe.h"
#include "tests/commun/Environnement.h"

namespace {

std::string Texte(const TListe& liste) {
  std::string texte = "[";
  for (int i = 0; i < liste.Nombre(); ++i) texte += (i ? " " : "") + std::to_string(liste.Lire(i));
  return texte + "]";
}

std::string Texte(const std::vector<std::string>& liste) {
  std::string texte = "[";
  for (std::size_t i = 0; i < liste.size(); ++i) texte += (i ? " " : "") + liste[i];
  return texte + "]";
}

TListe ListeDe(std::initializer_list<int> valeurs) {
  TListe liste;
  for (int v : valeurs) liste.Ajouter(v);
  return liste;
}

// One primitive run on a session, its outcome written as text: the result, then the list it
// filled when it has one.
struct TCas {
  const char* Nom;
  std::function<std::string(FireBEmbed*)> Executer;
  std::string Attendu;
};

std::ostream& operator<<(std::ostream& flux, const TCas& cas) { return flux << cas.Nom; }

std::string Entier(FireBEmbed* b, const std::string& sql) { return std::to_string(LireEntier(b, sql)); }

std::string Colonnes(FireBEmbed* b, const std::string& sql, int n) {
  TListe liste = ListeDe({7});
  const bool ok = LireColonnesEntieres(b, sql, &liste, n);
  return std::to_string(ok) + " " + Texte(liste);
}

std::string Entiers(FireBEmbed* b, const std::string& sql) {
  TListe liste = ListeDe({5});
  const int lignes = LireListeEntiers(b, sql, &liste);
  return std::to_string(lignes) + " " + Texte(liste);
}

std::string Textes(FireBEmbed* b, const std::string& sql) {
  std::vector<std::string> liste{"avant"};
  const int lignes = LireListeTextes(b, sql, liste);
  return std::to_string(lignes) + " " + Texte(liste);
}

std::string Tables(FireBEmbed* b) {
  std::vector<std::string> liste{"avant"};
  const bool ok = ListerTables(b, liste);
  return std::to_string(ok) + " " + Texte(liste);
}

// Two rows: (1, 10, NULL, 30, 'un') and (2, 40, 50, NULL, 'deux'); an empty table beside.
class Primitives : public TestAvecBase {
 protected:
  void SetUp() override {
    TestAvecBase::SetUp();
    ASSERT_TRUE(ExecuterSql(BaseConfig, "create table ESSAI_LIGNE (ID integer, A integer, "
                                        "B integer, C integer, NOM varchar(600))"));
    ASSERT_TRUE(ExecuterSql(BaseConfig, "create table ESSAI_VIDE (ID integer)"));
    ASSERT_TRUE(ExecuterSql(BaseConfig, "insert into ESSAI_LIGNE values (1, 10, null, 30, 'un')"));
    ASSERT_TRUE(ExecuterSql(BaseConfig, "insert into ESSAI_LIGNE values (2, 40, 50, null, 'deux')"));
  }

  int NombreDeLignes() { return LireEntier(BaseConfig, "select count(*) from ESSAI_LIGNE"); }
};

class PrimitivesCas : public Primitives, public ::testing::WithParamInterface<TCas> {};

TEST_P(PrimitivesCas, ResultatSansMessage) {
  EXPECT_EQ(GetParam().Executer(BaseConfig), GetParam().Attendu);
  EXPECT_FALSE(BaseConfig->Transaction->Started());
}

INSTANTIATE_TEST_SUITE_P(
    Session, PrimitivesCas,
    ::testing::Values(
        TCas{"max over an empty table is -1",
             [](auto b) { return Entier(b, "select max(ID) from ESSAI_VIDE"); }, "-1"},
        TCas{"integer without a row is -1",
             [](auto b) { return Entier(b, "select ID from ESSAI_VIDE"); }, "-1"},
        TCas{"integer of several rows is the last row's",
             [](auto b) { return Entier(b, "select A from ESSAI_LIGNE order by ID"); }, "40"},
        TCas{"a NULL last row keeps the previous value",
             [](auto b) { return Entier(b, "select B from ESSAI_LIGNE order by ID desc"); }, "50"},
        TCas{"text of several rows is the last row's",
             [](auto b) { return LireTexte(b, "select NOM from ESSAI_LIGNE order by ID"); }, "deux"},
        TCas{"text without a row is empty",
             [](auto b) { return LireTexte(b, "select NOM from ESSAI_LIGNE where ID = 9"); }, ""},
        TCas{"text longer than the buffer keeps 511 bytes",
             [](auto b) {
               return LireTexte(b, "select cast(lpad('', 600, 'x') as varchar(600)) "
                                   "from RDB$DATABASE");
             },
             std::string(511, 'x')},
        TCas{"text bytes come back unchanged",
             [](auto b) { return LireTexte(b, "select '20\xB0 \x80 \xE9' from RDB$DATABASE"); },
             "20\xB0 \x80 \xE9"},
        TCas{"three columns of two rows after the values held",
             [](auto b) { return Colonnes(b, "select A, B, C from ESSAI_LIGNE order by ID", 3); },
             "1 [7 10 0 30 40 50 0]"},
        TCas{"integer list emptied first",
             [](auto b) { return Entiers(b, "select ID from ESSAI_LIGNE order by ID"); },
             "2 [1 2]"},
        TCas{"integer list without a row is -1 and empty",
             [](auto b) { return Entiers(b, "select ID from ESSAI_VIDE"); }, "-1 []"},
        TCas{"text list emptied first",
             [](auto b) { return Textes(b, "select NOM from ESSAI_LIGNE order by ID"); },
             "2 [un deux]"},
        TCas{"text list without a row is -1 and empty",
             [](auto b) { return Textes(b, "select NOM from ESSAI_LIGNE where ID = 9"); },
             "-1 []"}));

// Each primitive meeting a database error: its failure value, one message with the database's
// text, what stays in its list; the session then works as before.
class PrimitivesEnErreur : public Primitives, public ::testing::WithParamInterface<TCas> {};

TEST_P(PrimitivesEnErreur, ValeurDEchecUnMessagePuisLaSuiteFonctionne) {
  EXPECT_EQ(GetParam().Executer(BaseConfig), GetParam().Attendu);
  const std::vector<TBoiteVue> boites = Utilisateur().Prendre();
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].Titre, QStringLiteral("Brenlow-PC"));
  EXPECT_EQ(boites[0].Boutons, TBoutons::Ok);
  EXPECT_FALSE(boites[0].Texte.isEmpty());

  // The transaction left started does not stop the next primitive, whose commit ends it.
  EXPECT_TRUE(ExecuterSql(BaseConfig, "insert into ESSAI_LIGNE (ID) values (3)"));
  EXPECT_EQ(NombreDeLignes(), 3);
  EXPECT_FALSE(BaseConfig->Transaction->Started());
}

INSTANTIATE_TEST_SUITE_P(
    Session, PrimitivesEnErreur,
    ::testing::Values(
        TCas{"command", [](auto b) { return std::to_string(ExecuterSql(b, "delete from ABSENTE")); },
             "0"},
        TCas{"command breaking a constraint",
             [](auto b) {
               ExecuterSql(b, "alter table ESSAI_VIDE add constraint ESSAI_CLE unique (ID)");
               ExecuterSql(b, "insert into ESSAI_VIDE values (1)");
               return std::to_string(ExecuterSql(b, "insert into ESSAI_VIDE values (1)"));
             },
             "0"},
        TCas{"command in the caller's transaction",
             [](auto b) {
               b->Transaction->Start();
               return std::to_string(ExecuterDansTransaction(b, "delete from ABSENTE"));
             },
             "0"},
        TCas{"integer", [](auto b) { return Entier(b, "select ID from ABSENTE"); }, "-1"},
        TCas{"integer from a text column",
             [](auto b) { return Entier(b, "select NOM from ESSAI_LIGNE"); }, "-1"},
        TCas{"text", [](auto b) { return LireTexte(b, "select NOM from ABSENTE"); }, ""},
        TCas{"columns keep what came before the error",
             [](auto b) { return Colonnes(b, "select A, B, C from ESSAI_LIGNE order by ID", 4); },
             "0 [7 10 0 30]"},
        TCas{"integer list keeps what came before the error",
             [](auto b) { return Entiers(b, "select 1 / (ID - 2) from ESSAI_LIGNE order by ID"); },
             "-1 [-1]"},
        TCas{"text list is emptied again",
             [](auto b) { return Textes(b, "select 1 / (ID - 2) from ESSAI_LIGNE order by ID"); },
             "-1 []"}));

TEST_F(Primitives, LeMessageEstLeTexteDeLaBase) {
  EXPECT_FALSE(ExecuterSql(BaseConfig, "delete from ESSAI_ABSENTE"));
  const std::vector<QString> textes = Utilisateur().PrendreTextes();
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_TRUE(textes[0].contains(u"Table unknown"));
  EXPECT_TRUE(textes[0].contains(u"ESSAI_ABSENTE"));
}

TEST_F(Primitives, DansLaTransactionDeLAppelant) {
  BaseConfig->Transaction->Start();
  EXPECT_TRUE(ExecuterDansTransaction(BaseConfig, "insert into ESSAI_LIGNE (ID) values (3)"));
  EXPECT_TRUE(ExecuterDansTransaction(BaseConfig, "insert into ESSAI_LIGNE (ID) values (4)"));
  EXPECT_TRUE(BaseConfig->Transaction->Started());
  BaseConfig->Transaction->Rollback();
  EXPECT_EQ(NombreDeLignes(), 2);

  BaseConfig->Transaction->Start();
  EXPECT_TRUE(ExecuterDansTransaction(BaseConfig, "insert into ESSAI_LIGNE (ID) values (3)"));
  BaseConfig->Transaction->Commit();
  EXPECT_EQ(NombreDeLignes(), 3);
}

// Emptying a view would delete through it or fail: only base tables are listed, without the
// blanks the names are filled up with.
TEST_F(Primitives, ListerTablesNeDonneQueLesTables) {
  std::vector<std::string> avant;
  ASSERT_TRUE(ListerTables(BaseConfig, avant));
  // Like a dump view: a column computed from the table's, one taken as it is.
  ASSERT_TRUE(ExecuterSql(BaseConfig, "create view ESSAI_VUE (ID, LIGNE) as select ID, "
                                      "'insert into ESSAI_LIGNE (NOM) values (' || NOM || ');' "
                                      "from ESSAI_LIGNE"));
  ASSERT_TRUE(ExecuterSql(BaseConfig, "create table ESSAI_AUTRE (X integer)"));
  std::vector<std::string> apres{"avant"};
  ASSERT_TRUE(ListerTables(BaseConfig, apres));

  std::set<std::string> attendu(avant.begin(), avant.end());
  attendu.insert("ESSAI_AUTRE");
  EXPECT_EQ(std::set<std::string>(apres.begin(), apres.end()), attendu);
  EXPECT_TRUE(attendu.count("ESSAI_LIGNE") && attendu.count("ESSAI_VIDE"));
  EXPECT_EQ(apres.size(), attendu.size());
  for (const std::string& nom : apres) {
    EXPECT_EQ(nom.rfind("RDB$", 0), std::string::npos) << nom;
    EXPECT_EQ(nom.rfind("MON$", 0), std::string::npos) << nom;
  }
}

// A session that could not connect: one message at construction, then every primitive gives its
// failure value at once and shows nothing.
class SessionNonConnectee : public TestDossier {
 protected:
  void SetUp() override {
    TestDossier::SetUp();
    // A folder that does not exist: no database can be put there.
    Session = std::make_unique<FireBEmbed>(Dossier() / "absent" / NomBaseConfiguration);
  }
  std::unique_ptr<FireBEmbed> Session;
};

// Every primitive on a session that is not connected, and its failure value.
std::vector<TCas> PrimitivesSansConnexion() {
  return {
      {"command", [](auto b) { return std::to_string(ExecuterSql(b, "delete from T")); }, "0"},
      {"in transaction",
       [](auto b) { return std::to_string(ExecuterDansTransaction(b, "delete from T")); }, "0"},
      {"integer", [](auto b) { return Entier(b, "select 1 from RDB$DATABASE"); }, "-1"},
      {"text", [](auto b) { return LireTexte(b, "select 'a' from RDB$DATABASE"); }, ""},
      {"columns", [](auto b) { return Colonnes(b, "select 1 from RDB$DATABASE", 1); }, "0 [7]"},
      {"integer list", [](auto b) { return Entiers(b, "select 1 from RDB$DATABASE"); }, "-1 []"},
      {"text list", [](auto b) { return Textes(b, "select 'a' from RDB$DATABASE"); }, "-1 []"},
      {"tables", [](auto b) { return Tables(b); }, "0 []"},
  };
}

TEST_F(SessionNonConnectee, ChaquePrimitiveEchoueSansMessage) {
  ASSERT_FALSE(Session->Connecte);
  ASSERT_EQ(Utilisateur().Prendre().size(), 1u);  // the failed connection's
  for (const TCas& c : PrimitivesSansConnexion())
    EXPECT_EQ(c.Executer(Session.get()), c.Attendu) << c.Nom;
}

// A fatal error of the engine in the middle of a session is told once, naming the file, and the
// window's hook hears of it once. The session then lets its database go: the scope open at the
// time keeps nothing, and every later operation fails at once, without reaching the engine and
// without a box.
class PanneEnCoursDeSession : public TestDossier,
                              public ::testing::WithParamInterface<TPanneBase> {};

TEST_P(PanneEnCoursDeSession, EstSignaleeUneFoisPuisToutEchoueSansMessage) {
  const auto fichier = Dossier() / NomBaseConfiguration;
  CopierBaseModele(fichier);
  FireBEmbed session(fichier);
  ASSERT_TRUE(session.Connecte);
  int pertes = 0;
  session.SessionPerdue = [&] { ++pertes; };
  ASSERT_EQ(LireEntier(&session, "SELECT COUNT(*) FROM infobase;"), 1);
  ProvoquerPanne(session, GetParam());

  {
    TPorteeTransaction portee(&session);
    // Tables the session has not read yet: the engine must reach the file.
    for (const char* table : {"modedas", "typefonction", "matricage", "adresse", "infobase"}) {
      ExecuterSql(&session, std::string("DELETE FROM ") + table + ";");
      LireEntier(&session, std::string("SELECT COUNT(*) FROM ") + table + ";");
    }
    EXPECT_FALSE(portee.Valider());
  }
  EXPECT_FALSE(session.Connecte);
  EXPECT_TRUE(session.Perdue);
  EXPECT_EQ(pertes, 1);
  const std::vector<QString> textes = Utilisateur().PrendreTextes();
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_TRUE(textes[0].contains(QString::fromStdString(fichier.string())));

  for (const TCas& c : PrimitivesSansConnexion())
    EXPECT_EQ(c.Executer(&session), c.Attendu) << c.Nom;
  try {
    LireInfoFonct(&session, 1);
    ADD_FAILURE() << "a record read without a database";
  } catch (const fb::Error& erreur) {
    EXPECT_EQ(erreur.kind(), fb::Error::Kind::NotConnected);
  }
  EXPECT_FALSE(TPorteeTransaction(&session).Active());
  EXPECT_EQ(pertes, 1);
  EXPECT_TRUE(Utilisateur().Prendre().empty());
}

INSTANTIATE_TEST_SUITE_P(Session, PanneEnCoursDeSession,
                         ::testing::Values(TPanneBase::FichierVide, TPanneBase::FichierEcrase),
                         [](const ::testing::TestParamInfo<TPanneBase>& info) {
                           switch (info.param) {
                             case TPanneBase::FichierVide: return "FichierVide";
                             case TPanneBase::FichierEcrase: return "FichierEcrase";
                           }
                           return "";
                         });

TEST_F(TestDossier, UnEchecDeConnexionMontreUnSeulMessage) {
  FireBEmbed session(Dossier() / "absent" / NomBaseConfiguration);
  EXPECT_FALSE(session.Connecte);
  const std::vector<TBoiteVue> boites = Utilisateur().Prendre();
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].Titre, QStringLiteral("Brenlow-PC"));
  EXPECT_FALSE(boites[0].Texte.isEmpty());
  EXPECT_FALSE(std::filesystem::exists(Dossier() / "absent"));
}

// The engine takes a folder whose path holds ":" for a machine's name: the start says so in
// French, naming the folder, and leaves the folder as it was.
TEST_F(TestDossier, UnDossierDontLeCheminContientDeuxPointsEstRefuseEnFrancais) {
  const auto dossier = Dossier() / "chantier 12:30";
  std::filesystem::create_directory(dossier);
  FireBEmbed session(dossier / NomBaseConfiguration);
  EXPECT_FALSE(session.Connecte);
  const std::vector<TBoiteVue> boites = Utilisateur().Prendre();
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].Texte,
            QStringLiteral(u"La base de configuration ne peut pas être ouverte dans le dossier "
                           u"« %1 » : le moteur de base de données prend ce qui précède « : » pour "
                           u"le nom d'une machine.\nPlacez le programme dans un dossier dont le "
                           u"chemin ne contient pas « : », puis relancez-le.")
                .arg(QString::fromStdString(dossier.string())));
  EXPECT_TRUE(std::filesystem::is_empty(dossier));
}

// A damaged database file would stop every start: it is put aside under a dated name, whole, the
// user is told once which file went where, and a new database takes its place.
TEST_F(TestDossier, UneBaseEndommageeEstMiseDeCoteEtRemplacee) {
  const auto fichier = Dossier() / NomBaseConfiguration;
  CopierBaseModele(fichier);
  std::string modele;
  {
    std::ifstream source(fichier, std::ios::binary);
    modele.assign(std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>());
  }
  // The index root page of the node table damaged: the database still attaches, and only the
  // quick check's read through its key shows the damage.
  int page = -1;
  {
    FireBEmbed lecture(fichier);
    page = LireEntier(&lecture,
                      "SELECT p.RDB$PAGE_NUMBER FROM RDB$PAGES p JOIN RDB$RELATIONS r ON "
                      "r.RDB$RELATION_ID = p.RDB$RELATION_ID WHERE r.RDB$RELATION_NAME = 'ADRESSE' "
                      "AND p.RDB$PAGE_TYPE = 6;");
  }
  ASSERT_GT(page, 0);
  const std::size_t octetsIndex = static_cast<std::size_t>(page) * 8192;
  std::string indexEndommage = modele;
  indexEndommage.replace(octetsIndex, 8192, std::string(8192, 'Z'));
  struct TCas {
    const char* Nom;
    std::string Octets;
    // What the file put aside keeps as it was: an engine that could attach it writes its own
    // bookkeeping pages (header, transaction states), not the damaged page.
    std::size_t Debut, Longueur;
  };
  const std::vector<TCas> cas = {
      {"not a database", "pas une base de donnees\n", 0, std::string::npos},
      {"truncated", modele.substr(0, modele.size() / 3), 0, std::string::npos},
      {"damaged index", indexEndommage, octetsIndex, 8192},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    for (const auto& entree : std::filesystem::directory_iterator(Dossier()))
      if (entree.path().filename().string().find("endommagee") != std::string::npos)
        std::filesystem::remove(entree.path());
    std::ofstream(fichier, std::ios::binary | std::ios::trunc) << c.Octets;

    FireBEmbed session(fichier);

    EXPECT_TRUE(session.Connecte);
    EXPECT_EQ(LireEntier(&session, "SELECT COUNT(*) FROM adresse;"), 0);
    std::vector<std::filesystem::path> ecartees;
    for (const auto& entree : std::filesystem::directory_iterator(Dossier()))
      if (entree.path().filename().string().find("endommagee") != std::string::npos)
        ecartees.push_back(entree.path());
    ASSERT_EQ(ecartees.size(), 1u);
    std::ifstream source(ecartees[0], std::ios::binary);
    const std::string ecartee(std::istreambuf_iterator<char>(source), {});
    EXPECT_EQ(ecartee.size(), c.Octets.size());
    EXPECT_TRUE(ecartee.substr(c.Debut, c.Longueur) == c.Octets.substr(c.Debut, c.Longueur));
    const std::vector<QString> textes = Utilisateur().PrendreTextes();
    ASSERT_EQ(textes.size(), 1u);
    const QString& texte = textes[0];
    EXPECT_TRUE(texte.contains(QString::fromStdString(fichier.string())));
    EXPECT_TRUE(texte.contains(QString::fromStdString(ecartees[0].string())));
  }
}

// Another program's database placed under the database's name, written to the system's cache
// and holding one of the program's table names among its own, or none: the start tells in
// French which file it is and what to do, and the file is left byte for byte as it was (the
// engine would write its bookkeeping pages and its way of writing into any file it attaches).
TEST_F(TestDossier, UneBaseDUnAutreProgrammeEstLaisseeTelleQuelle) {
  const auto fichier = Dossier() / NomBaseConfiguration;
  for (const char* table : {"CLIENTS", "ADRESSE"}) {
    SCOPED_TRACE(table);
    std::filesystem::remove(fichier);
    {
      auto autre = std::make_shared<fb::Database>(fichier.string(), "SYSDBA", "masterkey");
      autre->Create(fb::Writes::Cached);
      auto transaction = std::make_shared<fb::Transaction>(autre);
      transaction->Start();
      fb::Statement(autre, transaction).Execute(std::string("CREATE TABLE ") + table +
                                                " (NOM VARCHAR(20));");
      transaction->Commit();
      autre->Disconnect();
    }
    std::ifstream source(fichier, std::ios::binary);
    const std::string avant(std::istreambuf_iterator<char>(source), {});
    source.close();
    std::set<std::filesystem::path> contenu;
    for (const auto& entree : std::filesystem::directory_iterator(Dossier()))
      contenu.insert(entree.path());

    {
      FireBEmbed session(fichier);
      EXPECT_FALSE(session.Connecte);
    }

    const std::vector<QString> textes = Utilisateur().PrendreTextes();
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_TRUE(textes[0].contains(
        QStringLiteral(u"Le fichier « %1 » est une base de données qui ne contient pas les tables "
                       u"de Brenlow-PC")
            .arg(QString::fromStdString(fichier.string()))))
        << textes[0].toStdString();
    EXPECT_TRUE(textes[0].contains(QStringLiteral(u"Déplacez-le hors du dossier « %1 »")
                                       .arg(QString::fromStdString(Dossier().string()))));
    source.open(fichier, std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(source), {}) == avant);
    std::set<std::filesystem::path> apres;
    for (const auto& entree : std::filesystem::directory_iterator(Dossier()))
      apres.insert(entree.path());
    EXPECT_EQ(apres, contenu);
  }
}

// A second program started while the first holds the database: the file is sound, so it is
// neither put aside nor replaced; the user is told why the program cannot go on.
TEST_F(TestDossier, UneBaseTenueParUnAutreProgrammeNEstPasMiseDeCote) {
  const auto fichier = Dossier() / NomBaseConfiguration;
  CopierBaseModele(fichier);
  QProcess autre;
  autre.start(QStringLiteral("isql-fb"),
              {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
               QString::fromStdString(fichier.string())});
  ASSERT_TRUE(autre.waitForStarted());
  autre.write("SELECT COUNT(*) FROM adresse;\n");
  QByteArray sortie;
  while (!sortie.contains("====") && autre.waitForReadyRead(10000)) sortie += autre.readAll();
  ASSERT_TRUE(sortie.contains("====")) << sortie.toStdString();

  {
    FireBEmbed session(fichier);
    EXPECT_FALSE(session.Connecte);
  }

  const std::vector<QString> textes = Utilisateur().PrendreTextes();
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_TRUE(textes[0].contains(QStringLiteral(u"déjà utilisée"))) << textes[0].toStdString();
  for (const auto& entree : std::filesystem::directory_iterator(Dossier()))
    EXPECT_EQ(entree.path().filename().string().find("endommagee"), std::string::npos);
  autre.closeWriteChannel();
  ASSERT_TRUE(autre.waitForFinished(10000));
  FireBEmbed apres(fichier);
  EXPECT_TRUE(apres.Connecte);
}

// The first run on a fresh machine: the program folder has no database yet. The creation runs
// through the start's way of waiting, once, its progress counted to the end; the next start has
// nothing to create.
TEST_F(TestDossier, LaSessionCreeLaBaseAbsente) {
  const auto fichier = Dossier() / NomBaseConfiguration;
  int creations = 0;
  std::pair<int, int> avancementFinal;
  const TPendantCreation pendantCreation = [&](const std::function<void()>& creation,
                                               const TAvancement& avancement) {
    ++creations;
    EXPECT_FALSE(std::filesystem::exists(fichier));
    creation();
    avancementFinal = {avancement.Fait, avancement.Total};
  };
  {
    FireBEmbed session(fichier, pendantCreation);
    EXPECT_TRUE(session.Connecte);
    EXPECT_TRUE(std::filesystem::is_regular_file(fichier));
    std::vector<std::string> tables;
    EXPECT_TRUE(ListerTables(&session, tables));
    EXPECT_EQ(LireEntier(&session, "select 42 from RDB$DATABASE"), 42);
  }
  EXPECT_EQ(creations, 1);
  EXPECT_GT(avancementFinal.second, 0);
  EXPECT_EQ(avancementFinal.first, avancementFinal.second);

  FireBEmbed suivante(fichier, pendantCreation);
  EXPECT_TRUE(suivante.Connecte);
  EXPECT_EQ(creations, 1);
}

}  // namespace

// A record read on a session whose connection failed raises the library's error to its caller.
TEST_F(SessionNonConnectee, UneLectureDeFicheLeveLErreurSansPlanter) {
  ASSERT_FALSE(Session->Connecte);
  ASSERT_EQ(Utilisateur().Prendre().size(), 1u);  // the failed connection's
  EXPECT_THROW(LireInfoFonct(Session.get(), 1), fb::Error);
}
