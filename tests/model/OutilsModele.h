#pragma once
// A real main window (Form1) over a real database; the window's panels are freed after each test.
#include <QStringList>
#include <string>

#include "tests/commun/Environnement.h"

class QTreeWidgetItem;

class TestModele : public TestAvecBase {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The texts of a node's children (the top level for nullptr).
  static QStringList TextesEnfants(QTreeWidgetItem* noeud);
  static int CompterLignes(const std::string& table);
};
