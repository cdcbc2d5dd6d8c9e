// What a CMSI does with its racks: rack 0, the Modbus renumbering, the pane of its page, and
// leaving a multi-selection of rack items.
#include <QScrollArea>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <string>
#include <vector>

#include "database/InsertionsNoeuds.h"
#include "database/Lectures.h"
#include "model/TFonction.h"
#include "model/TUGA.h"
#include "tests/model/AvecInstallation.h"

namespace {

using namespace Installation;

class CMSIRacks : public AvecInstallation {
 protected:
  // The MODBUS addresses of the rack's items in slot order, each object once.
  static std::vector<int> Adresses(TRack* rack) {
    std::vector<int> adresses;
    const TAdresse* precedent = nullptr;
    for (TAdresse* item : rack->Enfants) {
      if (item && item != precedent) adresses.push_back(item->LireModbus());
      precedent = item;
    }
    return adresses;
  }
  static bool Marque(TAdresse* item) {
    return item->Type == tnUGA ? static_cast<TUGA*>(item)->Selectionne
                               : static_cast<TFonction*>(item)->Selectionne;
  }
  // Adds the node to the tree's selection as a Ctrl-click does, then lets the window follow.
  static void AjouterALaSelection(TAdresse* objet) {
    objet->Noeud->setSelected(true);
    Form1->SelectionnerNoeud(objet->Noeud);
  }
  // Makes the node the tree's only selected node, as a plain click does.
  static void SelectionnerSeul(TAdresse* objet) {
    Form1->TreeMateriel->clearSelection();
    objet->Noeud->setSelected(true);
    Form1->SelectionnerNoeud(objet->Noeud);
  }
};

TEST_F(CMSIRacks, LeRack0RecoitTrenteDeuxFonctionsEtDevientLeNoeudChoisi) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  const int lignes = CompterLignes("adresse");
  const int premiere = cmsi->ModbusFonctions.PremierLibre();

  ASSERT_TRUE(cmsi->CreerRack0());
  TRack* rack0 = Rack(cmsi, 0);
  ASSERT_NE(rack0, nullptr);
  EXPECT_EQ(Plan(rack0), std::string(32, 'F'));
  EXPECT_EQ(CompterLignes("adresse"), lignes + 33);
  EXPECT_EQ(Entier("SELECT Adresse FROM adresse WHERE IDAdresse = " +
                   std::to_string(rack0->Identifiant) + ";"),
            0);
  EXPECT_EQ(Item(rack0, 1)->LireModbus(), premiere);
  EXPECT_EQ(cmsi->ModbusFonctions.PremierLibre(), premiere + 32);
  EXPECT_EQ(Form1->TreeMateriel->currentItem(), rack0->Noeud);
  EXPECT_EQ(Form1->ObjetCourant, rack0);
  EXPECT_EQ(Form1->RackAffiche, rack0);
  EXPECT_EQ(cmsi->Noeud->indexOfChild(rack0->Noeud) + 1,
            cmsi->Noeud->indexOfChild(Rack(cmsi, 1)->Noeud));

  // A second rack 0 is refused and writes nothing.
  const int apres = CompterLignes("adresse");
  EXPECT_FALSE(cmsi->CreerRack0());
  EXPECT_EQ(Rack(cmsi, 0), rack0);
  EXPECT_EQ(CompterLignes("adresse"), apres);
}

TEST_F(CMSIRacks, UnRack0SansLigneNeLaissePasDObjet) {
  TCMSI* cmsi = NouvelleCMSI(1, 1);
  ASSERT_TRUE(ExecuterSql(BaseConfig, "DROP PROCEDURE INSERT_RACK;"));
  const int lignes = CompterLignes("adresse");
  EXPECT_FALSE(cmsi->CreerRack0());
  EXPECT_EQ(Rack(cmsi, 0), nullptr);
  EXPECT_EQ(CompterLignes("adresse"), lignes);
  EXPECT_EQ(cmsi->Noeud->childCount(), 5);
  EXPECT_EQ(Utilisateur().Prendre().size(), 1u);  // the database's message
}

TEST_F(CMSIRacks, ApresRenumerotationLesFonctionsPartentDeZeroSansTrou) {
  TCMSI* cmsi = NouvelleCMSI(1, 3);
  Remplir(Rack(cmsi, 1), "FF");
  Remplir(Rack(cmsi, 3), "F...UUUUF");
  Remplir(Rack(cmsi, 2), "F");
  // Out of order and with a hole before.
  Rack(cmsi, 1)->SupprimerEnfant(1);

  cmsi->RenumeroterModbus();
  EXPECT_EQ(Adresses(Rack(cmsi, 1)), (std::vector<int>{0}));
  EXPECT_EQ(Adresses(Rack(cmsi, 2)), (std::vector<int>{1}));
  EXPECT_EQ(Adresses(Rack(cmsi, 3)), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(cmsi->ModbusFonctions.PremierLibre(), 5);

  // Rack 0 comes before rack 1.
  ASSERT_TRUE(cmsi->CreerRack0());
  cmsi->RenumeroterModbus();
  const std::vector<int> rack0 = Adresses(Rack(cmsi, 0));
  ASSERT_EQ(rack0.size(), 32u);
  EXPECT_EQ(rack0.front(), 0);
  EXPECT_EQ(rack0.back(), 31);
  EXPECT_EQ(Adresses(Rack(cmsi, 1)), (std::vector<int>{32}));
  EXPECT_EQ(Adresses(Rack(cmsi, 3)), (std::vector<int>{34, 35, 36}));
  EXPECT_EQ(cmsi->ModbusFonctions.PremierLibre(), 37);
}

TEST_F(CMSIRacks, LaPageDUneCMSIMontreSonRack1) {
  TCMSI* un = NouvelleCMSI(1, 2);
  TCMSI* deux = NouvelleCMSI(2, 1);
  Remplir(Rack(un, 1), "F");
  static_cast<TAdresse*>(Rack(un, 2))->Selectionner(false);
  static_cast<TAdresse*>(Rack(un, 2))->Deselectionner();

  static_cast<TAdresse*>(un)->Selectionner(false);
  EXPECT_EQ(Form1->RackAffiche, Rack(un, 1));
  EXPECT_FALSE(Rack(un, 2)->LireVueConstruite());
  EXPECT_TRUE(Rack(un, 1)->LireVueConstruite());
  EXPECT_FALSE(Form1->ScrollBox2->isHidden());
  EXPECT_TRUE(static_cast<TFonction*>(Item(Rack(un, 1), 1))->ImageConstruite);

  static_cast<TAdresse*>(un)->Deselectionner();
  static_cast<TAdresse*>(deux)->Selectionner(false);
  EXPECT_EQ(Form1->RackAffiche, Rack(deux, 1));
  EXPECT_FALSE(Rack(un, 1)->LireVueConstruite());
  EXPECT_FALSE(static_cast<TFonction*>(Item(Rack(un, 1), 1))->ImageConstruite);
}

TEST_F(CMSIRacks, UneSelectionMultipleSeQuitteEnEntier) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  TRack* rack = Rack(cmsi, 2);
  Remplir(rack, "F...UUUUF");
  SelectionnerSeul(rack);
  const std::vector<TAdresse*> items{Item(rack, 1), Item(rack, 5), Item(rack, 9)};
  SelectionnerSeul(items[0]);
  AjouterALaSelection(items[1]);
  AjouterALaSelection(items[2]);
  for (TAdresse* item : items) EXPECT_TRUE(Marque(item));
  EXPECT_EQ(Form1->ObjetCourant, items[2]);

  // Ctrl-click on the first item takes it out alone.
  items[0]->Noeud->setSelected(false);
  Form1->SelectionnerNoeud(nullptr);
  EXPECT_FALSE(Marque(items[0]));
  EXPECT_TRUE(Marque(items[1]));

  // A plain click elsewhere leaves the whole selection.
  SelectionnerSeul(rack);
  for (TAdresse* item : items) EXPECT_FALSE(Marque(item));
  EXPECT_EQ(Form1->ObjetCourant, rack);
}

TEST_F(CMSIRacks, SupprimerDesFonctionsDuRack0LesDeselectionneToutes) {
  TCMSI* cmsi = NouvelleCMSI(1, 1);
  ASSERT_TRUE(cmsi->CreerRack0());
  TRack* rack0 = Rack(cmsi, 0);
  SelectionnerSeul(Item(rack0, 3));
  AjouterALaSelection(Item(rack0, 4));
  ASSERT_TRUE(Marque(Item(rack0, 3)));

  // The delete command hands each selected item to its rack, which only deselects it.
  rack0->SupprimerEnfant(3);
  rack0->SupprimerEnfant(4);
  EXPECT_FALSE(Marque(Item(rack0, 3)));
  EXPECT_FALSE(Marque(Item(rack0, 4)));
  EXPECT_EQ(Plan(rack0), std::string(32, 'F'));
}

}  // namespace
