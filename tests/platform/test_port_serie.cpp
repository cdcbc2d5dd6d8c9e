// Port names: "COM0" to "COM255" reach this machine's serial devices by a fixed table, or the
// links of a BRENLOW_COM_DIR folder first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/PortSerie.h"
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
