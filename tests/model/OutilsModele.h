#pragma once
// A real main window over a real database, and panels built the way the add commands build them.
#include <QString>
#include <QStringList>

#include "tests/commun/Environnement.h"

class QTreeWidgetItem;
class TCMSI;
class TECS;

class TestModele : public TestAvecBase {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A complete CMSI: its row, four buses, the empty place of rack 0 and rack 1.
  TCMSI* CreerCMSI(int numero, int adresseEsclave = 2);
  TECS* CreerECS(int numero, int adresseEsclave = 1);
  // Frees the panels of the window (the database stays as it is).
  void ViderPanneaux();

  // Each MODBUS pool of the panel holds exactly the addresses its rows hold (the seed left out),
  // each once: functions and UGAs of its racks, channels of its buses, their field modules.
  static void VerifierReservoirs(TCMSI* cmsi);

  // The texts of a node's children (the top level for nullptr).
  static QStringList TextesEnfants(QTreeWidgetItem* noeud);
  int CompterLignes(const std::string& table);
};
