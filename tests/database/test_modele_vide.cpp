// The empty model the opens copy: one left by an earlier build (another schema), damaged, without
// tables or holding rows is made again from the program's own schema before a file is loaded into
// it, the log saying so once; one that cannot be made again is told naming it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtGlobal>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "database/BaseNeuve.h"
#include "database/VerificationModele.h"
#include "platform/Ansi.h"
#include "resources/SchemaSql.h"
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
                     "endommagée"}),
    [](const ::testing::TestParamInfo<TModeleAbime>& info) { return info.param.Nom; });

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
