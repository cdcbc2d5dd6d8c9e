// Opening files of older data versions: which lines of "001.sql" run, the copies kept, the file
// saved back, and the failures that leave the user's file as it was.
#include <gtest/gtest.h>

#include "database/TListe.h"
#include "platform/Ansi.h"
#include "tests/database/OutilsProjet.h"

namespace {

const std::string Version = "1.04";

// An upgrade script whose lines leave a trace: line 0 sets the version, line n (from 1) adds the
// link row of properties n.
const std::string ScriptTemoin =
    "UPDATE infobase SET VersionFichier = '1.04' WHERE ID = 1;\r\n"
    "INSERT INTO matricage (AdresseMaitre, AdresseEsclave, PROPERTIES) VALUES (1, 1, 1);\r\n"
    "INSERT INTO matricage (AdresseMaitre, AdresseEsclave, PROPERTIES) VALUES (2, 2, 2);\r\n"
    "INSERT INTO matricage (AdresseMaitre, AdresseEsclave, PROPERTIES) VALUES (3, 3, 3);\r\n"
    "INSERT INTO matricage (AdresseMaitre, AdresseEsclave, PROPERTIES) VALUES (4, 4, 4);\r\n";

class TestMiseAJour : public TestProjet {
 protected:
  // plan.brn holding the configuration with the given data version.
  std::string EcrirePlan(const std::string& version) {
    std::string octets;
    EXPECT_TRUE(SauverFichierProjet(BaseConfig, Nom("modele.brn")));
    auto lignes = LignesInstructions(Octets("modele.brn"));
    const std::size_t position = lignes[0].find("('1.04', 1,");
    EXPECT_NE(position, std::string::npos);
    lignes[0].replace(position + 2, 4, version);
    octets = AvecCrc(lignes);
    Ecrire("plan.brn", octets);
    return octets;
  }
  std::vector<int> Liens() {
    TListe liste;
    LireListeEntiers(BaseConfig, "SELECT PROPERTIES FROM matricage WHERE AdresseMaitre < 10 "
                                 "ORDER BY PROPERTIES;", &liste);
    std::vector<int> valeurs;
    for (int i = 0; i < liste.Nombre(); ++i) valeurs.push_back(liste.Lire(i));
    return valeurs;
  }
  std::string VersionLue() { return LireInfoBase(BaseConfig).VersionFichier; }
};

}  // namespace

TEST_F(TestMiseAJour, LesLignesDuScriptSelonLaVersion) {
  Ecrire("001.sql", ScriptTemoin);
  struct Cas {
    std::string version;
    std::vector<int> liens;
  };
  const std::vector<Cas> cas = {
      {"1.02", {1, 2, 3, 4}},
      {"1.2", {1, 2, 3, 4}},
      {"1.03", {3, 4}},
      {"1.4", {3, 4}},  // not "1.04" as a text, 1004 as a number
      {"1.04", {}},
  };
  Remplir();
  for (const Cas& c : cas) {
    ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("000.sql"), false, Version));
    ASSERT_TRUE(ExecuterSql(BaseConfig, "DELETE FROM matricage;"));
    Remplir();
    for (const char* f : {"plan.brn.sav", "plan-1.02.brn", "plan-1.2.brn", "plan-1.03.brn",
                          "plan-1.4.brn"})
      std::filesystem::remove(Dossier() / f);
    const std::string original = EcrirePlan(c.version);
    EXPECT_TRUE(ChargerFichierProjet(BaseConfig, Nom("plan.brn"), false, Version)) << c.version;
    EXPECT_EQ(Liens(), c.liens) << c.version;
    EXPECT_EQ(VersionLue(), "1.04") << c.version;
    EXPECT_EQ(BaseConfig->BaseModbusFonction, 1000) << c.version;
    EXPECT_EQ(FichierAffiche, Nom("plan.brn"));
    const std::string copie = "plan-" + c.version + ".brn";
    if (c.version == "1.04") {
      EXPECT_FALSE(Existe(copie));
      EXPECT_EQ(Octets("plan.brn"), original);
      continue;
    }
    // The copy under the old version's name, the file saved back upgraded, its ".sav" copy.
    EXPECT_EQ(Octets(copie), original) << c.version;
    EXPECT_EQ(Octets("plan.brn.sav"), original) << c.version;
    EXPECT_NE(Octets("plan.brn").find("VALUES ('1.04', 1,"), std::string::npos) << c.version;
    const std::vector<QString> textes = Utilisateur().PrendreTextes();
    ASSERT_EQ(textes.size(), 1u) << c.version;
    const QString texte = textes[0];
    EXPECT_TRUE(texte.startsWith(u" votre fichier de configuration est une ancienne version. \n "
                                 u"\t\t\t\t\t\t\t\til sera mis à jour"));
    EXPECT_TRUE(texte.contains(u"au minimum de version 1.6. \n"));
    EXPECT_TRUE(texte.endsWith(QStringLiteral(" sera sauvegardée sous le nom '") +
                               DepuisAnsi(Nom(copie)) + QStringLiteral("'.")))
        << texte.toStdString();
  }
}

TEST_F(TestMiseAJour, LeScriptLivreMetUnFichier102AJour) {
  Remplir();
  EcrirePlan("1.02");
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("plan.brn"), false, Version));
  EXPECT_EQ(VersionLue(), "1.04");
  EXPECT_EQ(Nombre("adresse"), 3);
  EXPECT_TRUE(Existe("plan-1.02.brn"));
  EXPECT_EQ(Utilisateur().Prendre().size(), 1u);  // the notice of the upgrade
  // The file saved back opens as a current one, without a notice.
  EXPECT_TRUE(ChargerFichierProjet(BaseConfig, Nom("plan.brn"), false, Version));
}

// A missing script or a failing line fails the open: the file stays as it was and the empty
// configuration is loaded.
TEST_F(TestMiseAJour, UneMiseAJourEnEchecLaisseLeFichierIntact) {
  struct Cas {
    const char* nom;
    std::optional<std::string> script;
    const char* raison;  // in the message that follows the notice of the upgrade
  };
  const std::vector<Cas> cas = {
      {"script absent", std::nullopt, "introuvable"},
      {"ligne en echec", ScriptTemoin + "UPDATE inconnue SET x = 1;\r\n", "INCONNUE"},
  };
  Remplir();
  for (const Cas& c : cas) {
    if (c.script)
      Ecrire("001.sql", *c.script);
    else
      std::filesystem::remove(Dossier() / "001.sql");
    ASSERT_TRUE(ExecuterSql(BaseConfig, "DELETE FROM matricage WHERE AdresseMaitre < 10;"));
    const std::string original = EcrirePlan("1.03");
    EXPECT_FALSE(ChargerFichierProjet(BaseConfig, Nom("plan.brn"), false, Version)) << c.nom;
    const std::vector<QString> textes = Utilisateur().PrendreTextes();
    ASSERT_EQ(textes.size(), 2u) << c.nom;
    EXPECT_TRUE(textes[1].contains(QString::fromLatin1(c.raison))) << textes[1].toStdString();
    EXPECT_EQ(Octets("plan.brn"), original) << c.nom;
    EXPECT_FALSE(Existe("plan.brn.sav")) << c.nom;
    EXPECT_EQ(Nombre("adresse"), 0) << c.nom;
    EXPECT_TRUE(Liens().empty()) << c.nom;
    EXPECT_EQ(FichierAffiche, "") << c.nom;
    ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Nom("modele.brn"), false, Version));
  }
}
