// What a project file holds beyond what the rebuild builds: rows the rebuild leaves out never
// shift the image (the compile counts and places only what it writes), and reference rows the
// file lacks are put back at the open, so the image of what compiled passes its own check.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "database/FichierProjet.h"
#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "platform/Ansi.h"
#include "platform/Fichiers.h"
#include "tests/database/OutilsProjet.h"
#include "tests/transfer/compilateur/AvecCompilation.h"
#include "ui/TForm1.h"

namespace {

using namespace Installation;

class LignesIgnorees : public TestCompilation {
 protected:
  static std::string Id(const TAdresse* objet) { return std::to_string(objet->Identifiant); }
  static void Ligne(int id, const std::string& parent, int numero, int type,
                    const std::string& libelle) {
    Sql("INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, Libelle, MODBUS) VALUES (" +
        std::to_string(id) + ", " + parent + ", " + std::to_string(numero) + ", " +
        std::to_string(type) + ", '" + libelle + "', " + std::to_string(id - 8700) + ");");
  }
  // The image's own check: the field-module records take the room the directory gives them, and
  // the header's length is the file's.
  void VerifierImage(const TResultatCompil& resultat, int modulesTerrain) {
    ASSERT_TRUE(resultat.ImageUtilisable());
    for (const std::string& message : resultat.Messages)
      EXPECT_EQ(message.find("incoh"), std::string::npos) << message;
    EXPECT_EQ(Entree(7) - Entree(6), 10 * modulesTerrain);
    EXPECT_EQ(static_cast<std::size_t>(LireLong(4)), Image().size());
  }
  // A channel of CMSI 1 in use (an addressed call point) with two field modules.
  TKOVA* ModuleAvecDeuxRuna() {
    TKOVA* module = AjouterModule(AjouterCMSI(1), 1);
    FixerModeVoie(Voie(module, 1), 9);
    FixerSousAdresses(Voie(module, 1), 2);
    return module;
  }
  std::string Fichier(const char* nom) const { return AnsiDepuisChemin(Dossier() / nom); }
};

// A channel numbered 6 and a module numbered 40, each with a field module, and a channel row under
// a channel: the rebuild leaves them out, and so does the image.
TEST_F(LignesIgnorees, NeDecalentPasLImage) {
  TKOVA* module = ModuleAvecDeuxRuna();
  const std::string bus = Id(module->Parent);
  Ligne(9001, Id(module), 6, 7, "Voie 6");
  Ligne(9002, "9001", 1, 10, "Runa sous la voie 6");
  Ligne(9003, Id(Voie(module, 1)), 3, 7, "Intrus");
  Ligne(9004, bus, 40, 6, "Module 40");
  Ligne(9005, "9004", 1, 7, "Voie du module 40");
  Ligne(9006, "9005", 1, 10, "Runa du module 40");
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Fichier("ignorees.brn")));
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Fichier("ignorees.brn"), false, "1.04"));
  Reconstruire();
  const std::vector<QString> textes = Utilisateur().PrendreTextes();
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_TRUE(textes[0].startsWith(DepuisAnsi("Des lignes incoh\xE9rentes")))
      << textes[0].toStdString();

  const TResultatCompil resultat = Compiler(CMSI(1));

  VerifierImage(resultat, 2);
  const Octets image = Image();
  const std::string texte(image.begin(), image.end());
  for (const char* absent : {"Intrus", "Runa sous la voie 6", "Runa du module 40"})
    EXPECT_EQ(texte.find(absent), std::string::npos) << absent;
  EXPECT_NE(texte.find("Runa 2"), std::string::npos);
}

// A file without the rows of a channel mode and of a function type in use: the open puts the
// program's rows back and says so; the channel keeps its kind and the image its field modules.
TEST_F(LignesIgnorees, LesLignesDeReferenceManquantesSontRetabliesALOuverture) {
  ModuleAvecDeuxRuna();
  AjouterFonction(Rack(CMSI(1), 1));
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Fichier("plan.brn")));
  const std::string mode9 =
      LireTexte(BaseConfig, "SELECT NomMode FROM modedas WHERE IDModeDas = 9;");
  std::vector<std::string> lignes =
      LignesInstructions(LireFichier(Dossier() / "plan.brn").value());
  const auto avant = lignes.size();
  std::erase_if(lignes, [](const std::string& ligne) {
    const auto de = [&ligne](const char* table, const char* valeurs) {
      return ligne.starts_with(table) && ligne.find(valeurs) != std::string::npos;
    };
    return de("INSERT INTO modedas", "VALUES (9,") || de("INSERT INTO typefonction", "VALUES (4,");
  });
  ASSERT_EQ(lignes.size(), avant - 2);
  ASSERT_EQ(EcrireFichier(Dossier() / "sans.brn", AvecCrc(lignes)), 0);
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Fichier("sans.brn"), false, "1.04"));
  Reconstruire();

  const std::vector<QString> textes = Utilisateur().PrendreTextes();
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_EQ(textes[0],
            DepuisAnsi("Des lignes de r\xE9" "f\xE9rence manquaient \xE0 la configuration : elles "
                       "ont \xE9t\xE9 r\xE9tablies avec les valeurs du programme :\n"
                       "typefonction 4\nmodedas 9"));
  EXPECT_EQ(LireTexte(BaseConfig, "SELECT NomMode FROM modedas WHERE IDModeDas = 9;"), mode9);
  TKOVA* module = Module(CMSI(1), 1, 1);
  EXPECT_EQ(Voie(module, 1)->Genre, gvEntree);
  EXPECT_EQ(Voie(module, 1)->SousType, stDM);

  const TResultatCompil resultat = Compiler(CMSI(1));

  VerifierImage(resultat, 2);
  EXPECT_EQ(LireOctet(Entree(4) + 1), 4 + 32);  // an addressed call point, an input
  // A second open finds nothing missing.
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, Fichier("repare.brn")));
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, Fichier("repare.brn"), false, "1.04"));
  Reconstruire();
  EXPECT_TRUE(Utilisateur().PrendreTextes().empty());
}

}  // namespace
