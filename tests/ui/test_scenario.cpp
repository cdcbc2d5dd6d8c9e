// The scenario viewer: what an element drives and what drives it, followed from link to link, on
// links made through the model.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QTreeWidget>
#include <map>
#include <string>

#include "database/EcrituresAdresse.h"
#include "platform/Ansi.h"
#include "resources/TexteMulti.h"
#include "tests/commun/Installation.h"
#include "tests/model/OutilsModele.h"
#include "tests/ui/OutilsFenetre.h"
#include "ui/TForm1.h"
#include "ui/TVScenario.h"

namespace {

using namespace Installation;

// The image index of a node's icon in the window's image list; 0 when it is none of them.
int IndexImage(const QTreeWidgetItem* noeud) { return IndexImageListe(noeud->icon(0)); }

// A node as "label image", the label being the object's database label (between " : " and the
// description).
QString Ligne(const QTreeWidgetItem* noeud) {
  const QString texte = noeud->text(0);
  const int debut = texte.indexOf(QStringLiteral(" : ")) + 3;
  return texte.mid(debut, texte.indexOf(QStringLiteral("   "), debut) - debut) + " " +
         QString::number(IndexImage(noeud));
}

void Ecrire(const QTreeWidgetItem* noeud, int profondeur, QString& sortie) {
  for (int i = 0; i < noeud->childCount(); ++i) {
    const QTreeWidgetItem* enfant = noeud->child(i);
    if (!sortie.isEmpty()) sortie += "\n";
    sortie += QString(profondeur * 2, ' ') + Ligne(enfant);
    EXPECT_TRUE(enfant->childCount() == 0 || enfant->isExpanded()) << Ligne(enfant).toStdString();
    Ecrire(enfant, profondeur + 1, sortie);
  }
}

// The whole tree, one node a line, indented by depth.
std::string Arbre(const QTreeWidget* arbre) {
  QString sortie;
  Ecrire(arbre->invisibleRootItem(), 0, sortie);
  return sortie.toStdString();
}

// One installation holding every case, each object labelled by its name in the tables:
//   F -> G -> C (a DAS output) and G -> U (a UGA); Z (a zone), X (a position check) and E (a DM
//   input) drive F; A and B drive each other; P -> Q -> R -> P.
class VisionneuseScenario : public TestModele {
 protected:
  void SetUp() override {
    TestModele::SetUp();
    TCMSI* cmsi = AjouterCMSI(1);
    Remplir(AjouterRack(cmsi), "FFFFFFF.UUUU");
    TKOVA* module = AjouterModule(cmsi, 1);
    FixerModeVoie(Voie(module, 1), 1);  // DAS
    FixerModeVoie(Voie(module, 2), 5);  // position check
    FixerModeVoie(Voie(module, 3), 9);  // DM
    AjouterZone(AjouterECS(1), 1);
    const char* items[] = {"F", "G", "A", "B", "P", "Q", "R", "-", "U"};
    for (int emplacement = 1; emplacement <= 9; ++emplacement)
      if (items[emplacement - 1][0] != '-')
        Nommer(Item(Rack(cmsi, 2), emplacement), items[emplacement - 1]);
    Nommer(Voie(module, 1), "C");
    Nommer(Voie(module, 2), "X");
    Nommer(Voie(module, 3), "E");
    Nommer(Zone(ECS(1), 1), "Z");
    Reconstruire();

    for (auto& [nom, objet] : Objets) objet = Retrouver(nom);
    // Through the dispatch, as a drop links them; a channel or a zone has no side to choose.
    O("F")->Lier(O("G"), false);
    O("C")->Lier(O("G"), false);
    O("G")->Lier(O("U"), false);
    O("Z")->Lier(O("F"), false);
    O("X")->Lier(O("F"), false);
    O("E")->Lier(O("F"), false);
    O("A")->Lier(O("B"), false);
    O("B")->Lier(O("A"), false);
    O("P")->Lier(O("Q"), false);
    O("Q")->Lier(O("R"), false);
    O("R")->Lier(O("P"), false);
  }

  void Nommer(TAdresse* objet, const std::string& nom) {
    ASSERT_TRUE(EcrireLibelleAdresse(BaseConfig, objet->Identifiant, nom));
    Objets[nom] = nullptr;
  }

  // The object of that name in the rebuilt installation.
  static TAdresse* Retrouver(const std::string& nom) {
    TCMSI* cmsi = CMSI(1);
    TKOVA* module = Module(cmsi, 1, 1);
    const std::map<std::string, TAdresse*> places = {
        {"F", Item(Rack(cmsi, 2), 1)}, {"G", Item(Rack(cmsi, 2), 2)},
        {"A", Item(Rack(cmsi, 2), 3)}, {"B", Item(Rack(cmsi, 2), 4)},
        {"P", Item(Rack(cmsi, 2), 5)}, {"Q", Item(Rack(cmsi, 2), 6)},
        {"R", Item(Rack(cmsi, 2), 7)}, {"U", Item(Rack(cmsi, 2), 9)},
        {"C", Voie(module, 1)},        {"X", Voie(module, 2)},
        {"E", Voie(module, 3)},        {"Z", Zone(ECS(1), 1)}};
    return places.at(nom);
  }

  TAdresse* O(const std::string& nom) { return Objets.at(nom); }

  std::map<std::string, TAdresse*> Objets;
};

TEST_F(VisionneuseScenario, ChaqueElementMontreCeQuIlPiloteEtCeQuiLePilote) {
  struct Cas {
    const char* Element;
    const char* Scenario;
    const char* Entree;
  };
  const Cas table[] = {
      // A chain forwards: G drives the output channel C (a leaf) and the UGA U.
      {"F", "F 12\n  G 9\n    C 7\n    U 10",
       // Backwards the position check X is left out; the DM input E and the zone are leaves.
       "F 12\n  E 6\n  Z 11"},
      {"G", "G 12\n  C 7\n  U 10", "G 12\n  F 9\n    E 6\n    Z 11"},
      // An output channel ends a scenario and starts the walk backwards.
      {"C", "C 12", "C 12\n  G 9\n    F 9\n      E 6\n      Z 11"},
      {"U", "U 12", "U 12\n  G 9\n    F 9\n      E 6\n      Z 11"},
      // A zone drives; nothing drives it.
      {"Z", "Z 12\n  F 9\n    G 9\n      C 7\n      U 10", "Z 12"},
      // An input drives; nothing drives it.
      {"E", "E 12\n  F 9\n    G 9\n      C 7\n      U 10", "E 12"},
      // A position check is alone in its scenario and absent from its own entry tree.
      {"X", "X 12", ""},
      // Two functions driving each other: the walk does not come back.
      {"A", "A 12\n  B 9", "A 12\n  B 9"},
      // A loop of three ends too, both ways.
      {"P", "P 12\n  Q 9\n    R 9", "P 12\n  R 9\n    Q 9"},
  };
  for (const Cas& cas : table) {
    SCOPED_TRACE(cas.Element);
    const TVScenario visionneuse(Form1, O(cas.Element));
    EXPECT_EQ(Arbre(visionneuse.TreeScenario), cas.Scenario);
    EXPECT_EQ(Arbre(visionneuse.TreeEntree), cas.Entree);
  }
}

TEST_F(VisionneuseScenario, TitreEtTextesDesNoeuds) {
  const TVScenario visionneuse(Form1, O("G"));
  const QString g = TexteMulti(47) + QStringLiteral("2-2 : G");
  EXPECT_EQ(visionneuse.TitreScenario->text(), TexteMulti(180) + g);
  const QString descriptionG = DepuisAnsi(O("G")->LireDescription());
  const QTreeWidgetItem* element = visionneuse.TreeScenario->topLevelItem(0);
  EXPECT_EQ(element->text(0), TexteMulti(181) + g + "   " + descriptionG);
  // A channel and a zone show their own number, a function or a UGA its number in the rack.
  EXPECT_EQ(element->child(0)->text(0),
            TexteMulti(44) + QStringLiteral("1 : C   ") + DepuisAnsi(O("C")->LireDescription()));
  EXPECT_EQ(element->child(1)->text(0),
            TexteMulti(48) + QStringLiteral("2-1 : U   ") + DepuisAnsi(O("U")->LireDescription()));
  const QTreeWidgetItem* entree = visionneuse.TreeEntree->topLevelItem(0);
  EXPECT_EQ(entree->text(0), TexteMulti(182) + g + "   " + descriptionG);
  EXPECT_EQ(entree->child(0)->child(1)->text(0),
            TexteMulti(49) + QStringLiteral("1 : Z   ") + DepuisAnsi(O("Z")->LireDescription()));
  EXPECT_EQ(visionneuse.windowTitle(), QStringLiteral("Scenario"));
}

TEST_F(VisionneuseScenario, UnAutreGenreNAniTitreNiArbre) {
  for (TAdresse* objet : {static_cast<TAdresse*>(Rack(CMSI(1), 2)),
                          static_cast<TAdresse*>(Module(CMSI(1), 1, 1)),
                          static_cast<TAdresse*>(ECS(1))}) {
    const TVScenario visionneuse(Form1, objet);
    EXPECT_TRUE(visionneuse.TitreScenario->text().isEmpty());
    EXPECT_EQ(visionneuse.TreeScenario->topLevelItemCount(), 0);
    EXPECT_EQ(visionneuse.TreeEntree->topLevelItemCount(), 0);
  }
}

// The popup's scenario item shows the viewer of the object it was opened on, modally, and frees
// it afterwards.
TEST_F(VisionneuseScenario, OuvrirScenarioMontreLaVisionneuseDeLObjetManipule) {
  Form1->ObjetManipule = O("Z");
  QPointer<QDialog> montree;
  Utilisateur().Dialogues.push_back([&montree, this](QDialog& dialogue) {
    auto* visionneuse = dynamic_cast<TVScenario*>(&dialogue);
    EXPECT_NE(visionneuse, nullptr);
    if (visionneuse) { EXPECT_EQ(visionneuse->Element, O("Z")); }
    montree = &dialogue;
    return 0;
  });

  Form1->OuvrirScenario();

  EXPECT_EQ(Utilisateur().DialoguesMontres, 1);
  EXPECT_TRUE(montree.isNull());
}

}  // namespace
