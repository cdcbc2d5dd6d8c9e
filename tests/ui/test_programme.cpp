// The built program on the empty program folder of a fresh machine: it creates its database,
// connects and runs.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QThread>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>

#include "database/FichierProjet.h"
#include "database/FireBEmbed.h"
#include "platform/Fichiers.h"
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

// Starts the built program on the program folder, off screen, with settings and engine locks of
// its own (it is killed or signalled: its locks stay apart from this test program's).
void Demarrer(QProcess& programme, const std::filesystem::path& dossier,
              const QStringList& arguments = {},
              const QString& executable = QStringLiteral(BRENLOW_BUILD_DIR "/brenlow-pc")) {
  QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
  environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environnement.insert(QStringLiteral("BRENLOW_HOME"), QString::fromStdString(dossier.string()));
  environnement.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       QString::fromStdString((dossier / "config").string()));
  environnement.insert(QStringLiteral("FIREBIRD_LOCK"),
                       QString::fromStdString((dossier / "verrous").string()));
  programme.setProcessEnvironment(environnement);
  programme.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  programme.start(executable, arguments);
}

// Waits (bounded) while the program runs until the condition holds; whether it held.
bool Attendre(const QProcess& programme, const std::function<bool()>& condition) {
  for (int essai = 0; essai < 600 && programme.state() == QProcess::Running; ++essai) {
    if (condition()) return true;
    QThread::msleep(50);
  }
  return false;
}

// Sends the signal and expects the program to end by itself, cleanly, with that status (a start
// refused ends with a failure).
void TerminerSurSignal(QProcess& programme, int signal, int statut = EXIT_SUCCESS) {
  ::kill(static_cast<pid_t>(programme.processId()), signal);
  const bool fini = programme.waitForFinished(10000);
  if (!fini) {
    programme.kill();
    programme.waitForFinished();
  }
  ASSERT_TRUE(fini);
  EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(programme.exitCode(), statut);
}

TEST_F(TestDossier, LeProgrammeCreeSaBaseEtSeConnecte) {
  const auto fichier = std::filesystem::canonical(Dossier()) / NomBaseConfiguration;
  QProcess programme;
  Demarrer(programme, std::filesystem::canonical(Dossier()));
  ASSERT_TRUE(programme.waitForStarted());

  // Started: wait until it holds its new database open.
  EXPECT_TRUE(Attendre(programme, [&] {
    return std::filesystem::exists(fichier) && TientLeFichier(programme.processId(), fichier);
  }));
  EXPECT_EQ(programme.state(), QProcess::Running);
  programme.kill();
  programme.waitForFinished();

  // The file it made is a whole database.
  FireBEmbed session(fichier);
  EXPECT_TRUE(session.Connecte);
}

// Logout, shutdown or Ctrl-C: the program leaves its event loop, closes its session and exits 0,
// its database whole.
class Arret : public TestDossier, public ::testing::WithParamInterface<int> {};

TEST_P(Arret, LeProgrammeSeTermineProprementSurSignal) {
  const auto dossier = std::filesystem::canonical(Dossier());
  const auto fichier = dossier / NomBaseConfiguration;
  {
    CopierBaseModele(fichier);
    FireBEmbed session(fichier);
    ASSERT_TRUE(session.Connecte);
    ASSERT_TRUE(SauverFichierProjet(&session, AnsiDepuisChemin(dossier / "000.sql")));
    ASSERT_TRUE(InitialiserInfoBase(&session, "Moi", "Plan", 0));
    ASSERT_TRUE(SauverFichierProjet(&session, AnsiDepuisChemin(dossier / "plan.brn")));
  }
  QProcess programme;
  Demarrer(programme, dossier, {QString::fromStdString((dossier / "plan.brn").string())});
  ASSERT_TRUE(programme.waitForStarted());

  // The file opened from the command line is recorded once loaded: the program is past its start.
  const QString reglages = QString::fromStdString((dossier / "config/Valtoria/Brenlow.conf").string());
  ASSERT_TRUE(Attendre(programme, [&] {
    return QSettings(reglages, QSettings::IniFormat).contains(QStringLiteral("LastFile"));
  }));

  TerminerSurSignal(programme, GetParam());
  if (HasFatalFailure()) return;

  FireBEmbed session(fichier);
  ASSERT_TRUE(session.Connecte);
  EXPECT_EQ(LireInfoBase(&session).NomConfig, "Plan");
}

// A box of the start, shown before the main window exists (here the word that a damaged
// database was put aside), ends on SIGTERM like the rest of the program: it exits 0.
TEST_F(TestDossier, UneBoiteDuDemarrageSeTermineSurSignal) {
  const auto dossier = std::filesystem::canonical(Dossier());
  std::ofstream(dossier / NomBaseConfiguration, std::ios::binary) << "pas une base de donnees\n";
  QProcess programme;
  Demarrer(programme, dossier);
  ASSERT_TRUE(programme.waitForStarted());

  // The damaged file put aside: its box comes next.
  auto misDeCote = [&dossier] {
    for (const auto& entree : std::filesystem::directory_iterator(dossier))
      if (entree.path().filename().string().find("endommagee") != std::string::npos) return true;
    return false;
  };
  ASSERT_TRUE(Attendre(programme, misDeCote));

  TerminerSurSignal(programme, SIGTERM);
}

// Whether the process catches the signal: its handler is in place once the program entry has
// installed its own.
bool AttrapeLeSignal(qint64 pid, int signal) {
  std::ifstream etat("/proc/" + std::to_string(pid) + "/status");
  for (std::string ligne; std::getline(etat, ligne);)
    if (ligne.starts_with("SigCgt:"))
      return (std::stoull(ligne.substr(7), nullptr, 16) >> (signal - 1)) & 1;
  return false;
}

// A start refused (another program holds the folder) ends with a status that says so, its box
// ended by SIGTERM as the logout would end it.
TEST_F(TestDossier, UnDemarrageRefuseSeTermineEnEchec) {
  const auto dossier = std::filesystem::canonical(Dossier());
  CopierBaseModele(dossier / NomBaseConfiguration);
  QProcess detenteur;
  detenteur.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  detenteur.start(QStringLiteral(BRENLOW_SONDE_SESSION),
                  {QString::fromStdString((dossier / NomBaseConfiguration).string()),
                   QStringLiteral("--tenir")});
  ASSERT_TRUE(detenteur.waitForStarted());
  QByteArray sortie;
  while (!sortie.contains("connecte\t") && detenteur.waitForReadyRead(60000))
    sortie += detenteur.readAll();
  ASSERT_TRUE(sortie.contains("connecte\t1")) << sortie.toStdString();

  QProcess programme;
  Demarrer(programme, dossier);
  ASSERT_TRUE(programme.waitForStarted());
  EXPECT_TRUE(Attendre(programme, [&] { return AttrapeLeSignal(programme.processId(), SIGTERM); }));

  TerminerSurSignal(programme, SIGTERM, EXIT_FAILURE);
  detenteur.closeWriteChannel();
  EXPECT_TRUE(detenteur.waitForFinished(60000));
}

// Under a limit on the size of its files (ulimit -f) that its database does not fit in, the
// program's first start is refused its database as on a full disk and is not ended by the system:
// it tells why (its box stays until the end is asked, then it ends cleanly with the status of a
// start refused), and nothing half-made stays in its folder. The tool that makes the database for
// the build ends by itself, with its error.
TEST_F(TestDossier, UneLimiteDeTailleNArretePasLeProgramme) {
  struct TCas {
    const char* Nom;
    bool FinitSeul;
  };
  for (const TCas& c : {TCas{"brenlow-pc", false}, TCas{"creer-base", true}}) {
    SCOPED_TRACE(c.Nom);
    const auto dossier = std::filesystem::canonical(Dossier()) / c.Nom;
    std::filesystem::create_directory(dossier);
    const int veille = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(inotify_add_watch(veille, dossier.c_str(), IN_DELETE), 0);
    // The database was being made: its file, half-made, has been removed.
    bool abandonnee = false;
    const auto creationAbandonnee = [&] {
      alignas(inotify_event) char evenements[4096];
      for (ssize_t lus; (lus = read(veille, evenements, sizeof evenements)) > 0;)
        for (ssize_t i = 0; i < lus;) {
          const auto* evenement = reinterpret_cast<const inotify_event*>(evenements + i);
          if (evenement->len > 0 &&
              std::string(evenement->name).find(".creation-") != std::string::npos)
            abandonnee = true;
          i += static_cast<ssize_t>(sizeof(inotify_event) + evenement->len);
        }
      return abandonnee;
    };
    QProcess programme;
    // As a session with that limit starts it: the signal as a new process finds it.
    programme.setChildProcessModifier([] {
      std::signal(SIGXFSZ, SIG_DFL);
      const rlimit limite{3 << 19, RLIM_INFINITY};
      setrlimit(RLIMIT_FSIZE, &limite);
    });
    Demarrer(programme, dossier, c.FinitSeul ? QStringList{QString::fromStdString(dossier.string())}
                                             : QStringList{},
             QStringLiteral(BRENLOW_BUILD_DIR "/") + QString::fromLatin1(c.Nom));
    ASSERT_TRUE(programme.waitForStarted());
    if (c.FinitSeul) {
      ASSERT_TRUE(programme.waitForFinished(60000));
      EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(programme.exitCode(), 1);
      EXPECT_TRUE(creationAbandonnee());
    } else {
      ASSERT_TRUE(Attendre(programme, creationAbandonnee));
      TerminerSurSignal(programme, SIGTERM, EXIT_FAILURE);
    }
    close(veille);
    for (const auto& entree : std::filesystem::directory_iterator(dossier))
      EXPECT_EQ(entree.path().filename().string().find(".creation-"), std::string::npos)
          << entree.path();
  }
}

INSTANTIATE_TEST_SUITE_P(Programme, Arret, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });

}  // namespace
