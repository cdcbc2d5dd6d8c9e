/*
 * Supplies the gtest fixtures and helpers for tests. TestDossier points BRENLOW_HOME and the
 * settings file at a per-test temporary folder and installs a fresh scripted user. TestAvecBase
 * adds a session on a copied template database and publishes it through the global BaseConfig;
 * Redemarrer and TearDown clear that pointer before the session is destroyed. The free helpers
 * read files and folders, count snapshot transactions, damage a session's file and group writes
 * under one transaction scope.
 */
#include "tests/commun/Environnement.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "database/BaseNeuve.h"
#include "platform/Reglages.h"

void TestDossier::SetUp() {
  ASSERT_TRUE(Temporaire.isValid());
  // The last argument 1 replaces any value already in the environment, such as one left by a
  // previous test.
  setenv("BRENLOW_HOME", Temporaire.path().toLocal8Bit().constData(), 1);
  FixerFichierReglages(Temporaire.filePath(QStringLiteral("reglages.ini")));
  ReinitialiserUtilisateur();
}

void TestDossier::TearDown() {
  FixerFichierReglages(QString());
  unsetenv("BRENLOW_HOME");
}

std::filesystem::path TestDossier::Dossier() const {
  return std::filesystem::path(Temporaire.path().toStdString());
}

void CopierBaseModele(const std::filesystem::path& cible) {
  std::filesystem::copy_file(BRENLOW_BASE_MODELE, cible,
                             std::filesystem::copy_options::overwrite_existing);
  // The model of the opens too, as the build leaves it beside the program's database: an open
  // would otherwise make it first.
  std::filesystem::copy_file(ModeleBaseNeuve(BRENLOW_BASE_MODELE), ModeleBaseNeuve(cible),
                             std::filesystem::copy_options::overwrite_existing);
}

std::string OctetsDuFichier(const std::filesystem::path& fichier) {
  std::ifstream source(fichier, std::ios::binary);
  // If the file cannot be opened, the stream is at its end at once, so the range and the string
  // are empty.
  return {std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>()};
}

std::set<std::string> NomsDuDossier(const std::filesystem::path& dossier) {
  std::set<std::string> noms;
  for (const auto& entree : std::filesystem::directory_iterator(dossier))
    noms.insert(entree.path().filename().string());
  return noms;
}

int TransactionsInstantanees(FireBEmbed* base) {
  return LireEntier(base,
                    "select count(*) from MON$TRANSACTIONS where MON$ATTACHMENT_ID = "
                    "CURRENT_CONNECTION and MON$READ_ONLY = 1 and MON$ISOLATION_MODE = 1;");
}

void ProvoquerPanne(const FireBEmbed& session, TPanneBase panne) {
  const std::filesystem::path fichier = session.BaseDonnees->Path();
  switch (panne) {
    case TPanneBase::FichierVide:
      std::filesystem::resize_file(fichier, 0);
      break;
    case TPanneBase::FichierEcrase: {
      const auto taille = std::filesystem::file_size(fichier);
      // Opening with in as well as out keeps the file from being truncated: its bytes are
      // overwritten with 'Z', and the size stays the same.
      std::ofstream(fichier, std::ios::binary | std::ios::in) << std::string(taille, 'Z');
      break;
    }
  }
}

void TestAvecBase::SetUp() {
  TestDossier::SetUp();
  const auto fichier = Dossier() / NomBaseConfiguration;
  CopierBaseModele(fichier);
  Session = std::make_unique<FireBEmbed>(fichier);
  ASSERT_TRUE(Session->Connecte);
  BaseConfig = Session.get();
}

void TestAvecBase::Redemarrer() {
  const std::filesystem::path fichier = Session->BaseDonnees->Path();
  // BaseConfig is cleared before the old session is destroyed, so it never points at a freed
  // session; it is set again only after the new one exists.
  BaseConfig = nullptr;
  Session.reset();
  Session = std::make_unique<FireBEmbed>(fichier);
  BaseConfig = Session.get();
}

void TestAvecBase::TearDown() {
  // Same order as Redemarrer: the global pointer goes first, then the session, then the folder and
  // environment.
  BaseConfig = nullptr;
  Session.reset();
  TestDossier::TearDown();
}

UneSeuleTransaction::UneSeuleTransaction()
    : Portee(std::make_unique<TPorteeTransaction>(BaseConfig)) {
  // The failure is recorded without stopping construction; the destructor still tries to commit
  // the scope.
  if (!Portee->Active()) ADD_FAILURE() << "the grouped writes have no transaction";
}

UneSeuleTransaction::~UneSeuleTransaction() {
  if (!Portee->Valider()) ADD_FAILURE() << "the grouped writes were not committed";
}
