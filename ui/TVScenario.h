#pragma once
// The scenario viewer of a channel, a function, a UGA or a zone: what the element drives,
// followed from link to link (TreeScenario), and what drives it, followed backwards (TreeEntree).
#include <QDialog>
#include <vector>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class TAdresse;

class TVScenario : public QDialog {
  Q_OBJECT

 public:
  TVScenario(QWidget* owner, TAdresse* element);

  QLabel* TitreScenario = nullptr;
  QTreeWidget* TreeScenario = nullptr;
  QTreeWidget* TreeEntree = nullptr;

  // The hidden start nodes: what is added under them shows at the top level of their tree.
  QTreeWidgetItem* DepartEntree = nullptr;
  QTreeWidgetItem* DepartScenario = nullptr;
  TAdresse* Element;

  // A node for the object under parent, which is then expanded one level.
  QTreeWidgetItem* AjouterNoeudScenario(TAdresse* objet, QTreeWidgetItem* parent);
  QTreeWidgetItem* AjouterNoeudEntree(TAdresse* objet, QTreeWidgetItem* parent);
  // The object's node under parent and, below it, what the object drives (scenario) or what
  // drives it (entree), link after link. An object already on the path from the element down to
  // parent is left out, so a loop of links of any length ends.
  void ConstruireArbreScenario(TAdresse* objet, QTreeWidgetItem* parent);
  void ConstruireArbreEntree(TAdresse* objet, QTreeWidgetItem* parent);

 private:
  QTreeWidgetItem* AjouterNoeud(TAdresse* objet, QTreeWidgetItem* parent, int texteElement);
  // The walk below noeud, the node of objet, over its links.
  void Descendre(TAdresse* objet, QTreeWidgetItem* noeud, const std::vector<TAdresse*>& liens,
                 void (TVScenario::*construire)(TAdresse*, QTreeWidgetItem*));
  // The objects whose nodes lead from the top of the tree to the node being built.
  std::vector<const TAdresse*> Chemin;
};
