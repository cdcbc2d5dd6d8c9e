// What a start does with a database file it did not leave itself: it looks for the program's
// tables in a copy in the temporary folder, once; when no copy can be made it looks in the file
// itself and says so, and writes through to the disk only a file that holds those tables. A file
// the program left at the end of its last session, unchanged since, is not copied again. The
// copies of starts stopped during their check are removed by the next start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "database/FireBEmbed.h"
#include "platform/Ansi.h"
#include "tests/commun/DroitsOrdinaires.h"
#include "tests/commun/Environnement.h"
#include "tests/commun/NaissancesDossier.h"
#include "tests/commun/Processus.h"

namespace {

namespace fs = std::filesystem;

// Another program's database, written to the system's cache, with a table of its own.
void CreerBaseEtrangere(const fs::path& fichier) {
  auto autre = std::make_shared<fb::Database>(fichier.string(), "SYSDBA", "masterkey");
  autre->Create(fb::Writes::Cached);
  auto transaction = std::make_shared<fb::Transaction>(autre);
  transaction->Start();
  fb::Statement(autre, transaction).Execute("CREATE TABLE CLIENTS (NOM VARCHAR(20));");
  transaction->Commit();
  autre->Disconnect();
}

// How the file is written, as an attachment that changes nothing of it finds it.
fb::Writes EcritureDe(const fs::path& fichier) {
  auto base = std::make_shared<fb::Database>(fichier.string(), "SYSDBA", "plumbview");
  base->Connect();
  const fb::Writes ecriture = base->WrittenHow();
  base->Disconnect();
  return ecriture;
}

void Ecrire(const fs::path& fichier, fb::Writes ecriture) {
  auto base = std::make_shared<fb::Database>(fichier.string(), "SYSDBA", "plumbview");
  base->Connect(ecriture);
  base->Disconnect();
}

// A program folder whose temporary folder (TMPDIR) is the test's own.
class ExamenDemarrage : public TestDossier {
 protected:
  void SetUp() override {
    TestDossier::SetUp();
    Programme = fs::canonical(Dossier()) / "programme";
    Temporaire = fs::canonical(Dossier()) / "temporaire";
    fs::create_directory(Programme);
    fs::create_directory(Temporaire);
    Fichier = Programme / NomBaseConfiguration;
    if (const char* avant = std::getenv("TMPDIR")) TmpdirAvant = avant;
    setenv("TMPDIR", Temporaire.c_str(), 1);
  }
  void TearDown() override {
    if (TmpdirAvant)
      setenv("TMPDIR", TmpdirAvant->c_str(), 1);
    else
      unsetenv("TMPDIR");
    TestDossier::TearDown();
  }

  // A start and its end, as the program makes them: whether it connected, and its boxes.
  std::pair<bool, std::vector<QString>> Demarrer() {
    bool connecte = false;
    {
      FireBEmbed session(Fichier);
      connecte = session.Connecte;
    }
    return {connecte, Utilisateur().PrendreTextes()};
  }

  fs::path Programme, Temporaire, Fichier;
  std::optional<std::string> TmpdirAvant;
};

const QString Etrangere = QStringLiteral(u"ne contient pas les tables de Brenlow-PC");

// No copy can be made in the temporary folder (missing, or closed to this user): another
// program's database is looked at in place, never set to be written through, and the box says
// what was done with it and why; the program's own database is attached, and written through
// from then on.
TEST_F(ExamenDemarrage, SansCopiePossibleLaBoiteDitCeQuiAEteFait) {
  struct TCas {
    const char* Nom;
    // Stands in the copy's way for the time of the start; what the box says of it.
    std::function<std::shared_ptr<void>(const fs::path& temporaire)> Empecher;
    std::function<QString(const fs::path& temporaire)> Raison;
  };
  const auto nom = [](const fs::path& chemin) { return QString::fromStdString(chemin.string()); };
  std::vector<TCas> cas = {
      {"missing",
       [](const fs::path& temporaire) {
         fs::remove(temporaire);
         return std::shared_ptr<void>();
       },
       [&](const fs::path& temporaire) {
         return QStringLiteral(u"le dossier de « %1 » n'existe pas.")
             .arg(nom(temporaire / NomBaseConfiguration));
       }},
  };
  if (geteuid() == 0)
    cas.push_back({"closed to the user",
                   [](const fs::path& temporaire) {
                     fs::permissions(temporaire, fs::perms::owner_read | fs::perms::owner_exec |
                                                     fs::perms::group_read | fs::perms::group_exec |
                                                     fs::perms::others_read |
                                                     fs::perms::others_exec);
                     return std::make_shared<TDroitsOrdinaires>();
                   },
                   [&](const fs::path& temporaire) {
                     return QStringLiteral(u"le programme n'a pas les droits d'accès à « %1 ».")
                         .arg(nom(temporaire));
                   }});
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    fs::create_directories(Temporaire);
    {
      SCOPED_TRACE("another program's database");
      fs::remove(Fichier);
      CreerBaseEtrangere(Fichier);
      std::pair<bool, std::vector<QString>> demarrage;
      {
        const std::shared_ptr<void> obstacle = c.Empecher(Temporaire);
        demarrage = Demarrer();
      }
      EXPECT_FALSE(demarrage.first);
      ASSERT_EQ(demarrage.second.size(), 1u);
      const QString& texte = demarrage.second[0];
      EXPECT_TRUE(texte.contains(Etrangere)) << texte.toStdString();
      EXPECT_FALSE(texte.contains(QStringLiteral(u"laissé tel quel"))) << texte.toStdString();
      EXPECT_TRUE(texte.endsWith(QStringLiteral(u"le programme l'a ouvert pour y chercher ses "
                                                u"tables. La copie a été refusée : ") +
                                 c.Raison(Temporaire)))
          << texte.toStdString();
      EXPECT_EQ(EcritureDe(Fichier), fb::Writes::Cached);
    }
    {
      SCOPED_TRACE("the program's database");
      fs::remove(Fichier);
      CopierBaseModele(Fichier);
      Ecrire(Fichier, fb::Writes::Cached);
      std::pair<bool, std::vector<QString>> demarrage;
      {
        const std::shared_ptr<void> obstacle = c.Empecher(Temporaire);
        demarrage = Demarrer();
      }
      EXPECT_TRUE(demarrage.first);
      EXPECT_TRUE(demarrage.second.empty());
      EXPECT_EQ(EcritureDe(Fichier), fb::Writes::Through);
    }
    if (fs::exists(Temporaire)) {
      EXPECT_TRUE(NomsDuDossier(Temporaire).empty());
    }
  }
}

// What befell the database between the end of a session and the next start: a file left exactly
// as the program left it is not copied again; any change since (a session stopped without its
// end, the same bytes written again in place, its record gone, another program's file in its
// place) has it examined on a copy once, the copy then removed.
TEST_F(ExamenDemarrage, UneBaseLaisseeParLeProgrammeNEstPasRecopiee) {
  struct TCas {
    const char* Nom;
    std::function<void(const fs::path& fichier)> Changer;
    bool Examinee;
  };
  const std::vector<TCas> cas = {
      {"unchanged", [](const fs::path&) {}, false},
      {"a session ended without its end",
       [](const fs::path& fichier) {
         FireBEmbed arretee(fichier, FireBEmbed::Attachement{});
         ASSERT_TRUE(ExecuterSql(&arretee, "UPDATE infobase SET NomConfig = 'Autre';"));
       },
       true},
      {"the same bytes written again in place",
       [](const fs::path& fichier) {
         const std::string octets = OctetsDuFichier(fichier);
         std::ofstream(fichier, std::ios::binary | std::ios::in) << octets;
       },
       true},
      {"its record removed",
       [](const fs::path& fichier) {
         auto fiche = fichier;
         fiche += ".identite";
         fs::remove(fiche);
       },
       true},
  };
  CopierBaseModele(Fichier);
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    ASSERT_TRUE(Demarrer().first);
    c.Changer(Fichier);
    TNaissancesDossier naissances(Temporaire);

    const std::pair<bool, std::vector<QString>> demarrage = Demarrer();

    EXPECT_TRUE(demarrage.first);
    EXPECT_TRUE(demarrage.second.empty());
    const std::set<std::string> nouveaux = naissances.Nouveaux();
    if (c.Examinee) {
      ASSERT_EQ(nouveaux.size(), 1u);
      EXPECT_TRUE(nouveaux.begin()->starts_with(std::string(NomBaseConfiguration) + ".examen-"))
          << *nouveaux.begin();
    } else {
      EXPECT_TRUE(nouveaux.empty()) << *nouveaux.begin();
    }
    EXPECT_TRUE(NomsDuDossier(Temporaire).empty());
  }
  {
    SCOPED_TRACE("another program's file put in its place");
    ASSERT_TRUE(Demarrer().first);
    const fs::path autre = Programme / "autre.fdb";
    CreerBaseEtrangere(autre);
    fs::rename(autre, Fichier);
    const std::string avant = OctetsDuFichier(Fichier);

    const std::pair<bool, std::vector<QString>> demarrage = Demarrer();

    EXPECT_FALSE(demarrage.first);
    ASSERT_EQ(demarrage.second.size(), 1u);
    EXPECT_TRUE(demarrage.second[0].contains(Etrangere));
    EXPECT_TRUE(demarrage.second[0].endsWith(QStringLiteral(u"Le fichier a été laissé tel quel.")));
    EXPECT_TRUE(OctetsDuFichier(Fichier) == avant);
  }
}

// The copies that starts stopped in the middle of their check left in the temporary folder go
// at the next start; a running process's, another machine's and a file of the user's stay.
TEST_F(ExamenDemarrage, LesCopiesDesDemarragesArretesSontRetirees) {
  CopierBaseModele(Fichier);
  const fs::path cible = Temporaire / NomBaseConfiguration;
  const pid_t arrete = ProcessusTue([] {});
  const TProcessusVivant vivant;
  const fs::path restes[] = {NomEnCours(cible, "examen", arrete),
                             NomEnCours(cible, "examen", arrete, 3)};
  const fs::path gardes[] = {NomEnCours(cible, "examen", vivant.Numero()),
                             NomEnCours(cible, "examen", arrete, 0, "autre-machine"),
                             Temporaire / "valtoriaDB.FDB.examen-notes.txt"};
  for (const fs::path& fichier : restes) std::ofstream(fichier) << "copie";
  for (const fs::path& fichier : gardes) std::ofstream(fichier) << "garde";

  EXPECT_TRUE(Demarrer().first);

  for (const fs::path& fichier : restes) EXPECT_FALSE(fs::exists(fichier)) << fichier;
  for (const fs::path& fichier : gardes) EXPECT_TRUE(fs::exists(fichier)) << fichier;
}

}  // namespace
