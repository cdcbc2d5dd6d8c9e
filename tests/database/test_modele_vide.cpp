// The empty model the opens copy: one left by an earlier build (another schema), damaged, without
// tables or holding rows is made again from the program's own schema before a file is loaded into
// it, the log saying so once; one that cannot be made again is told naming it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtGlobal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "database/BaseNeuve.h"
#include "database/VerificationModele.h"
#include "platform/Ansi.h"
#include "resources/SchemaSql.h"
#include "tests/commun/DroitsOrdinaires.h"
#include "tests/commun/Processus.h"
#include "tests/database/OutilsProjet.h"

namespace {

namespace fs = std::filesystem;

const std::string Version = "1.04";

// The lines the program logs while it lives.
class JournalCapture {
 public:
  JournalCapture() {
    Lignes().clear();
    Avant = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& texte) {
      Lignes().push_back(texte);
    });
  }
  ~JournalCapture() { qInstallMessageHandler(Avant); }
  JournalCapture(const JournalCapture&) = delete;
  JournalCapture& operator=(const JournalCapture&) = delete;

  static std::vector<QString>& Lignes() {
    static std::vector<QString> lignes;
    return lignes;
  }

 private:
  QtMessageHandler Avant = nullptr;
};

class ModeleVide : public TestProjet {
 protected:
  fs::path Modele() const { return ModeleBaseNeuve(BaseConfig->BaseDonnees->Path()); }

  // Why the model as it stands on disk is unfit, read through a copy; nothing when it is sound.
  std::optional<QString> Defaut() const {
    const fs::path copie = Dossier() / "copie-du-modele";
    fs::copy_file(Modele(), copie, fs::copy_options::overwrite_existing);
    std::optional<QString> defaut;
    try {
      FireBEmbed attachee(copie, FireBEmbed::Attachement{});
      defaut = DefautModele(attachee.BaseDonnees);
    } catch (const fb::Error& erreur) {
      defaut = ModeleEndommage(erreur);
    }
    fs::remove(copie);
    return defaut;
  }

  // What the open left beside the database that it should not have.
  std::vector<std::string> Restes() const {
    std::vector<std::string> restes;
    for (const auto& entree : fs::directory_iterator(Dossier())) {
      const std::string nom = entree.path().filename().string();
      if (nom.find(".creation") != std::string::npos ||
          nom.find(".ouverture-") != std::string::npos)
        restes.push_back(nom);
    }
    return restes;
  }
};

// The model the build leaves is sound, and carries the fingerprint of the program's schema.
TEST_F(ModeleVide, LeModeleDuProgrammeEstSain) {
  EXPECT_EQ(Defaut(), std::nullopt);
  EXPECT_EQ(std::string(EmpreinteSchema()).size(), 64u);
}

// Each way a model can be unfit (each case a test of its own: a model is made again with its
// writes forced, which takes a while).
struct TModeleAbime {
  const char* Nom;
  std::function<void(const fs::path& modele)> Abimer;
  const char* Dit;  // in the log line
};
void PrintTo(const TModeleAbime& cas, std::ostream* sortie) { *sortie << cas.Nom; }

// Statements run on the model through an attachment of its own.
void ChangerModele(const fs::path& modele, const std::vector<std::string>& instructions) {
  FireBEmbed attachee(modele, FireBEmbed::Attachement{});
  for (const std::string& sql : instructions) ASSERT_TRUE(ExecuterSql(&attachee, sql)) << sql;
}

class ModeleAbime : public ModeleVide, public ::testing::WithParamInterface<TModeleAbime> {};

// The open makes the model again and loads the file all the same, the log names the model once,
// the next opens copy the model made again without a word, and what was loaded can be saved.
TEST_P(ModeleAbime, EstRefaitUneFois) {
  Remplir();
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  const std::string plan = Octets("plan.brn");
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("000.sql"), false, Version));
  GetParam().Abimer(Modele());
  ASSERT_NE(Defaut(), std::nullopt);
  const JournalCapture journal;

  EXPECT_TRUE(ChargerFichierProjet(BaseConfig, Nom("plan.brn"), false, Version));
  EXPECT_TRUE(ChargerFichierProjet(BaseConfig, Nom("000.sql"), false, Version));
  EXPECT_TRUE(ChargerFichierProjet(BaseConfig, Nom("plan.brn"), false, Version));

  EXPECT_TRUE(Utilisateur().PrendreTextes().empty());
  const std::vector<QString>& lignes = JournalCapture::Lignes();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_TRUE(lignes[0].contains(QString::fromStdString(Modele().string())))
      << lignes[0].toStdString();
  EXPECT_TRUE(lignes[0].contains(DepuisAnsi(GetParam().Dit))) << lignes[0].toStdString();
  EXPECT_EQ(Defaut(), std::nullopt);
  // Made again like the first one: each open's copy loads in the system's cache.
  EXPECT_EQ(FireBEmbed(Modele(), FireBEmbed::Attachement{}).BaseDonnees->WrittenHow(),
            fb::Writes::Cached);
  EXPECT_EQ(LignesInstructions(Configuration()), LignesInstructions(plan));
  EXPECT_TRUE(Restes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ouverture, ModeleAbime,
    ::testing::Values(
        // An earlier build's model: no fingerprint, a view it did not have yet, a column missing.
        TModeleAbime{"AncienSchema",
                     [](const fs::path& modele) {
                       ChangerModele(modele, {"DROP VIEW DUMPZONE;",
                                              "ALTER TABLE zone DROP NoBlocage;",
                                              "COMMENT ON DATABASE IS NULL;"});
                     },
                     "autre schéma"},
        TModeleAbime{"AutreEmpreinte",
                     [](const fs::path& modele) {
                       ChangerModele(modele, {"COMMENT ON DATABASE IS 'autre';"});
                     },
                     "autre schéma"},
        TModeleAbime{"AvecDesLignes",
                     [](const fs::path& modele) {
                       ChangerModele(modele, {"INSERT INTO typeadresse (IDType, NomType, "
                                              "MaxAdresse) VALUES (2, 'CMSI', 5);"});
                     },
                     "TYPEADRESSE contient des lignes"},
        TModeleAbime{"SansTables",
                     [](const fs::path& modele) {
                       fs::remove(modele);
                       auto vide =
                           std::make_shared<fb::Database>(modele.string(), "SYSDBA", "plumbview");
                       vide->Create();
                       vide->Disconnect();
                       ChangerModele(modele, {std::string("COMMENT ON DATABASE IS '") +
                                              EmpreinteSchema() + "';"});
                     },
                     "aucune table"},
        TModeleAbime{"FichierVide", [](const fs::path& modele) { fs::resize_file(modele, 0); },
                     "endommagée"},
        // An object of the schema dropped since, the fingerprint kept.
        TModeleAbime{"SansUneTable",
                     [](const fs::path& modele) {
                       ChangerModele(modele, {"DROP VIEW DUMPMATRICAGE;", "DROP TABLE matricage;"});
                     },
                     "il lui manque la table MATRICAGE"},
        TModeleAbime{"SansUneVue",
                     [](const fs::path& modele) { ChangerModele(modele, {"DROP VIEW DUMPZONE;"}); },
                     "il lui manque la vue DUMPZONE"},
        TModeleAbime{"SansUneProcedure",
                     [](const fs::path& modele) {
                       ChangerModele(modele, {"DROP PROCEDURE COUNT_RUNA;"});
                     },
                     "il lui manque la procédure COUNT_RUNA"},
        TModeleAbime{"SansLeGenerateur",
                     [](const fs::path& modele) {
                       std::vector<std::string> instructions;
                       for (const char* procedure :
                            {"INSERT_CMSI", "INSERT_ECS", "INSERT_BUS", "INSERT_RACK",
                             "INSERT_KOVA", "INSERT_VOIE", "INSERTRUNA", "INSERT_ZONE",
                             "INSERT_FONCTION", "INSERTNEMRO"})
                         instructions.push_back(std::string("DROP PROCEDURE ") + procedure + ";");
                       instructions.push_back("DROP SEQUENCE GEN_ADRESSE_ID;");
                       ChangerModele(modele, instructions);
                     },
                     "il lui manque le générateur GEN_ADRESSE_ID"}),
    [](const ::testing::TestParamInfo<TModeleAbime>& info) { return info.param.Nom; });

// What may stand under the model's name instead of a file: each is never read (a pipe would wait
// for a writer, a device be read without end, a link lead to a file that is not the program's),
// and a model made again takes its place, the log saying why; a file a link leads to is left as
// it was.
struct TNomDuModele {
  const char* Nom;
  // Puts it under the model's name; the file it leads to, if any.
  std::function<fs::path(const fs::path& modele, const fs::path& ailleurs)> Poser;
};
void PrintTo(const TNomDuModele& cas, std::ostream* sortie) { *sortie << cas.Nom; }

class NomDuModele : public ModeleVide, public ::testing::WithParamInterface<TNomDuModele> {};

TEST_P(NomDuModele, NEstPasLuEtEstRemplace) {
  Remplir();
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  const std::string plan = Octets("plan.brn");
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("000.sql"), false, Version));
  const fs::path ailleurs = Dossier() / "ailleurs";
  fs::create_directory(ailleurs);
  fs::remove(Modele());
  const fs::path cible = GetParam().Poser(Modele(), ailleurs);
  const std::string octetsCible = cible.empty() ? std::string() : Octets("ailleurs/cible");
  const JournalCapture journal;

  // Read without end or waiting for ever, the open would never come back: the test ends there.
  ::alarm(120);
  EXPECT_TRUE(ChargerFichierProjet(BaseConfig, Nom("plan.brn"), false, Version));
  ::alarm(0);

  EXPECT_TRUE(Utilisateur().PrendreTextes().empty());
  const std::vector<QString>& lignes = JournalCapture::Lignes();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0], QStringLiteral(u"La base vide « %1 » a été refaite : elle n'est pas un "
                                      u"fichier ordinaire.")
                           .arg(QString::fromStdString(Modele().string())));
  EXPECT_EQ(fs::symlink_status(Modele()).type(), fs::file_type::regular);
  EXPECT_EQ(Defaut(), std::nullopt);
  if (!cible.empty()) {
    EXPECT_TRUE(Octets("ailleurs/cible") == octetsCible);
  }
  EXPECT_EQ(LignesInstructions(Configuration()), LignesInstructions(plan));
  EXPECT_TRUE(Restes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ouverture, NomDuModele,
    ::testing::Values(
        TNomDuModele{"Tube",
                     [](const fs::path& modele, const fs::path&) {
                       EXPECT_EQ(::mkfifo(modele.c_str(), 0666), 0);
                       return fs::path();
                     }},
        TNomDuModele{"LienVersUnPeripherique",
                     [](const fs::path& modele, const fs::path&) {
                       fs::create_symlink("/dev/zero", modele);
                       return fs::path();
                     }},
        // A sound model elsewhere: the link is no model of this folder's all the same.
        TNomDuModele{"LienVersUnModeleSain",
                     [](const fs::path& modele, const fs::path& ailleurs) {
                       const fs::path cible = ailleurs / "cible";
                       fs::copy_file(ModeleBaseNeuve(BRENLOW_BASE_MODELE), cible);
                       fs::create_symlink(cible, modele);
                       return cible;
                     }}),
    [](const ::testing::TestParamInfo<TNomDuModele>& info) { return info.param.Nom; });

// A folder under the model's name cannot be replaced: the open says so in French, naming the
// model, and replaces nothing; the folder is left as it was.
TEST_F(ModeleVide, UnDossierALaPlaceDuModeleEstDit) {
  Remplir();
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  const std::string avant = Configuration();
  fs::remove(Modele());
  fs::create_directories(Modele() / "occupe");

  EXPECT_FALSE(ChargerFichierProjet(BaseConfig, Nom("plan.brn"), false, Version));

  const std::vector<QString> textes = Utilisateur().PrendreTextes();
  ASSERT_FALSE(textes.empty());
  const QString modele = QString::fromStdString(Modele().string());
  EXPECT_EQ(textes[0], QStringLiteral(u"Le fichier %1 ne peut pas être ouvert : la base vide « %2 » "
                                      u"ne peut pas être refaite : « %2 » est un dossier.")
                           .arg(DepuisAnsi(Nom("plan.brn")), modele));
  EXPECT_TRUE(fs::is_directory(Modele() / "occupe"));
  EXPECT_EQ(Configuration(), avant);
  EXPECT_TRUE(Restes().empty());
}

// A claim file of the former kind that another account left beside the model, which this one may
// not read: the model is made again all the same (the claim is the folder's own).
TEST_F(ModeleVide, UneReservationDUnAutreCompteNeBloquePasLaRefonte) {
  if (geteuid() != 0) GTEST_SKIP() << "a file of another account needs root";
  Remplir();
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  const std::string plan = Octets("plan.brn");
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("000.sql"), false, Version));
  fs::resize_file(Modele(), 0);
  fs::path reservation = Modele();
  reservation += ".verrou";
  std::ofstream(reservation).close();
  ASSERT_EQ(::chown(reservation.c_str(), 65534, 65534), 0);
  fs::permissions(reservation, fs::perms::owner_read | fs::perms::owner_write);

  bool ouvert = false;
  {
    const TDroitsOrdinaires ordinaire;
    ouvert = ChargerFichierProjet(BaseConfig, Nom("plan.brn"), false, Version);
  }

  EXPECT_TRUE(ouvert);
  const std::vector<QString> textes = Utilisateur().PrendreTextes();
  EXPECT_TRUE(textes.empty()) << textes.front().toStdString();
  EXPECT_EQ(Defaut(), std::nullopt);
  EXPECT_EQ(LignesInstructions(Configuration()), LignesInstructions(plan));
}

// A model that cannot be made again is told naming it, never the name it was being made under;
// the open replaces nothing and its fallback meets the same refusal.
TEST_F(ModeleVide, UnModeleQuiNePeutEtreRefaitEstNomme) {
  Remplir();
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Nom("plan.brn")));
  const std::string avant = Configuration();
  fs::resize_file(Modele(), 0);
  // The names the model would be made under are taken by folders that cannot be removed.
  const std::vector<fs::path> enCours = NomsAVenir(Modele(), "creation", 64);
  for (const fs::path& nom : enCours) fs::create_directories(nom / "occupe");
  const JournalCapture journal;

  EXPECT_FALSE(ChargerFichierProjet(BaseConfig, Nom("plan.brn"), false, Version));

  const std::vector<QString> textes = Utilisateur().PrendreTextes();
  ASSERT_EQ(textes.size(), 2u);
  for (const auto& [texte, fichier] :
       {std::pair(textes[0], Nom("plan.brn")), std::pair(textes[1], Nom("000.sql"))}) {
    EXPECT_TRUE(texte.startsWith(QStringLiteral("Le fichier ") + DepuisAnsi(fichier) +
                                 QStringLiteral(u" ne peut pas être ouvert : la base vide « ") +
                                 QString::fromStdString(Modele().string()) +
                                 QStringLiteral(u" » ne peut pas être refaite : ")))
        << texte.toStdString();
    EXPECT_FALSE(texte.contains(QStringLiteral(".creation"))) << texte.toStdString();
  }
  EXPECT_TRUE(JournalCapture::Lignes().empty());
  for (const fs::path& nom : enCours) fs::remove_all(nom);
  EXPECT_EQ(Configuration(), avant);
  EXPECT_TRUE(Restes().empty());
}

}  // namespace
