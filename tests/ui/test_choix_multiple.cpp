// Several nodes chosen in the tree, then some let go: by a Ctrl-click, by a plain or Shift click, an
// arrow key or an abandoned drag on one of them; or all kept, through a Ctrl-click the tree refuses
// and Ctrl+A. The window then shows what it shows when the nodes still chosen are chosen afresh
// with clicks: the same nodes chosen, the same current object, framed as current in the tree, its
// pane, its add commands and the same pictures framed in red; and the Delete key asks about and
// deletes those nodes only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Ansi.h"
#include "resources/TexteMulti.h"
#include "tests/commun/Installation.h"
#include "tests/commun/Souris.h"
#include "tests/ui/OutilsFenetre.h"

using namespace Installation;

namespace {

// Three sibling nodes of one kind, A, B and C in the tree's order, and P a node of another level.
struct TTrois {
  std::array<TAdresse*, 3> Noeuds;
  TAdresse* Ailleurs;
};

// A kind of node, and what the Delete key does with one of them.
struct TGenreChoix {
  const char* Nom;
  std::function<TTrois()> Construire;
  QString Question;  // asked for each node (answered Yes); empty: nothing is asked
  bool Part;         // the node goes (a bus: its modules); else the key leaves it
};

// The gestures, each a letter (a click on that node) with a prefix: '^' with Ctrl, '+' with Shift,
// 'g' a drag from the node, given up; alone, "t" is Ctrl+A and "v" the Down key (the node the tree
// marks current closed first, so the next row is its next sibling). The reference gives the clicks
// that choose afresh, after a click on no node, what the gestures leave chosen; the last of them is
// the current one.
struct TGestes {
  const char* Nom;
  const char* Gestes;
  const char* Reference;
};

const TGestes Gestes[] = {
    {"CtrlLacheLeCourant", "A ^B ^B", "A"},
    {"ClicSurUnAutreChoisi", "A ^B A", "A"},
    {"ClicSurLeCourant", "A ^B B", "B"},
    {"CtrlLacheUnAutre", "A ^B ^C ^A", "B ^C"},
    {"CtrlLacheLeCourantParmiTrois", "A ^B ^C ^C", "A ^B"},
    // Shift chooses no range in this tree: it clicks as a plain click does.
    {"MajClicSurUnChoisi", "A ^B ^C +B", "B"},
    {"ToucheVersUnChoisi", "B ^A v", "B"},
    {"GlisseAbandonneeDepuisUnChoisi", "A ^B gA", "A"},
    // Ctrl only among siblings: the node of another level is not chosen, nor marked current.
    {"CtrlRefuseAilleurs", "A ^B ^P", "A ^B"},
    // Nor does any key choose every node at once.
    {"CtrlAChoisitRienDePlus", "A ^B t", "A ^B"},
};

void PrintTo(const TGenreChoix& genre, std::ostream* sortie) { *sortie << genre.Nom; }

class ChoixMultiple : public TestFenetreMontree,
                      public ::testing::WithParamInterface<TGenreChoix> {
 protected:
  TTrois Trois;

  TAdresse* Lettre(char lettre) const {
    return lettre == 'P' ? Trois.Ailleurs : Trois.Noeuds[lettre - 'A'];
  }
  // A click on no node: nothing chosen, no page.
  void ClicSurRien() {
    QWidget* arbre = Fenetre().TreeMateriel->viewport();
    const QPoint vide(5, arbre->height() - 3);
    ASSERT_EQ(Fenetre().TreeMateriel->itemAt(vide), nullptr);
    Cliquer(arbre, Qt::LeftButton, vide);
  }
  void Jouer(const std::string& gestes) {
    QTreeWidget* arbre = Fenetre().TreeMateriel;
    for (std::size_t i = 0; i < gestes.size(); ++i) {
      Qt::KeyboardModifiers touches = Qt::NoModifier;
      if (gestes[i] == ' ') continue;
      if (gestes[i] == 'v') {
        arbre->currentItem()->setExpanded(false);
        QKeyEvent bas(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(arbre, &bas);
        continue;
      }
      if (gestes[i] == 't') {
        QKeyEvent tout(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
        QApplication::sendEvent(arbre, &tout);
        continue;
      }
      if (gestes[i] == 'g') {
        // A drag from the node, given up.
        Utilisateur().Glisses.push_back([](QDrag&) {});
        QTreeWidgetItem* noeud = Lettre(gestes[++i])->Noeud;
        Glisser(arbre->viewport(), PointDuNoeud(noeud));
        continue;
      }
      if (gestes[i] == '^') touches = Qt::ControlModifier;
      if (gestes[i] == '+') touches = Qt::ShiftModifier;
      if (touches != Qt::NoModifier) ++i;
      CliquerNoeud(Lettre(gestes[i])->Noeud, Qt::LeftButton, touches);
    }
  }
  // Whether the object is still in the tree (its pointer is only compared), a bus with its
  // modules.
  bool Present(const TAdresse* objet) {
    for (QTreeWidgetItemIterator i(Fenetre().TreeMateriel); *i; ++i)
      if (ObjetDuNoeud(*i) == objet) return objet->Type != tnBus || objet->LireNbEnfants() > 0;
    return false;
  }
};

TEST_P(ChoixMultiple, LaFenetreMontreCeQuiResteChoisi) {
  const TGenreChoix& genre = GetParam();
  TForm1& f = Fenetre();
  for (const TGestes& cas : Gestes) {
    SCOPED_TRACE(cas.Nom);
    ASSERT_NO_FATAL_FAILURE(Repartir());
    Trois = genre.Construire();

    // What the window shows when what stays chosen is chosen afresh.
    std::vector<TAdresse*> choisis;
    for (const char c : std::string(cas.Reference))
      if (c >= 'A' && c <= 'C') choisis.push_back(Lettre(c));
    ASSERT_NO_FATAL_FAILURE(ClicSurRien());
    Jouer(cas.Reference);
    QList<QTreeWidgetItem*> noeuds;
    for (TAdresse* objet : choisis) noeuds.push_back(objet->Noeud);
    ASSERT_EQ(f.Selection, noeuds);
    TAdresse* courant = choisis.back();
    ASSERT_EQ(f.ObjetCourant, courant->Type == tnVoie ? courant->Parent : courant);
    ASSERT_EQ(f.NoeudChoisi(), courant->Noeud);
    const std::string attendue = Page(f);

    ASSERT_NO_FATAL_FAILURE(ClicSurRien());
    Jouer(cas.Gestes);
    EXPECT_EQ(Page(f), attendue);

    // The Delete key asks about, and deletes, what is chosen, and nothing else.
    Utilisateur().Reponses.assign(genre.Question.isEmpty() ? 0 : choisis.size(), TReponse::Oui);
    QKeyEvent suppr(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(f.TreeMateriel, &suppr);
    EXPECT_EQ(Utilisateur().PrendreTextes(),
              genre.Question.isEmpty() ? std::vector<QString>{}
                                       : std::vector<QString>(choisis.size(), genre.Question));
    for (char c = 'A'; c <= 'C'; ++c) {
      const bool choisi = std::find(choisis.begin(), choisis.end(), Lettre(c)) != choisis.end();
      EXPECT_EQ(Present(Lettre(c)), !(genre.Part && choisi)) << c;
    }
  }
}

TTrois TroisModules() {
  TCMSI* cmsi = AjouterCMSI(1);
  for (int n = 0; n < 3; ++n) AjouterModule(cmsi, 1);
  return {{Module(cmsi, 1, 1), Module(cmsi, 1, 2), Module(cmsi, 1, 3)}, Bus(cmsi, 1)};
}

INSTANTIATE_TEST_SUITE_P(
    Fenetre, ChoixMultiple,
    ::testing::Values(
        TGenreChoix{"Panneaux",
                    [] {
                      TCMSI* cmsi = AjouterCMSI(1);
                      return TTrois{{cmsi, AjouterCMSI(2), AjouterECS(1)}, Bus(cmsi, 1)};
                    },
                    TexteMulti(23), true},
        TGenreChoix{"Bus",
                    [] {
                      TCMSI* cmsi = AjouterCMSI(1);
                      for (int bus = 1; bus <= 3; ++bus) AjouterModule(cmsi, bus);
                      return TTrois{{Bus(cmsi, 1), Bus(cmsi, 2), Bus(cmsi, 3)}, cmsi};
                    },
                    TexteMulti(254), true},
        TGenreChoix{"Racks",
                    [] {
                      TCMSI* cmsi = AjouterCMSI(1);
                      return TTrois{{AjouterRack(cmsi), AjouterRack(cmsi), AjouterRack(cmsi)},
                                    cmsi};
                    },
                    TexteMulti(252), true},
        TGenreChoix{"Nemros",
                    [] {
                      TCMSI* cmsi = AjouterCMSI(1);
                      return TTrois{{AjouterNemro(cmsi), AjouterNemro(cmsi), AjouterNemro(cmsi)},
                                    cmsi};
                    },
                    QStringLiteral("ATTENTION, Toute la configuration de l'NEMRO sera perdue!"),
                    true},
        TGenreChoix{"Modules", TroisModules, TexteMulti(253), true},
        TGenreChoix{"Voies",
                    [] {
                      auto* module = static_cast<TKOVA*>(TroisModules().Noeuds[0]);
                      return TTrois{{Voie(module, 1), Voie(module, 2), Voie(module, 3)}, module};
                    },
                    QString(), false},
        TGenreChoix{"Fonctions",
                    [] {
                      TRack* rack = AjouterRack(AjouterCMSI(1));
                      return TTrois{
                          {AjouterFonction(rack), AjouterFonction(rack), AjouterFonction(rack)},
                          rack};
                    },
                    QString(), true},
        TGenreChoix{"UGAs",
                    [] {
                      TRack* rack = AjouterRack(AjouterCMSI(1));
                      return TTrois{{AjouterUGA(rack), AjouterUGA(rack), AjouterUGA(rack)}, rack};
                    },
                    QString(), true},
        TGenreChoix{"Zones",
                    [] {
                      TECS* ecs = AjouterECS(1);
                      return TTrois{{AjouterZone(ecs), AjouterZone(ecs), AjouterZone(ecs)}, ecs};
                    },
                    QString(), true}),
    [](const ::testing::TestParamInfo<TGenreChoix>& info) { return info.param.Nom; });

}  // namespace
