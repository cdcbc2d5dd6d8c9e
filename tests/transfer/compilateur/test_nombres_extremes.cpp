// Numbers at the ends of the 32-bit range in the rows a project file carries: the open, the
// rebuild, the compile and the reports take them without any computation overflowing (a build
// with the undefined-behaviour sanitizer stops at the first that would). The image gets their
// low byte, as it gets any value; the reports write them whole.
#include <gtest/gtest.h>

#include <string>

#include "database/FichierProjet.h"
#include "database/FireBEmbed.h"
#include "database/InsertionsNoeuds.h"
#include "platform/Ansi.h"
#include "platform/Fichiers.h"
#include "tests/transfer/compilateur/AvecCompilation.h"
#include "ui/TForm1.h"

namespace {

using namespace Installation;

class NombresExtremes : public TestCompilation {
 protected:
  static std::string Id(const TAdresse* objet) { return std::to_string(objet->Identifiant); }

  // The function record whose MODBUS is the item's.
  int Enregistrement(const TAdresse* item) const {
    const int nombre = (Entree(4) - Entree(3)) / 30;
    for (int i = 0; i < nombre; ++i)
      if (LireMot(Entree(3) + 30 * i + 28) == item->LireModbus()) return Entree(3) + 30 * i;
    ADD_FAILURE() << "no record for " << item->Identifiant;
    return Entree(3);
  }
};

TEST_F(NombresExtremes, NAucunCalculNeDeborde) {
  TCMSI* cmsi = AjouterCMSI(1);
  TKOVA* module = AjouterModule(cmsi, 1);
  FixerModeVoie(Voie(module, 1), 2);   // a sounder, driven by the UGA below
  FixerModeVoie(Voie(module, 2), 14);  // a system channel ("Actif sur Rearmement")
  TRack* rack = AjouterRack(cmsi);
  Remplir(rack, "FUUUU");
  FixerFacette(Item(rack, 1), 7);
  Reconstruire();
  cmsi = CMSI(1);
  module = Module(cmsi, 1, 1);
  rack = Rack(cmsi, 2);
  Voie(module, 1)->Lier(Item(rack, 2));
  const std::string voies = Id(Voie(module, 1)) + ", " + Id(Voie(module, 2));
  const std::string items = Id(Item(rack, 1)) + ", " + Id(Item(rack, 2));
  Sql("UPDATE fonction SET Duree = 2147483647, Temporisation = 2147483647, NumInterdiction = "
      "-2147483648, FLAG = 0 WHERE IDFonction IN (" + items + ");");
  Sql("UPDATE voietrans SET Duree = 2147483647, Temporisation = 2147483647, NbRuna = "
      "2147483647, TypeAdr = 'holv112', Reboucle = 1, Filtrage = -2147483648 WHERE IDVoieTrans "
      "IN (" + voies + ");");
  Sql("UPDATE KOVA SET NumKOVA = 2147483647 WHERE IDKOVA = " + Id(module) + ";");
  // A UGA numbered at the bottom of the range: no place for it, the row is left out.
  Sql("INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, Libelle, MODBUS) VALUES (9000, " +
      Id(rack) + ", -2147483648, 8, 'UGA', 9);");
  Sql("INSERT INTO fonction (IDFonction, IDTypeFonction) VALUES (9000, 9);");
  // Through a project file, as a file brings them.
  const std::string fichier = AnsiDepuisChemin(Dossier() / "extremes.brn");
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, fichier));
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, fichier, false, "1.04"));
  Reconstruire();
  ASSERT_EQ(Utilisateur().Prendre().size(), 1u);  // the row left out
  cmsi = CMSI(1);
  module = Module(cmsi, 1, 1);
  rack = Rack(cmsi, 2);
  EXPECT_EQ(Plan(rack), "FUUUU");
  // A type code the program does not know, as a database may hold it: recorded as no type.
  Sql("UPDATE typefonction SET NUMFACETTE = 2147483647 WHERE IDTypeFonction = (SELECT "
      "IDTypeFonction FROM fonction WHERE IDFonction = " + Id(Item(rack, 1)) + ");");

  const TResultatCompil resultat = Compiler(cmsi);

  ASSERT_TRUE(resultat.ImageUtilisable());
  const int fonction = Enregistrement(Item(rack, 1));
  EXPECT_EQ(LireOctet(fonction + 4), 0);      // type code
  EXPECT_EQ(LireOctet(fonction + 5), 0x00);   // NumInterdiction's low byte
  EXPECT_EQ(LireOctet(fonction + 6), 0xFF);   // Temporisation's
  EXPECT_EQ(LireOctet(fonction + 7), 0xFF);   // Duree's
  const int blocs = Entree(4) + 1;
  // The sounder: 8 addresses a HOLV 112 module, looped back; its duration the UGA's + 6.
  EXPECT_EQ(LireOctet(blocs + 1), (2147483647LL * 8 + 128) & 0xFF);
  EXPECT_EQ(LireOctet(blocs + 2), 0xFF);
  EXPECT_EQ(LireOctet(blocs + 3), (2147483647LL + 6) & 0xFF);
  // The system channel of mode 14: its own duration + 128.
  EXPECT_EQ(LireOctet(blocs + 8 + 3), (2147483647LL + 128) & 0xFF);

  const auto rapport = Dossier() / "rapport.txt";
  ASSERT_TRUE(cmsi->RapportTexte(AnsiDepuisChemin(rapport)));
  const std::string texte = LireFichier(rapport).value_or("");
  EXPECT_NE(texte.find("21474836470"), std::string::npos);
  const auto xml = Dossier() / "rapport.xml";
  ASSERT_TRUE(cmsi->RapportXml(AnsiDepuisChemin(xml)));
  EXPECT_NE(LireFichier(xml).value_or("").find("21474836470"), std::string::npos);
}

// Modes the program does not know, as a file may bring them (mode 31, mode 0, a channel-5 flag
// of 2): the file opens, and a channel of such a mode is in use with type code 0, plus 32 for an
// input and 64 per filtering step.
TEST_F(NombresExtremes, UnModeInconnuSOuvreEtSeCompileEnCodeZero) {
  TCMSI* cmsi = AjouterCMSI(1);
  TKOVA* module = AjouterModule(cmsi, 1);
  Sql("INSERT INTO modedas (IDModeDas, NomMode, NomCourt, SousType, ENTREESORTIE, Voie5) VALUES "
      "(31, 'Mode 31', 'M31', 0, 'sortie', 2);");
  Sql("INSERT INTO modedas (IDModeDas, NomMode, NomCourt, SousType, ENTREESORTIE, Voie5) VALUES "
      "(0, 'Mode 0', 'M0', 0, 'entree', 2);");
  FixerModeVoie(Voie(module, 1), 31);
  FixerModeVoie(Voie(module, 2), 0);
  Sql("UPDATE voietrans SET Filtrage = 2 WHERE IDVoieTrans = " + Id(Voie(module, 2)) + ";");
  const std::string fichier = AnsiDepuisChemin(Dossier() / "modes.brn");
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, fichier));
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, fichier, false, "1.04"));
  EXPECT_TRUE(Utilisateur().Prendre().empty());
  Reconstruire();
  cmsi = CMSI(1);
  module = Module(cmsi, 1, 1);
  EXPECT_EQ(Voie(module, 1)->Genre, gvSortie);
  EXPECT_EQ(Voie(module, 2)->Genre, gvEntree);

  const TResultatCompil resultat = Compiler(cmsi);

  ASSERT_TRUE(resultat.ImageUtilisable());
  const int blocs = Entree(4) + 1;
  EXPECT_EQ(LireOctet(blocs), 0);             // output of mode 31
  EXPECT_EQ(LireOctet(blocs + 8), 32 + 128);  // input of mode 0, filtering 2
  // Both channels are in use: each has its record with its label, and its lookup-table entry.
  for (int numero : {1, 2}) {
    const int enregistrement = Entree(5) + 10 * (numero - 1);
    EXPECT_NE(LireLong(enregistrement), 0) << numero;
    const int a = Voie(module, numero)->LireModbus();
    EXPECT_EQ(Extrait(Entree(8) + 2 * a, 2), (Octets{1, static_cast<std::uint8_t>(numero)}))
        << numero;
  }
}

}  // namespace
