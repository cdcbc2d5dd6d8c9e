#include "tests/model/OutilsModele.h"

#include <QTreeWidgetItem>

#include "ui/TForm1.h"

void TestModele::SetUp() {
  TestAvecBase::SetUp();
  Form1 = new TForm1();
}

void TestModele::TearDown() {
  Form1->LibererPanneaux();
  delete Form1;
  TestAvecBase::TearDown();
}

QStringList TestModele::TextesEnfants(QTreeWidgetItem* noeud) {
  QStringList textes;
  if (noeud == nullptr) noeud = Form1->NoeudRacine;
  for (int i = 0; i < noeud->childCount(); ++i) textes << noeud->child(i)->text(0);
  return textes;
}

int TestModele::CompterLignes(const std::string& table) {
  return LireEntier(BaseConfig, "SELECT COUNT(*) FROM " + table + ";");
}
