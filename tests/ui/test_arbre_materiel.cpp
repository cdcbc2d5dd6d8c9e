// The installation tree as the user works it, with real mouse and key events on the real window:
// which page a click shows, Ctrl among siblings, the popup, double clicks, drags started from a
// node, the expand timer and the tree's scrolling and labels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDragEnterEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>

#include "database/EcrituresAdresse.h"
#include "database/FireBEmbed.h"
#include "platform/Ansi.h"
#include "resources/TexteMulti.h"
#include "tests/commun/Installation.h"
#include "tests/ui/OutilsFenetre.h"

namespace {

using namespace Installation;

// CMSI 1 with racks 1 and 2 (a function and a UGA in rack 2), two modules on bus 1 and repeater
// 1; ECS 1 with zones 1 and 2. The window is shown, the tree fully open, nothing chosen.
class Arbre : public TestFenetre {
 protected:
  void SetUp() override {
    TestFenetre::SetUp();
    TForm1& fenetre = Fenetre();
    cmsi = AjouterCMSI(1);
    rack2 = AjouterRack(cmsi);
    Remplir(rack2, "FUUUU");
    AjouterModule(cmsi, 1);
    AjouterModule(cmsi, 1);
    AjouterNemro(cmsi);
    ecs = AjouterECS(1);
    AjouterZone(ecs);
    AjouterZone(ecs);
    fenetre.resize(1100, 800);
    fenetre.show();
    fenetre.TreeMateriel->expandAll();
    fenetre.TreeMateriel->clearSelection();
  }
  void TearDown() override {
    Fenetre().LibererPanneaux();
    TestFenetre::TearDown();
  }

  // A click below the last node: nothing chosen.
  void CliquerDansLeVide() {
    QWidget* vue = Fenetre().TreeMateriel->viewport();
    const QPoint point(5, vue->height() - 3);
    ASSERT_EQ(Fenetre().TreeMateriel->itemAt(point), nullptr);
    EnvoyerSouris(vue, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
    EnvoyerSouris(vue, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
  }
  int VoletVisible() {
    const QScrollArea* volets[] = {Fenetre().ScrollBox1, Fenetre().ScrollBox2,
                                   Fenetre().ScrollBox3, Fenetre().ScrollBox4};
    int visible = 0;
    for (int i = 0; i < 4; ++i)
      if (volets[i]->isVisible()) visible = visible * 10 + i + 1;
    return visible;
  }

  TCMSI* cmsi = nullptr;
  TRack* rack2 = nullptr;
  TECS* ecs = nullptr;
};

// Each kind of node shows its page: the pane, the add buttons and what the page fills.
TEST_F(Arbre, UnClicSurChaqueSorteDeNoeudMontreSaPage) {
  TForm1& f = Fenetre();
  TKOVA* module = Module(cmsi, 1, 1);
  struct Cas {
    const char* Nom;
    TAdresse* Objet;
    TAdresse* Courant;  // the current object afterwards
    int Volet;          // the only pane shown (0: none)
    QString Ajouter;    // BtnAjouter's text; enabled unless it is text 10
    QString Ajouter2;   // BtnAjouter2's text when shown, empty when hidden
    bool Ajouter3;
    std::function<bool()> Page;
  };
  const QString rien = TexteMulti(10);
  const Cas cas[] = {
      {"CMSI", cmsi, cmsi, 2, TexteMulti(39), QStringLiteral("Ajouter Nemro"), true,
       [&] { return f.RackAffiche == Rack(cmsi, 1); }},
      {"ECS", ecs, ecs, 3, TexteMulti(38), {}, true, [&] { return !f.ListViewZone->isVisible(); }},
      {"bus", Bus(cmsi, 1), Bus(cmsi, 1), 1, TexteMulti(50), {}, false,
       [&] { return f.BusAffiche == Bus(cmsi, 1) && !f.GroupBoxBus[0]->isVisible(); }},
      {"module", module, module, 1, rien, {}, false,
       [&] { return f.ModuleAffiche == module && f.GroupBoxBus[4]->isVisible(); }},
      {"voie", Voie(module, 3), module, 1, rien, {}, false,
       [&] { return f.ModuleAffiche == module && f.ImageBus[2]->Tag == Voie(module, 3); }},
      {"rack", rack2, rack2, 2, TexteMulti(54), TexteMulti(55), false,
       [&] { return f.RackAffiche == rack2 && !f.ListViewEntree->isVisible(); }},
      {"fonction", Item(rack2, 1), Item(rack2, 1), 2, rien, {}, false,
       [&] {
         return f.RackAffiche == rack2 && f.ListViewEntree->isVisible() &&
                f.LabelFonction->text() == Item(rack2, 1)->Noeud->text(0);
       }},
      {"UGA", Item(rack2, 2), Item(rack2, 2), 2, rien, {}, false,
       [&] { return f.ListViewSortie->isVisible() && static_cast<TUGA*>(Item(rack2, 2))->Selectionne; }},
      {"zone", Zone(ecs, 2), Zone(ecs, 2), 3, rien, {}, false,
       [&] { return f.ZoneAffichee == Zone(ecs, 2) && f.ListViewZone->isVisible(); }},
      {"nemro", Nemro(cmsi, 1), Nemro(cmsi, 1), 4, rien, {}, false,
       [&] { return Nemro(cmsi, 1)->Affiche; }},
  };
  for (const Cas& c : cas) {
    // Only the way to the node is open, so there is room for a click on nothing.
    f.TreeMateriel->collapseAll();
    for (QTreeWidgetItem* haut = c.Objet->Noeud->parent(); haut; haut = haut->parent())
      haut->setExpanded(true);
    CliquerDansLeVide();
    ASSERT_EQ(f.ObjetCourant, nullptr) << c.Nom;
    CliquerNoeud(c.Objet->Noeud);
    EXPECT_EQ(f.ObjetCourant, c.Courant) << c.Nom;
    EXPECT_EQ(f.Selection, QList<QTreeWidgetItem*>{c.Objet->Noeud}) << c.Nom;
    EXPECT_EQ(VoletVisible(), c.Volet) << c.Nom;
    EXPECT_EQ(f.BtnAjouter->text(), c.Ajouter) << c.Nom;
    EXPECT_EQ(f.BtnAjouter->isEnabled(), c.Ajouter != rien) << c.Nom;
    EXPECT_EQ(f.BtnAjouter2->isVisible(), !c.Ajouter2.isEmpty()) << c.Nom;
    if (!c.Ajouter2.isEmpty()) { EXPECT_EQ(f.BtnAjouter2->text(), c.Ajouter2) << c.Nom; }
    EXPECT_EQ(f.BtnAjouter3->isVisible(), c.Ajouter3) << c.Nom;
    EXPECT_TRUE(c.Page()) << c.Nom;
  }
}

// Ctrl adds a sibling to the selection and takes it out again; a node of another level is
// refused and leaves the selection and the page as they were.
TEST_F(Arbre, CtrlChoisitParmiLesFreresSeulement) {
  TForm1& f = Fenetre();
  auto* fonction = static_cast<TFonction*>(Item(rack2, 1));
  auto* uga = static_cast<TUGA*>(Item(rack2, 2));
  CliquerNoeud(fonction->Noeud);
  CliquerNoeud(uga->Noeud, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(f.Selection, (QList<QTreeWidgetItem*>{fonction->Noeud, uga->Noeud}));
  EXPECT_TRUE(fonction->Selectionne && uga->Selectionne);
  // Several items chosen: the lists of one of them are not shown.
  EXPECT_FALSE(f.ListViewEntree->isVisible());

  for (TAdresse* ailleurs : {static_cast<TAdresse*>(rack2), static_cast<TAdresse*>(Zone(ecs, 1)),
                             static_cast<TAdresse*>(Voie(Module(cmsi, 1, 1), 1))}) {
    CliquerNoeud(ailleurs->Noeud, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_FALSE(ailleurs->Noeud->isSelected()) << ailleurs->Noeud->text(0).toStdString();
    EXPECT_EQ(f.Selection, (QList<QTreeWidgetItem*>{fonction->Noeud, uga->Noeud}));
    EXPECT_EQ(f.ObjetCourant, uga);
    EXPECT_EQ(f.RackAffiche, rack2);
  }

  CliquerNoeud(uga->Noeud, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(f.Selection, QList<QTreeWidgetItem*>{fonction->Noeud});
  EXPECT_FALSE(uga->Selectionne);
  // A plain click, Shift or not, chooses one node.
  CliquerNoeud(Zone(ecs, 1)->Noeud, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(f.Selection, QList<QTreeWidgetItem*>{Zone(ecs, 1)->Noeud});
  EXPECT_EQ(f.ObjetCourant, Zone(ecs, 1));
  EXPECT_FALSE(fonction->Selectionne);
}

TEST_F(Arbre, LeBoutonDroitChoisitLeNoeudEtOuvreLeMenu) {
  TForm1& f = Fenetre();
  CliquerNoeud(Bus(cmsi, 2)->Noeud, Qt::RightButton);
  EXPECT_EQ(f.ObjetCourant, Bus(cmsi, 2));
  EXPECT_TRUE(f.PopupMenu1->isVisible());
  f.PopupMenu1->hide();
  // On a node of a selection, the selection stays for the menu.
  CliquerNoeud(Item(rack2, 1)->Noeud);
  CliquerNoeud(Item(rack2, 2)->Noeud, Qt::LeftButton, Qt::ControlModifier);
  CliquerNoeud(Item(rack2, 1)->Noeud, Qt::RightButton);
  EXPECT_EQ(f.Selection.size(), 2);
  EXPECT_TRUE(f.PopupMenu1->isVisible());
  f.PopupMenu1->hide();
}

// The keyboard moves the choice at once; the Delete key runs the delete command.
TEST_F(Arbre, LeClavierChoisitEtSupprime) {
  TForm1& f = Fenetre();
  CliquerNoeud(Zone(ecs, 1)->Noeud);
  QKeyEvent bas(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(f.TreeMateriel, &bas);
  EXPECT_EQ(f.ObjetCourant, Zone(ecs, 2));
  EXPECT_EQ(f.Selection, QList<QTreeWidgetItem*>{Zone(ecs, 2)->Noeud});

  int suppressions = 0;
  QObject::connect(f.BtnSupprimer, &QPushButton::clicked, [&suppressions] { ++suppressions; });
  QKeyEvent suppr(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(f.TreeMateriel, &suppr);
  EXPECT_EQ(suppressions, 1);
}

// A double click edits the node and keeps the next press from arming a drag.
TEST_F(Arbre, UnDoubleClicNArmePasLAppuiSuivant) {
  TForm1& f = Fenetre();
  QTreeWidgetItem* noeud = Zone(ecs, 1)->Noeud;
  QWidget* vue = f.TreeMateriel->viewport();
  const QPoint point = PointDuNoeud(noeud);
  CliquerNoeud(noeud);
  // The double click opens the zone's dialog, which is closed.
  Utilisateur().Dialogues.push_back([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
  EnvoyerSouris(vue, QEvent::MouseButtonDblClick, point, Qt::LeftButton, Qt::LeftButton);
  EnvoyerSouris(vue, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
  EXPECT_TRUE(f.DoubleClicFait);

  EnvoyerSouris(vue, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
  EXPECT_FALSE(f.GlisserArme);
  EXPECT_FALSE(f.DoubleClicFait);
  EnvoyerSouris(vue, QEvent::MouseMove, point + QPoint(0, 3), Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(Utilisateur().GlissesLances, 0);
  EnvoyerSouris(vue, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);

  // The press after that one arms again.
  EnvoyerSouris(vue, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
  EXPECT_TRUE(f.GlisserArme);
  EnvoyerSouris(vue, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
  EXPECT_FALSE(f.GlisserArme);
  EXPECT_EQ(f.ObjetCourant, Zone(ecs, 1));
}

// A function or a UGA chosen after another page shows its rack again, even when its rack was the
// last one shown and stayed built behind the other page.
TEST_F(Arbre, UnItemChoisiApresUneAutrePageMontreSonRack) {
  TForm1& f = Fenetre();
  TKOVA* module = Module(cmsi, 1, 1);
  for (TAdresse* item : {Item(rack2, 1), Item(rack2, 2)}) {
    for (TAdresse* autre : {static_cast<TAdresse*>(Bus(cmsi, 1)), static_cast<TAdresse*>(module),
                            static_cast<TAdresse*>(ecs), static_cast<TAdresse*>(Zone(ecs, 1)),
                            static_cast<TAdresse*>(Nemro(cmsi, 1))}) {
      SCOPED_TRACE(item->TexteNoeud() + " apres " + autre->TexteNoeud());
      CliquerNoeud(item->Noeud);
      CliquerNoeud(autre->Noeud);
      ASSERT_NE(VoletVisible(), 2);
      CliquerNoeud(item->Noeud);
      EXPECT_EQ(f.ObjetCourant, item);
      EXPECT_EQ(VoletVisible(), 2);
      EXPECT_EQ(f.RackAffiche, rack2);
      EXPECT_TRUE(f.ListViewEntree->isVisible());
      EXPECT_EQ(f.LabelFonction->text(), item->Noeud->text(0));
    }
  }
}

// A double click edits a node that has children and leaves it open or closed: the installer keeps
// their place in the tree.
TEST_F(Arbre, UnDoubleClicNOuvreNiNeFermeLeNoeud) {
  TForm1& f = Fenetre();
  QWidget* vue = f.TreeMateriel->viewport();
  const struct {
    const char* Nom;
    TAdresse* Objet;
    bool Dialogue;  // the node has a dialog, which is closed
  } cas[] = {{"CMSI", cmsi, true},
             {"ECS", ecs, true},
             {"rack", rack2, false},
             {"bus", Bus(cmsi, 1), false}};
  for (const auto& c : cas) {
    for (bool ouvert : {true, false}) {
      SCOPED_TRACE(std::string(c.Nom) + (ouvert ? " ouvert" : " ferme"));
      f.TreeMateriel->expandAll();
      c.Objet->Noeud->setExpanded(ouvert);
      const int montres = Utilisateur().DialoguesMontres;
      if (c.Dialogue)
        Utilisateur().Dialogues.push_back(
            [](QDialog&) { return static_cast<int>(QDialog::Rejected); });
      const QPoint point = PointDuNoeud(c.Objet->Noeud);
      CliquerNoeud(c.Objet->Noeud);
      EnvoyerSouris(vue, QEvent::MouseButtonDblClick, point, Qt::LeftButton, Qt::LeftButton);
      EnvoyerSouris(vue, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
      EXPECT_EQ(Utilisateur().DialoguesMontres, montres + (c.Dialogue ? 1 : 0));
      EXPECT_TRUE(f.DoubleClicFait);
      EXPECT_EQ(c.Objet->Noeud->isExpanded(), ouvert);
      EXPECT_EQ(f.ObjetCourant, c.Objet);
    }
  }
}

// A double click opens the node it was made on, whatever page its first click shows: the tree
// stays where it is when that page shows or hides add buttons, so the second click, which comes
// at the same place on the screen, falls on the same node.
TEST_F(Arbre, UnDoubleClicOuvreLeNoeudQuIlVise) {
  TForm1& f = Fenetre();
  struct Cas {
    const char* Nom;
    TAdresse* Avant;   // chosen first: its page sets the add buttons
    TAdresse* Ouvert;  // double-clicked
  };
  const Cas cas[] = {
      {"une zone apres une CMSI", cmsi, Zone(ecs, 1)},
      {"un ECS apres une zone", Zone(ecs, 2), ecs},
      {"une fonction apres un ECS", ecs, Item(rack2, 1)},
      {"une zone apres un rack", rack2, Zone(ecs, 2)},
      {"une CMSI apres une fonction", Item(rack2, 1), cmsi},
  };
  QWidget* vue = f.TreeMateriel->viewport();
  for (const Cas& c : cas) {
    // Few rows: the tree has room to move under the mouse without scrolling.
    f.TreeMateriel->collapseAll();
    for (TAdresse* ouvert : {static_cast<TAdresse*>(cmsi), static_cast<TAdresse*>(ecs),
                             static_cast<TAdresse*>(rack2)})
      ouvert->Noeud->setExpanded(true);
    CliquerNoeud(c.Avant->Noeud);
    QApplication::processEvents();
    ASSERT_EQ(f.ObjetCourant, c.Avant) << c.Nom;
    const QPoint ecran = vue->mapToGlobal(PointDuNoeud(c.Ouvert->Noeud));
    const QPoint hautDeLArbre = vue->mapToGlobal(QPoint(0, 0));

    TAdresse* edite = nullptr;
    Utilisateur().Dialogues.push_back([&](QDialog&) {
      edite = f.ObjetCourant;
      return static_cast<int>(QDialog::Rejected);
    });
    const QPoint premier = vue->mapFromGlobal(ecran);
    EnvoyerSouris(vue, QEvent::MouseButtonPress, premier, Qt::LeftButton, Qt::LeftButton);
    EnvoyerSouris(vue, QEvent::MouseButtonRelease, premier, Qt::LeftButton, Qt::NoButton);
    // The page changes and the window lays itself out again between the two clicks.
    QApplication::processEvents();
    EXPECT_EQ(vue->mapToGlobal(QPoint(0, 0)), hautDeLArbre) << c.Nom;
    const QPoint second = vue->mapFromGlobal(ecran);
    EnvoyerSouris(vue, QEvent::MouseButtonDblClick, second, Qt::LeftButton, Qt::LeftButton);
    EnvoyerSouris(vue, QEvent::MouseButtonRelease, second, Qt::LeftButton, Qt::NoButton);

    EXPECT_EQ(edite, c.Ouvert) << c.Nom;
    EXPECT_EQ(f.ObjetCourant, c.Ouvert) << c.Nom;
    EXPECT_EQ(f.Selection, QList<QTreeWidgetItem*>{c.Ouvert->Noeud}) << c.Nom;
    Utilisateur().Dialogues.clear();
  }

  // A second click that falls on another node is a plain click there: it chooses that node, arms
  // a drag as any press does, and edits nothing.
  f.TreeMateriel->expandAll();
  CliquerNoeud(Zone(ecs, 1)->Noeud);
  const QPoint ailleurs = PointDuNoeud(Zone(ecs, 2)->Noeud);
  EnvoyerSouris(vue, QEvent::MouseButtonDblClick, ailleurs, Qt::LeftButton, Qt::LeftButton);
  EXPECT_TRUE(f.GlisserArme);
  EXPECT_FALSE(f.DoubleClicFait);
  EnvoyerSouris(vue, QEvent::MouseButtonRelease, ailleurs, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(Utilisateur().DialoguesMontres, 5);
  EXPECT_EQ(f.ObjetCourant, Zone(ecs, 2));
  EXPECT_EQ(f.Selection, QList<QTreeWidgetItem*>{Zone(ecs, 2)->Noeud});
}

// A drag from a node: the press arms it, the first move with the left button starts it; the
// drop moves the function to the rack, and the end of the drag chooses it in its new place.
TEST_F(Arbre, GlisserUneFonctionSurUnRackDeLArbre) {
  TForm1& f = Fenetre();
  TRack* rack1 = Rack(cmsi, 1);
  TAdresse* fonction = Item(rack2, 1);
  CliquerNoeud(rack1->Noeud);
  ASSERT_EQ(f.ObjetCourant, rack1);
  QWidget* vue = f.TreeMateriel->viewport();
  const QPoint depart = PointDuNoeud(fonction->Noeud);
  bool survolAccepte = false;
  Utilisateur().Glisses.push_back([&](QDrag&) {
    // The pages do not follow the tree while the drag is armed.
    EXPECT_EQ(f.ObjetCourant, rack1);
    EXPECT_TRUE(f.GlisserEnCours);
    const QPoint arrivee = PointDuNoeud(rack1->Noeud);
    survolAccepte = f.TreeMaterielDragOver(fonction, arrivee, false);
    EXPECT_TRUE(f.Timer1->isActive());
    f.TreeMaterielDragDrop(fonction, arrivee);
  });
  EnvoyerSouris(vue, QEvent::MouseButtonPress, depart, Qt::LeftButton, Qt::LeftButton);
  EXPECT_TRUE(f.GlisserArme);
  EnvoyerSouris(vue, QEvent::MouseMove, depart + QPoint(0, 1), Qt::NoButton, Qt::LeftButton);

  EXPECT_EQ(Utilisateur().GlissesLances, 1);
  EXPECT_TRUE(survolAccepte);
  EXPECT_EQ(fonction->Parent, rack1);
  EXPECT_EQ(LireEntier(BaseConfig, "SELECT Parent FROM adresse WHERE IDAdresse = " +
                                       std::to_string(fonction->Identifiant) + ";"),
            rack1->Identifiant);
  EXPECT_FALSE(f.GlisserArme || f.GlisserEnCours || f.DepotEffectue);
  EXPECT_FALSE(f.Timer1->isActive());
  EXPECT_EQ(f.NoeudSurvole, nullptr);
  EXPECT_EQ(f.ObjetCourant, fonction);
  EXPECT_EQ(f.Selection, QList<QTreeWidgetItem*>{fonction->Noeud});
}

// The function shown, moved to another rack from its node or from its picture: the page of the
// other rack comes up with the function chosen on it, its title and its lists, as a click would
// show it. The same for a module moved to another bus.
TEST_F(Arbre, LObjetCourantDeplaceGardeSaPage) {
  TForm1& f = Fenetre();
  TRack* rack1 = Rack(cmsi, 1);
  auto* fonction = static_cast<TFonction*>(Item(rack2, 1));
  FixerFacette(fonction, 0);
  ASSERT_TRUE(fonction->AccepteDepot(Zone(ecs, 1), false, false));
  fonction->Deposer(Zone(ecs, 1));
  QWidget* vue = f.TreeMateriel->viewport();
  struct Cas {
    const char* Nom;
    std::function<void()> Glisser;  // starts the drag, whose script drops on rack 1's node
  };
  const Cas cas[] = {
      {"depuis son noeud",
       [&] {
         const QPoint depart = PointDuNoeud(fonction->Noeud);
         EnvoyerSouris(vue, QEvent::MouseButtonPress, depart, Qt::LeftButton, Qt::LeftButton);
         EnvoyerSouris(vue, QEvent::MouseMove, depart + QPoint(0, 1), Qt::NoButton,
                       Qt::LeftButton);
       }},
      {"depuis son image", [&] { ::Glisser(fonction->Image); }},
  };
  for (const Cas& c : cas) {
    TAdresse* depart = fonction->Parent;
    TRack* arrivee = depart == rack2 ? rack1 : rack2;
    CliquerNoeud(fonction->Noeud);
    ASSERT_EQ(f.ObjetCourant, fonction) << c.Nom;
    Utilisateur().Glisses.push_back([&](QDrag&) {
      const QPoint cible = PointDuNoeud(arrivee->Noeud);
      ASSERT_TRUE(f.TreeMaterielDragOver(fonction, cible, false));
      f.TreeMaterielDragDrop(fonction, cible);
    });
    c.Glisser();
    ASSERT_EQ(fonction->Parent, arrivee) << c.Nom;
    EXPECT_EQ(f.RackAffiche, arrivee) << c.Nom;
    EXPECT_EQ(f.ObjetCourant, fonction) << c.Nom;
    EXPECT_EQ(f.Selection, QList<QTreeWidgetItem*>{fonction->Noeud}) << c.Nom;
    EXPECT_TRUE(fonction->Selectionne) << c.Nom;
    EXPECT_TRUE(f.LabelFonction->isVisible()) << c.Nom;
    EXPECT_EQ(f.LabelFonction->text(), fonction->Noeud->text(0)) << c.Nom;
    EXPECT_TRUE(f.ListViewEntree->isVisible() && f.ListViewSortie->isVisible()) << c.Nom;
    EXPECT_EQ(f.ListViewEntree->topLevelItemCount(), 1) << c.Nom;
  }

  // A module shown, moved to another bus: that bus's page with the module's channels.
  TKOVA* module = Module(cmsi, 1, 2);
  CliquerNoeud(module->Noeud);
  ASSERT_EQ(f.ModuleAffiche, module);
  Utilisateur().Glisses.push_back([&](QDrag&) {
    const QPoint cible = PointDuNoeud(Bus(cmsi, 3)->Noeud);
    ASSERT_TRUE(f.TreeMaterielDragOver(module, cible, false));
    f.TreeMaterielDragDrop(module, cible);
  });
  const QPoint depart = PointDuNoeud(module->Noeud);
  EnvoyerSouris(vue, QEvent::MouseButtonPress, depart, Qt::LeftButton, Qt::LeftButton);
  EnvoyerSouris(vue, QEvent::MouseMove, depart + QPoint(0, 1), Qt::NoButton, Qt::LeftButton);
  ASSERT_EQ(module->Parent, Bus(cmsi, 3));
  EXPECT_EQ(f.ObjetCourant, module);
  EXPECT_EQ(f.BusAffiche, Bus(cmsi, 3));
  EXPECT_EQ(f.ModuleAffiche, module);
  EXPECT_TRUE(module->Selectionne);
  EXPECT_TRUE(f.GroupBoxBus[0]->isVisible());
  EXPECT_EQ(f.ImageBus[0]->Tag, Voie(module, 1));
}

// A zone dragged out of a multi-selection onto a function of a rack seen before: the link is
// made and the function's page comes up, its rack's pane shown again in place of the zones'; the
// other items of that rack show their page at a click. The same for a plain click on a function
// of that rack after a zone's page.
TEST_F(Arbre, LaPageDUnRackDejaVuRevientApresLesZones) {
  TForm1& f = Fenetre();
  auto* fonction = static_cast<TFonction*>(Item(rack2, 1));
  auto* uga = static_cast<TUGA*>(Item(rack2, 2));
  FixerFacette(fonction, 0);
  TZone* zone1 = Zone(ecs, 1);
  TZone* zone2 = Zone(ecs, 2);
  CliquerNoeud(fonction->Noeud);
  ASSERT_EQ(f.RackAffiche, rack2);

  CliquerNoeud(zone1->Noeud);
  CliquerNoeud(zone2->Noeud, Qt::LeftButton, Qt::ControlModifier);
  ASSERT_EQ(f.Selection, (QList<QTreeWidgetItem*>{zone1->Noeud, zone2->Noeud}));
  ASSERT_EQ(VoletVisible(), 3);
  QWidget* vue = f.TreeMateriel->viewport();
  const QPoint depart = PointDuNoeud(zone2->Noeud);
  Utilisateur().Glisses.push_back([&](QDrag&) {
    // What the tree's drag carries: the object of its current node.
    TAdresse* glisse = ObjetDuNoeud(f.TreeMateriel->currentItem());
    ASSERT_EQ(glisse, zone2);
    const QPoint cible = PointDuNoeud(fonction->Noeud);
    ASSERT_TRUE(f.TreeMaterielDragOver(glisse, cible, false));
    f.TreeMaterielDragDrop(glisse, cible);
  });
  EnvoyerSouris(vue, QEvent::MouseButtonPress, depart, Qt::LeftButton, Qt::LeftButton);
  EnvoyerSouris(vue, QEvent::MouseMove, depart + QPoint(0, 1), Qt::NoButton, Qt::LeftButton);

  ASSERT_EQ(Utilisateur().GlissesLances, 1);
  EXPECT_EQ(fonction->Entrees, std::vector<TAdresse*>{zone2});
  EXPECT_EQ(f.Selection, QList<QTreeWidgetItem*>{fonction->Noeud});
  EXPECT_EQ(f.ObjetCourant, fonction);
  EXPECT_EQ(VoletVisible(), 2);
  EXPECT_TRUE(f.LabelFonction->isVisible());
  EXPECT_EQ(f.LabelFonction->text(), fonction->Noeud->text(0));
  EXPECT_TRUE(f.ListViewEntree->isVisible());
  EXPECT_EQ(f.ListViewEntree->topLevelItemCount(), 1);
  CliquerNoeud(uga->Noeud);
  EXPECT_EQ(f.ObjetCourant, uga);
  EXPECT_EQ(VoletVisible(), 2);
  EXPECT_TRUE(uga->Selectionne);

  CliquerNoeud(zone1->Noeud);
  ASSERT_EQ(VoletVisible(), 3);
  CliquerNoeud(fonction->Noeud);
  EXPECT_EQ(f.ObjetCourant, fonction);
  EXPECT_EQ(VoletVisible(), 2);
  EXPECT_TRUE(f.ListViewEntree->isVisible());
}

// A drag given up, or refused where it ends, gives the choice back to the current object.
TEST_F(Arbre, UnGlisserRefuseRendLeChoixAuNoeudCourant) {
  TForm1& f = Fenetre();
  TAdresse* zone = Zone(ecs, 2);
  CliquerNoeud(zone->Noeud);
  QWidget* vue = f.TreeMateriel->viewport();
  TKOVA* module = Module(cmsi, 1, 2);
  const QPoint depart = PointDuNoeud(module->Noeud);
  Utilisateur().Glisses.push_back([&](QDrag&) {
    // A module does not go on a zone.
    EXPECT_FALSE(f.TreeMaterielDragOver(module, PointDuNoeud(Zone(ecs, 1)->Noeud), false));
  });
  EnvoyerSouris(vue, QEvent::MouseButtonPress, depart, Qt::LeftButton, Qt::LeftButton);
  EnvoyerSouris(vue, QEvent::MouseMove, depart, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(Utilisateur().GlissesLances, 1);
  EXPECT_EQ(f.ObjetCourant, zone);
  EXPECT_EQ(f.Selection, QList<QTreeWidgetItem*>{zone->Noeud});
  EXPECT_EQ(module->Parent, Bus(cmsi, 1));
  EXPECT_EQ(module->Numero, 2);

  // A move without the left button down never drags.
  EnvoyerSouris(vue, QEvent::MouseButtonPress, depart, Qt::LeftButton, Qt::LeftButton);
  EnvoyerSouris(vue, QEvent::MouseMove, depart, Qt::NoButton, Qt::RightButton);
  EXPECT_FALSE(f.GlisserArme);
  EnvoyerSouris(vue, QEvent::MouseMove, depart, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(Utilisateur().GlissesLances, 1);
  EnvoyerSouris(vue, QEvent::MouseButtonRelease, depart, Qt::LeftButton, Qt::NoButton);
}

// The tree takes a drag's entry even over a node that refuses the drop (Qt would send it no more
// moves otherwise, and the next node may take the drop); the move itself is refused.
TEST_F(Arbre, LArbrePrendLEntreeDUnGlisserMemeRefuse) {
  TForm1& f = Fenetre();
  QMimeData donnees;
  const QPoint point = PointDuNoeud(Zone(ecs, 1)->Noeud);
  QDragEnterEvent entree(point, Qt::MoveAction, &donnees, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(f.TreeMateriel->viewport(), &entree);
  EXPECT_TRUE(entree.isAccepted());
  EXPECT_EQ(f.NoeudSurvole, Zone(ecs, 1)->Noeud);
  EXPECT_TRUE(f.Timer1->isActive());
  QDragMoveEvent deplacement(point, Qt::MoveAction, &donnees, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(f.TreeMateriel->viewport(), &deplacement);
  EXPECT_FALSE(deplacement.isAccepted());
  QDragLeaveEvent sortie;
  QApplication::sendEvent(f.TreeMateriel->viewport(), &sortie);
  EXPECT_FALSE(f.Timer1->isActive());
}

// The timer opens the node under a drag after a second, except a module under anything but a
// function or a UGA, which could go to one of its channels.
TEST_F(Arbre, LeMinuteurOuvreLeNoeudSurvole) {
  TForm1& f = Fenetre();
  TKOVA* module = Module(cmsi, 1, 1);
  TAdresse* fonction = Item(rack2, 1);
  TAdresse* uga = Item(rack2, 2);
  struct Cas {
    const char* Nom;
    TAdresse* Survole;
    TAdresse* Glisse;
    bool Ouvert;
  };
  const Cas cas[] = {
      {"module sous une voie", module, Voie(Module(cmsi, 1, 2), 1), false},
      {"module sous un module", module, Module(cmsi, 1, 2), false},
      {"module sous rien", module, nullptr, false},
      {"module sous une fonction", module, fonction, true},
      {"module sous une UGA", module, uga, true},
      {"bus sous un module", Bus(cmsi, 1), Module(cmsi, 1, 2), true},
      {"rack sous une fonction", rack2, fonction, true},
      {"ECS sous une zone", ecs, Zone(ecs, 1), true},
  };
  EXPECT_EQ(f.Timer1->interval(), 1000);
  for (const Cas& c : cas) {
    f.TreeMateriel->collapseAll();
    for (QTreeWidgetItem* haut = c.Survole->Noeud->parent(); haut; haut = haut->parent())
      haut->setExpanded(true);
    f.TreeMaterielDragOver(c.Glisse, PointDuNoeud(c.Survole->Noeud), false);
    EXPECT_EQ(f.NoeudSurvole, c.Survole->Noeud) << c.Nom;
    EXPECT_TRUE(f.Timer1->isActive()) << c.Nom;
    EXPECT_FALSE(c.Survole->Noeud->isExpanded()) << c.Nom;
    f.Timer1Timer();
    EXPECT_EQ(c.Survole->Noeud->isExpanded(), c.Ouvert) << c.Nom;
  }
  // Leaving the tree stops the timer.
  f.TreeMaterielDragOver(fonction, QPoint(), true);
  EXPECT_FALSE(f.Timer1->isActive());
}

// Whatever ends a hover, the timer stops and no node is left to open: the end of a drag, the
// deletion of the hovered node or of any other, a rebuild.
TEST_F(Arbre, RienNeLaisseLeMinuteurTourner) {
  TForm1& f = Fenetre();
  struct Cas {
    const char* Nom;
    int ZoneSurvolee;
    std::function<void()> Fin;
  };
  const Cas cas[] = {
      {"fin du glisser", 2, [&] { f.TreeMaterielEndDrag(); }},
      {"suppression du noeud survole", 1, [&] { static_cast<TAdresse*>(ECS(1))->SupprimerEnfant(1); }},
      {"suppression d'un autre noeud", 2,
       [&] {
         Utilisateur().Reponses.push_back(TReponse::Oui);
         static_cast<TAdresse*>(Bus(CMSI(1), 1))->SupprimerEnfant(1);
       }},
      {"reconstruction", 2, [&] { f.ReconstruireDepuisBase(); }},
  };
  for (const Cas& c : cas) {
    f.TreeMateriel->expandAll();
    TAdresse* fonction = Item(Rack(CMSI(1), 2), 1);
    f.TreeMaterielDragOver(fonction, PointDuNoeud(Zone(ECS(1), c.ZoneSurvolee)->Noeud), false);
    ASSERT_TRUE(f.Timer1->isActive()) << c.Nom;
    ASSERT_NE(f.NoeudSurvole, nullptr) << c.Nom;
    c.Fin();
    EXPECT_FALSE(f.Timer1->isActive()) << c.Nom;
    EXPECT_EQ(f.NoeudSurvole, nullptr) << c.Nom;
    f.Timer1Timer();
  }
}

// Near its top or bottom the tree scrolls one line per drag-over; Qt's own scrolling and opening
// during a drag are off.
TEST_F(Arbre, LeGlisserFaitDefilerLArbreDUneLigne) {
  TForm1& f = Fenetre();
  EXPECT_EQ(f.TreeMateriel->autoExpandDelay(), -1);
  EXPECT_FALSE(f.TreeMateriel->dragEnabled());
  f.TreeMateriel->setFixedHeight(120);
  QApplication::processEvents();
  QScrollBar* barre = f.TreeMateriel->verticalScrollBar();
  ASSERT_GT(barre->maximum(), 2);
  barre->setValue(2);
  const int bas = f.TreeMateriel->viewport()->height();
  struct Cas {
    int Y;
    int Position;
  };
  const Cas cas[] = {{3, 1}, {3, 0}, {3, 0}, {5, 0}, {bas - 10, 0}, {bas - 9, 1}, {bas - 2, 2}};
  for (const Cas& c : cas) {
    f.TreeMaterielDragOver(Module(cmsi, 1, 1), QPoint(10, c.Y), false);
    EXPECT_EQ(barre->value(), c.Position) << c.Y;
  }
}

// A node chosen from a picture is opened up to and shown in the tree.
TEST_F(Arbre, UnNoeudChoisiDepuisUneImageSeMontreDansLArbre) {
  TForm1& f = Fenetre();
  CliquerNoeud(rack2->Noeud);
  f.TreeMateriel->collapseAll();
  auto* fonction = static_cast<TFonction*>(Item(rack2, 1));
  ASSERT_TRUE(fonction->ImageConstruite);
  Cliquer(fonction->Image);
  EXPECT_EQ(f.ObjetCourant, fonction);
  EXPECT_TRUE(rack2->Noeud->isExpanded());
  EXPECT_TRUE(f.TreeMateriel->viewport()->rect().contains(
      f.TreeMateriel->visualItemRect(fonction->Noeud).center()));
}

// Long labels are shown whole: the tree scrolls sideways instead of cutting them.
TEST_F(Arbre, LesLibellesSontEntiers) {
  TForm1& f = Fenetre();
  TAdresse* zone = Zone(ecs, 2);
  const std::string libelle(40, 'L');
  ASSERT_TRUE(EcrireLibelleAdresse(BaseConfig, zone->Identifiant, libelle));
  zone->Noeud->setText(0, DepuisAnsi(zone->Intitule + "2" + zone->LireSuffixeNom()));
  f.TreeMateriel->doItemsLayout();
  const QRect rangee = f.TreeMateriel->visualItemRect(zone->Noeud);
  const int texte = f.TreeMateriel->fontMetrics().horizontalAdvance(zone->Noeud->text(0));
  EXPECT_GE(rangee.width(), texte);
  EXPECT_GT(f.TreeMateriel->header()->sectionSize(0), f.TreeMateriel->viewport()->width());
  EXPECT_GT(f.TreeMateriel->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(f.TreeMateriel->textElideMode(), Qt::ElideNone);
}

}  // namespace
