// Port names: "COM0" to "COM255" reach this machine's serial devices by a fixed table, or the
// links of a BRENLOW_COM_DIR folder first; a port that is there but does not open says why.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/DroitsPeripherique.h"
#include "platform/PortSerie.h"
#include "tests/commun/DroitsOrdinaires.h"
#include "tests/commun/Environnement.h"

using NomsDePorts = TestDossier;

TEST_F(NomsDePorts, TableDesPeripheriques) {
  unsetenv("BRENLOW_COM_DIR");
  const struct {
    const char* Nom;
    const char* Chemin;  // nullptr: no device
  } cas[] = {
      {"COM0", "/dev/ttyS0"},     {"COM31", "/dev/ttyS31"},   {"com32", "/dev/ttyUSB0"},
      {"Com33", "/dev/ttyUSB1"},  {"COM64", "/dev/ttyACM0"},  {"COM95", "/dev/ttyACM31"},
      {"COM96", nullptr},         {"COM255", nullptr},        {"COM256", nullptr},
      {"COM-1", nullptr},         {"COM07", nullptr},         {"COM", nullptr},
      {"LPT1", nullptr},          {"COM1 ", nullptr},
  };
  for (const auto& c : cas) {
    const auto chemin = CheminPortSerie(c.Nom);
    if (c.Chemin == nullptr)
      EXPECT_FALSE(chemin.has_value()) << c.Nom;
    else
      EXPECT_EQ(chemin, std::filesystem::path(c.Chemin)) << c.Nom;
  }
}

TEST_F(NomsDePorts, LeDossierDeLiensPasseAvant) {
  const auto dossier = Dossier() / "com";
  std::filesystem::create_directories(dossier);
  std::filesystem::create_symlink("/dev/null", dossier / "COM3");
  std::filesystem::create_symlink(dossier / "absent", dossier / "COM250");
  setenv("BRENLOW_COM_DIR", dossier.c_str(), 1);
  EXPECT_EQ(CheminPortSerie("com3"), dossier / "COM3");
  EXPECT_EQ(CheminPortSerie("COM250"), dossier / "COM250");  // even when it leads nowhere
  EXPECT_EQ(CheminPortSerie("COM4"), std::filesystem::path("/dev/ttyS4"));
  EXPECT_FALSE(CheminPortSerie("COM200").has_value());
  unsetenv("BRENLOW_COM_DIR");
}

// A terminal that is there but does not open says why: refused to this user, or held by another
// program; and who may open it.
TEST_F(NomsDePorts, UnPortPresentQuiNeSOuvrePasDitPourquoi) {
  const int maitre = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(maitre, 0);
  ASSERT_EQ(grantpt(maitre), 0);
  ASSERT_EQ(unlockpt(maitre), 0);
  const std::filesystem::path terminal = ptsname(maitre);
  const auto dossier = Dossier() / "com";
  std::filesystem::create_directories(dossier);
  std::filesystem::create_symlink(terminal, dossier / "COM9");
  setenv("BRENLOW_COM_DIR", dossier.c_str(), 1);
  struct stat etat {};
  ASSERT_EQ(stat(terminal.c_str(), &etat), 0);
  const group* groupe = getgrgid(etat.st_gid);
  ASSERT_NE(groupe, nullptr);

  const struct {
    const char* Cas;
    mode_t Mode;  // the owner (this test) may not open it either way
    bool GroupeLitEtEcrit;
  } cas[] = {{"groupe lecteur et ecrivain", 060, true}, {"groupe lecteur", 040, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    ASSERT_EQ(chmod(terminal.c_str(), c.Mode), 0);
    int erreur = 0;
    {
      const TDroitsOrdinaires ordinaire;
      EXPECT_EQ(OuvrirPortSerie("COM9", erreur), PoigneeInvalide);
    }
    EXPECT_TRUE(AccesRefuse(erreur)) << erreur;
    EXPECT_FALSE(PortOccupe(erreur)) << erreur;
    const TDroitsPeripherique droits = DroitsPeripherique(dossier / "COM9");
    EXPECT_EQ(droits.Chemin, terminal);
    EXPECT_EQ(droits.Groupe, groupe->gr_name);
    EXPECT_EQ(droits.GroupeLitEtEcrit, c.GroupeLitEtEcrit);
  }

  ASSERT_EQ(chmod(terminal.c_str(), 0600), 0);
  int erreur = 0;
  const TPoigneePort tenu = OuvrirPortSerie("COM9", erreur);
  ASSERT_NE(tenu, PoigneeInvalide);
  EXPECT_EQ(OuvrirPortSerie("com9", erreur), PoigneeInvalide);
  EXPECT_TRUE(PortOccupe(erreur)) << erreur;
  EXPECT_FALSE(AccesRefuse(erreur)) << erreur;
  FermerPortSerie(tenu);
  close(maitre);
  unsetenv("BRENLOW_COM_DIR");
}
