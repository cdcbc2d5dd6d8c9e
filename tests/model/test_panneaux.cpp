// Panels and buses on a real database: limits, Modbus pools, repeater addresses, deletions and
// the pages of the main window.
#include <QGroupBox>
#include <QPushButton>
#include <QTreeWidgetItem>
#include <functional>
#include <string>
#include <vector>

#include "database/FichierProjet.h"
#include "database/InsertionsNoeuds.h"
#include "database/Lectures.h"
#include "resources/TexteMulti.h"
#include "database/EcrituresAdresse.h"
#include "database/Liens.h"
#include "model/TBus.h"
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "model/TKOVA.h"
#include "model/TNEMRO.h"
#include "model/TRack.h"
#include "tests/commun/Installation.h"
#include "tests/model/OutilsModele.h"
#include "ui/TForm1.h"

namespace {

using namespace Installation;

// Fixture for panels, buses and modules; its helpers read the adresse table directly, so each
// check goes by the stored rows.
class Panneaux : public TestModele {
 protected:
  int NombreAdresses() { return CompterLignes("adresse"); }
  static int ModbusNemro(TCMSI* cmsi, int n) { return Nemro(cmsi, n)->LireModbus(); }
  // Field-module sub-addresses numbered as given under a channel, each with the next address of
  // the panel's pool, reserved there as the channel dialog does.
  static void AjouterSousAdresses(TCMSI* cmsi, TAdresse* voie, const std::vector<int>& numeros) {
    // Each number takes the pool's first free address and then reserves it with InsererTrie, so
    // the next number gets another address; on an empty pool with base B, {1, 2} gets B and B+1.
    for (int numero : numeros) {
      const int modbus = cmsi->ModbusSousAdresses.PremierLibre();
      // ASSERT_GT in a void helper ends only this helper on failure, not the calling test.
      ASSERT_GT(InsererRuna(BaseConfig, numero, voie->Identifiant, "Runa", modbus), 0);
      cmsi->ModbusSousAdresses.InsererTrie(modbus);
    }
  }
  // The MODBUS addresses of the channels of a module.
  static std::vector<int> AdressesVoies(TAdresse* module) {
    // Addresses are listed in the order of the module's children.
    std::vector<int> adresses;
    for (TAdresse* voie : module->Enfants) adresses.push_back(voie->LireModbus());
    return adresses;
  }
  // Rows of IdType 10 under the channel, listed by their sub-address number rather than by their
  // MODBUS value.
  static std::vector<int> AdressesSousAdresses(TAdresse* voie) {
    TListe liste;
    LireListeEntiers(BaseConfig,
                     "SELECT MODBUS FROM adresse WHERE IdType = 10 AND Parent = " +
                         std::to_string(voie->Identifiant) + " ORDER BY Adresse;",
                     &liste);
    std::vector<int> adresses;
    for (int i = 0; i < liste.Nombre(); ++i) adresses.push_back(liste.Lire(i));
    return adresses;
  }
};

struct CasLimite {
  const char* nom;
  int possibles;  // adds accepted after a new panel
  std::function<bool(TCMSI*)> ajouter;
};

TEST_F(Panneaux, LesAjoutsSArretentALaLimiteSansRienEcrire) {
  // Counts come from a new panel: AjouterBus(5) is refused at once, 29 more racks, 32 modules on
  // bus 1 and 32 repeaters are accepted, and the next add of each kind is refused.
  const CasLimite cas[] = {
      {"cinquieme bus", 0, [](TCMSI* c) { return c->AjouterBus(5); }},
      {"trente et unieme rack", 29, [](TCMSI* c) { return c->AjouterRack(); }},
      {"trente-troisieme module", 32, [](TCMSI* c) { return Bus(c, 1)->AjouterModule(); }},
      {"trente-troisieme nemro", 32, [](TCMSI* c) { return c->AjouterNemro(); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    TCMSI* cmsi = nullptr;
    {
      // The adds run inside one UneSeuleTransaction object, which is closed at the brace before
      // the counts are taken.
      UneSeuleTransaction lot;
      cmsi = AjouterCMSI(1);
      for (int i = 0; i < c.possibles; ++i) ASSERT_TRUE(c.ajouter(cmsi));
    }
    const int avant = NombreAdresses();
    const int enfants = cmsi->LireNbEnfants();
    // A refused add must change neither the adresse table nor the panel's children.
    EXPECT_FALSE(c.ajouter(cmsi));
    EXPECT_EQ(NombreAdresses(), avant);
    EXPECT_EQ(cmsi->LireNbEnfants(), enfants);
    // The panels are released before the next case creates panel 1 again.
    Form1->LibererPanneaux();
  }
}

TEST_F(Panneaux, LeDernierRackEstLeTrentieme) {
  TCMSI* cmsi = AjouterCMSI(1);
  while (cmsi->AjouterRack()) {
  }
  // Adding racks until refused ends at rack 30, both in the model and in the tree text.
  EXPECT_EQ(cmsi->Enfants.back()->Numero, 30);
  EXPECT_EQ(cmsi->Enfants.back()->Noeud->text(0), QStringLiteral("Rack 30"));
}

TEST_F(Panneaux, UnBusRecoitLaCleDeSaPropreLigne) {
  // The panel is built by hand from its own inserted row, so the bus added next is its first
  // child.
  auto* cmsi = new TCMSI(1);
  Form1->TabCMSI[0] = cmsi;
  cmsi->FixerIdentifiant(InsererCMSI(BaseConfig, 1, 2));
  ASSERT_TRUE(cmsi->AjouterBus(2));
  const int id = cmsi->Enfants[0]->Identifiant;
  EXPECT_GT(id, 0);
  // The row read by the bus's key holds number 2, so the key is that of the bus's own row.
  EXPECT_EQ(LireNumeroAdresse(BaseConfig, id), 2);
}

TEST_F(Panneaux, UneInsertionRateeNeLaissePasDObjet) {
  TCMSI* cmsi = AjouterCMSI(1);
  // Without this stored procedure the module's insert fails in the database.
  ASSERT_TRUE(ExecuterSql(BaseConfig, "DROP PROCEDURE INSERT_KOVA;"));
  const int avant = NombreAdresses();
  EXPECT_FALSE(Bus(cmsi, 1)->AjouterModule());
  // The failed add leaves no child in the model or the tree, and no row in the table.
  EXPECT_EQ(Bus(cmsi, 1)->LireNbEnfants(), 0);
  EXPECT_EQ(Bus(cmsi, 1)->Noeud->childCount(), 0);
  EXPECT_EQ(NombreAdresses(), avant);
  EXPECT_EQ(Utilisateur().Prendre().size(), 1u);  // the database's message
}

// Bus 3's row cannot be made: the refused bus leaves the slots as they were, and no rack is then
// put in a bus's place.
TEST_F(Panneaux, UnBusRefuseNeDecalePasLesEmplacements) {
  // The trigger raises this exception for a bus row (IdType 5) with number 3 only, so buses 1, 2
  // and 4 are still written.
  ASSERT_TRUE(ExecuterSql(BaseConfig, "CREATE EXCEPTION BUS_REFUSE 'refus';"));
  ASSERT_TRUE(ExecuterSql(BaseConfig,
                          "CREATE TRIGGER REFUS_BUS3 FOR adresse BEFORE INSERT AS BEGIN IF "
                          "(NEW.IdType = 5 AND NEW.Adresse = 3) THEN EXCEPTION BUS_REFUSE; END"));
  auto* cmsi = new TCMSI(1);
  Form1->TabCMSI[0] = cmsi;
  cmsi->FixerIdentifiant(InsererCMSI(BaseConfig, 1, 2));
  const std::string sqlRacks = "SELECT COUNT(*) FROM adresse WHERE IdType = 4;";
  const int racks = LireEntier(BaseConfig, sqlRacks);
  for (int bus = 1; bus <= 4; ++bus) {
    const std::vector<TAdresse*> avant = cmsi->Enfants;
    // Only bus 3 is refused, and its refusal must leave the children vector exactly as it was.
    EXPECT_EQ(cmsi->AjouterBus(bus), bus != 3) << bus;
    if (bus == 3) {
      EXPECT_EQ(cmsi->Enfants, avant);
      EXPECT_EQ(Utilisateur().Prendre().size(), 1u);  // the database's message
    }
  }
  // Appending a null entry gives four child entries: three buses and one empty place, which
  // AjouterRack must leave untouched.
  cmsi->Enfants.push_back(nullptr);

  EXPECT_FALSE(cmsi->AjouterRack());
  EXPECT_EQ(cmsi->LireNbEnfants(), 4);
  for (TAdresse* enfant : cmsi->Enfants) {
    // No rack took the empty place or any other entry, and no rack row was added.
    EXPECT_TRUE(enfant == nullptr || enfant->Type == tnBus);
  }
  EXPECT_EQ(LireEntier(BaseConfig, sqlRacks), racks);
}

// The add dispatch of a panel tells its caller nothing: only a rack's refusal opens the chooser
// of free slots.
TEST_F(Panneaux, UnAjoutRefuseSurUnPanneauRepondVrai) {
  TCMSI* cmsi = AjouterCMSI(1);
  // With both procedures dropped, the two AjouterEnfant calls below reach a refused rack and a
  // refused repeater.
  ASSERT_TRUE(ExecuterSql(BaseConfig, "DROP PROCEDURE INSERT_RACK;"));
  ASSERT_TRUE(ExecuterSql(BaseConfig, "DROP PROCEDURE INSERTNEMRO;"));
  const int lignes = NombreAdresses();
  const int enfants = cmsi->LireNbEnfants();
  // The dispatch returns true even though nothing was added.
  EXPECT_TRUE(static_cast<TAdresse*>(cmsi)->AjouterEnfant(0, 0));
  EXPECT_TRUE(static_cast<TAdresse*>(cmsi)->AjouterEnfant(0, 1));
  EXPECT_EQ(Utilisateur().Prendre().size(), 2u);  // the database's message, once for each
  EXPECT_EQ(NombreAdresses(), lignes);
  EXPECT_EQ(cmsi->LireNbEnfants(), enfants);
  EXPECT_TRUE(cmsi->Nemros.empty());
}

TEST_F(Panneaux, LesReservoirsModbusPartentDesBasesPuisDeZero) {
  // The base values come from the database's info and are read before the panel is made.
  const TInfoBase info = LireInfoBase(BaseConfig);
  TCMSI* cmsi = AjouterCMSI(1);
  EXPECT_EQ(cmsi->ModbusFonctions.PremierLibre(), info.BaseModbusFonction);
  EXPECT_EQ(cmsi->ModbusVoies.PremierLibre(), info.BaseModbusVoie);
  EXPECT_EQ(cmsi->ModbusSousAdresses.PremierLibre(), info.BaseModbusSousAdresse);
  // Renumbering an empty panel resets each of the three pools so that its first free address is 0.
  cmsi->RenumeroterModbus();
  EXPECT_EQ(cmsi->ModbusFonctions.PremierLibre(), 0);
  EXPECT_EQ(cmsi->ModbusVoies.PremierLibre(), 0);
  EXPECT_EQ(cmsi->ModbusSousAdresses.PremierLibre(), 0);
}

TEST_F(Panneaux, ApresRenumerotationLesVoiesEtSousAdressesPartentDeZeroBusParBus) {
  TCMSI* cmsi = AjouterCMSI(1);
  // The order of creation is bus 2, bus 2, then bus 1, yet renumbering goes bus by bus.
  ASSERT_TRUE(Bus(cmsi, 2)->AjouterModule());
  ASSERT_TRUE(Bus(cmsi, 2)->AjouterModule());
  ASSERT_TRUE(Bus(cmsi, 1)->AjouterModule());
  TAdresse* premier = Bus(cmsi, 1)->Enfants[0];
  TAdresse* voie = Bus(cmsi, 2)->Enfants[1]->Enfants[2];
  AjouterSousAdresses(cmsi, voie, {1, 2});
  AjouterSousAdresses(cmsi, premier->Enfants[4], {1});

  cmsi->RenumeroterModbus();
  // Bus 1's module gets 0 to 4 even though it was created last, and bus 2's two modules follow
  // with 5 to 9 and 10 to 14, leaving 15 free.
  EXPECT_EQ(AdressesVoies(premier), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(AdressesVoies(Bus(cmsi, 2)->Enfants[0]), (std::vector<int>{5, 6, 7, 8, 9}));
  EXPECT_EQ(AdressesVoies(Bus(cmsi, 2)->Enfants[1]), (std::vector<int>{10, 11, 12, 13, 14}));
  // Sub-addresses follow the same bus order: bus 1's one gets 0, bus 2's get 1 and 2, and 3 is
  // next free.
  EXPECT_EQ(AdressesSousAdresses(premier->Enfants[4]), (std::vector<int>{0}));
  EXPECT_EQ(AdressesSousAdresses(voie), (std::vector<int>{1, 2}));
  EXPECT_EQ(cmsi->ModbusVoies.PremierLibre(), 15);
  EXPECT_EQ(cmsi->ModbusSousAdresses.PremierLibre(), 3);
}

TEST_F(Panneaux, SupprimerUnModuleEffaceSesVoiesEtToutesLeursSousAdresses) {
  TCMSI* cmsi = AjouterCMSI(1);
  TBus* bus = Bus(cmsi, 1);
  // These first free values, read before any module exists, must come back after the deletion.
  const int voiesLibres = cmsi->ModbusVoies.PremierLibre();
  const int sousAdressesLibres = cmsi->ModbusSousAdresses.PremierLibre();
  ASSERT_TRUE(bus->AjouterModule());
  ASSERT_TRUE(bus->AjouterModule());
  TAdresse* module = bus->Enfants[0];
  TAdresse* voieGardee = bus->Enfants[1]->Enfants[0];
  // Channels saved once by their dialog, sub-addresses numbered with a gap.
  for (TAdresse* voie : {module->Enfants[1], module->Enfants[3], voieGardee})
    InsererVoieTrans(BaseConfig, voie->Identifiant);
  AjouterSousAdresses(cmsi, module->Enfants[1], {1, 2, 5});
  AjouterSousAdresses(cmsi, voieGardee, {1});

  // Oui answers the confirmation asked by the deletion.
  Utilisateur().Reponses.push_back(TReponse::Oui);
  bus->SupprimerEnfant(1);
  // The single IDVoieTrans read is the kept channel's, so both rows of the deleted module's
  // channels are gone.
  EXPECT_EQ(LireEntier(BaseConfig, "SELECT IDVoieTrans FROM voietrans;"),
            voieGardee->Identifiant);
  EXPECT_EQ(CompterLignes("voietrans"), 1);
  // Only the kept channel's sub-address row is left, and only five IdType 7 rows remain, those of
  // the module that stays.
  EXPECT_EQ(LireEntier(BaseConfig, "SELECT COUNT(*) FROM adresse WHERE IdType = 10;"), 1);
  EXPECT_EQ(LireEntier(BaseConfig, "SELECT COUNT(*) FROM adresse WHERE IdType = 7;"), 5);
  // Every address the module held is free again; the other module keeps its own.
  EXPECT_EQ(cmsi->ModbusVoies.PremierLibre(), voiesLibres);
  EXPECT_EQ(cmsi->ModbusSousAdresses.PremierLibre(), sousAdressesLibres);
  EXPECT_EQ(cmsi->ModbusVoies.Nombre(), 6);
  EXPECT_EQ(cmsi->ModbusSousAdresses.Nombre(), 2);
}

TEST_F(Panneaux, AdresseDesNemrosLibreEtTrousReutilises) {
  TCMSI* cmsi = AjouterCMSI(1);
  // With the panel's slave address at 1, the first repeaters get 2 and 3; moving repeater 2 to 4
  // leaves 3 as a gap, so repeater 3 takes 3 and repeater 4 takes 5.
  FixerAdresseEsclave(cmsi, 1);
  ASSERT_TRUE(cmsi->AjouterNemro());
  ASSERT_TRUE(cmsi->AjouterNemro());
  EXPECT_EQ(ModbusNemro(cmsi, 1), 2);
  EcrireModbusAdresse(BaseConfig, cmsi->Nemros[1]->Identifiant, 4);
  ASSERT_TRUE(cmsi->AjouterNemro());
  EXPECT_EQ(ModbusNemro(cmsi, 3), 3);
  ASSERT_TRUE(cmsi->AjouterNemro());
  EXPECT_EQ(ModbusNemro(cmsi, 4), 5);

  // Repeater 2 goes; the next one takes its number and its address.
  cmsi->SupprimerNemro(2);
  // The deleted repeater's place stays as a null entry, and the next add fills it with number 2
  // and the freed address 4 without growing the vector.
  EXPECT_EQ(cmsi->Nemros[1], nullptr);
  ASSERT_TRUE(cmsi->AjouterNemro());
  EXPECT_EQ(cmsi->Nemros[1]->Numero, 2);
  EXPECT_EQ(ModbusNemro(cmsi, 2), 4);
  EXPECT_EQ(cmsi->Nemros.size(), 4u);
}

TEST_F(Panneaux, UnModuleDeposeSurSonBusPasseALaFin) {
  TCMSI* cmsi = AjouterCMSI(1);
  TBus* bus = Bus(cmsi, 1);
  for (int i = 0; i < 4; ++i) AjouterModule(cmsi, 1);
  TAdresse* deux = bus->Enfants[1];
  TAdresse* trois = bus->Enfants[2];
  ASSERT_TRUE(static_cast<TAdresse*>(bus)->AccepteDepot(deux, false, false));
  // Modules 1 to 4: dropping module 2 on its own bus gives the order 1, 3, 4, 2, so module 3 is
  // renumbered 2 and module 2 is renumbered 4, in the rows and in the tree.
  static_cast<TAdresse*>(bus)->Deposer(deux);
  EXPECT_EQ(bus->Enfants[3], deux);
  EXPECT_EQ(deux->Numero, 4);
  EXPECT_EQ(trois->Numero, 2);
  EXPECT_EQ(LireNumeroAdresse(BaseConfig, deux->Identifiant), 4);
  EXPECT_EQ(LireNumeroAdresse(BaseConfig, trois->Identifiant), 2);
  EXPECT_EQ(bus->Noeud->child(3), deux->Noeud);
  EXPECT_TRUE(Form1->DepotEffectue);
}

TEST_F(Panneaux, UnModulePasseSurUnAutreBusSaufSIlEstPlein) {
  TCMSI* cmsi = AjouterCMSI(1);
  TBus* un = Bus(cmsi, 1);
  TBus* deux = Bus(cmsi, 2);
  {
    UneSeuleTransaction lot;
    for (int i = 0; i < 3; ++i) AjouterModule(cmsi, 1);
    for (int i = 0; i < 32; ++i) AjouterModule(cmsi, 2);
  }
  TAdresse* module = un->Enfants[0];
  // Bus 2 already holds 32 modules, so the drop is refused and the module stays on bus 1.
  static_cast<TAdresse*>(deux)->Deposer(module);
  EXPECT_EQ(module->Parent, un);
  EXPECT_EQ(un->LireNbEnfants(), 3);
  EXPECT_EQ(deux->LireNbEnfants(), 32);

  // Non refuses the first deletion, so the bus stays full; the Oui that follows lets the second
  // deletion go through.
  Utilisateur().Reponses.push_back(TReponse::Non);
  static_cast<TAdresse*>(deux)->SupprimerEnfant(32);
  Utilisateur().Reponses.push_back(TReponse::Oui);
  deux->SupprimerEnfant(32);
  // The drop now lands at the end as number 32, and its row's Parent, the tree node and bus 1's
  // numbering follow.
  static_cast<TAdresse*>(deux)->Deposer(module);
  EXPECT_EQ(module->Parent, deux);
  EXPECT_EQ(deux->Enfants.back(), module);
  EXPECT_EQ(module->Numero, 32);
  EXPECT_EQ(LireEntier(BaseConfig, "SELECT Parent FROM adresse WHERE IDAdresse = " +
                                       std::to_string(module->Identifiant) + ";"),
            deux->Identifiant);
  ASSERT_EQ(un->LireNbEnfants(), 2);
  ASSERT_NE(un->Enfants[0], nullptr);
  EXPECT_EQ(un->Enfants[0]->Numero, 1);
  EXPECT_EQ(module->Noeud->parent(), deux->Noeud);
}

// A module moved to a bus of another panel brings its channels and field modules into that
// panel's pools: an address free there is kept, one already used there is replaced by the first
// free one; the old panel gets them all back.
TEST_F(Panneaux, UnModuleSurUneAutreCentraleNeDoublePasSesAdresses) {
  const TInfoBase info = LireInfoBase(BaseConfig);
  TCMSI* un = AjouterCMSI(1);
  TCMSI* deux = AjouterCMSI(2);
  ASSERT_TRUE(Bus(un, 1)->AjouterModule());
  AjouterSousAdresses(un, Bus(un, 1)->Enfants[0]->Enfants[0], {1});
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(Bus(deux, 1)->AjouterModule());
  TAdresse* premier = Bus(deux, 1)->Enfants[0];
  TAdresse* second = Bus(deux, 1)->Enfants[1];
  AjouterSousAdresses(deux, premier->Enfants[0], {1, 2});
  AjouterSousAdresses(deux, second->Enfants[0], {1});
  const std::vector<int> adressesSecond = AdressesVoies(second);

  // Free in panel 1: kept.
  static_cast<TAdresse*>(Bus(un, 2))->Deposer(second);
  ASSERT_EQ(second->Parent, Bus(un, 2));
  EXPECT_EQ(AdressesVoies(second), adressesSecond);
  EXPECT_EQ(AdressesSousAdresses(second->Enfants[0]),
            (std::vector<int>{info.BaseModbusSousAdresse + 2}));
  // Used in panel 1 by its first module: the next free ones.
  static_cast<TAdresse*>(Bus(un, 1))->Deposer(premier);
  ASSERT_EQ(premier->Parent, Bus(un, 1));
  const int b = info.BaseModbusVoie;
  EXPECT_EQ(AdressesVoies(premier), (std::vector<int>{b + 10, b + 11, b + 12, b + 13, b + 14}));
  EXPECT_EQ(AdressesSousAdresses(premier->Enfants[0]),
            (std::vector<int>{info.BaseModbusSousAdresse + 1, info.BaseModbusSousAdresse + 3}));
  VerifierReservoirs(un);
  VerifierReservoirs(deux);
  // Panel 2 has every address of both modules back, so its pools start again at their bases.
  EXPECT_EQ(deux->ModbusVoies.PremierLibre(), b);
  EXPECT_EQ(deux->ModbusSousAdresses.PremierLibre(), info.BaseModbusSousAdresse);
}

TEST_F(Panneaux, SupprimerUnPanneauEffaceSesLignesEtSesLiensDePanneauAPanneau) {
  TCMSI* un = AjouterCMSI(1);
  TCMSI* deux = AjouterCMSI(2);
  TECS* ecs = AjouterECS(1);
  un->AjouterNemro();
  // Three of the four rows touch panel 1; only the row from panel 2 to the ECS must survive.
  InsererLien(BaseConfig, un->Identifiant, deux->Identifiant, lrSurveiller);
  InsererLien(BaseConfig, deux->Identifiant, un->Identifiant, lrReporter);
  InsererLien(BaseConfig, deux->Identifiant, ecs->Identifiant, lrSurveiller);
  InsererLien(BaseConfig, ecs->Identifiant, un->Identifiant, lrRearmer);

  // Panel 1 is taken out of the table before its children and then its own row are deleted.
  Form1->TabCMSI[0] = nullptr;
  un->SupprimerEnfants();
  un->SupprimerAdresse();
  EXPECT_EQ(LireEntier(BaseConfig, "SELECT COUNT(*) FROM matricage;"), 1);
  EXPECT_EQ(LireEntier(BaseConfig, "SELECT COUNT(*) FROM cmsi;"), 1);
  EXPECT_EQ(LireEntier(BaseConfig, "SELECT COUNT(*) FROM Nemro;"), 0);
  // The tree root keeps only panel 2 and the ECS.
  EXPECT_EQ(TextesEnfants(nullptr), (QStringList{QStringLiteral("CMSI 2"), QStringLiteral("ECS 1")}));
}

TEST_F(Panneaux, LesPagesDUnECSDUnBusEtDUneCMSI) {
  TCMSI* cmsi = AjouterCMSI(1);
  TECS* ecs = AjouterECS(1);
  static_cast<TAdresse*>(ecs)->Selectionner(false);
  EXPECT_EQ(Form1->ObjetCourant, ecs);
  EXPECT_TRUE(Form1->BtnAjouter->isEnabled());
  EXPECT_EQ(Form1->BtnAjouter->text(), TexteMulti(38));
  // For an ECS the second add button is hidden and the third is shown, along with ScrollBox3.
  EXPECT_TRUE(Form1->BtnAjouter2->isHidden());
  EXPECT_FALSE(Form1->BtnAjouter3->isHidden());
  EXPECT_FALSE(Form1->ScrollBox3->isHidden());
  EXPECT_TRUE(Form1->ListViewZone->isHidden());

  static_cast<TAdresse*>(ecs)->Deselectionner();
  TAdresse* bus = cmsi->Enfants[1];
  bus->Selectionner(false);
  EXPECT_EQ(Form1->BtnAjouter->text(), TexteMulti(50));
  EXPECT_TRUE(Form1->BtnAjouter2->isHidden());
  EXPECT_TRUE(Form1->BtnAjouter3->isHidden());
  EXPECT_EQ(Form1->BusAffiche, bus);
  EXPECT_FALSE(Form1->ScrollBox1->isHidden());
  // The group title ends with "2" because the bus shown is the panel's second child.
  EXPECT_EQ(Form1->GroupBus->title(), TexteMulti(51) + QStringLiteral("2"));

  bus->Deselectionner();
  // With nothing selected, the add button is disabled and takes its default text.
  EXPECT_FALSE(Form1->BtnAjouter->isEnabled());
  EXPECT_EQ(Form1->BtnAjouter->text(), TexteMulti(10));
  static_cast<TAdresse*>(cmsi)->Selectionner(false);
  EXPECT_EQ(Form1->BtnAjouter->text(), TexteMulti(39));
  EXPECT_EQ(Form1->BtnAjouter2->text(), QStringLiteral("Ajouter Nemro"));
  EXPECT_FALSE(Form1->BtnAjouter2->isHidden());
  EXPECT_EQ(Form1->BtnAjouter3->text(), TexteMulti(141));
  EXPECT_FALSE(Form1->BtnAjouter3->isHidden());
}

TEST_F(Panneaux, QuitterUneVoieQuitteSonModule) {
  TCMSI* cmsi = AjouterCMSI(1);
  ASSERT_TRUE(Bus(cmsi, 1)->AjouterModule());
  auto* module = static_cast<TKOVA*>(Bus(cmsi, 1)->Enfants[0]);
  TAdresse* voie = module->Enfants[2];
  // The node is marked as selected in the tree before the form is told of it, so both agree;
  // selecting a channel makes its module the current object.
  voie->Noeud->setSelected(true);
  Form1->SelectionnerNoeud(voie->Noeud);
  ASSERT_EQ(Form1->ObjetCourant, module);
  ASSERT_TRUE(module->Selectionne);

  Form1->TreeMateriel->clearSelection();
  Bus(cmsi, 1)->Noeud->setSelected(true);
  // Selecting the bus instead deselects the module and clears ModuleAffiche.
  Form1->SelectionnerNoeud(Bus(cmsi, 1)->Noeud);
  EXPECT_FALSE(module->Selectionne);
  EXPECT_EQ(Form1->ModuleAffiche, nullptr);
  EXPECT_EQ(Form1->ObjetCourant, Bus(cmsi, 1));
}

TEST_F(Panneaux, DetruireUnPanneauNOublieQueCeQuIlMontre) {
  TCMSI* un = AjouterCMSI(1);
  AjouterCMSI(2);
  static_cast<TAdresse*>(un->Enfants[0])->Selectionner(false);
  ASSERT_EQ(Form1->BusAffiche, un->Enfants[0]);
  // Destroying panel 2 leaves BusAffiche alone, since the bus shown belongs to panel 1.
  static_cast<TAdresse*>(Form1->TabCMSI[1])->DetruireAdresse();
  Form1->TabCMSI[1] = nullptr;
  EXPECT_EQ(Form1->BusAffiche, un->Enfants[0]);
  const int lignes = CompterLignes("adresse");
  // Destroying the panel that owns the shown bus clears BusAffiche, leaves the adresse rows as
  // they were and empties the tree root.
  static_cast<TAdresse*>(un)->DetruireAdresse();
  Form1->TabCMSI[0] = nullptr;
  EXPECT_EQ(Form1->BusAffiche, nullptr);
  EXPECT_EQ(CompterLignes("adresse"), lignes);
  EXPECT_EQ(Form1->NoeudRacine->childCount(), 0);
}

}  // namespace
