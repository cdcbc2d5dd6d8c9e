// Where the model puts the nodes of the hardware tree.
#include <QTreeWidgetItem>
#include <string>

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

// Panels are given as letter-digit pairs separated by spaces, with the texts the top level should
// show.
struct CasRacine {
  const char* panneaux;  // 'C' or 'E' and a digit, in creation order
  QStringList attendu;
};

class ArbrePanneaux : public TestModele {};

TEST_F(ArbrePanneaux, GroupesParTypeEtTriesParNumero) {
  const CasRacine cas[] = {
      {"C1 C5 E2 C3", {QStringLiteral("CMSI 1"), QStringLiteral("CMSI 3"), QStringLiteral("CMSI 5"), QStringLiteral("ECS 2")}},
      {"C2 C1 E4 E1", {QStringLiteral("CMSI 1"), QStringLiteral("CMSI 2"), QStringLiteral("ECS 1"), QStringLiteral("ECS 4")}},
      {"E3 C2 E1", {QStringLiteral("ECS 1"), QStringLiteral("ECS 3"), QStringLiteral("CMSI 2")}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.panneaux);
    const std::string panneaux = c.panneaux;
    // Each panel takes three characters, as in "C5 ", and the i + 1 check keeps the last pair,
    // which has no trailing space. The single digit gives the number, so "C5" goes to TabCMSI[4].
    for (std::size_t i = 0; i + 1 < panneaux.size(); i += 3) {
      const int numero = panneaux[i + 1] - '0';
      if (panneaux[i] == 'C')
        Form1->TabCMSI[numero - 1] = new TCMSI(numero);
      else
        Form1->TabECS[numero - 1] = new TECS(numero);
    }
    // Groups follow the type of the first panel created and are sorted by number within each
    // group. "E3 C2 E1" gives ECS 1, ECS 3, then CMSI 2.
    EXPECT_EQ(TextesEnfants(nullptr), c.attendu);
    // Frees the panels so the next case starts from an empty tree.
    Form1->LibererPanneaux();
  }
}

// The panel's constructor (the add command then runs the window's selection itself).
TEST_F(ArbrePanneaux, LeNouveauPanneauEstLeNoeudChoisiSansPasserParLaFenetre) {
  auto* cmsi = new TCMSI(1);
  Form1->TabCMSI[0] = cmsi;
  // The node is current as soon as the panel is constructed, yet ObjetCourant stays null because
  // the window's selection handler has not run.
  EXPECT_EQ(Form1->TreeMateriel->currentItem(), cmsi->Noeud);
  EXPECT_EQ(ObjetDuNoeud(cmsi->Noeud), cmsi);
  EXPECT_EQ(Form1->ObjetCourant, nullptr);
}

TEST_F(ArbrePanneaux, SousUneCMSILesBusPuisLesRacksPuisLesNemros) {
  TCMSI* cmsi = AjouterCMSI(1);
  AjouterRack(cmsi);
  AjouterNemro(cmsi);
  // Rack 0 made later lands before rack 1 (selected, it shows its database label).
  CreerRack0(cmsi);
  // A single AjouterRack shows Rack 2, so the new panel already holds rack 1. The four buses come
  // first.
  EXPECT_EQ(TextesEnfants(cmsi->Noeud),
            (QStringList{QStringLiteral("Bus 1"), QStringLiteral("Bus 2"), QStringLiteral("Bus 3"), QStringLiteral("Bus 4"), QStringLiteral(u"Rack-n°0"),
                         QStringLiteral("Rack 1"), QStringLiteral("Rack 2"), QStringLiteral("Nemro-LCD 1")}));
}

TEST_F(ArbrePanneaux, UnModuleAfficheLeNumeroDeSonBus) {
  TCMSI* cmsi = AjouterCMSI(1);
  TBus* bus2 = Bus(cmsi, 2);
  // For the seventh module on bus 2, NumeroAffiche and the KOVA row's NUMKOVA both hold 207, while
  // the node text gives only its position.
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(bus2->AjouterModule());
  EXPECT_EQ(bus2->Enfants[6]->NumeroAffiche, 207);
  EXPECT_EQ(bus2->Enfants[6]->Noeud->text(0), QStringLiteral("Module 7"));
  EXPECT_EQ(LireEntier(BaseConfig, "SELECT NUMKOVA FROM KOVA WHERE IDKOVA = " +
                                       std::to_string(bus2->Enfants[6]->Identifiant) + ";"),
            207);
}

TEST_F(ArbrePanneaux, LaCentraleDUnNoeud) {
  TCMSI* cmsi = AjouterCMSI(1);
  AjouterNemro(cmsi);
  TAdresse* bus = Bus(cmsi, 1);
  TAdresse* module = AjouterModule(cmsi, 1);
  // The panel itself returns nullptr, while each node under it, whether bus, rack, Nemro or
  // module, returns the panel.
  EXPECT_EQ(cmsi->LireCentrale(), nullptr);
  EXPECT_EQ(bus->LireCentrale(), cmsi);
  EXPECT_EQ(cmsi->Enfants[EmplacementRack(1)]->LireCentrale(), cmsi);
  EXPECT_EQ(static_cast<TAdresse*>(cmsi->Nemros[0])->LireCentrale(), cmsi);
  EXPECT_EQ(module->LireCentrale(), cmsi);
}

}  // namespace
