// An open loads the file into a fresh copy of the empty database and puts it in place of the
// session's: the session's file then holds the new configuration alone, its size that of the file
// loaded into an empty database, the engine has let the old file go, and no copy stays behind;
// whatever stops the open before the swap leaves the session's database as it stood.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <algorithm>
#include <functional>
#include <optional>
#include <fstream>
#include <utility>
#include <filesystem>
#include <string>
#include <vector>

#include "database/BaseNeuve.h"
#include "platform/Ansi.h"
#include "platform/MiseEnPlace.h"
#include "platform/NouveauFichier.h"
#include "tests/commun/DossierDeGroupe.h"
#include "tests/commun/DroitsOrdinaires.h"
#include "tests/commun/LimiteTailleFichiers.h"
#include "tests/commun/Processus.h"
#include "tests/database/OutilsProjet.h"

namespace {

namespace fs = std::filesystem;

const std::string Version = "1.04";

std::vector<std::string> Triees(const std::string& octets) {
  std::vector<std::string> lignes = LignesInstructions(octets);
  std::sort(lignes.begin(), lignes.end());
  return lignes;
}

class OuvertureBase : public TestProjet {
 protected:
  fs::path Base() const { return BaseConfig->BaseDonnees->Path(); }

  // The copies an open makes beside the database, whoever made them.
  std::vector<std::string> Copies() const {
    std::vector<std::string> copies;
    for (const auto& entree : fs::directory_iterator(Dossier()))
      if (entree.path().filename().string().starts_with(std::string(NomBaseConfiguration) +
                                                         ".ouverture-"))
        copies.push_back(entree.path().filename().string());
    return copies;
  }

  // A configuration of many nodes: a CMSI and as many buses under it, with long labels.
  void EcrireGrande(const std::string& fichier, int noeuds) {
    std::vector<std::string> lignes = LignesInstructions(Configuration());
    for (int i = 0; i < noeuds; ++i)
      lignes.push_back("INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, Libelle, MODBUS) "
                       "VALUES (" + std::to_string(1000 + i) + ", 40, " + std::to_string(i + 2) +
                       ", 5, 'Bus de l''etage " + std::to_string(i) + " aile sud-ouest', 0);");
    Ecrire(fichier, AvecCrc(lignes));
  }

  // What another start is told while this program holds the folder.
  QString DejaOuvert() const {
    return QStringLiteral(u"Brenlow-PC est déjà ouvert dans le dossier « %1 »")
        .arg(QString::fromStdString(Base().parent_path().string()));
  }

  // A process of its own starting a session on the database: what it was told.
  std::vector<QString> AutreDemarrage() const {
    QProcess sonde;
    sonde.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sonde.start(QStringLiteral(BRENLOW_SONDE_SESSION), {QString::fromStdString(Base().string())});
    EXPECT_TRUE(sonde.waitForFinished(60000));
    std::vector<QString> boites;
    for (const QByteArray& ligne : sonde.readAllStandardOutput().split('\n'))
      if (ligne.startsWith("boite\t")) boites.push_back(QString::fromUtf8(ligne.mid(6)));
    EXPECT_TRUE(sonde.readAllStandardOutput().isEmpty());
    return boites;
  }
};

// Opened again and again, a large configuration and the empty one: each open leaves the session
// on its own file, with its access, holding only what was loaded, the file no larger than the
// empty configuration loaded into a fresh database, one attachment, no copy, and another process
// is still kept out.
TEST_F(OuvertureBase, LaBaseNeTientQueLaConfigurationOuverteEtNeGrossitPas) {
  Remplir();
  EcrireGrande("grande.brn", 3000);
  const std::string grande = Octets("grande.brn");
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("000.sql"), false, Version));
  const auto videe = fs::file_size(Base());
  const fs::path chemin = Base();
  // Access given to the database by hand is kept.
  const fs::perms droits = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(Base(), droits);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("grande.brn"), true, Version));
    EXPECT_EQ(Triees(Configuration()), Triees(grande));
    EXPECT_EQ(Nombre("adresse"), 3003);
    ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("000.sql"), true, Version));
    EXPECT_EQ(Nombre("adresse"), 0);
    EXPECT_EQ(fs::file_size(Base()), videe);
    EXPECT_EQ(Base(), chemin);
    EXPECT_EQ(fs::status(Base()).permissions(), droits);
    EXPECT_EQ(Entier("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0;"), 1);
    // Loaded into the system's cache, the copy writes through to the disk once in place.
    EXPECT_EQ(BaseConfig->BaseDonnees->WrittenHow(), fb::Writes::Through);
    EXPECT_TRUE(Copies().empty());
  }
  // The backup of the last open holds the large configuration it replaced.
  EXPECT_EQ(Triees(Octets("oldconfig.bak")), Triees(grande));
  const std::vector<QString> boites = AutreDemarrage();
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_TRUE(boites[0].contains(DejaOuvert())) << boites[0].toStdString();
  // The session goes on writing in the file now in place.
  ASSERT_TRUE(ExecuterSql(BaseConfig, "INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, "
                                      "Libelle, MODBUS) VALUES (40, 0, 1, 2, 'C', 2);"));
  EXPECT_EQ(Nombre("adresse"), 1);
  EXPECT_TRUE(Utilisateur().Prendre().empty());
}

// While an open swaps the database, the session's file is let go until the copy stands in its
// place (detached here as the swap does): another start in the program folder is kept out all
// the same, told in French that the program is in use there, and the database is left to the
// session.
TEST_F(OuvertureBase, UnAutreDemarragePendantLaPermutationEstTenuDehors) {
  Remplir();
  const int noeuds = Nombre("adresse");
  BaseConfig->BaseDonnees->Disconnect();

  const std::vector<QString> boites = AutreDemarrage();

  BaseConfig->BaseDonnees->Connect(fb::Writes::Through);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_TRUE(boites[0].contains(DejaOuvert())) << boites[0].toStdString();
  EXPECT_EQ(Nombre("adresse"), noeuds);
  EXPECT_TRUE(Utilisateur().Prendre().empty());
}

// The copies a stopped open left behind are deleted by the next open; the open's own copy is gone
// once it returns, whether it loaded the file or not.
TEST_F(OuvertureBase, LesCopiesLaisseesSontSupprimees) {
  Remplir();
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  const std::string plan = Octets("plan.brn");
  // Opens stopped while they loaded their copy.
  for (const std::string& copie : {std::string("restes d'une ouverture arretee"),
                                   std::string(1 << 16, 'Z')})
    ProcessusTue([&] { EcrireNouveauFichier(NomProvisoire(Base(), "ouverture"), copie, false); });
  ASSERT_EQ(Copies().size(), 2u);
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("plan.brn"), false, Version));
  EXPECT_TRUE(Copies().empty());
  // Without the empty configuration to fall back on, nothing replaces what was loaded.
  fs::remove(Dossier() / "000.sql");
  Ecrire("refuse.brn", plan.substr(0, plan.size() / 2));
  EXPECT_FALSE(ChargerFichierProjet(BaseConfig, Nom("refuse.brn"), false, Version));
  EXPECT_TRUE(Copies().empty());
  Utilisateur().Prendre();
  EXPECT_EQ(LignesInstructions(Configuration()), LignesInstructions(plan));
}

// A start removes what sessions stopped in the middle of an open or of a creation left in the
// program folder: copies of a configuration being loaded, a database or a model being made. Only
// these: the files of a process still running, of another machine sharing the folder, or of the
// user, stay.
TEST_F(OuvertureBase, UnDemarrageSupprimeLesRestesDesSessionsArretees) {
  const fs::path modele = ModeleBaseNeuve(Base());
  const std::string octets = LireFichier(modele).value_or("");
  const auto arrete = [&](const fs::path& cible, const char* mot) {
    return ResteDUnArret(Dossier(), [&] {
      EcrireNouveauFichier(NomProvisoire(cible, mot), octets, false);
    });
  };
  const TProcessusVivant vivant;
  struct TCas {
    fs::path Nom;
    bool Supprime;
  };
  const std::vector<TCas> cas = {
      {arrete(Base(), "ouverture"), true},
      {arrete(Base(), "creation"), true},
      {arrete(modele, "creation"), true},
      {NomEnCours(Base(), "ouverture", vivant.Numero()), false},
      {NomEnCours(modele, "creation", vivant.Numero()), false},
      {NomEnCours(Base(), "ouverture", vivant.Numero() + 1, 0, "poste-voisin"), false},
      {Dossier() / (std::string(NomBaseConfiguration) + ".ouverture-avant-migration"), false},
  };
  for (const TCas& c : cas)
    if (!c.Supprime) std::ofstream(c.Nom) << "a garder";
  for (const TCas& c : cas) ASSERT_TRUE(fs::exists(c.Nom)) << c.Nom;

  Redemarrer();

  ASSERT_TRUE(BaseConfig->Connecte);
  for (const TCas& c : cas) EXPECT_EQ(fs::exists(c.Nom), !c.Supprime) << c.Nom;
}

// A copy that cannot be made (its model unreadable, the program folder not writable, the disk
// full meanwhile) is told in French naming the file, and replaces nothing: the fallback to the
// empty configuration meets the same refusal and says so, and the database keeps what it held.
TEST_F(OuvertureBase, UneCopieImpossibleNeRemplaceRien) {
  Remplir();
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  // The model is made by the first open.
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("plan.brn"), false, Version));
  const std::string avant = Configuration();
  const fs::path modele = Base().string() + ".modele";
  ASSERT_TRUE(fs::exists(modele));
  struct TCas {
    const char* Nom;
    std::function<void()> Empecher, Retablir;
    QString Dit;
  };
  const std::vector<TCas> cas = {
      {"modele illisible",
       [&] {
         fs::rename(modele, Dossier() / "modele");
         fs::create_directory(modele);
       },
       [&] {
         fs::remove(modele);
         fs::rename(Dossier() / "modele", modele);
       },
       QString()},
      {"dossier en lecture seule",
       [&] { fs::permissions(Dossier(), fs::perms::owner_write | fs::perms::group_write |
                                            fs::perms::others_write, fs::perm_options::remove); },
       [&] { fs::permissions(Dossier(), fs::perms::owner_write, fs::perm_options::add); },
       QStringLiteral(u"le programme n'a pas les droits d'accès à « %1 »")
           .arg(QString::fromStdString(Dossier().string()))},
  };
  for (const TCas& c : cas) {
    c.Empecher();
    bool charge = true;
    {
      const TDroitsOrdinaires ordinaire;
      charge = ChargerFichierProjet(BaseConfig, Nom("plan.brn"), false, Version);
    }
    c.Retablir();
    EXPECT_FALSE(charge) << c.Nom;
    const std::vector<QString> textes = Utilisateur().PrendreTextes();
    ASSERT_EQ(textes.size(), 2u) << c.Nom;
    for (const auto& [texte, fichier] : {std::pair(textes[0], Nom("plan.brn")),
                                         std::pair(textes[1], Nom("000.sql"))}) {
      EXPECT_TRUE(texte.startsWith(QStringLiteral("Le fichier ") + DepuisAnsi(fichier) +
                                   QStringLiteral(u" ne peut pas être ouvert : ")))
          << c.Nom << ": " << texte.toStdString();
      EXPECT_TRUE(texte.contains(c.Dit)) << c.Nom << ": " << texte.toStdString();
    }
    EXPECT_EQ(Configuration(), avant) << c.Nom;
    EXPECT_TRUE(Copies().empty()) << c.Nom;
  }
}

// A program folder shared by the accounts of a group: the database an open puts in place keeps the
// owner, the group and the access of the one it replaces. The administrator gives both; another
// user, who cannot give a file away, still gives the group it belongs to, the access bits
// following (the supplementary group added here stands for that user's membership).
TEST_F(OuvertureBase, LaBaseGardeSonProprietaireEtSonGroupe) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  constexpr uid_t Proprietaire = 12345;
  constexpr gid_t Groupe = 12346;
  const fs::perms droits = fs::perms::owner_read | fs::perms::owner_write |
                           fs::perms::group_read | fs::perms::group_write;
  std::vector<gid_t> groupes(static_cast<std::size_t>(getgroups(0, nullptr)));
  getgroups(static_cast<int>(groupes.size()), groupes.data());
  std::vector<gid_t> avecGroupe = groupes;
  avecGroupe.push_back(Groupe);
  ASSERT_EQ(setgroups(avecGroupe.size(), avecGroupe.data()), 0);
  for (const bool administrateur : {true, false}) {
    SCOPED_TRACE(administrateur ? "administrateur" : "autre utilisateur");
    ASSERT_EQ(chown(Base().c_str(), Proprietaire, Groupe), 0);
    fs::permissions(Base(), droits);
    bool charge = false;
    {
      std::optional<TDroitsOrdinaires> ordinaire;
      if (!administrateur) ordinaire.emplace();
      charge = ChargerFichierProjet(BaseConfig, Nom("000.sql"), false, Version);
    }
    EXPECT_TRUE(charge);
    struct stat etat {};
    ASSERT_EQ(stat(Base().c_str(), &etat), 0);
    EXPECT_EQ(etat.st_uid, administrateur ? Proprietaire : geteuid());
    EXPECT_EQ(etat.st_gid, Groupe);
    EXPECT_EQ(fs::status(Base()).permissions(), droits);
  }
  setgroups(groupes.size(), groupes.data());
  EXPECT_TRUE(Utilisateur().Prendre().empty());
}

// A program folder shared by the accounts of a group, where another member worked last: the
// backup, its copy and the database it left are writable by their owner alone (a session with
// the usual umask 022). This member's open is not stopped: the backup is replaced by one holding
// the configuration the open replaced, and the backup and the database the open puts in place
// are the group's to write, so the other member may go on in its turn.
TEST_F(OuvertureBase, DansUnDossierDeGroupeUnMembreOuvreApresUnAutre) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
  Remplir();
  const std::string avant = Configuration();
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  const TDossierDeGroupe groupe(Dossier());
  groupe.LaisserParLAutre(Dossier() / "oldconfig.bak", "sauvegarde de l'autre");
  groupe.LaisserParLAutre(Dossier() / "oldconfig.bak.sav", "copie de l'autre");
  ASSERT_EQ(chown(Base().c_str(), TDossierDeGroupe::AutreMembre, TDossierDeGroupe::Groupe), 0);
  ASSERT_EQ(chmod(Base().c_str(), 0644), 0);
  TIssueOuverture issue = TIssueOuverture::Arretee;
  {
    const TDroitsOrdinaires ordinaire;
    issue = OuvrirFichierProjet(BaseConfig, Nom("000.sql"), true, Version);
  }
  EXPECT_EQ(issue, TIssueOuverture::Chargee);
  EXPECT_EQ(LignesInstructions(Octets("oldconfig.bak")), LignesInstructions(avant));
  EXPECT_EQ(Octets("oldconfig.bak.sav"), "copie de l'autre");
  const std::string duGroupe = std::to_string(TDossierDeGroupe::Groupe) + " 0664";
  EXPECT_EQ(TDossierDeGroupe::Acces(Dossier() / "oldconfig.bak"), duGroupe);
  EXPECT_EQ(TDossierDeGroupe::Acces(Base()), duGroupe);
  EXPECT_EQ(Nombre("adresse"), 0);
  EXPECT_TRUE(Utilisateur().Prendre().empty());
}

// A disk that fills up during an open, while the model is copied or while the file loads into the
// copy, is told in French as a full disk holding the program's folder, not in the system's or the
// engine's words, and no copy stays behind. The size limit stands for the full
// disk: below the model's size, then a little above it, under a file that makes the copy grow.
TEST_F(OuvertureBase, UnDisquePleinPendantLOuvertureEstDitEnFrancais) {
  Remplir();
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("plan.brn"), false, Version));
  EcrireGrande("grande.brn", 20000);
  const auto modele = fs::file_size(ModeleBaseNeuve(Base()));
  const QString plein = QStringLiteral(u"le disque qui porte « %1 » est plein.")
                            .arg(QString::fromStdString(Dossier().string()));
  struct TCas {
    const char* Nom;
    rlim_t Limite;
    QString Dit;
  };
  const std::vector<TCas> cas = {
      {"copie du modele", modele / 2,
       QStringLiteral(u"Le fichier %1 ne peut pas être ouvert : ")
               .arg(DepuisAnsi(Nom("grande.brn"))) + plein},
      {"chargement", modele + (64u << 10),
       QStringLiteral(u"La base de données ne peut pas être écrite : ") + plein},
  };
  for (const TCas& c : cas) {
    bool charge = true;
    {
      const LimiteTailleFichiers disquePlein(c.Limite);
      charge = ChargerFichierProjet(BaseConfig, Nom("grande.brn"), false, Version);
    }
    EXPECT_FALSE(charge) << c.Nom;
    const std::vector<QString> textes = Utilisateur().PrendreTextes();
    ASSERT_FALSE(textes.empty()) << c.Nom;
    EXPECT_EQ(textes[0].toStdString(), c.Dit.toStdString()) << c.Nom;
    EXPECT_TRUE(Copies().empty()) << c.Nom;
  }
}

// The session lost once the file is loaded into the copy, while the user reads that the backup
// failed: the copy is not put in place, and the database holds the configuration as it stood.
TEST_F(OuvertureBase, UneSessionPerdueAvantLaPermutationGardeSaBase) {
  Remplir();
  const std::string avant = Configuration();
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("000.sql"), false, Version));
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("vide.brn")));
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("etat.brn"), false, Version));
  fs::create_directory(Dossier() / "oldconfig.bak");
  Utilisateur().PendantUneBoite = [](const TBoiteVue&) {
    SessionPerdueSur(BaseConfig, fb::Error("connexion perdue", fb::Error::Kind::Fatal));
  };
  EXPECT_FALSE(ChargerFichierProjet(BaseConfig, Nom("vide.brn"), true, Version));
  Utilisateur().PendantUneBoite = nullptr;
  const std::vector<QString> textes = Utilisateur().PrendreTextes();
  ASSERT_EQ(textes.size(), 2u);
  EXPECT_TRUE(textes[0].contains(DepuisAnsi(Nom("oldconfig.bak")))) << textes[0].toStdString();
  EXPECT_TRUE(textes[1].contains(QStringLiteral(u"ne peut plus être utilisée")))
      << textes[1].toStdString();
  EXPECT_TRUE(Copies().empty());

  Redemarrer();
  ASSERT_TRUE(BaseConfig->Connecte);
  EXPECT_EQ(LignesInstructions(Configuration()), LignesInstructions(avant));
}

// A stop between the copy's rename and the session's new attachment leaves the database written
// into the system's cache, as its model: the next start writes it through to the disk again.
TEST_F(OuvertureBase, LeDemarrageEcritDeNouveauJusquAuDisque) {
  Remplir();
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("000.sql"), false, Version));
  EXPECT_EQ(FireBEmbed(ModeleBaseNeuve(Base()), FireBEmbed::Attachement{}).BaseDonnees->WrittenHow(),
            fb::Writes::Cached);

  BaseConfig->BaseDonnees->Disconnect();
  BaseConfig->BaseDonnees->Connect(fb::Writes::Cached);
  Redemarrer();
  ASSERT_TRUE(BaseConfig->Connecte);
  EXPECT_EQ(BaseConfig->BaseDonnees->WrittenHow(), fb::Writes::Through);
}

}  // namespace
