#pragma once
// A real main window (Form1) over a real database; the window's panels are freed after each test.
#include <QStringList>
#include <string>

#include "tests/commun/Environnement.h"

class QTreeWidgetItem;
class TCMSI;

class TestModele : public TestAvecBase {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Each MODBUS pool of the panel holds exactly the addresses its rows hold (the seed left out),
  // each once: functions and UGAs of its racks, channels of its buses, their field modules.
  static void VerifierReservoirs(TCMSI* cmsi);

  // The texts of a node's children (the top level for nullptr).
  static QStringList TextesEnfants(QTreeWidgetItem* noeud);
  static int CompterLignes(const std::string& table);
};
