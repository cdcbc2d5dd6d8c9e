/*
 * Builds the two trees of the scenario viewer from a single element. Each ConstruireArbre method
 * adds the object's node, then through Descendre recurses over its outputs or links (scenario
 * tree) or its inputs or links (input tree). Descendre pushes the object onto Chemin for the
 * duration of its children and pops it afterwards. A link back to any object already on the path
 * is therefore skipped, while an object reached along two separate branches appears under each.
 */
#include "ui/TVScenario.h"

#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "model/VisiterNoeud.h"
#include "platform/Ansi.h"
#include "platform/Interaction.h"
#include "resources/TexteMulti.h"
#include "ui/ListeImages.h"
#include "ui/Placement.h"
#include "ui/TForm1.h"

namespace {

// Icon index given to the viewed element's own node in place of the icon of its type or genre.
constexpr int ImageElement = 12;

QTreeWidget* NouvelArbre(QWidget* parent) {
  auto* arbre = new QTreeWidget(parent);
  arbre->setHeaderHidden(true);
  arbre->setIndentation(19);
  arbre->setEditTriggers(QAbstractItemView::NoEditTriggers);
  arbre->setMinimumSize(420, 220);
  return arbre;
}

// The object as the viewer names it: its tree label and number, then its database label.
std::string Nom(const TAdresse& objet) { return objet.TexteNoeud() + objet.LireSuffixeNom(); }

}  // namespace

TVScenario::TVScenario(QWidget* owner, TAdresse* element) : QDialog(owner), Element(element) {
  setWindowTitle(QStringLiteral("Scenario"));
  QFont police = font();
  police.setBold(true);
  setFont(police);
  TitreScenario = new QLabel(this);
  TreeScenario = NouvelArbre(this);
  TreeEntree = NouvelArbre(this);
  auto* disposition = new QVBoxLayout(this);
  disposition->addWidget(TitreScenario);
  disposition->addWidget(TreeScenario, 1);
  disposition->addWidget(TreeEntree, 1);

  DepartEntree = TreeEntree->invisibleRootItem();
  DepartScenario = TreeScenario->invisibleRootItem();
  // True only for channels, functions, UGAs and zones. For the other types the title stays empty,
  // and the trees below are still built from the element, though they add no node for it.
  const bool avecScenario = VisiterNoeud(
      *Element, Cas{Rendre<TVoieTrans, TFonction, TUGA, TZone>(true),
                    Rendre<TCMSI, TECS, TBus, TKOVA, TRack, TNEMRO>(false)});
  if (avecScenario) TitreScenario->setText(TexteMulti(TexteScenarioDe) + DepuisAnsi(Nom(*Element)));
  ConstruireArbreScenario(Element, DepartScenario);
  ConstruireArbreEntree(Element, DepartEntree);
  CentrerSurEcran(this);
}

QTreeWidgetItem* TVScenario::AjouterNoeud(TAdresse* objet, QTreeWidgetItem* parent,
                                          int texteElement) {
  std::string texte = Nom(*objet) + "   " + objet->LireDescription();
  int image = ImageType(objet->Type);
  // A channel's icon comes from its genre instead of its type.
  if (const TVoieTrans* voie = Comme<TVoieTrans>(objet)) image = ImageGenre(voie->Genre);
  if (objet == Element) {
    // Only the viewed element's node gets the caller's prefix text and the element icon, however
    // deep it appears.
    texte = TexteMultiAnsi(texteElement) + texte;
    image = ImageElement;
  }
  auto* noeud = new QTreeWidgetItem(parent, QStringList(DepuisAnsi(texte)));
  noeud->setIcon(0, IconeListe(image));
  // The parent, the hidden root included, is expanded each time, so every level built is open when
  // the dialog appears.
  parent->setExpanded(true);
  return noeud;
}

QTreeWidgetItem* TVScenario::AjouterNoeudScenario(TAdresse* objet, QTreeWidgetItem* parent) {
  return AjouterNoeud(objet, parent, TexteSortiesDe);
}

QTreeWidgetItem* TVScenario::AjouterNoeudEntree(TAdresse* objet, QTreeWidgetItem* parent) {
  return AjouterNoeud(objet, parent, TexteEntreesDe);
}

void TVScenario::Descendre(TAdresse* objet, QTreeWidgetItem* noeud,
                           const std::vector<TAdresse*>& liens,
                           void (TVScenario::*construire)(TAdresse*, QTreeWidgetItem*)) {
  Chemin.push_back(objet);
  for (TAdresse* lie : liens)
    if (std::find(Chemin.begin(), Chemin.end(), lie) == Chemin.end()) (this->*construire)(lie, noeud);
  // Popping here lets the object appear again in a branch that does not go through it.
  Chemin.pop_back();
}

void TVScenario::ConstruireArbreScenario(TAdresse* objet, QTreeWidgetItem* parent) {
  const auto suivre = [&](const std::vector<TAdresse*>& sorties) {
    Descendre(objet, AjouterNoeudScenario(objet, parent), sorties,
              &TVScenario::ConstruireArbreScenario);
  };
  VisiterNoeud(
      *objet,
      Cas{[&](TVoieTrans& voie) {
            // An input drives what it is linked to; an output, or a position check, drives
            // nothing further.
            if (voie.Genre == gvEntree && !voie.EstCP())
              suivre(voie.Liens);
            else if (voie.Genre == gvSortie || voie.EstCP())
              AjouterNoeudScenario(objet, parent);
          },
          Pour<TFonction, TUGA, TZone>([&](auto& item) { suivre(item.Sorties); }),
          Rien<TCMSI, TECS, TBus, TKOVA, TRack, TNEMRO>()});
}

void TVScenario::ConstruireArbreEntree(TAdresse* objet, QTreeWidgetItem* parent) {
  const auto suivre = [&](const std::vector<TAdresse*>& entrees) {
    Descendre(objet, AjouterNoeudEntree(objet, parent), entrees,
              &TVScenario::ConstruireArbreEntree);
  };
  VisiterNoeud(
      *objet,
      Cas{[&](TVoieTrans& voie) {
            // An output is driven by what it is linked to; an input (a position check aside)
            // starts a scenario.
            if (voie.Genre == gvSortie)
              suivre(voie.Liens);
            else if (voie.Genre == gvEntree && !voie.EstCP())
              AjouterNoeudEntree(objet, parent);
          },
          Pour<TFonction, TUGA>([&](auto& item) { suivre(item.Entrees); }),
          [&](TZone&) { AjouterNoeudEntree(objet, parent); },
          Rien<TCMSI, TECS, TBus, TKOVA, TRack, TNEMRO>()});
}

void TForm1::OuvrirScenario() {
  // Without a manipulated object no viewer is opened.
  if (ObjetManipule == nullptr) return;
  TVScenario visionneuse(this, ObjetManipule);
  // The viewer is shown modally and destroyed when this method returns.
  Interaction().Montrer(visionneuse);
}
