/*
 * Sets up and drives image compiles for the tests. SetUp points TMPDIR at a folder inside the
 * test's folder before it makes the main window. Compiler records the progress hooks in Suivi and
 * reads Config.hex back into Octets_, which the read helpers then work on. The free functions
 * build the expected byte runs, most significant byte first, for comparison with that copy.
 * TearDown deletes the window and drops TMPDIR before the base teardown runs.
 */
#include "tests/transfer/compilateur/AvecCompilation.h"

#include <cstdlib>

#include "database/EcrituresAdresse.h"
#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "platform/Fichiers.h"
#include "transfer/fichier/TFichier.h"
#include "ui/TForm1.h"

namespace fs = std::filesystem;

void TestCompilation::SetUp() {
  TestAvecBase::SetUp();
  Temporaires = Dossier() / "temporaires";
  fs::create_directories(Temporaires);
  // The overwrite flag 1 replaces any TMPDIR the process inherited, so section files go where
  // FichiersTemporaires looks.
  setenv("TMPDIR", Temporaires.c_str(), 1);
  Form1 = new TForm1();
}

void TestCompilation::TearDown() {
  // The window frees its panels and clears Form1 itself.
  delete Form1;
  unsetenv("TMPDIR");
  TestAvecBase::TearDown();
}

TResultatCompil TestCompilation::Compiler(TAdresse* centrale) {
  // Reset before each compile, so Positions and Journal from an earlier compile in the same test
  // do not add up.
  Suivi = {};
  TSuiviCompil suivi;
  suivi.FixerMaximum = [this](int maximum) { Suivi.Maximum = maximum; };
  suivi.FixerPosition = [this](int position) { Suivi.Positions.push_back(position); };
  suivi.Journal = [this](const QString& ligne) { Suivi.Journal << ligne; };
  suivi.SignalerNonConformite = [this] { ++Suivi.NonConformites; };
  TSourcesCompil sources;
  // The lambda captures the value, not the optional; with Aleatoire empty, no source is set and
  // the compile draws its own.
  if (Aleatoire) sources.Aleatoire = [valeur = *Aleatoire] { return valeur; };
  TResultatCompil resultat;
  {
    // image is destroyed at the end of this block, before LireImage reads the same file back.
    TFichier image(Dossier() / "Config.hex");
    resultat = CompilerImage(centrale, image, Dossier(), suivi, sources);
  }
  LireImage();
  return resultat;
}

void TestCompilation::LireImage() {
  // A missing file reads as empty, and every read through LireOctet then throws out_of_range from
  // at().
  const std::string octets = LireFichier(Dossier() / "Config.hex").value_or("");
  Octets_.assign(octets.begin(), octets.end());
}

Octets TestCompilation::Image() const { return Octets_; }

std::string TestCompilation::LireChamp(int offset) const {
  // Stops at the first zero byte or after 40 bytes; for example, the bytes 'F', '1', 0 give "F1".
  std::string texte;
  for (int i = offset; i < offset + 40 && LireOctet(i) != 0; ++i)
    texte.push_back(static_cast<char>(LireOctet(i)));
  return texte;
}

std::string TestCompilation::EnChamp(const std::string& texte) {
  // Cut at 40 bytes, the same limit LireChamp applies, so a 40-byte name compares equal without a
  // zero byte.
  return TFichier::ConvertirTexte(texte).substr(0, 40);
}

Octets TestCompilation::Extrait(int offset, int taille) const {
  return {Octets_.begin() + offset, Octets_.begin() + offset + taille};
}

std::vector<std::string> TestCompilation::FichiersTemporaires() const {
  std::vector<std::string> noms;
  // Subfolders are walked too, so a leftover folder and each file inside it are listed.
  for (const auto& entree : fs::recursive_directory_iterator(Temporaires))
    noms.push_back(entree.path().filename().string());
  return noms;
}

std::vector<std::string> TestCompilation::SectionsDansLeProgramme() const {
  std::vector<std::string> noms;
  for (const auto& entree : fs::directory_iterator(Dossier())) {
    const std::string nom = entree.path().filename().string();
    if (nom.starts_with("CompileConf") || nom.starts_with("CompileLabel") ||
        nom.starts_with("CompileFctDas") || nom.starts_with("CompileScenario") ||
        nom.starts_with("CompileConfigReseau") || nom.starts_with("CompilVoie") ||
        nom.starts_with("CompilRuna"))
      noms.push_back(nom);
  }
  return noms;
}

void TestCompilation::Nommer(TAdresse* objet, const std::string& libelle) {
  ASSERT_TRUE(EcrireLibelleAdresse(BaseConfig, objet->Identifiant, libelle));
}

void TestCompilation::Sql(const std::string& instruction) {
  ASSERT_TRUE(ExecuterSql(BaseConfig, instruction)) << instruction;
}

int TestCompilation::Proprietes(const TAdresse* maitre, const TAdresse* esclave) {
  return LireProprietesLien(BaseConfig, maitre->Identifiant, esclave->Identifiant);
}

Octets Mot(int valeur) {
  // Keeps the low 16 bits: Mot(0xFFFF) gives {0xFF, 0xFF}, and Mot(0x1234) gives {0x12, 0x34}.
  return {static_cast<std::uint8_t>(valeur >> 8), static_cast<std::uint8_t>(valeur)};
}

Octets Long(int valeur) {
  // Long(2226) gives {0, 0, 8, 0xB2}.
  return {static_cast<std::uint8_t>(valeur >> 24), static_cast<std::uint8_t>(valeur >> 16),
          static_cast<std::uint8_t>(valeur >> 8), static_cast<std::uint8_t>(valeur)};
}

Octets Champ(const std::string& texte, int largeur) {
  Octets octets(texte.begin(), texte.end());
  // resize pads with zeros, or cuts a longer text down to largeur.
  octets.resize(static_cast<std::size_t>(largeur), 0);
  return octets;
}

Octets Zeros(int nombre) { return Octets(static_cast<std::size_t>(nombre), 0); }

Octets Joindre(std::initializer_list<Octets> parties) {
  Octets tout;
  for (const Octets& partie : parties) tout.insert(tout.end(), partie.begin(), partie.end());
  return tout;
}
