#include "tests/model/OutilsModele.h"

#include <QTreeWidgetItem>

#include "database/InsertionsNoeuds.h"
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "ui/TForm1.h"

void TestModele::SetUp() {
  TestAvecBase::SetUp();
  Form1 = new TForm1();
}

void TestModele::ViderPanneaux() {
  for (auto& cmsi : Form1->TabCMSI) {
    if (cmsi) static_cast<TAdresse*>(cmsi)->DetruireAdresse();
    cmsi = nullptr;
  }
  for (auto& ecs : Form1->TabECS) {
    if (ecs) static_cast<TAdresse*>(ecs)->DetruireAdresse();
    ecs = nullptr;
  }
}

void TestModele::TearDown() {
  ViderPanneaux();
  delete Form1;
  TestAvecBase::TearDown();
}

TCMSI* TestModele::CreerCMSI(int numero, int adresseEsclave) {
  auto* cmsi = new TCMSI(numero);
  Form1->TabCMSI[numero - 1] = cmsi;
  cmsi->FixerIdentifiant(InsererCMSI(BaseConfig, numero, adresseEsclave));
  for (int bus = 1; bus <= 4; ++bus) cmsi->AjouterBus(bus);
  cmsi->Enfants.push_back(nullptr);
  cmsi->AjouterRack();
  return cmsi;
}

TECS* TestModele::CreerECS(int numero, int adresseEsclave) {
  auto* ecs = new TECS(numero);
  Form1->TabECS[numero - 1] = ecs;
  ecs->FixerIdentifiant(InsererECS(BaseConfig, numero, adresseEsclave));
  return ecs;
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
