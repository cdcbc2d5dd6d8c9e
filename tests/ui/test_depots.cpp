// Drops, as the window dispatches them: onto a tree node (the node's drop rule), onto a slot of the
// rack shown (the slot under the point), onto a link list (a link with the current object).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <functional>
#include <string>
#include <vector>

#include "database/FireBEmbed.h"
#include "database/Liens.h"
#include "database/Lectures.h"
#include "tests/commun/Installation.h"
#include "tests/commun/NomDeCas.h"
#include "tests/ui/OutilsFenetre.h"

namespace {

using namespace Installation;

// CMSI 1: racks 1 (empty), 2 (functions a and b) and 3 (function c in slot 1, a UGA in slots
// 5-8), modules m1 and m2 on bus 1 and m3 on bus 2 (m1's channel 1 a position-check input, its
// channel 2 a safety-device output), repeater 1; ECS 1 with zones 1 and 2. The functions are of
// type code 0. The window is shown with the tree open.
struct Depots : TestFenetreChoix {
  void SetUp() override {
    TestFenetreChoix::SetUp();
    Fenetre();
    cmsi = AjouterCMSI(1);
    rack1 = Rack(cmsi, 1);
    rack2 = AjouterRack(cmsi);
    rack3 = AjouterRack(cmsi);
    Remplir(rack2, "FF");
    Remplir(rack3, "F...UUUU");
    a = Item(rack2, 1);
    b = Item(rack2, 2);
    c = Item(rack3, 1);
    uga = Item(rack3, 5);
    for (TAdresse* fonction : {a, b, c}) FixerFacette(fonction, 0);
    m1 = AjouterModule(cmsi, 1);
    m2 = AjouterModule(cmsi, 1);
    m3 = AjouterModule(cmsi, 2);
    Voie(m1, 1)->FixerGenre(gvEntree);
    Voie(m1, 1)->FixerSousType(stCP);
    Voie(m1, 2)->FixerGenre(gvSortie);
    Voie(m1, 2)->FixerSousType(stDAS);
    nemro = AjouterNemro(cmsi);
    ecs = AjouterECS(1);
    z1 = AjouterZone(ecs);
    z2 = AjouterZone(ecs);
    Montrer(true);
  }

  static int Ligne(const TAdresse* maitre, const TAdresse* esclave) {
    return LireProprietesLien(BaseConfig, maitre->Identifiant, esclave->Identifiant);
  }
  static int ParentEnBase(const TAdresse* objet) {
    return LireEntier(BaseConfig, "SELECT Parent FROM adresse WHERE IDAdresse = " +
                                      std::to_string(objet->Identifiant) + ";");
  }
  static int NumeroEnBase(const TAdresse* objet) {
    return LireEntier(BaseConfig, "SELECT Adresse FROM adresse WHERE IDAdresse = " +
                                      std::to_string(objet->Identifiant) + ";");
  }
  // Where the object stands, in memory and in the database.
  static void EstEn(const TAdresse* objet, const TAdresse* parent, int numero) {
    EXPECT_EQ(objet->Parent, parent);
    EXPECT_EQ(objet->Numero, numero);
    EXPECT_EQ(ParentEnBase(objet), parent->Identifiant);
    EXPECT_EQ(NumeroEnBase(objet), numero);
  }
  static bool Contient(const std::vector<TAdresse*>& liste, const TAdresse* objet) {
    return std::find(liste.begin(), liste.end(), objet) != liste.end();
  }
  static int Lignes(QTreeWidget* liste) { return liste->topLevelItemCount(); }
  // A function's or UGA's lists of inputs and outputs.
  static const std::vector<TAdresse*>& Entrees(const TAdresse* item) {
    return item->Type == tnUGA ? static_cast<const TUGA*>(item)->Entrees
                               : static_cast<const TFonction*>(item)->Entrees;
  }
  static const std::vector<TAdresse*>& Sorties(const TAdresse* item) {
    return item->Type == tnUGA ? static_cast<const TUGA*>(item)->Sorties
                               : static_cast<const TFonction*>(item)->Sorties;
  }
  // A scenario link from the driving object to the driven one: its row, and each side holding
  // the other (a channel in its Liens, an item in its outputs or inputs, a zone in its Sorties).
  static void Lie(TAdresse* maitre, TAdresse* esclave) {
    EXPECT_EQ(Ligne(maitre, esclave), 0);
    const auto tient = [](TAdresse* objet, TAdresse* autre, bool pilote) {
      switch (objet->Type) {
        case tnVoie: return Contient(static_cast<TVoieTrans*>(objet)->Liens, autre);
        case tnZone: return Contient(static_cast<TZone*>(objet)->Sorties, autre);
        default: return Contient(pilote ? Sorties(objet) : Entrees(objet), autre);
      }
    };
    EXPECT_TRUE(tient(maitre, esclave, true));
    EXPECT_TRUE(tient(esclave, maitre, false));
  }

  TCMSI* cmsi = nullptr;
  TRack *rack1 = nullptr, *rack2 = nullptr, *rack3 = nullptr;
  TAdresse *a = nullptr, *b = nullptr, *c = nullptr, *uga = nullptr;
  TKOVA *m1 = nullptr, *m2 = nullptr, *m3 = nullptr;
  TNEMRO* nemro = nullptr;
  TECS* ecs = nullptr;
  TZone *z1 = nullptr, *z2 = nullptr;
};

using Objet = std::function<TAdresse*(Depots&)>;

// Where the drop goes: what the user chooses first, the drag-over and the drop.
struct Cible {
  std::function<void(Depots&)> Preparer;
  std::function<bool(Depots&, TAdresse*)> Survoler;
  std::function<void(Depots&, TAdresse*)> Deposer;
};

Cible SurNoeud(Objet noeud) {
  return {[](Depots&) {},
          [noeud](Depots& t, TAdresse* objet) {
            return Form1->TreeMaterielDragOver(objet, PointDuNoeud(noeud(t)->Noeud), false);
          },
          [noeud](Depots& t, TAdresse* objet) {
            Form1->TreeMaterielDragDrop(objet, PointDuNoeud(noeud(t)->Noeud));
          }};
}

Cible SurRack(Objet courant, QPoint point) {
  return {[courant](Depots& t) { t.Choisir(courant(t)); },
          [point](Depots&, TAdresse* objet) { return Form1->GroupRackDragOver(objet, point); },
          [](Depots&, TAdresse* objet) { Form1->GroupRackDragDrop(objet); }};
}

Cible SurListe(Objet courant, std::function<QTreeWidget*()> liste) {
  return {[courant](Depots& t) { t.Choisir(courant(t)); },
          [liste](Depots&, TAdresse* objet) { return Form1->DragOverListeFct(liste(), objet); },
          [liste](Depots&, TAdresse* objet) { Form1->ListViewDragDrop(liste(), objet); }};
}

Cible SurPanneau(Objet courant, int panneau) {
  return {[courant](Depots& t) { t.Choisir(courant(t)); },
          [panneau](Depots&, TAdresse* objet) { return Form1->DragOverListeVoie(panneau, objet); },
          [panneau](Depots&, TAdresse* objet) {
            Form1->ListViewDragDrop(Form1->ListViewBus[panneau], objet);
          }};
}

struct CasDepot {
  std::string Nom;
  Objet Source;
  Cible Sur;
  bool Accepte;
  // What moved or was linked, in memory and in the database (a refusal changes nothing).
  std::function<void(Depots&)> Verifier;
};

const CasDepot Cas[] = {
    // ---- Onto tree nodes ----
    {"fonction_sur_un_rack", [](Depots& t) { return t.a; }, SurNoeud([](Depots& t) { return t.rack3; }),
     true,
     [](Depots& t) {
       Depots::EstEn(t.a, t.rack3, 9);  // after the UGA
       Depots::EstEn(t.b, t.rack2, 2);
     }},
    {"fonction_sur_une_fonction_d_un_autre_rack", [](Depots& t) { return t.a; },
     SurNoeud([](Depots& t) { return t.c; }), true,
     [](Depots& t) {
       Depots::EstEn(t.a, t.rack3, 1);
       Depots::EstEn(t.c, t.rack3, 2);
     }},
    {"UGA_sur_un_rack", [](Depots& t) { return t.uga; }, SurNoeud([](Depots& t) { return t.rack2; }),
     true, [](Depots& t) { Depots::EstEn(t.uga, t.rack2, 5); }},
    {"module_sur_un_autre_bus", [](Depots& t) { return t.m1; },
     SurNoeud([](Depots& t) { return Bus(t.cmsi, 2); }), true,
     [](Depots& t) {
       Depots::EstEn(t.m1, Bus(t.cmsi, 2), 2);
       Depots::EstEn(t.m2, Bus(t.cmsi, 1), 1);
     }},
    {"module_sur_un_module", [](Depots& t) { return t.m1; }, SurNoeud([](Depots& t) { return t.m3; }),
     true,
     [](Depots& t) {
       Depots::EstEn(t.m1, Bus(t.cmsi, 2), 1);
       Depots::EstEn(t.m3, Bus(t.cmsi, 2), 2);
     }},
    {"zone_sur_une_fonction", [](Depots& t) { return t.z1; }, SurNoeud([](Depots& t) { return t.a; }),
     true,
     [](Depots& t) { Depots::Lie(t.z1, t.a); }},
    {"fonction_sur_une_zone", [](Depots& t) { return t.a; }, SurNoeud([](Depots& t) { return t.z2; }),
     true, [](Depots& t) { Depots::Lie(t.z2, t.a); }},
    {"entree_sur_une_fonction", [](Depots& t) { return Voie(t.m1, 1); },
     SurNoeud([](Depots& t) { return t.a; }), true,
     [](Depots& t) { Depots::Lie(Voie(t.m1, 1), t.a); }},
    {"sortie_sur_une_fonction", [](Depots& t) { return Voie(t.m1, 2); },
     SurNoeud([](Depots& t) { return t.a; }), true,
     [](Depots& t) { Depots::Lie(t.a, Voie(t.m1, 2)); }},
    {"zone_sur_une_UGA", [](Depots& t) { return t.z1; }, SurNoeud([](Depots& t) { return t.uga; }),
     true, [](Depots& t) { Depots::Lie(t.z1, t.uga); }},
    {"UGA_sur_une_fonction_d_un_autre_rack", [](Depots& t) { return t.uga; },
     SurNoeud([](Depots& t) { return t.b; }), true,
     [](Depots& t) {
       // At the first slot of the function's group of four, the functions after it.
       Depots::EstEn(t.uga, t.rack2, 1);
       Depots::EstEn(t.a, t.rack2, 5);
       Depots::EstEn(t.b, t.rack2, 6);
       EXPECT_EQ(Plan(t.rack3), "F");
     }},
    {"rack_sur_un_nemro", [](Depots& t) { return t.rack2; }, SurNoeud([](Depots& t) { return t.nemro; }),
     true,
     [](Depots& t) {
       EXPECT_EQ(Depots::Ligne(t.nemro, t.a), mnNormale);
       EXPECT_EQ(Depots::Ligne(t.nemro, t.b), mnNormale);
       EXPECT_EQ(t.nemro->Fonctions, (std::vector<TAdresse*>{t.a, t.b}));
     }},
    {"ECS_sur_un_nemro", [](Depots& t) { return t.ecs; }, SurNoeud([](Depots& t) { return t.nemro; }),
     true,
     [](Depots& t) {
       EXPECT_EQ(Depots::Ligne(t.nemro, t.z1), mnNormale);
       EXPECT_EQ(Depots::Ligne(t.nemro, t.z2), mnNormale);
       EXPECT_EQ(t.nemro->Zones, (std::vector<TAdresse*>{t.z1, t.z2}));
     }},
    {"zone_sur_une_zone", [](Depots& t) { return t.z1; }, SurNoeud([](Depots& t) { return t.z2; }),
     false, nullptr},
    {"voie_sur_un_module", [](Depots& t) { return Voie(t.m1, 1); },
     SurNoeud([](Depots& t) { return t.m3; }), false, nullptr},
    {"module_sur_un_nemro", [](Depots& t) { return t.m1; }, SurNoeud([](Depots& t) { return t.nemro; }),
     false, nullptr},
    {"fonction_sur_un_bus", [](Depots& t) { return t.a; },
     SurNoeud([](Depots& t) { return Bus(t.cmsi, 1); }), false, nullptr},
    {"module_sur_un_rack", [](Depots& t) { return t.m1; }, SurNoeud([](Depots& t) { return t.rack2; }),
     false, nullptr},
    {"fonction_sur_une_CMSI", [](Depots& t) { return t.a; }, SurNoeud([](Depots& t) { return t.cmsi; }),
     false, nullptr},
    {"fonction_du_rack_0_sur_un_rack", [](Depots& t) { return Item(CreerRack0(t.cmsi), 1); },
     SurNoeud([](Depots& t) { return t.rack2; }), false, nullptr},
    {"rien_sur_un_rack", [](Depots&) { return nullptr; }, SurNoeud([](Depots& t) { return t.rack2; }),
     false, nullptr},
    // ---- Onto a slot of the rack shown (701 x 286: slots of 175 x 35) ----
    {"fonction_sur_la_case_9", [](Depots& t) { return t.a; },
     SurRack([](Depots& t) { return t.rack3; }, QPoint(176, 2)), true,
     [](Depots& t) {
       Depots::EstEn(t.a, t.rack3, 9);
       EXPECT_EQ(Plan(t.rack3), "F...UUUUF");
     }},
    {"fonction_sur_la_case_2_quand_une_fonction_du_rack_est_choisie", [](Depots& t) { return t.a; },
     SurRack([](Depots& t) { return t.c; }, QPoint(10, 40)), true,
     [](Depots& t) { Depots::EstEn(t.a, t.rack3, 2); }},
    {"fonction_au_dela_des_colonnes_permises", [](Depots& t) { return t.a; },
     SurRack([](Depots& t) { return t.rack3; }, QPoint(351, 176)), false, nullptr},
    // A panel's page shows its rack 1, but a drop there has no rack to go to: refused.
    {"fonction_sur_le_rack_d_une_CMSI_choisie", [](Depots& t) { return t.a; },
     SurRack([](Depots& t) { return t.cmsi; }, QPoint(400, 200)), false, nullptr},
    {"zone_sur_une_case", [](Depots& t) { return t.z1; },
     SurRack([](Depots& t) { return t.rack3; }, QPoint(176, 2)), false, nullptr},
    // ---- Onto the link lists of the current object ----
    {"zone_sur_les_entrees_d_une_fonction", [](Depots& t) { return t.z1; },
     SurListe([](Depots& t) { return t.a; }, [] { return Form1->ListViewEntree; }), true,
     [](Depots& t) {
       Depots::Lie(t.z1, t.a);
       EXPECT_EQ(Depots::Lignes(Form1->ListViewEntree), 1);
     }},
    {"sortie_sur_les_sorties_d_une_fonction", [](Depots& t) { return Voie(t.m1, 2); },
     SurListe([](Depots& t) { return t.a; }, [] { return Form1->ListViewSortie; }), true,
     [](Depots& t) {
       Depots::Lie(t.a, Voie(t.m1, 2));
       EXPECT_EQ(Depots::Lignes(Form1->ListViewSortie), 1);
     }},
    {"entree_sur_les_sorties_d_une_fonction", [](Depots& t) { return Voie(t.m1, 1); },
     SurListe([](Depots& t) { return t.a; }, [] { return Form1->ListViewSortie; }), false, nullptr},
    {"fonction_sur_la_liste_d_une_zone", [](Depots& t) { return t.b; },
     SurListe([](Depots& t) { return t.z2; }, [] { return Form1->ListViewZone; }), true,
     [](Depots& t) {
       Depots::Lie(t.z2, t.b);
       EXPECT_EQ(Depots::Lignes(Form1->ListViewZone), 1);
     }},
    {"zone_sur_un_nemro", [](Depots& t) { return t.z2; },
     SurListe([](Depots& t) { return t.nemro; }, [] { return Form1->ListViewZoneNemro; }), true,
     [](Depots& t) {
       EXPECT_EQ(Depots::Ligne(t.nemro, t.z2), mnNormale);
       EXPECT_EQ(t.nemro->Zones, std::vector<TAdresse*>{t.z2});
       EXPECT_EQ(Depots::Lignes(Form1->ListViewZoneNemro), 1);
     }},
    {"UGA_sur_les_fonctions_d_un_nemro", [](Depots& t) { return t.uga; },
     SurListe([](Depots& t) { return t.nemro; }, [] { return Form1->ListViewFonctionNemro; }), true,
     [](Depots& t) {
       EXPECT_EQ(Depots::Ligne(t.nemro, t.uga), mnNormale);
       EXPECT_EQ(t.nemro->UGAs, std::vector<TAdresse*>{t.uga});
       EXPECT_EQ(Depots::Lignes(Form1->ListViewFonctionNemro), 1);
     }},
    {"zone_sur_les_entrees_d_une_UGA", [](Depots& t) { return t.z2; },
     SurListe([](Depots& t) { return t.uga; }, [] { return Form1->ListViewEntree; }), true,
     [](Depots& t) {
       Depots::Lie(t.z2, t.uga);
       EXPECT_EQ(Depots::Lignes(Form1->ListViewEntree), 1);
     }},
    {"module_sur_les_zones_d_un_nemro", [](Depots& t) { return t.m1; },
     SurListe([](Depots& t) { return t.nemro; }, [] { return Form1->ListViewZoneNemro; }), false,
     nullptr},
    {"fonction_sur_la_liste_d_un_rack", [](Depots& t) { return t.a; },
     SurListe([](Depots& t) { return t.rack2; }, [] { return Form1->ListViewEntree; }), false,
     [](Depots& t) { EXPECT_EQ(Form1->NoeudAReselectionner, t.rack2->Noeud); }},
    {"fonction_sur_l_entree_d_un_module", [](Depots& t) { return t.c; },
     SurPanneau([](Depots& t) { return t.m1; }, 0), true,
     [](Depots& t) {
       Depots::Lie(Voie(t.m1, 1), t.c);
       EXPECT_EQ(Depots::Lignes(Form1->ListViewBus[0]), 1);
     }},
    {"fonction_sur_la_sortie_d_une_voie_choisie", [](Depots& t) { return t.c; },
     SurPanneau([](Depots& t) { return Voie(t.m1, 2); }, 1), true,
     [](Depots& t) { Depots::Lie(t.c, Voie(t.m1, 2)); }},
    {"zone_sur_une_voie", [](Depots& t) { return t.z1; },
     SurPanneau([](Depots& t) { return t.m1; }, 0), false,
     [](Depots& t) { EXPECT_EQ(Form1->NoeudAReselectionner, t.m1->Noeud); }},
    {"fonction_sur_un_panneau_sans_module", [](Depots& t) { return t.c; },
     SurPanneau([](Depots& t) { return t.rack2; }, 0), false, nullptr},
};

class TableDepots : public Depots, public ::testing::WithParamInterface<CasDepot> {};

TEST_P(TableDepots, Table) {
  const CasDepot& cas = GetParam();
  TAdresse* source = cas.Source(*this);
  cas.Sur.Preparer(*this);
  const std::vector<int> avant = PositionsEtLiens();
  EXPECT_EQ(cas.Sur.Survoler(*this, source), cas.Accepte);
  // Only an accepted drag-over is followed by a drop.
  if (cas.Accepte) cas.Sur.Deposer(*this, source);
  if (!cas.Accepte) { EXPECT_EQ(PositionsEtLiens(), avant); }
  if (cas.Verifier) cas.Verifier(*this);
}

INSTANTIATE_TEST_SUITE_P(Cas, TableDepots, ::testing::ValuesIn(Cas),
                         [](const auto& info) { return NomDeCas(info.param.Nom); });

// The slot under the point while a function or a UGA is dragged over the rack shown, and whether
// the rack takes it there: the columns of eight slots in use and the next one, the first two at
// least; the UGA's fixed pixel values (190, 152, 6, 310) and rack 1's (158, 38).
struct CasEmplacement {
  const char* Nom;
  int Rack;      // the rack shown
  int Entrees;   // its number of entries
  bool UGA;      // dragging a UGA, else a function
  QPoint Point;
  bool Accepte;
  int Emplacement;  // EmplacementDepot when accepted
};

// Racks: 1, or any other (4).
const CasEmplacement Emplacements[] = {
    {"fonction en colonne 2 rangee 5, 9 entrees", 4, 9, false, {351, 176}, true, 22},
    {"fonction en colonne 2 rangee 5, 16 entrees", 4, 16, false, {351, 176}, true, 22},
    {"fonction en colonne 2 rangee 5, 8 entrees", 4, 8, false, {351, 176}, false, 0},
    {"fonction en colonne 2 rangee 5, rack vide", 4, 0, false, {351, 176}, false, 0},
    {"fonction en colonne 3, 17 entrees", 4, 17, false, {699, 279}, true, 32},
    // At the limit of the columns: the last slot of the columns offered, the first one after.
    {"fonction en case 16, 8 entrees", 4, 8, false, {176, 250}, true, 16},
    {"fonction en case 17, 8 entrees", 4, 8, false, {351, 10}, false, 0},
    {"fonction en case 24, 16 entrees", 4, 16, false, {351, 250}, true, 24},
    {"fonction en case 25, 16 entrees", 4, 16, false, {526, 10}, false, 0},
    {"UGA en case 17, 8 entrees", 4, 8, true, {380, 7}, false, 0},
    {"UGA en case 17, 9 entrees", 4, 9, true, {380, 7}, true, 17},
    {"UGA en case 25, 16 entrees", 4, 16, true, {570, 7}, false, 0},
    {"fonction au coin", 4, 0, false, {0, 0}, true, 1},
    {"fonction au bout de la case 1", 4, 0, false, {174, 34}, true, 1},
    {"fonction en case 9", 4, 0, false, {175, 34}, true, 9},
    {"fonction en case 2", 4, 0, false, {174, 35}, true, 2},
    {"fonction hors des colonnes", 4, 17, false, {700, 10}, false, 0},
    {"fonction hors des rangees", 4, 17, false, {10, 280}, false, 0},
    {"UGA en 200 200", 4, 0, true, {200, 200}, true, 13},
    {"UGA en Y 5", 4, 0, true, {200, 5}, false, 0},
    {"UGA en Y 6", 4, 0, true, {200, 6}, false, 0},
    {"UGA en Y 7", 4, 0, true, {0, 7}, true, 1},
    {"UGA en Y 157", 4, 0, true, {0, 157}, true, 1},
    {"UGA en Y 158", 4, 0, true, {0, 158}, true, 5},
    {"UGA en Y 309", 4, 0, true, {0, 309}, true, 5},
    {"UGA en Y 310", 4, 0, true, {200, 310}, false, 0},
    {"UGA en X 189", 4, 0, true, {189, 7}, true, 1},
    {"UGA en X 190", 4, 0, true, {190, 7}, true, 9},
    {"UGA en colonne 3, 17 entrees", 4, 17, true, {759, 200}, true, 29},
    {"UGA en colonne 3, 16 entrees", 4, 16, true, {759, 200}, false, 0},
    {"UGA hors des colonnes", 4, 17, true, {760, 200}, false, 0},
    {"rack 1 : UGA", 1, 0, true, {400, 200}, true, 1},
    {"rack 1 : fonction en Y 234", 1, 0, false, {400, 234}, true, 3},
    {"rack 1 : fonction en Y 195", 1, 0, false, {400, 195}, true, 1},
    {"rack 1 : fonction en Y 196", 1, 0, false, {400, 196}, true, 2},
    {"rack 1 : fonction en Y 285", 1, 0, false, {400, 285}, true, 4},
    {"rack 1 : fonction en haut de la colonne", 1, 0, false, {400, 143}, true, 1},
    {"rack 1 : fonction au-dessus de la colonne", 1, 0, false, {400, 142}, false, 0},
    {"rack 1 : fonction a gauche de la colonne", 1, 0, false, {349, 200}, false, 0},
    {"rack 1 : fonction au bord gauche", 1, 0, false, {350, 200}, true, 2},
    {"rack 1 : fonction au bord droit", 1, 0, false, {525, 200}, true, 2},
    {"rack 1 : fonction a droite de la colonne", 1, 0, false, {526, 200}, false, 0},
};

TEST_F(Depots, EmplacementSousLePoint) {
  TForm1& f = Fenetre();
  ASSERT_EQ(f.GroupRack->size(), QSize(701, 286));
  // Empty racks whose entries the cases set: rack 1 and rack 4.
  TRack* rack4 = AjouterRack(cmsi);
  for (const CasEmplacement& c : Emplacements) {
    TRack* rack = c.Rack == 1 ? rack1 : rack4;
    rack->Enfants.assign(c.Entrees, nullptr);
    f.RackAffiche = rack;
    f.ObjetCourant = rack;
    f.EmplacementDepot = 0;
    TAdresse* glisse = c.UGA ? uga : a;
    EXPECT_EQ(f.GroupRackDragOver(glisse, c.Point), c.Accepte) << c.Nom;
    EXPECT_EQ(f.ObjetManipule, glisse) << c.Nom;
    if (c.Accepte) { EXPECT_EQ(f.EmplacementDepot, c.Emplacement) << c.Nom; }
    rack->Enfants.clear();
  }
  // Only functions and UGAs go into slots.
  f.RackAffiche = rack4;
  for (TAdresse* autre : {static_cast<TAdresse*>(z1), static_cast<TAdresse*>(m1),
                          static_cast<TAdresse*>(rack2), static_cast<TAdresse*>(nullptr)})
    EXPECT_FALSE(f.GroupRackDragOver(autre, QPoint(10, 10)));
}

// The rack group takes a drag's entry even where it refuses the drop, so that the moves to another
// slot still reach it; the move itself is refused there.
TEST_F(Depots, LeRackPrendLEntreeDUnGlisserMemeRefuse) {
  TForm1& f = Fenetre();
  Choisir(rack3);
  QMimeData donnees;
  QDragEnterEvent entree(QPoint(690, 280), Qt::MoveAction, &donnees, Qt::LeftButton,
                         Qt::NoModifier);
  QApplication::sendEvent(f.GroupRack, &entree);
  EXPECT_TRUE(entree.isAccepted());
  QDragMoveEvent deplacement(QPoint(690, 280), Qt::MoveAction, &donnees, Qt::LeftButton,
                             Qt::NoModifier);
  QApplication::sendEvent(f.GroupRack, &deplacement);
  EXPECT_FALSE(deplacement.isAccepted());
}

// The right button on the rack group opens the tree's popup for the rack shown, whatever was
// chosen before; it never opens by itself on the press.
TEST_F(Depots, LeBoutonDroitSurLeRackOuvreLeMenuDuRack) {
  TForm1& f = Fenetre();
  Choisir(a);
  Choisir(z1);
  f.RackAffiche = rack3;
  EnvoyerSouris(f.GroupRack, QEvent::MouseButtonPress, QPoint(600, 250), Qt::RightButton,
                Qt::RightButton);
  EXPECT_TRUE(f.ClicDroitRack);
  EXPECT_FALSE(f.PopupMenu1->isVisible());
  EnvoyerSouris(f.GroupRack, QEvent::MouseButtonRelease, QPoint(600, 250), Qt::RightButton,
                Qt::NoButton);
  EXPECT_FALSE(f.ClicDroitRack);
  EXPECT_EQ(f.ObjetCourant, rack3);
  EXPECT_EQ(f.Selection, QList<QTreeWidgetItem*>{rack3->Noeud});
  EXPECT_TRUE(f.PopupMenu1->isVisible());
  f.PopupMenu1->hide();
  // The left button does nothing there.
  EnvoyerSouris(f.GroupRack, QEvent::MouseButtonPress, QPoint(600, 250), Qt::LeftButton,
                Qt::LeftButton);
  EnvoyerSouris(f.GroupRack, QEvent::MouseButtonRelease, QPoint(600, 250), Qt::LeftButton,
                Qt::NoButton);
  EXPECT_FALSE(f.PopupMenu1->isVisible());
}

// A double click on a line of a link list chooses the linked object; a line never outlives its
// object.
TEST_F(Depots, LesLignesDesListesMenentALeurObjet) {
  TForm1& f = Fenetre();
  Choisir(a);
  ASSERT_TRUE(f.DragOverListeFct(f.ListViewEntree, z1));
  f.ListViewDragDrop(f.ListViewEntree, z1);
  ASSERT_TRUE(f.DragOverListeFct(f.ListViewEntree, z2));
  f.ListViewDragDrop(f.ListViewEntree, z2);
  ASSERT_EQ(Lignes(f.ListViewEntree), 2);

  // The zone shown by the second line goes: its line goes with it.
  static_cast<TAdresse*>(ecs)->SupprimerEnfant(2);
  ASSERT_EQ(Lignes(f.ListViewEntree), 1);
  f.ListViewEntree->topLevelItem(0)->setSelected(true);
  f.ListViewDblClick(f.ListViewEntree);
  EXPECT_EQ(f.ObjetCourant, z1);
  EXPECT_EQ(f.Selection, QList<QTreeWidgetItem*>{z1->Noeud});

  // Nothing or several lines chosen: nothing happens.
  Choisir(a);
  f.ListViewDblClick(f.ListViewEntree);
  EXPECT_EQ(f.ObjetCourant, a);
}

}  // namespace
