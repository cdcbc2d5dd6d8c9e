#pragma once
// A test folder holding a database and three project files: "000.sql" (the empty configuration),
// "plan 2.brn" (the configuration named "Plan") and "casse.brn" (the same with a damaged
// statement); the database holds the empty configuration at the start of each test.
#include <QEvent>
#include <QPoint>
#include <QString>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/commun/Environnement.h"
#include "ui/TForm1.h"

class QTreeWidgetItem;
class QWidget;

class TestFenetre : public TestAvecBase {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A path of the test folder, as the widgets and the command line give it.
  QString Chemin(const std::string& nom) const;
  // The name of the configuration the database holds.
  std::string ConfigurationChargee() const;
  // The main window under test, reachable through Form1.
  TForm1& Fenetre();

 private:
  std::unique_ptr<TForm1> Fenetre_;
};

// Mouse events as the user makes them, sent to the widget (to a view's viewport for a view).
void EnvoyerSouris(QWidget* cible, QEvent::Type type, const QPoint& point, Qt::MouseButton bouton,
                   Qt::MouseButtons boutons, Qt::KeyboardModifiers touches = Qt::NoModifier);
// The middle of a tree node's row in its view's viewport, the node scrolled into view first.
QPoint PointDuNoeud(QTreeWidgetItem* noeud);
// A press and a release on a tree node.
void CliquerNoeud(QTreeWidgetItem* noeud, Qt::MouseButton bouton = Qt::LeftButton,
                  Qt::KeyboardModifiers touches = Qt::NoModifier);
