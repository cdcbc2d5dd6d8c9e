/*
 * Gives each model test a fresh TForm1 over the test database and checks a panel's MODBUS pools
 * against the addresses its objects and rows hold. SetUp creates the window after the base
 * fixture, and TearDown deletes it before the base is torn down. VerifierReservoirs walks racks,
 * buses, modules and channels, then compares each pool with what it collected.
 */
#include "tests/model/OutilsModele.h"

#include <QTreeWidgetItem>
#include <algorithm>
#include <vector>

#include "database/Lectures.h"
#include "model/TCMSI.h"
#include "ui/TForm1.h"

void TestModele::SetUp() {
  TestAvecBase::SetUp();
  Form1 = new TForm1();
}

void TestModele::TearDown() {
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

namespace {

std::vector<int> Reservees(const TListe& pool) {
  std::vector<int> adresses;
  // Entry 0 is the seed and is left out, so only the reserved addresses are returned.
  for (int i = 1; i < pool.Nombre(); ++i) adresses.push_back(pool.Lire(i));
  return adresses;
}

void Comparer(const char* pool, const TListe& reservoir, std::vector<int> lignes) {
  SCOPED_TRACE(pool);
  // Sorting brings any repeated address next to its copy, so adjacent_find reports an address used
  // twice. The sorted list is also compared entry by entry with the pool.
  std::sort(lignes.begin(), lignes.end());
  EXPECT_EQ(Reservees(reservoir), lignes);
  EXPECT_EQ(std::adjacent_find(lignes.begin(), lignes.end()), lignes.end()) << "address used twice";
}

}  // namespace

void TestModele::VerifierReservoirs(TCMSI* cmsi) {
  std::vector<int> fonctions, voies, sousAdresses;
  for (TAdresse* enfant : cmsi->EnfantsDistincts()) {
    for (TAdresse* petit : enfant->EnfantsDistincts()) {
      // A rack's children carry function addresses directly. Any other child is walked down to
      // channels, and each channel's child rows give the sub-addresses read from the database.
      if (enfant->Type == tnRack) {
        fonctions.push_back(petit->LireModbus());
        continue;
      }
      for (TAdresse* voie : petit->EnfantsDistincts()) {
        voies.push_back(voie->LireModbus());
        TListe ids;
        LireIdsEnfants(BaseConfig, voie->Identifiant, &ids);
        for (int i = 0; i < ids.Nombre(); ++i)
          sousAdresses.push_back(LireModbusAdresse(BaseConfig, ids.Lire(i)));
      }
    }
  }
  Comparer("ModbusFonctions", cmsi->ModbusFonctions, fonctions);
  Comparer("ModbusVoies", cmsi->ModbusVoies, voies);
  Comparer("ModbusSousAdresses", cmsi->ModbusSousAdresses, sousAdresses);
}
