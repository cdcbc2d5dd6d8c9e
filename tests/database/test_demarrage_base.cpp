// What a start does with the database file as it finds it, each start a process of its own (the
// session probe): a file the system will not let the user have, an engine lock folder out of
// reach, a program folder that cannot be written, and two first starts at the same moment.
// The tests run as root, on whom file permissions do not bear: the probe drops to the user
// "nobody" before it reaches the engine, as a user without rights would start the program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "database/BaseNeuve.h"
#include "database/FireBEmbed.h"
#include "tests/commun/Environnement.h"

namespace {

namespace fs = std::filesystem;

constexpr int Personne = 65534;  // the user "nobody"

struct TDemarrage {
  std::vector<QString> Boites;
  bool Connecte = false;
};

class DemarrageBase : public TestDossier {
 protected:
  void SetUp() override {
    TestDossier::SetUp();
    if (geteuid() != 0) GTEST_SKIP() << "a start as another user needs root";
    // The folder is root's, readable by everyone: "nobody" may read it and may not write in it.
    Programme = fs::canonical(Dossier()) / "programme";
    fs::create_directory(Programme);
    fs::permissions(Programme, fs::perms::owner_all | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read |
                                   fs::perms::others_exec);
    fs::permissions(Dossier(), fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add);
    Verrous = fs::canonical(Dossier()) / "verrous";
    fs::create_directory(Verrous);
    fs::permissions(Verrous, fs::perms::all);
    Fichier = Programme / NomBaseConfiguration;
  }

  // A probe started on the database file, as that user when one is given; the engine's lock
  // folder is Verrous unless another is given.
  std::unique_ptr<QProcess> Lancer(int utilisateur = -1, const fs::path& verrous = {},
                                   bool tenir = false, const QString& masque = {}) {
    auto sonde = std::make_unique<QProcess>();
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("FIREBIRD_LOCK"),
                         QString::fromStdString((verrous.empty() ? Verrous : verrous).string()));
    environnement.insert(QStringLiteral("HOME"), QString::fromStdString(Verrous.string()));
    sonde->setProcessEnvironment(environnement);
    sonde->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QString::fromStdString(Fichier.string())};
    if (utilisateur >= 0)
      arguments << QStringLiteral("--utilisateur") << QString::number(utilisateur);
    if (tenir) arguments << QStringLiteral("--tenir");
    if (!masque.isEmpty()) arguments << QStringLiteral("--masque") << masque;
    sonde->start(QStringLiteral(BRENLOW_SONDE_SESSION), arguments);
    EXPECT_TRUE(sonde->waitForStarted());
    return sonde;
  }

  // Reads the probe's lines until it tells whether it connected.
  static TDemarrage Lire(QProcess& sonde) {
    TDemarrage demarrage;
    QByteArray sortie;
    while (!sortie.contains("connecte\t") || !sortie.endsWith('\n')) {
      if (!sonde.waitForReadyRead(60000)) {
        ADD_FAILURE() << "the probe said nothing more: " << sortie.toStdString();
        return demarrage;
      }
      sortie += sonde.readAll();
    }
    for (const QByteArray& ligne : sortie.split('\n')) {
      if (ligne.startsWith("boite\t"))
        demarrage.Boites.push_back(
            QString::fromUtf8(ligne.mid(6)).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
      if (ligne.startsWith("connecte\t")) demarrage.Connecte = ligne.endsWith('1');
    }
    return demarrage;
  }

  TDemarrage Demarrer(int utilisateur = -1, const fs::path& verrous = {}) {
    const auto sonde = Lancer(utilisateur, verrous);
    const TDemarrage demarrage = Lire(*sonde);
    EXPECT_TRUE(sonde->waitForFinished(60000));
    return demarrage;
  }

  fs::path Programme, Verrous, Fichier;
};

// A sound database that this user may not have, or not write, and an engine lock folder out of
// reach: the user is told in French what stands in the way, naming the file or the folder, and
// the database stays where and as it was.
TEST_F(DemarrageBase, UnRefusDuSystemeLaisseLaBaseEnPlace) {
  CopierBaseModele(Fichier);
  const std::string modele = OctetsDuFichier(Fichier);
  // A folder below a plain file can be neither made nor reached, whoever asks.
  std::ofstream(Programme / "ordinaire") << "x";
  const fs::path horsDAtteinte = Programme / "ordinaire" / "verrous";
  const QString fichier = QString::fromStdString(Fichier.string());
  struct TCas {
    const char* Nom;
    fs::perms Droits;
    int Utilisateur;
    fs::path Verrous;
    QString Attendu;
  };
  const fs::perms proprietaire = fs::perms::owner_read | fs::perms::owner_write;
  const std::vector<TCas> cas = {
      {"another user's file", proprietaire, Personne, {},
       QStringLiteral(u"le programme n'a pas les droits d'accès à « %1 »").arg(fichier)},
      {"read-only for the user",
       proprietaire | fs::perms::group_read | fs::perms::others_read, Personne, {},
       QStringLiteral(u"« %1 » est en lecture seule").arg(fichier)},
      {"lock folder out of reach", proprietaire, -1, horsDAtteinte,
       QStringLiteral(u"le dossier de verrous de la base de données « %1 »")
           .arg(QString::fromStdString(horsDAtteinte.string()))},
  };
  const std::set<std::string> avant = NomsDuDossier(Programme);
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    fs::permissions(Fichier, c.Droits);

    const TDemarrage demarrage = Demarrer(c.Utilisateur, c.Verrous);

    EXPECT_FALSE(demarrage.Connecte);
    ASSERT_EQ(demarrage.Boites.size(), 1u);
    EXPECT_TRUE(demarrage.Boites[0].contains(c.Attendu)) << demarrage.Boites[0].toStdString();
    EXPECT_TRUE(demarrage.Boites[0].contains(QString::fromStdString(Fichier.string())));
    EXPECT_EQ(NomsDuDossier(Programme), avant);
    EXPECT_TRUE(OctetsDuFichier(Fichier) == modele);
  }
}

// Without the right to write in the program folder, nothing can be put aside or put in place:
// the user is told so in French, naming the folder, and the folder is left as it was.
TEST_F(DemarrageBase, UnDossierDuProgrammeEnLectureSeuleResteTelQuel) {
  const QString dossier = QStringLiteral(u"le programme n'a pas les droits d'accès à « %1 »")
                              .arg(QString::fromStdString(Programme.string()));
  {
    SCOPED_TRACE("damaged database");
    std::ofstream(Fichier, std::ios::binary) << std::string(3 * 8192, 'Z');
    fs::permissions(Fichier, fs::perms::all);
    const std::string octets = OctetsDuFichier(Fichier);

    const TDemarrage demarrage = Demarrer(Personne);

    EXPECT_FALSE(demarrage.Connecte);
    ASSERT_EQ(demarrage.Boites.size(), 1u);
    EXPECT_TRUE(demarrage.Boites[0].contains(QStringLiteral(u"endommagée")));
    EXPECT_TRUE(demarrage.Boites[0].contains(dossier)) << demarrage.Boites[0].toStdString();
    EXPECT_EQ(NomsDuDossier(Programme), std::set<std::string>{NomBaseConfiguration});
    EXPECT_TRUE(OctetsDuFichier(Fichier) == octets);
  }
  {
    SCOPED_TRACE("no database yet");
    fs::remove(Fichier);

    const TDemarrage demarrage = Demarrer(Personne);

    EXPECT_FALSE(demarrage.Connecte);
    ASSERT_EQ(demarrage.Boites.size(), 1u);
    EXPECT_TRUE(demarrage.Boites[0].contains(QStringLiteral(u"ne peut pas être créée")));
    EXPECT_TRUE(demarrage.Boites[0].contains(dossier)) << demarrage.Boites[0].toStdString();
    EXPECT_TRUE(NomsDuDossier(Programme).empty());
  }
}

// Two first starts at the same moment on a folder without a database: one creates it and keeps
// the folder, the other waits a moment and is told in French that the program is in use there; a
// whole database is left, and nothing of the creation nor of the claim besides it.
TEST_F(DemarrageBase, DeuxPremiersDemarragesEnMemeTemps) {
  const auto premier = Lancer(-1, {}, true);
  const auto second = Lancer(-1, {}, true);

  const std::vector<TDemarrage> demarrages = {Lire(*premier), Lire(*second)};

  int connectes = 0;
  for (const TDemarrage& d : demarrages) {
    if (d.Connecte) {
      ++connectes;
      EXPECT_TRUE(d.Boites.empty());
    } else {
      ASSERT_EQ(d.Boites.size(), 1u);
      EXPECT_TRUE(d.Boites[0].contains(
          QStringLiteral(u"Brenlow-PC est déjà ouvert dans le dossier « %1 »")
              .arg(QString::fromStdString(Programme.string()))))
          << d.Boites[0].toStdString();
    }
  }
  EXPECT_EQ(connectes, 1);
  for (const auto& sonde : {premier.get(), second.get()}) {
    sonde->closeWriteChannel();
    EXPECT_TRUE(sonde->waitForFinished(60000));
  }
  // The database, and the record of it that the session which made it left at its end.
  EXPECT_EQ(NomsDuDossier(Programme), (std::set<std::string>{NomBaseConfiguration,
                                                       NomBaseConfiguration + std::string(".identite")}));
  FireBEmbed session(Fichier);
  ASSERT_TRUE(session.Connecte);
  std::vector<std::string> tables;
  EXPECT_TRUE(ListerTables(&session, tables));
  EXPECT_FALSE(tables.empty());
}

// Two accounts sharing a program folder, each with the engine's locks of its own: while one
// works there (its files made under umask 077, which no other account may read), the other's
// start is refused and told which account and which process hold the folder, and what to do. A
// holder that was killed leaves nothing that blocks the next start, whoever makes it; that start
// holds the folder in its turn.
TEST_F(DemarrageBase, LeDossierEstReclamePourChaqueCompte) {
  CopierBaseModele(Fichier);
  fs::permissions(Programme, fs::perms::all);
  for (const fs::path& base : {Fichier, ModeleBaseNeuve(Fichier)})
    fs::permissions(base, fs::perms::owner_read | fs::perms::owner_write |
                              fs::perms::group_read | fs::perms::group_write |
                              fs::perms::others_read | fs::perms::others_write);
  const fs::path verrousRoot = Verrous / "root";
  const fs::path verrousPersonne = Verrous / "personne";
  for (const fs::path& verrous : {verrousRoot, verrousPersonne}) {
    fs::create_directory(verrous);
    fs::permissions(verrous, fs::perms::all);
  }
  const QString dejaOuvert = QStringLiteral(u"Brenlow-PC est déjà ouvert dans le dossier « %1 »")
                                 .arg(QString::fromStdString(Programme.string()));
  auto tenuPar = [](const QString& compte, const QProcess& sonde) {
    return QStringLiteral(u"Il y est ouvert par le compte « %1 » (programme « sonde-session », "
                          u"processus %2, lancé le ")
        .arg(compte)
        .arg(sonde.processId());
  };

  const auto racine = Lancer(-1, verrousRoot, true, QStringLiteral("077"));
  ASSERT_TRUE(Lire(*racine).Connecte);
  {
    SCOPED_TRACE("another account's start while root works there");
    const TDemarrage refuse = Demarrer(Personne, verrousPersonne);
    EXPECT_FALSE(refuse.Connecte);
    ASSERT_EQ(refuse.Boites.size(), 1u);
    EXPECT_TRUE(refuse.Boites[0].startsWith(dejaOuvert)) << refuse.Boites[0].toStdString();
    EXPECT_TRUE(refuse.Boites[0].contains(tenuPar(QStringLiteral("root"), *racine)))
        << refuse.Boites[0].toStdString();
    EXPECT_TRUE(refuse.Boites[0].endsWith(QStringLiteral(
        u"Demandez à l'utilisateur du compte « root » de le fermer, puis relancez le programme.")))
        << refuse.Boites[0].toStdString();
  }

  racine->kill();
  ASSERT_TRUE(racine->waitForFinished(60000));
  const auto personne = Lancer(Personne, verrousPersonne, true);
  const TDemarrage apresLArret = Lire(*personne);
  EXPECT_TRUE(apresLArret.Connecte);
  EXPECT_TRUE(apresLArret.Boites.empty());
  {
    SCOPED_TRACE("root's start while the other account works there");
    const TDemarrage refuse = Demarrer(-1, verrousRoot);
    EXPECT_FALSE(refuse.Connecte);
    ASSERT_EQ(refuse.Boites.size(), 1u);
    EXPECT_TRUE(refuse.Boites[0].startsWith(dejaOuvert)) << refuse.Boites[0].toStdString();
    EXPECT_TRUE(refuse.Boites[0].contains(tenuPar(QStringLiteral("nobody"), *personne)))
        << refuse.Boites[0].toStdString();
  }
  personne->closeWriteChannel();
  EXPECT_TRUE(personne->waitForFinished(60000));
}

}  // namespace
