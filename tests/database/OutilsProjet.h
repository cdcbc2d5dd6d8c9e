#pragma once
// Shared by the project-file tests: files built line by line with their CRC line, and a program
// folder holding the shipped scripts, a session and the main window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/Crc.h"
#include "database/FichierProjet.h"
#include "platform/Fichiers.h"
#include "tests/commun/Environnement.h"
#include "tests/database/AvecBase.h"

// The statement lines with CR LF, then the CRC line the writer would put after them.
inline std::string AvecCrc(const std::vector<std::string>& lignes) {
  std::string octets;
  std::uint16_t crc = 0;
  for (const std::string& ligne : lignes) {
    crc = CalculerCrcTexte(ligne, crc);
    octets += ligne + "\r\n";
  }
  return octets + FormaterTexteCrc(crc) + "\r\n";
}

// The statement lines of a file written by the program (every line but the CRC line).
inline std::vector<std::string> LignesInstructions(const std::string& octets) {
  std::vector<std::string> lignes;
  std::size_t debut = 0;
  while (debut < octets.size()) {
    const std::size_t fin = octets.find("\r\n", debut);
    if (fin == std::string::npos) break;
    lignes.push_back(octets.substr(debut, fin - debut));
    debut = fin + 2;
  }
  if (!lignes.empty() && lignes.back().starts_with("|")) lignes.pop_back();
  return lignes;
}

class TestProjet : public AvecBase {
 protected:
  void SetUp() override {
    AvecBase::SetUp();
    for (const char* script : {"000.sql", "001.sql"})
      std::filesystem::copy_file(std::filesystem::path(BRENLOW_BUILD_DIR) / script,
                                 Dossier() / script);
  }

  // A file of the program folder, as the program names files.
  std::string Nom(const std::string& fichier) const { return AnsiDepuisChemin(Dossier() / fichier); }
  std::string Octets(const std::string& fichier) const {
    return LireFichier(Dossier() / fichier).value_or("<absent>");
  }
  void Ecrire(const std::string& fichier, const std::string& octets) const {
    std::ofstream(Dossier() / fichier, std::ios::binary) << octets;
  }
  bool Existe(const std::string& fichier) const {
    return std::filesystem::exists(Dossier() / fichier);
  }
  int Nombre(const std::string& table) const {
    return LireEntier(BaseConfig, "SELECT COUNT(*) FROM " + table + ";");
  }
  // The configuration in the database, as a save writes it.
  std::string Configuration() {
    const bool sauvee = BaseConfig->ConfigSauvee;
    EXPECT_TRUE(SauverFichierProjet(BaseConfig, Nom("etat.brn")));
    BaseConfig->ConfigSauvee = sauvee;
    std::filesystem::remove(Dossier() / "etat.brn.sav");
    return Octets("etat.brn");
  }
  // A configuration with a bus module under a bus of a CMSI, whose labels hold what files must
  // carry unchanged: an apostrophe, a percent sign and the byte 0xB0.
  void Remplir() {
    for (const char* sql : {
             "INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, Libelle, MODBUS) VALUES "
             "(40, 0, 1, 2, 'Centrale l''aile nord', 2);",
             "INSERT INTO cmsi (IdCMSI, CodNiv2, CodNiv3) VALUES (40, 'ABCD', 'DCBA');",
             "INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, Libelle, MODBUS) VALUES "
             "(41, 40, 1, 5, 'Bus 50% \xB0' , 0);",
             "INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, Libelle, MODBUS) VALUES "
             "(500, 41, 3, 6, 'Module', 7);",
             "INSERT INTO KOVA (IDKOVA, NumKOVA) VALUES (500, 103);",
             "INSERT INTO matricage (AdresseMaitre, AdresseEsclave, PROPERTIES) VALUES (40, 500, "
             "3);",
             "UPDATE infobase SET BaseModbusFonction = 1000, Colonne12 = 7 WHERE ID = 1;",
         })
      ASSERT_TRUE(ExecuterSql(BaseConfig, sql)) << sql;
  }
};
