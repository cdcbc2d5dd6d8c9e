// Saving and opening project files against a real database: the round trip, the files refused
// whole, the backups and the failures a caller must see.
#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <utility>

#include "database/CompositionProjet.h"
#include "database/LectureProjet.h"
#include "database/LigneCrc.h"
#include "platform/Ansi.h"
#include "platform/MiseEnPlace.h"
#include "platform/NouveauFichier.h"
#include "tests/commun/DroitsOrdinaires.h"
#include "tests/commun/LimiteTailleFichiers.h"
#include "tests/commun/Processus.h"
#include "tests/database/OutilsProjet.h"

namespace {

const std::string Version = "1.04";

std::string Remplacer(std::string texte, const std::string& ancien, const std::string& nouveau) {
  const std::size_t position = texte.find(ancien);
  EXPECT_NE(position, std::string::npos) << ancien;
  if (position != std::string::npos) texte.replace(position, ancien.size(), nouveau);
  return texte;
}

}  // namespace

TEST_F(TestProjet, EnregistrerOuvrirEnregistrerDonneLesMemesOctets) {
  Remplir();
  BaseConfig->ConfigSauvee = false;
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  EXPECT_TRUE(BaseConfig->ConfigSauvee);
  const std::string premier = Octets("plan.brn");
  EXPECT_NE(premier.find("VALUES (40, 0, 1, 2, 'Centrale l''aile nord', 2);\r\n"),
            std::string::npos);
  EXPECT_NE(premier.find("'Bus 50% \xB0'"), std::string::npos);
  EXPECT_EQ(premier.find('"'), std::string::npos);
  EXPECT_TRUE(premier.starts_with("INSERT INTO infobase "));
  const auto lignes = LignesInstructions(premier);
  EXPECT_EQ(premier, AvecCrc(lignes));  // CR LF everywhere, CRC line last

  BaseConfig->BaseModbusFonction = 0;
  BaseConfig->Colonne12 = 0;
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("000.sql"), false, Version));
  EXPECT_EQ(Nombre("adresse"), 0);
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("plan.brn"), false, Version));
  EXPECT_EQ(FichierAffiche, Nom("plan.brn"));
  EXPECT_EQ(BaseConfig->BaseModbusFonction, 1000);
  EXPECT_EQ(BaseConfig->Colonne12, 7);
  // New nodes are numbered after the largest loaded id.
  EXPECT_EQ(LireEntier(BaseConfig, "SELECT GEN_ID(GEN_ADRESSE_ID, 0) FROM RDB$DATABASE;"), 500);
  EXPECT_EQ(LireTexte(BaseConfig, "SELECT Libelle FROM adresse WHERE IDAdresse = 40;"),
            "Centrale l'aile nord");

  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("copie.brn")));
  EXPECT_EQ(Octets("copie.brn"), premier);
}

// New nodes are numbered after the largest id of the node rows loaded, wherever it stands and
// however it is written (a row without it takes the column's default, 0); with no node row,
// from 2.
TEST_F(TestProjet, LeGenerateurSuitLePlusGrandIdentifiantCharge) {
  Remplir();
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  const std::vector<std::string> lignes = LignesInstructions(Octets("plan.brn"));
  const auto noeud = [](const std::string& ligne) { return ligne.starts_with("INSERT INTO adresse "); };
  const auto module = std::find_if(lignes.begin(), lignes.end(), [&](const std::string& ligne) {
    return noeud(ligne) && ligne.find("VALUES (500, ") != std::string::npos;
  });
  ASSERT_NE(module, lignes.end());
  // The module's row first, before the smaller ids.
  std::vector<std::string> enTete = lignes;
  std::rotate(enTete.begin(), enTete.begin() + (module - lignes.begin()),
              enTete.begin() + (module - lignes.begin()) + 1);
  std::vector<std::string> enTexte = lignes;
  enTexte[static_cast<std::size_t>(module - lignes.begin())] =
      Remplacer(*module, "VALUES (500, ", "VALUES ('700', ");
  std::vector<std::string> sansNoeud;
  std::copy_if(lignes.begin(), lignes.end(), std::back_inserter(sansNoeud),
               [&](const std::string& ligne) { return !noeud(ligne); });
  std::vector<std::string> sansIdentifiant = sansNoeud;
  sansIdentifiant.push_back(
      "INSERT INTO adresse (Parent, Adresse, IdType, Libelle, MODBUS) VALUES (0, 1, 3, 'ECS', 0);");
  const struct {
    const char* Cas;
    std::vector<std::string> Lignes;
    int Generateur;
  } cas[] = {
      {"le plus grand en tete", enTete, 500},
      {"un identifiant ecrit en texte", enTexte, 700},
      {"un noeud sans identifiant", sansIdentifiant, 0},
      {"aucun noeud", sansNoeud, 1},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    ASSERT_TRUE(ExecuterSql(BaseConfig, "SET GENERATOR GEN_ADRESSE_ID TO 900;"));
    Ecrire("cas.brn", AvecCrc(c.Lignes));
    ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("cas.brn"), true, Version));
    EXPECT_EQ(LireEntier(BaseConfig, "SELECT GEN_ID(GEN_ADRESSE_ID, 0) FROM RDB$DATABASE;"),
              c.Generateur);
  }
}

TEST_F(TestProjet, LeMarqueurTientLieuDeLigneCrc) {
  Remplir();
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  std::string octets;
  for (const std::string& ligne : LignesInstructions(Octets("plan.brn"))) octets += ligne + "\r\n";
  Ecrire("main.brn", octets + MarqueurSansCrc + "\r\n");
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("000.sql"), false, Version));
  EXPECT_TRUE(ChargerFichierProjet(BaseConfig, Nom("main.brn"), false, Version));
  EXPECT_EQ(Nombre("adresse"), 3);
}

// Every refused file leaves the empty configuration of "000.sql", with the schema whole, and a
// caption without a file name.
TEST_F(TestProjet, UnFichierRefuseLaisseLaConfigurationVide) {
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("000.sql"), false, Version));
  const std::string vide = Configuration();
  Remplir();
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  const std::string plan = Octets("plan.brn");
  const std::vector<std::string> lignes = LignesInstructions(plan);
  auto plus = [&](const std::string& ligne) {
    auto autres = lignes;
    autres.push_back(ligne);
    return AvecCrc(autres);
  };
  auto version = [&](const std::string& v) {
    return AvecCrc(LignesInstructions(Remplacer(plan, "('1.04', 1,", "('" + v + "', 1,")));
  };
  const std::string ombre = AnsiDepuisChemin(Dossier() / "ombre.fdb");
  struct Cas {
    const char* nom;
    std::string octets;
    std::size_t messages = 0;  // the database's, for a statement that fails
  };
  const std::vector<Cas> cas = {
      {"octet change", Remplacer(plan, "aile nord", "aile sud ")},
      {"ligne CRC changee", plan.substr(0, plan.find('|')) + "|crc=1-2|\r\n"},
      {"DROP TABLE", plus("DROP TABLE adresse;")},
      {"CREATE SHADOW", plus("CREATE SHADOW 1 '" + ombre + "';")},
      {"UPDATE", plus("UPDATE adresse SET Libelle = 'x';")},
      {"table inconnue", plus("INSERT INTO inconnue (IDAdresse) VALUES (1);")},
      {"colonne inconnue", plus("INSERT INTO zone (IdZone, Couleur) VALUES (1, 2);")},
      {"valeur calculee", plus("INSERT INTO zone (IdZone) VALUES ((SELECT 1 FROM RDB$DATABASE));")},
      {"instruction en echec", plus(lignes[lignes.size() - 3]), 1},  // the same key twice
      {"version 1.01", version("1.01")},
      {"version 1.05", version("1.05")},
      {"version illisible", version("1/../../x")},
      {"ligne CRC seule", "|crc=0-0|\r\n"},
      {"tronque", plan.substr(0, plan.size() / 2)},
      {"vide", ""},
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("plan.brn"), false, Version)) << c.nom;
    Ecrire("refuse.brn", c.octets);
    EXPECT_FALSE(ChargerFichierProjet(BaseConfig, Nom("refuse.brn"), false, Version)) << c.nom;
    EXPECT_EQ(Utilisateur().Prendre().size(), c.messages) << c.nom;
    EXPECT_EQ(Configuration(), vide) << c.nom;
    EXPECT_EQ(FichierAffiche, "") << c.nom;
    std::vector<std::string> tables;
    ASSERT_TRUE(ListerTables(BaseConfig, tables));
    EXPECT_EQ(tables.size(), 13u) << c.nom;
  }
  EXPECT_FALSE(Existe("ombre.fdb"));
  EXPECT_FALSE(ChargerFichierProjet(BaseConfig, Nom("absent.brn"), false, Version));
  EXPECT_EQ(Configuration(), vide);
}

// Without "000.sql" to fall back on, a refused file shows that nothing was emptied or run.
TEST_F(TestProjet, UnFichierRefuseNeToucheARien) {
  Remplir();
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  const std::vector<std::string> lignes = LignesInstructions(Octets("plan.brn"));
  std::filesystem::remove(Dossier() / "000.sql");
  const std::string avant = Configuration();
  for (const std::string& derniere :
       {std::string("DELETE FROM adresse;"), lignes[lignes.size() - 3]}) {
    auto autres = lignes;
    autres.insert(autres.begin() + 1, "INSERT INTO ecs (IdECS, NumPort) VALUES (77, 1);");
    autres.push_back(derniere);
    Ecrire("refuse.brn", AvecCrc(autres));
    FichierAffiche = "<aucun>";
    EXPECT_FALSE(ChargerFichierProjet(BaseConfig, Nom("refuse.brn"), false, Version)) << derniere;
    EXPECT_EQ(Configuration(), avant) << derniere;
    // The user is told which file is missing, and the caption keeps naming what is loaded.
    const auto textes = Utilisateur().PrendreTextes();
    EXPECT_EQ(std::count_if(textes.begin(), textes.end(),
                            [&](const QString& texte) {
                              return texte.contains(DepuisAnsi(Nom("000.sql")));
                            }),
              1)
        << derniere;
    EXPECT_EQ(FichierAffiche, "<aucun>") << derniere;
  }
}

TEST_F(TestProjet, LaCopieSavEstFaiteUneFois) {
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  EXPECT_FALSE(Existe("plan.brn.sav"));
  const std::string premier = Octets("plan.brn");
  Remplir();
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  EXPECT_EQ(Octets("plan.brn.sav"), premier);
  ASSERT_TRUE(ExecuterSql(BaseConfig, "UPDATE adresse SET Libelle = 'Autre' WHERE IDAdresse = 40;"));
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  EXPECT_EQ(Octets("plan.brn.sav"), premier);
  EXPECT_NE(Octets("plan.brn").find("'Autre'"), std::string::npos);
}

// A disk that fills up while the backup is written: the limit is set above the database file,
// which the save also writes, and below the file saved over.
// The save stops before the file, naming the backup; the file stays as it was and no piece of
// a copy is left to pass for a backup. The next save, with room, makes the whole copy.
TEST_F(TestProjet, UneCopieSavImpossibleArreteLEnregistrement) {
  const auto taille = std::filesystem::file_size(BaseConfig->BaseDonnees->Path());
  const rlim_t limite = taille + (8u << 20);
  const std::string ancien(limite + (1u << 20), 'A');
  Ecrire("plan.brn", ancien);
  Remplir();
  BaseConfig->ConfigSauvee = false;
  const auto noms = [this] {
    std::set<std::string> noms;
    for (const auto& entree : std::filesystem::directory_iterator(Dossier()))
      noms.insert(entree.path().filename().string());
    return noms;
  };
  const std::set<std::string> avant = noms();
  {
    const LimiteTailleFichiers disquePlein(limite);
    EXPECT_FALSE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  }
  const std::vector<QString> textes = Utilisateur().PrendreTextes();
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_TRUE(textes[0].contains(DepuisAnsi(Nom("plan.brn.sav")))) << textes[0].toStdString();
  EXPECT_FALSE(BaseConfig->ConfigSauvee);
  EXPECT_TRUE(Octets("plan.brn") == ancien);
  EXPECT_EQ(noms(), avant);

  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  EXPECT_TRUE(Octets("plan.brn.sav") == ancien);
  EXPECT_EQ(LignesInstructions(Octets("plan.brn")), LignesInstructions(Configuration()));
}

// A small file on a disk that fills up: the system takes its bytes into its cache and refuses them
// only when they are pushed to the disk. Neither the file nor its ".sav" copy replaces anything
// then: the failure names the one that did not fit and says the disk is full, and the file saved
// over stays as it was. (The backup an open makes is written the same way.)
TEST_F(TestProjet, UnPetitFichierSurUnDisquePleinNeRemplaceRien) {
  const std::string fichier = Nom("plan.brn");
  const std::string copie = fichier + ".sav";
  const std::string contenu(8000, 'N');
  struct TCas {
    const char* Nom;
    std::size_t Ancien;  // bytes of the file saved over
    std::string Dit;
    std::set<std::string> Restent;
  };
  const std::vector<TCas> cas = {
      {"le fichier", 100,
       "Impossible d'enregistrer le fichier " + fichier + " : le disque qui porte « " + fichier +
           " » est plein. Il a été laissé tel qu'il était.",
       {"plan.brn", "plan.brn.sav"}},
      {"sa copie", 6000,
       "Impossible d'écrire la copie de sauvegarde " + copie + " : le disque qui porte « " +
           copie + " » est plein. Le fichier " + fichier + " n'a pas été enregistré.",
       {"plan.brn"}},
  };
  for (const TCas& c : cas) {
    std::filesystem::remove(Dossier() / "plan.brn.sav");
    const std::string ancien(c.Ancien, 'A');
    Ecrire("plan.brn", ancien);
    const auto noms = [this] {
      std::set<std::string> noms;
      for (const auto& entree : std::filesystem::directory_iterator(Dossier()))
        if (entree.path().filename().string().starts_with("plan.brn"))
          noms.insert(entree.path().filename().string());
      return noms;
    };
    std::optional<std::string> echec;
    {
      const LimiteTailleFichiers disquePlein(4096);
      echec = EcrireProjet(fichier, contenu);
    }
    EXPECT_EQ(echec, std::optional<std::string>(c.Dit)) << c.Nom;
    EXPECT_TRUE(Octets("plan.brn") == ancien) << c.Nom;
    EXPECT_EQ(noms(), c.Restent) << c.Nom;
  }
}

// A folder the program may not write in, or a file the user made read-only: the save says so,
// naming the one that refused, and neither the file nor its copy changes.
TEST_F(TestProjet, UnRefusDeDroitsNommeCeQuiRefuse) {
  namespace fs = std::filesystem;
  const auto dossier = Dossier() / "partage";
  const std::string fichier = Nom("partage/plan.brn");
  constexpr fs::perms ecriture =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  struct TCas {
    const char* Nom;
    fs::path Refuse;
    std::string Dit;
    long Restent;  // files in the folder
  };
  const std::vector<TCas> cas = {
      {"dossier", dossier,
       "Impossible d'écrire la copie de sauvegarde " + fichier +
           ".sav : le programme n'a pas les droits d'accès à « " + AnsiDepuisChemin(dossier) +
           " ». Le fichier " + fichier + " n'a pas été enregistré.",
       1},
      {"fichier", dossier / "plan.brn",
       "Impossible d'enregistrer le fichier " + fichier +
           " : le programme n'a pas les droits d'accès à « " + fichier +
           " ». Il a été laissé tel qu'il était.",
       2},
  };
  for (const TCas& c : cas) {
    fs::remove_all(dossier);
    fs::create_directory(dossier);
    Ecrire("partage/plan.brn", "ancien");
    fs::permissions(c.Refuse, ecriture, fs::perm_options::remove);
    std::optional<std::string> echec;
    {
      const TDroitsOrdinaires ordinaire;
      echec = EcrireProjet(fichier, "nouveau");
    }
    fs::permissions(c.Refuse, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(echec, c.Dit) << c.Nom;
    EXPECT_EQ(Octets("partage/plan.brn"), "ancien") << c.Nom;
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()),
              c.Restent)
        << c.Nom;
  }
}

TEST_F(TestProjet, UnEnregistrementImpossibleEstSignale) {
  Ecrire("fichier", "pas un dossier");
  BaseConfig->ConfigSauvee = false;
  EXPECT_FALSE(SauverFichierProjet(BaseConfig, Nom("fichier/plan.brn")));
  EXPECT_FALSE(SauverFichierProjet(BaseConfig, Nom("absent/plan.brn")));
  EXPECT_FALSE(BaseConfig->ConfigSauvee);
  EXPECT_EQ(Utilisateur().Prendre().size(), 2u);
  EXPECT_EQ(Octets("fichier"), "pas un dossier");
}

// A save stopped while it wrote (the program killed, the machine off) left part of the file
// beside it; the next save of that file removes it, whether the user's project file or the
// backup an open writes. Only what stopped processes of this machine left goes: the write of a
// process still running, and a file of the user's under a like name, stay.
TEST_F(TestProjet, UnEnregistrementSupprimeLesRestesDesEnregistrementsArretes) {
  Remplir();
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  const std::string plan = Octets("plan.brn");
  const TProcessusVivant vivant;
  struct TCas {
    const char* Fichier;
    std::function<bool()> Enregistrer;
  };
  const std::vector<TCas> cas = {
      {"plan.brn", [&] { return SauverFichierProjet(BaseConfig, Nom("plan.brn")); }},
      {"oldconfig.bak",
       [&] { return ChargerFichierProjet(BaseConfig, Nom("plan.brn"), true, Version); }},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Fichier);
    const std::filesystem::path fichier = Dossier() / c.Fichier;
    const std::filesystem::path arrete = ResteDUnArret(Dossier(), [&] {
      EcrireNouveauFichier(NomProvisoire(fichier, "ecriture"), plan.substr(0, plan.size() / 2),
                           false);
    });
    const std::vector<std::filesystem::path> gardes = {
        NomEnCours(fichier, "ecriture", vivant.Numero()),
        std::filesystem::path(fichier.string() + ".ecriture-brouillon")};
    for (const auto& garde : gardes) Ecrire(garde.filename().string(), "a garder");

    ASSERT_TRUE(c.Enregistrer());

    EXPECT_FALSE(std::filesystem::exists(arrete)) << arrete;
    for (const auto& garde : gardes) EXPECT_EQ(Octets(garde.filename().string()), "a garder");
    EXPECT_EQ(Octets(c.Fichier), plan);
  }
}

TEST_F(TestProjet, OldconfigBakGardeLaConfigurationAvantLOuverture) {
  Remplir();
  const std::string avant = Configuration();
  Ecrire("refuse.brn", "DROP TABLE adresse;\r\n|crc=0-0|\r\n");
  EXPECT_FALSE(ChargerFichierProjet(BaseConfig, Nom("refuse.brn"), true, Version));
  EXPECT_EQ(LignesInstructions(Octets("oldconfig.bak")), LignesInstructions(avant));
  // Asking again makes the copy of the first backup, once.
  EXPECT_FALSE(ChargerFichierProjet(BaseConfig, Nom("refuse.brn"), true, Version));
  EXPECT_EQ(LignesInstructions(Octets("oldconfig.bak.sav")), LignesInstructions(avant));
  EXPECT_NE(LignesInstructions(Octets("oldconfig.bak")), LignesInstructions(avant));
}

// The backup is written while the file loads: it holds the configuration as it stood, and the open
// lets its attachment go. A configuration it could not read (nothing a backup could keep) is told
// as a save tells it, the open going on.
TEST_F(TestProjet, LaSauvegardeSEcritPendantLeChargement) {
  Remplir();
  const std::string avant = Configuration();
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("000.sql"), false, Version));
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("vide.brn")));
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("etat.brn"), false, Version));
  BaseConfig->ConfigSauvee = false;

  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("vide.brn"), true, Version));
  EXPECT_EQ(LignesInstructions(Octets("oldconfig.bak")), LignesInstructions(avant));
  EXPECT_EQ(Nombre("adresse"), 0);
  EXPECT_TRUE(BaseConfig->ConfigSauvee);
  EXPECT_EQ(Entier("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0;"), 1);

  struct Cas {
    const char* nom;
    std::function<void()> empecher;
    QString dit;  // in the one box shown
  };
  const std::vector<Cas> cas = {
      {"vue illisible",
       [] { ASSERT_TRUE(ExecuterSql(BaseConfig, "DROP VIEW DUMPKOVA;")); },
       QStringLiteral("DUMPKOVA")},
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("etat.brn"), false, Version)) << c.nom;
    c.empecher();
    BaseConfig->ConfigSauvee = false;
    EXPECT_TRUE(ChargerFichierProjet(BaseConfig, Nom("vide.brn"), true, Version)) << c.nom;
    const std::vector<QString> textes = Utilisateur().PrendreTextes();
    ASSERT_EQ(textes.size(), 1u) << c.nom;
    EXPECT_TRUE(textes[0].contains(c.dit)) << c.nom << ": " << textes[0].toStdString();
    EXPECT_EQ(Nombre("adresse"), 0) << c.nom;
    EXPECT_EQ(FichierAffiche, Nom("vide.brn")) << c.nom;
  }
}

// A backup that cannot be written stops the open before anything is replaced: the user is told
// why, naming the backup, and the configuration stays as it was, the empty one not even loaded in
// its place; whatever the file, accepted or refused. The program folder read-only stands, for an
// ordinary user, for a disk the backup cannot be written on.
TEST_F(TestProjet, UneSauvegardeImpossibleArreteLOuverture) {
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("vide.brn")));
  Remplir();
  const std::string avant = Configuration();
  Ecrire("refuse.brn", "DROP TABLE adresse;\r\n|crc=0-0|\r\n");
  struct Cas {
    const char* nom;
    std::function<void()> empecher, retablir;
  };
  const std::vector<Cas> cas = {
      {"un dossier sous son nom",
       [&] { std::filesystem::create_directory(Dossier() / "oldconfig.bak"); },
       [&] { std::filesystem::remove(Dossier() / "oldconfig.bak"); }},
      {"dossier du programme en lecture seule",
       [&] {
         std::filesystem::permissions(Dossier(), std::filesystem::perms::owner_write |
                                                     std::filesystem::perms::group_write |
                                                     std::filesystem::perms::others_write,
                                      std::filesystem::perm_options::remove);
       },
       [&] {
         std::filesystem::permissions(Dossier(), std::filesystem::perms::owner_write,
                                      std::filesystem::perm_options::add);
       }},
  };
  for (const Cas& c : cas) {
    for (const char* fichier : {"vide.brn", "refuse.brn"}) {
      SCOPED_TRACE(std::string(c.nom) + " " + fichier);
      FichierAffiche = "<aucun>";
      BaseConfig->ConfigSauvee = false;
      c.empecher();
      TIssueOuverture issue = TIssueOuverture::Chargee;
      {
        const TDroitsOrdinaires ordinaire;
        issue = OuvrirFichierProjet(BaseConfig, Nom(fichier), true, Version);
      }
      c.retablir();
      EXPECT_EQ(issue, TIssueOuverture::Arretee);
      const std::vector<QString> textes = Utilisateur().PrendreTextes();
      ASSERT_EQ(textes.size(), 1u);
      EXPECT_TRUE(textes[0].contains(DepuisAnsi(Nom("oldconfig.bak")))) << textes[0].toStdString();
      EXPECT_TRUE(textes[0].contains(QStringLiteral(u"l'ouverture est abandonnée")))
          << textes[0].toStdString();
      EXPECT_EQ(FichierAffiche, "<aucun>");
      EXPECT_FALSE(BaseConfig->ConfigSauvee);
      EXPECT_EQ(Configuration(), avant);
      EXPECT_FALSE(Existe("oldconfig.bak"));
    }
  }
}

// A link planted under the backup's name, or under its copy's, in a program folder others share:
// nothing is written where it leads, the link itself is replaced, and the backup holds the
// configuration the open replaced.
TEST_F(TestProjet, LaSauvegardeNEcritJamaisAuTraversDUnLien) {
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("vide.brn")));
  Remplir();
  const std::string avant = Configuration();
  const std::filesystem::path dehors = Dossier() / "dehors";
  std::filesystem::create_directory(dehors);
  struct Cas {
    const char* lien;
    const char* cible;
    std::string sauvegarde;  // "oldconfig.bak" before the open, when there is one
  };
  for (const Cas& c : {Cas{"oldconfig.bak", "cible", ""},
                       Cas{"oldconfig.bak.sav", "ailleurs", "ancienne sauvegarde"}}) {
    SCOPED_TRACE(c.lien);
    for (const char* nom : {"oldconfig.bak", "oldconfig.bak.sav"})
      std::filesystem::remove(Dossier() / nom);
    std::filesystem::remove(dehors / "cible");
    Ecrire("dehors/cible", "intact");
    if (!c.sauvegarde.empty()) Ecrire("oldconfig.bak", c.sauvegarde);
    std::filesystem::create_symlink(dehors / c.cible, Dossier() / c.lien);
    ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("etat.brn"), false, Version));

    ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("vide.brn"), true, Version));

    EXPECT_EQ(Octets("dehors/cible"), "intact");
    EXPECT_FALSE(std::filesystem::exists(dehors / "ailleurs"));
    EXPECT_FALSE(std::filesystem::is_symlink(Dossier() / "oldconfig.bak"));
    EXPECT_EQ(LignesInstructions(Octets("oldconfig.bak")), LignesInstructions(avant));
    if (!c.sauvegarde.empty()) {
      EXPECT_FALSE(std::filesystem::is_symlink(Dossier() / "oldconfig.bak.sav"));
      EXPECT_EQ(Octets("oldconfig.bak.sav"), c.sauvegarde);
    }
  }
}

// The backup's word comes before what the open has to say of the file, as when the backup was
// written before the load began; and a file refused is told as such even when one of the rows
// loaded before its refused statement had failed.
TEST_F(TestProjet, LaSauvegardeParleAvantLeRefusDuFichier) {
  Remplir();
  std::vector<std::string> lignes = LignesInstructions(Configuration());
  const auto bus = std::find_if(lignes.begin(), lignes.end(), [](const std::string& ligne) {
    return ligne.find("'Bus 50% \xB0'") != std::string::npos;
  });
  ASSERT_NE(bus, lignes.end());
  const std::string noeud = *bus;
  lignes.insert(bus + 1, noeud);  // the same key twice
  lignes.push_back(Remplacer(noeud, "'Bus 50% \xB0'", "'Bus \"B\"'"));
  Ecrire("refuse.brn", AvecCrc(lignes));
  // A configuration the backup cannot read.
  ASSERT_TRUE(ExecuterSql(BaseConfig, "DROP VIEW DUMPKOVA;"));

  EXPECT_FALSE(ChargerFichierProjet(BaseConfig, Nom("refuse.brn"), true, Version));
  const std::vector<QString> textes = Utilisateur().PrendreTextes();
  ASSERT_EQ(textes.size(), 2u);
  EXPECT_TRUE(textes[0].contains(QStringLiteral("DUMPKOVA"))) << textes[0].toStdString();
  EXPECT_TRUE(textes[1].contains(QStringLiteral("Bus \"B"))) << textes[1].toStdString();
  EXPECT_EQ(Nombre("adresse"), 0);
}

// The database lost during the load while the backup is being written: the loss is told in its one
// box after the failed statement's, nothing more is loaded, the backup is still whole on disk by the
// time the open returns, and the configuration in the database is the one the open was to replace.
TEST_F(TestProjet, UneBasePerdueEnChargeantNeRemplaceRien) {
  Remplir();
  const std::string avant = Configuration();
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("000.sql"), false, Version));
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("vide.brn")));
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("etat.brn"), false, Version));
  // A row of the file the engine refuses: the information row twice.
  std::vector<std::string> lignes = LignesInstructions(Octets("vide.brn"));
  lignes.push_back(lignes.front());
  Ecrire("double.brn", AvecCrc(lignes));
  FichierAffiche = "<aucun>";
  // The engine ends the session while the user reads that failure.
  bool perdue = false;
  Utilisateur().PendantUneBoite = [&perdue](const TBoiteVue&) {
    if (std::exchange(perdue, true)) return;
    SessionPerdueSur(BaseConfig, fb::Error("connexion perdue", fb::Error::Kind::Fatal));
  };

  EXPECT_FALSE(ChargerFichierProjet(BaseConfig, Nom("double.brn"), true, Version));
  Utilisateur().PendantUneBoite = nullptr;
  EXPECT_TRUE(BaseConfig->Perdue);
  const std::vector<QString> textes = Utilisateur().PrendreTextes();
  ASSERT_EQ(textes.size(), 2u);
  EXPECT_TRUE(textes[0].contains(QStringLiteral("INFOBASE"))) << textes[0].toStdString();
  EXPECT_TRUE(textes[1].contains(QStringLiteral(u"ne peut plus être utilisée")))
      << textes[1].toStdString();
  EXPECT_EQ(FichierAffiche, "<aucun>");
  EXPECT_EQ(LignesInstructions(Octets("oldconfig.bak")), LignesInstructions(avant));

  Redemarrer();
  ASSERT_TRUE(BaseConfig->Connecte);
  EXPECT_EQ(LignesInstructions(Configuration()), LignesInstructions(avant));
}

TEST_F(TestProjet, InitialiserInfoBaseEtLireInfoBase) {
  BaseConfig->ConfigSauvee = false;
  ASSERT_TRUE(InitialiserInfoBase(BaseConfig, "Jean l'installateur", "Site \xB0" "1 50%", 1));
  EXPECT_FALSE(BaseConfig->ConfigSauvee);
  const TInfoBase info = LireInfoBase(BaseConfig);
  EXPECT_EQ(info.VersionFichier, "1.04");
  EXPECT_EQ(info.Id, 1);
  EXPECT_EQ(info.VersionConfig, "0");
  EXPECT_EQ(info.NomInstallateur, "Jean l'installateur");
  EXPECT_EQ(info.NomConfig, "Site \xB0" "1 50%");
  EXPECT_EQ(info.ModeReseau, 1);
  EXPECT_EQ(info.BaseModbusFonction, 1);
  const QDate aujourdhui = QDate::currentDate();
  EXPECT_EQ(info.AnneeCreation, aujourdhui.year());
  EXPECT_EQ(info.MoisModification, aujourdhui.month());
  const std::string date = std::to_string(aujourdhui.day()) + "/" +
                           std::to_string(aujourdhui.month()) + "/" +
                           std::to_string(aujourdhui.year());
  EXPECT_EQ(info.TexteCreation, date);
  EXPECT_EQ(info.TexteModification, date);

  ASSERT_TRUE(ExecuterSql(BaseConfig,
                          "UPDATE infobase SET Creation = '2013-03-05' WHERE ID = 1;"));
  EXPECT_EQ(LireInfoBase(BaseConfig).TexteCreation, "5/3/2013");
  ASSERT_TRUE(EcrireDateModification(BaseConfig));

  // Texts that would make the saved file unreadable are refused, with a message, unwritten.
  for (const std::string interdit : {";", "|", "\"", "\n", "\r"}) {
    EXPECT_FALSE(InitialiserInfoBase(BaseConfig, "Jean", "Site" + interdit + "2", 0)) << interdit;
    EXPECT_FALSE(InitialiserInfoBase(BaseConfig, "Je" + interdit + "an", "Site", 0)) << interdit;
    EXPECT_EQ(Utilisateur().Prendre().size(), 2u) << interdit;
    EXPECT_EQ(LireInfoBase(BaseConfig).NomConfig, "Site \xB0" "1 50%");
  }
}

TEST_F(TestProjet, SansLigneInfoBaseLaLectureRendLEtatInitial) {
  ASSERT_TRUE(ExecuterSql(BaseConfig, "DELETE FROM infobase;"));
  const TInfoBase info = LireInfoBase(BaseConfig);
  EXPECT_EQ(info.Id, 0);
  EXPECT_EQ(info.VersionFichier, "");
  EXPECT_EQ(info.TexteCreation, "");
}

// A row that would not read back as one statement (stored by some other road than the checked
// writes) fails the save; the file on disk stays as it was.
TEST_F(TestProjet, UneLigneIllisibleFaitEchouerLEnregistrement) {
  Remplir();
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  const std::string avant = Octets("plan.brn");
  for (const std::string libelle : {"a;b", "a|b", "a\r\nb"}) {
    ASSERT_TRUE(ExecuterSql(BaseConfig, "UPDATE adresse SET Libelle = '" + libelle +
                                            "' WHERE IDAdresse = 41;"));
    BaseConfig->ConfigSauvee = false;
    EXPECT_FALSE(SauverFichierProjet(BaseConfig, Nom("plan.brn"))) << libelle;
    EXPECT_FALSE(BaseConfig->ConfigSauvee) << libelle;
    EXPECT_EQ(Utilisateur().Prendre().size(), 1u) << libelle;
    EXPECT_EQ(Octets("plan.brn"), avant) << libelle;
  }
}

// "000.sql" is recognised under any spelling of its path: opened, it names no file in the
// caption; broken, it is not loaded again in a loop.
TEST_F(TestProjet, LaConfigurationVideSousUnAutreChemin) {
  std::filesystem::create_directory(Dossier() / "sous");
  const std::string detour = AnsiDepuisChemin(Dossier() / "sous" / ".." / "." / "000.sql");
  EXPECT_TRUE(ChargerFichierProjet(BaseConfig, detour, false, Version));
  EXPECT_EQ(FichierAffiche, "");
  Ecrire("000.sql", "DROP TABLE adresse;\r\n|crc=0-0|\r\n");
  EXPECT_FALSE(ChargerFichierProjet(BaseConfig, detour, false, Version));
  EXPECT_EQ(FichierAffiche, "");
}

namespace {

// A row of adresse whose label (or MODBUS) is written as given, as a hand-made file would hold it.
std::string LigneAdresse(const std::string& libelle, const std::string& modbus = "0") {
  return "INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, Libelle, MODBUS) VALUES (90, 0, "
         "1, 2, " + libelle + ", " + modbus + ");";
}

}  // namespace

// The values of a file are bound to the insert as data: texts that look like SQL are stored as
// they are, a value that does not fit its column refuses the file with the database's message,
// and a text that a save could not write back is refused with a message naming its line.
// Without "000.sql" to fall back on, a refused file shows that nothing of it ran.
TEST_F(TestProjet, LesValeursDuFichierSontDesDonnees) {
  Remplir();
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  const std::vector<std::string> lignes = LignesInstructions(Octets("plan.brn"));
  std::filesystem::remove(Dossier() / "000.sql");
  struct Cas {
    const char* nom;
    std::string ligne;
    std::string stocke;   // the label (or MODBUS) read back; empty: the file is refused
    std::string message;  // in the one box shown; empty: no box
  };
  const std::string ligneAjoutee = std::to_string(lignes.size() + 1);
  const std::vector<Cas> cas = {
      {"apostrophe", LigneAdresse("'l''aile'"), "l'aile", ""},
      {"instruction dans un texte", LigneAdresse("'DROP TABLE matricage'"), "DROP TABLE matricage",
       ""},
      {"quote fermante et valeurs", LigneAdresse("'x'', 5) --'"), "x', 5) --", ""},
      {"commentaire", LigneAdresse("'-- /* x */'"), "-- /* x */", ""},
      {"nombre dans un texte", LigneAdresse("12"), "12", ""},
      {"texte dans un nombre", LigneAdresse("'Nord'", "'7'"), "7", ""},
      {"point-virgule dans un texte", LigneAdresse("'a;DELETE FROM matricage;'"), "",
       "ligne " + ligneAjoutee},
      {"barre dans un texte", LigneAdresse("'a|b'"), "", "ligne " + ligneAjoutee},
      {"guillemet dans un texte", LigneAdresse("'Centrale \"A\"'"), "", "ligne " + ligneAjoutee},
      {"texte trop long", LigneAdresse("'" + std::string(41, 'x') + "'"), "", "truncation"},
      {"nombre hors de la colonne", LigneAdresse("'Nord'", "2147483648"), "", "overflow"},
      {"texte illisible en nombre", LigneAdresse("'Nord'", "'sept'"), "", "conversion"},
      {"nombre hors de tout entier", LigneAdresse("'Nord'", "99999999999999999999"), "", ""},
  };
  const std::string avant = Configuration();
  for (const Cas& c : cas) {
    auto autres = lignes;
    autres.push_back(c.ligne);
    Ecrire("cas.brn", AvecCrc(autres));
    const bool ouvert = ChargerFichierProjet(BaseConfig, Nom("cas.brn"), false, Version);
    EXPECT_EQ(ouvert, !c.stocke.empty()) << c.nom;
    if (ouvert) {
      const std::string lu = c.ligne.find("'7'") != std::string::npos
                                 ? std::to_string(Entier("SELECT MODBUS FROM adresse WHERE IDAdresse = 90;"))
                                 : Texte("SELECT Libelle FROM adresse WHERE IDAdresse = 90;");
      EXPECT_EQ(lu, c.stocke) << c.nom;
      EXPECT_EQ(Nombre("matricage"), 1) << c.nom;
      ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("plan.brn"), false, Version));
    } else {
      EXPECT_EQ(Configuration(), avant) << c.nom;
    }
    // Beside the message that the empty configuration is missing.
    auto textes = Utilisateur().PrendreTextes();
    std::erase_if(textes, [](const QString& t) { return t.contains(QStringLiteral("000.sql")); });
    ASSERT_EQ(textes.size(), c.message.empty() ? 0u : 1u) << c.nom;
    if (!c.message.empty()) {
      EXPECT_TRUE(textes[0].contains(QString::fromStdString(c.message)))
          << c.nom << ": " << textes[0].toStdString();
    }
  }
}

// The function types carry the codes the program builds on: a type code out of 0-9 or a type
// beyond the byte the image gives it refuses the file, naming each value with its line. The values
// at the ends of their ranges, a number written as a text, and any mode number or channel-5 flag
// (the compile gives a mode it does not know type code 0), open.
TEST_F(TestProjet, LesValeursDeReferenceHorsLimitesRefusentLeFichier) {
  Remplir();
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  const std::string plan = Octets("plan.brn");
  const std::string masquee = "VALUES (10, 'Fonction masqu\xE9" "e', 7);";
  const std::string mode = "VALUES (30, 'Actif sur anomalie PS', 'ANOMALIE PS', 9, 'systeme', 0);";
  struct TCas {
    const char* Nom;
    std::string Ancien, Nouveau;
    std::string Nomme;  // empty: the file opens
  };
  const std::vector<TCas> cas = {
      {"type code beyond any", masquee, "VALUES (10, 'Fonction masqu\xE9" "e', 2147483647);",
       "NUMFACETTE = 2147483647, attendu de 0 \xE0 9"},
      {"type code 10", masquee, "VALUES (10, 'Fonction masqu\xE9" "e', 10);", "NUMFACETTE = 10"},
      {"type code -1", masquee, "VALUES (10, 'Fonction masqu\xE9" "e', -1);", "NUMFACETTE = -1"},
      {"type code as a text", masquee, "VALUES (10, 'Fonction masqu\xE9" "e', ' 7');",
       "NUMFACETTE = ' 7'"},
      {"type beyond a byte", masquee, "VALUES (256, 'Fonction masqu\xE9" "e', 7);",
       "IDTYPEFONCTION = 256, attendu de 0 \xE0 255"},
      {"mode 31", mode, "VALUES (31, 'Actif sur anomalie PS', 'ANOMALIE PS', 9, 'systeme', 0);",
       ""},
      {"mode 0", mode, "VALUES (0, 'Actif sur anomalie PS', 'ANOMALIE PS', 9, 'systeme', 0);", ""},
      {"channel-5 flag 2", mode,
       "VALUES (30, 'Actif sur anomalie PS', 'ANOMALIE PS', 9, 'systeme', 2);", ""},
      {"type code 9", masquee, "VALUES (10, 'Fonction masqu\xE9" "e', 9);", ""},
      {"type code written as a text", masquee, "VALUES (10, 'Fonction masqu\xE9" "e', '7');", ""},
      {"type 255", masquee, "VALUES (255, 'Fonction masqu\xE9" "e', 0);", ""},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::vector<std::string> lignes = LignesInstructions(Remplacer(plan, c.Ancien, c.Nouveau));
    const auto ligne = std::find_if(lignes.begin(), lignes.end(), [&](const std::string& l) {
      return l.find(c.Nouveau) != std::string::npos;
    });
    ASSERT_NE(ligne, lignes.end());
    Ecrire("cas.brn", AvecCrc(lignes));

    const bool ouvert = ChargerFichierProjet(BaseConfig, Nom("cas.brn"), false, Version);

    const std::vector<QString> textes = Utilisateur().PrendreTextes();
    EXPECT_EQ(ouvert, c.Nomme.empty());
    if (c.Nomme.empty()) {
      EXPECT_TRUE(textes.empty());
    } else {
      ASSERT_EQ(textes.size(), 1u);
      const std::string attendu =
          "ligne " + std::to_string(ligne - lignes.begin() + 1) + " : " + c.Nomme;
      EXPECT_TRUE(textes[0].contains(DepuisAnsi(attendu))) << textes[0].toStdString();
      EXPECT_EQ(Nombre("adresse"), 0);
    }
  }
}

// Many values out of range: the box names the first twenty, one a line, then how many more.
TEST_F(TestProjet, LaBoiteDeRefusNommeVingtValeursPuisLeNombreDesAutres) {
  Remplir();
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  std::vector<std::string> lignes = LignesInstructions(Octets("plan.brn"));
  const std::size_t premiere = lignes.size() + 1;
  for (int type = 100; type < 123; ++type)
    lignes.push_back("INSERT INTO typefonction (IDTypeFonction, NOMTYPEFONCTION, NUMFACETTE) "
                     "VALUES (" + std::to_string(type) + ", 'T', 10);");
  Ecrire("cas.brn", AvecCrc(lignes));

  EXPECT_FALSE(ChargerFichierProjet(BaseConfig, Nom("cas.brn"), false, Version));

  const std::vector<QString> textes = Utilisateur().PrendreTextes();
  ASSERT_EQ(textes.size(), 1u);
  const QStringList parties = textes[0].split(QLatin1Char('\n'));
  ASSERT_EQ(parties.size(), 22);
  EXPECT_TRUE(parties[0].endsWith(DepuisAnsi("sont hors limites :"))) << parties[0].toStdString();
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(parties[i + 1], DepuisAnsi("ligne " + std::to_string(premiere + i) +
                                         " : NUMFACETTE = 10, attendu de 0 \xE0 9"));
  EXPECT_EQ(parties[21], QStringLiteral("et 3 autres."));
}

// A file without a CRC line is no project file: it is refused before its statements are read,
// however long it is. None of them is reported, not even a text holding a ';' that a read would
// name; with its CRC line, the same file is read far enough to name it.
TEST_F(TestProjet, UnFichierSansLigneCrcEstRefuseSansEtreLu) {
  Remplir();
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  std::vector<std::string> lignes = LignesInstructions(Octets("plan.brn"));
  lignes.push_back(LigneAdresse("'a;b'"));
  const std::string avecCrc = AvecCrc(lignes);
  const std::string sansCrc = avecCrc.substr(0, avecCrc.find('|'));
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("000.sql"), false, Version));
  const std::string vide = Configuration();

  Ecrire("sans.brn", sansCrc);
  EXPECT_FALSE(ChargerFichierProjet(BaseConfig, Nom("sans.brn"), false, Version));
  EXPECT_TRUE(Utilisateur().Prendre().empty());
  EXPECT_EQ(Configuration(), vide);

  Ecrire("avec.brn", avecCrc);
  EXPECT_FALSE(ChargerFichierProjet(BaseConfig, Nom("avec.brn"), false, Version));
  const std::vector<QString> textes = Utilisateur().PrendreTextes();
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_TRUE(textes[0].contains(QStringLiteral("ligne %1").arg(lignes.size())))
      << textes[0].toStdString();
}

// A text the open refuses is never upgraded either: the old file and its name stay as they were.
TEST_F(TestProjet, UnFichierAncienAuTexteIllisibleNEstPasMisAJour) {
  Remplir();
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  std::vector<std::string> lignes = LignesInstructions(Octets("plan.brn"));
  lignes[0] = Remplacer(lignes[0], "('1.04', 1,", "('1.03', 1,");
  lignes.push_back(LigneAdresse("'Centrale \"A\"'"));
  const std::string octets = AvecCrc(lignes);
  Ecrire("ancien.brn", octets);
  EXPECT_FALSE(ChargerFichierProjet(BaseConfig, Nom("ancien.brn"), false, Version));
  const std::vector<QString> textes = Utilisateur().PrendreTextes();
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_TRUE(textes[0].contains(QStringLiteral("contient un caract"))) << textes[0].toStdString();
  EXPECT_EQ(Octets("ancien.brn"), octets);
  EXPECT_FALSE(Existe("ancien-1.03.brn"));
  EXPECT_FALSE(Existe("ancien.brn.sav"));
}

// A file closed by the marker was edited by hand: blank lines and blanks around a statement are
// the editor's and are read past; inside a statement the check stays as strict. A file with a
// CRC line is read exactly as written.
TEST_F(TestProjet, UnFichierEditeALaMainAdmetLesLignesBlanches) {
  Remplir();
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  const std::vector<std::string> lignes = LignesInstructions(Octets("plan.brn"));
  auto espace = [&](const std::string& avant, const std::string& apres) {
    std::string octets;
    for (const std::string& ligne : lignes) octets += avant + ligne + apres + "\r\n";
    return octets;
  };
  struct Cas {
    const char* nom;
    std::string instructions;
    bool marqueur;
    bool ouvert;
  };
  std::string tabulationInterieure = espace("", "");
  tabulationInterieure.replace(tabulationInterieure.find("INSERT INTO adresse") + 6, 1, "\t");
  const std::vector<Cas> cas = {
      {"lignes blanches", espace("\r\n \r\n", ""), true, true},
      {"tabulation devant", espace("\t", ""), true, true},
      {"blancs autour", espace("  ", " \t "), true, true},
      {"lignes blanches finales", espace("", "") + "\r\n\t\r\n", true, true},
      {"tabulation dans l'instruction", tabulationInterieure, true, false},
      {"ligne CRC et lignes blanches", espace("\r\n", ""), false, false},
  };
  for (const Cas& c : cas) {
    std::string octets = c.instructions;
    if (c.marqueur) {
      octets += std::string(MarqueurSansCrc) + "\r\n";
    } else {
      std::uint16_t crc = 0;
      for (const TContenuProjet contenu = DecouperFichierProjet(c.instructions + "|");
           const std::string& instruction : contenu.Instructions)
        crc = CalculerCrcTexte(instruction, crc);
      octets += FormaterTexteCrc(crc) + "\r\n";
    }
    Ecrire("main.brn", octets);
    ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("000.sql"), false, Version));
    EXPECT_EQ(ChargerFichierProjet(BaseConfig, Nom("main.brn"), false, Version), c.ouvert) << c.nom;
    EXPECT_EQ(Nombre("adresse"), c.ouvert ? 3 : 0) << c.nom;
  }
}

// A label holding '"' (stored by another road than the checked writes) would be written as a
// line the open refuses: the save fails loudly and the file stays as it was.
TEST_F(TestProjet, UnLibelleAGuillemetFaitEchouerLEnregistrement) {
  Remplir();
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  const std::string avant = Octets("plan.brn");
  ASSERT_TRUE(ExecuterSql(BaseConfig,
                          "UPDATE adresse SET Libelle = 'Centrale \"A\"' WHERE IDAdresse = 40;"));
  BaseConfig->ConfigSauvee = false;
  EXPECT_FALSE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  EXPECT_FALSE(BaseConfig->ConfigSauvee);
  const std::vector<QString> textes = Utilisateur().PrendreTextes();
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_TRUE(textes[0].contains(QStringLiteral("ADRESSE")));
  EXPECT_EQ(Octets("plan.brn"), avant);
}
