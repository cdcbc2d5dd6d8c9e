// The built program on the empty program folder of a fresh machine: it creates its database,
// connects and runs.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <filesystem>

#include "database/FireBEmbed.h"
#include "tests/commun/Environnement.h"

namespace {

// True when the process has the file open (the engine holds its database open while attached).
bool TientLeFichier(qint64 pid, const std::filesystem::path& fichier) {
  std::error_code erreur;
  const std::filesystem::path descripteurs = "/proc/" + std::to_string(pid) + "/fd";
  for (const auto& entree : std::filesystem::directory_iterator(descripteurs, erreur)) {
    std::error_code ignoree;
    if (std::filesystem::read_symlink(entree.path(), ignoree) == fichier) return true;
  }
  return false;
}

TEST_F(TestDossier, LeProgrammeCreeSaBaseEtSeConnecte) {
  const auto fichier = std::filesystem::canonical(Dossier()) / NomBaseConfiguration;
  QProcess programme;
  QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
  environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environnement.insert(QStringLiteral("BRENLOW_HOME"), QString::fromStdString(Dossier().string()));
  // Killed below: its engine locks stay apart from this test program's.
  environnement.insert(QStringLiteral("FIREBIRD_LOCK"),
                       QString::fromStdString((Dossier() / "verrous").string()));
  programme.setProcessEnvironment(environnement);
  programme.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  programme.start(QStringLiteral(BRENLOW_BUILD_DIR "/brenlow-pc"), {});
  ASSERT_TRUE(programme.waitForStarted());

  // Started: wait (bounded) until it holds its new database open.
  bool tenu = false;
  for (int essai = 0; essai < 600 && !tenu && programme.state() == QProcess::Running; ++essai) {
    tenu = std::filesystem::exists(fichier) && TientLeFichier(programme.processId(), fichier);
    if (!tenu) QThread::msleep(50);
  }
  EXPECT_TRUE(tenu);
  EXPECT_EQ(programme.state(), QProcess::Running);
  programme.kill();
  programme.waitForFinished();

  // The file it made is a whole database.
  FireBEmbed session(fichier);
  EXPECT_TRUE(session.Connecte);
  EXPECT_TRUE(Utilisateur().Boites.empty());
}

}  // namespace
