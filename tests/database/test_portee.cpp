// The transaction scope a caller owns: what runs inside shares one write transaction and is kept
// or undone as a whole, an inner scope is undone alone, errors inside leave the scope usable;
// reads outside any scope see only committed rows and never write.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/FireBEmbed.h"
#include "database/LecturesEnregistrements.h"
#include "database/Transactions.h"
#include "tests/commun/Environnement.h"

namespace {

class Portee : public TestAvecBase {
 protected:
  void SetUp() override {
    TestAvecBase::SetUp();
    ASSERT_TRUE(ExecuterSql(BaseConfig, "create table ESSAI (ID integer not null primary key)"));
    ASSERT_TRUE(ExecuterSql(BaseConfig, "insert into ESSAI values (1)"));
    ASSERT_TRUE(ExecuterSql(BaseConfig, "insert into ESSAI values (2)"));
  }

  static bool Inserer(int id) {
    return ExecuterSql(BaseConfig, "insert into ESSAI values (" + std::to_string(id) + ")");
  }
  // The ids as this session reads them.
  static std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    LireListeTextes(BaseConfig, "select ID from ESSAI order by ID", ids);
    return ids;
  }
  // The number of rows another attachment sees: only what was committed.
  int VusDAilleurs() {
    auto autre = std::make_shared<fb::Database>((Dossier() / NomBaseConfiguration).string(),
                                                "SYSDBA", "plumbview");
    autre->Connect();
    auto transaction = std::make_shared<fb::Transaction>(autre);
    transaction->Start();
    int nombre = -1;
    {
      fb::Statement requete(autre, transaction);
      requete.Execute("select count(*) from ESSAI");
      requete.Fetch();
      requete.Get(1, nombre);
    }
    transaction->Commit();
    return nombre;
  }
};

TEST_F(Portee, LeTravailEstValideUneFoisALaFin) {
  {
    TPorteeTransaction portee(BaseConfig);
    ASSERT_TRUE(portee.Active());
    EXPECT_TRUE(Inserer(3));
    EXPECT_TRUE(Inserer(4));
    // Inside, the reads see the scope's own writes; nobody else does yet.
    EXPECT_EQ(LireEntier(BaseConfig, "select count(*) from ESSAI"), 4);
    EXPECT_EQ(VusDAilleurs(), 2);
    EXPECT_TRUE(BaseConfig->Transaction->Started());
    EXPECT_TRUE(portee.Valider());
    EXPECT_FALSE(BaseConfig->Transaction->Started());
  }
  EXPECT_EQ(VusDAilleurs(), 4);
  EXPECT_FALSE(BaseConfig->DansUnePortee());
}

// However the scope ends without Valider, its work is undone.
TEST_F(Portee, UnePorteeNonValideeDefaitSonTravail) {
  const std::vector<std::function<void(std::unique_ptr<TPorteeTransaction>&)>> fins = {
      [](auto& portee) { portee->Annuler(); },
      [](auto& portee) { portee.reset(); },
  };
  for (const auto& fin : fins) {
    auto portee = std::make_unique<TPorteeTransaction>(BaseConfig);
    EXPECT_TRUE(Inserer(3));
    fin(portee);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"1", "2"}));
    EXPECT_FALSE(BaseConfig->Transaction->Started());
    EXPECT_FALSE(BaseConfig->DansUnePortee());
  }
}

// An inner scope joins the outer one: undone, only its own work goes; kept, it still waits for
// the outer scope's decision.
TEST_F(Portee, UnePorteeInterieureNeDefaitQueSonTravail) {
  {
    TPorteeTransaction exterieure(BaseConfig);
    EXPECT_TRUE(Inserer(3));
    {
      TPorteeTransaction abandonnee(BaseConfig);
      EXPECT_TRUE(abandonnee.Active());
      EXPECT_TRUE(Inserer(4));
    }
    {
      TPorteeTransaction gardee(BaseConfig);
      EXPECT_TRUE(Inserer(5));
      EXPECT_TRUE(gardee.Valider());
    }
    EXPECT_EQ(VusDAilleurs(), 2);
    EXPECT_TRUE(exterieure.Valider());
  }
  EXPECT_EQ(Ids(), (std::vector<std::string>{"1", "2", "3", "5"}));
  {
    TPorteeTransaction exterieure(BaseConfig);
    TPorteeTransaction interieure(BaseConfig);
    EXPECT_TRUE(Inserer(6));
    EXPECT_TRUE(interieure.Valider());
  }
  EXPECT_EQ(Ids(), (std::vector<std::string>{"1", "2", "3", "5"}));
  // Several statements in one transaction keep their all-or-nothing inside a scope.
  {
    TPorteeTransaction exterieure(BaseConfig);
    EXPECT_TRUE(Inserer(7));
    EXPECT_FALSE(ExecuterEnUneTransaction(
        BaseConfig, {"insert into ESSAI values (8)", "insert into ESSAI values (1)"}));
    EXPECT_TRUE(exterieure.Valider());
  }
  EXPECT_EQ(Ids(), (std::vector<std::string>{"1", "2", "3", "5", "7"}));
  EXPECT_EQ(Utilisateur().Prendre().size(), 1u);  // the duplicate key
}

// A failing statement inside a scope shows its message and fails alone; a record read's error
// reaches its caller, whose clean-up leaves the scope's work to the scope.
TEST_F(Portee, UneErreurDansLaPorteeNeDefaitQueSonInstruction) {
  // The function read can no longer run.
  ASSERT_TRUE(ExecuterSql(BaseConfig, "DROP VIEW DUMPFCT"));
  ASSERT_TRUE(ExecuterSql(BaseConfig, "ALTER TABLE fonction DROP FLAG"));
  {
    TPorteeTransaction portee(BaseConfig);
    EXPECT_TRUE(Inserer(3));
    EXPECT_FALSE(Inserer(1));
    EXPECT_EQ(LireEntier(BaseConfig, "select ID from ABSENTE"), -1);
    EXPECT_THROW(LireInfoFonct(BaseConfig, 1), fb::Error);
    AnnulerTransaction(BaseConfig);
    EXPECT_TRUE(Inserer(4));
    EXPECT_TRUE(portee.Valider());
  }
  EXPECT_EQ(Ids(), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(Utilisateur().Prendre().size(), 2u);
}

// Outside a scope a read sees what was committed only, and cannot write: an insert procedure
// needs a scope (the node inserts open one of their own).
TEST_F(Portee, HorsPorteeUneLectureNeVoitQueLeValideEtNEcritPas) {
  BaseConfig->Transaction->Start();
  ASSERT_TRUE(ExecuterDansTransaction(BaseConfig, "insert into ESSAI values (3)"));
  EXPECT_EQ(LireEntier(BaseConfig, "select count(*) from ESSAI"), 2);
  BaseConfig->Transaction->Commit();
  EXPECT_EQ(LireEntier(BaseConfig, "select count(*) from ESSAI"), 3);

  EXPECT_EQ(LireEntier(BaseConfig, "select ID_BUS from INSERT_BUS(1,'Bus',1);"), -1);
  EXPECT_EQ(Utilisateur().Prendre().size(), 1u);
  EXPECT_EQ(LireEntier(BaseConfig, "select count(*) from adresse"), 0);
  TPorteeTransaction portee(BaseConfig);
  EXPECT_GT(LireEntier(BaseConfig, "select ID_BUS from INSERT_BUS(1,'Bus',1);"), 0);
  EXPECT_TRUE(portee.Valider());
  EXPECT_EQ(LireEntier(BaseConfig, "select count(*) from adresse"), 1);
}

// A session that could not connect opens no scope: everything fails at once, without a box.
TEST_F(TestDossier, UnePorteeSurUneSessionNonConnecteeResteInactive) {
  // A folder that does not exist: no database can be put there.
  FireBEmbed session(Dossier() / "absent" / NomBaseConfiguration);
  ASSERT_FALSE(session.Connecte);
  ASSERT_EQ(Utilisateur().Prendre().size(), 1u);  // the failed connection's
  TPorteeTransaction portee(&session);
  EXPECT_FALSE(portee.Active());
  EXPECT_FALSE(session.DansUnePortee());
  EXPECT_FALSE(ExecuterSql(&session, "delete from ESSAI"));
  EXPECT_FALSE(portee.Valider());
  EXPECT_TRUE(Utilisateur().Prendre().empty());
}

}  // namespace
