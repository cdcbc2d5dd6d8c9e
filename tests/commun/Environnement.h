#pragma once
// Test fixtures: each test gets its own program folder (BRENLOW_HOME), its own settings file and,
// when it needs one, its own copy of the template database made once by the build.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "database/FireBEmbed.h"
#include "database/Transactions.h"
#include "tests/commun/InteractionScriptee.h"

// A temporary program folder with its own settings; the scripted user is fresh.
class TestDossier : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::filesystem::path Dossier() const;

  QTemporaryDir Temporaire;
};

// The same, with a session on a copy of the template database (BaseConfig points to it).
class TestAvecBase : public TestDossier {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The program started again on the same folder: the session closed, a new one on its file
  // (BaseConfig points to it).
  void Redemarrer();

  std::unique_ptr<FireBEmbed> Session;
};

// A copy of the template database at the given path.
void CopierBaseModele(const std::filesystem::path& cible);

// The bytes of a file, empty when it cannot be read; the names in a folder.
std::string OctetsDuFichier(const std::filesystem::path& fichier);
std::set<std::string> NomsDuDossier(const std::filesystem::path& dossier);

// What can befall the database file of a running session, each reported by the real engine as
// fatal at the next operation that reaches the file: cut to nothing, or overwritten whole.
enum class TPanneBase { FichierVide, FichierEcrase };
void ProvoquerPanne(const FireBEmbed& session, TPanneBase panne);

// The read-only snapshot transactions the session holds: each keeps the engine from cleaning up
// the rows deleted since it began.
int TransactionsInstantanees(FireBEmbed* base);

// Every write of the session (BaseConfig) from its construction to the end of its block runs in
// one transaction scope, committed once at that end: a large installation is seeded at the cost
// of one commit instead of one per row.
class UneSeuleTransaction {
 public:
  UneSeuleTransaction();
  ~UneSeuleTransaction();
  UneSeuleTransaction(const UneSeuleTransaction&) = delete;
  UneSeuleTransaction& operator=(const UneSeuleTransaction&) = delete;

 private:
  std::unique_ptr<TPorteeTransaction> Portee;
};
