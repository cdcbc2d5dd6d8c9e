#pragma once
// A test folder holding a database and three project files: "000.sql" (the empty configuration),
// "plan 2.brn" (the configuration named "Plan") and "casse.brn" (the same with a damaged
// statement); the database holds the empty configuration at the start of each test.
#include <QIcon>
#include <QString>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/commun/Environnement.h"
#include "tests/commun/Souris.h"
#include "ui/TForm1.h"

class TestFenetre : public TestAvecBase {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A path of the test folder, as the widgets and the command line give it.
  QString Chemin(const std::string& nom) const;
  // The name of the configuration the database holds.
  std::string ConfigurationChargee() const;
  // The main window under test, reachable through Form1. Destroyed at the end of the test, with
  // the configuration it holds.
  TForm1& Fenetre();
  // The window shown at the size the tests click in, so that its tree lays out the nodes the user
  // clicks; every node of the tree open when asked.
  void Montrer(bool arbreOuvert = false);
  // The window destroyed at once, without a close.
  void DetruireFenetre();
  // Each case of a table starts from an empty configuration, the window showing nothing of the
  // last one.
  void Repartir();

 private:
  std::unique_ptr<TForm1> Fenetre_;
};

// The tests that choose objects in the tree as the user does.
class TestFenetreChoix : public TestFenetre {
 public:
  // The object chosen with a click on its node: the current object is then the object itself, or
  // the module of a channel.
  void Choisir(TAdresse* objet);
};

// The main window shown from the start of the test.
class TestFenetreMontree : public TestFenetre {
 protected:
  void SetUp() override;
};

// The index of an icon in the window's image list; 0 when it is none of its pictures.
int IndexImageListe(const QIcon& icone);

// The window's choice as the user sees it, in one line that names what differs: the nodes chosen
// in the tree, the node it frames as current, the window's selection, its current object, the
// panes shown and the three add commands.
std::string Vue(const TForm1& f);
// The same, with the page besides: the titles of the pane shown, the input and output lists, the
// channel panels, and the pictures framed as chosen.
std::string Page(const TForm1& f);
