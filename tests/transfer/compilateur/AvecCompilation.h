#pragma once
// Compiles of installations built with the builder of tests/commun/Installation.h, over a real
// main window and a real database: the image goes to "Config.hex" in the test's program folder,
// the section files to the test's own temporary folder (TMPDIR), and the image is read back as
// bytes.
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/commun/Environnement.h"
#include "tests/commun/Installation.h"
#include "transfer/CompilateurImage.h"

using Octets = std::vector<std::uint8_t>;

class TestCompilation : public TestAvecBase {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Compiles the panel with the random word Aleatoire (drawn by the compile when empty); the
  // hooks are recorded in Suivi.
  TResultatCompil Compiler(TAdresse* centrale);

  struct TSuiviLu {
    int Maximum = -1;
    std::vector<int> Positions;
    QStringList Journal;
    int NonConformites = 0;
  };
  TSuiviLu Suivi;
  std::optional<int> Aleatoire = 0x1234;

  // The image as the last compile left it, and reads in it (most significant byte first).
  Octets Image() const;
  int LireOctet(int offset) const { return Octets_.at(static_cast<std::size_t>(offset)); }
  int LireMot(int offset) const { return LireOctet(offset) << 8 | LireOctet(offset + 1); }
  int LireLong(int offset) const { return LireMot(offset) << 16 | LireMot(offset + 2); }
  // Directory entry n (1-19): image offset and record size.
  int Entree(int n) const { return LireLong(64 + 5 * (n - 1)); }
  int TailleEnreg(int n) const { return LireOctet(64 + 5 * (n - 1) + 4); }
  // The text field at offset: its bytes up to a zero byte, at most 40.
  std::string LireChamp(int offset) const;
  // A name as a field of width 0 holds it, its zero byte left out: code page 437, 40 bytes.
  static std::string EnChamp(const std::string& texte);
  Octets Extrait(int offset, int taille) const;

  // The files of the test's temporary folder and of its program folder that the compile may
  // leave behind.
  std::vector<std::string> FichiersTemporaires() const;
  std::vector<std::string> SectionsDansLeProgramme() const;

  static void Nommer(TAdresse* objet, const std::string& libelle);
  static void Sql(const std::string& instruction);
  // PROPERTIES of the row (maitre, esclave), -1 without row.
  static int Proprietes(const TAdresse* maitre, const TAdresse* esclave);

 private:
  void LireImage();
  Octets Octets_;
  std::filesystem::path Temporaires;
};

// Bytes of a value, most significant first, and bytes joined in order.
Octets Mot(int valeur);
Octets Long(int valeur);
Octets Champ(const std::string& texte, int largeur);
Octets Zeros(int nombre);
Octets Joindre(std::initializer_list<Octets> parties);
