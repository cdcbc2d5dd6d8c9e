/*
 * A fixture for tests of the main window. Each test starts with a folder holding an
 * empty-configuration project, the "Plan" project under three names that differ in case, and a
 * copy damaged in one byte. The database is reloaded to the empty configuration before the test
 * begins. The window is built on first use, published through Form1, and destroyed before the
 * database. Vue and Page flatten what the window shows into one string, so a test compares whole
 * states with one equality.
 */
#include "tests/ui/OutilsFenetre.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidgetItemIterator>
#include <fstream>
#include <iterator>

#include "database/FichierProjet.h"
#include "database/FireBEmbed.h"
#include "model/TAdresse.h"
#include "model/TFonction.h"
#include "model/TKOVA.h"
#include "model/TUGA.h"
#include "platform/Ansi.h"
#include "platform/Fichiers.h"
#include "resources/ImagesListe.h"

void TestFenetre::SetUp() {
  TestAvecBase::SetUp();
  FireBEmbed* base = Session.get();
  // The empty configuration is saved before the info is set, so that loading 000.sql later brings
  // the database back to it.
  ASSERT_TRUE(SauverFichierProjet(base, AnsiDepuisChemin(Dossier() / "000.sql")));
  ASSERT_TRUE(InitialiserInfoBase(base, "Moi", "Plan", 0));
  ASSERT_TRUE(SauverFichierProjet(base, AnsiDepuisChemin(Dossier() / "plan 2.brn")));
  // Copies whose names differ from "plan 2.brn"'s base name only in letter case.
  for (const char* copie : {"PLAN.BRN", "plan.Brn"})
    std::filesystem::copy_file(Dossier() / "plan 2.brn", Dossier() / copie);
  // One statement damaged: the CRC line no longer matches.
  std::ifstream source(Dossier() / "plan 2.brn", std::ios::binary);
  std::string octets((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
  // The first occurrence of the name is changed in place, which keeps the file's length; the test
  // fails if the name is missing.
  const auto position = octets.find("Plan");
  ASSERT_NE(position, std::string::npos);
  octets[position] = 'X';
  std::ofstream(Dossier() / "casse.brn", std::ios::binary) << octets;
  // Back to the empty configuration; the check proves that the load replaced the one named Plan.
  ASSERT_TRUE(ChargerFichierProjet(base, AnsiDepuisChemin(Dossier() / "000.sql"), false, "1.04"));
  ASSERT_NE(ConfigurationChargee(), "Plan");
}

void TestFenetre::TearDown() {
  // The window is destroyed before the base it reads, and Form1 is cleared so that it does not
  // point to the freed window.
  Fenetre_.reset();
  Form1 = nullptr;
  TestAvecBase::TearDown();
}

QString TestFenetre::Chemin(const std::string& nom) const {
  return QString::fromStdString((Dossier() / nom).string());
}

std::string TestFenetre::ConfigurationChargee() const {
  return LireInfoBase(Session.get()).NomConfig;
}

TForm1& TestFenetre::Fenetre() {
  // Built on the first call and reused after that; after DetruireFenetre, the next call builds a
  // fresh window and sets Form1 again.
  if (!Fenetre_) {
    Fenetre_ = std::make_unique<TForm1>();
    Form1 = Fenetre_.get();
  }
  return *Fenetre_;
}

void TestFenetre::DetruireFenetre() { Fenetre_.reset(); }

void TestFenetre::Repartir() {
  // The window lets go of its panels before their adresse rows are deleted.
  Fenetre().LibererPanneaux();
  ASSERT_TRUE(ExecuterSql(BaseConfig, "DELETE FROM adresse;"));
  Fenetre().CompteurCMSI = 1;
  Fenetre().CompteurECS = 1;
}

void TestFenetre::Montrer(bool arbreOuvert) {
  // The size is set before show, so the tree is laid out at the size the tests click in.
  Fenetre().resize(1100, 800);
  Fenetre().show();
  if (arbreOuvert) Fenetre().TreeMateriel->expandAll();
}

void TestFenetreChoix::Choisir(TAdresse* objet) {
  CliquerNoeud(objet->Noeud);
  // A click on a channel makes its parent module current, so for a channel the expected object is
  // its parent.
  ASSERT_EQ(Fenetre().ObjetCourant, objet->Type == tnVoie ? objet->Parent : objet);
}

void TestFenetreMontree::SetUp() {
  TestFenetre::SetUp();
  Montrer();
}

int IndexImageListe(const QIcon& icone) {
  const QImage image = icone.pixmap(16).toImage();
  // Compared as 16-pixel images. Index 0 is never tried, so an icon that matches no picture, or
  // only picture 0, gives 0.
  for (int index = 1; index < NombreImagesListe; ++index)
    if (IconeListe(index).pixmap(16).toImage() == image) return index;
  return 0;
}

std::string Vue(const TForm1& f) {
  const auto nom = [](const QTreeWidgetItem* noeud) {
    // A node without an object, or no node at all, is written as "-".
    const TAdresse* objet = noeud ? ObjetDuNoeud(noeud) : nullptr;
    return objet ? objet->TexteNoeud() : std::string("-");
  };
  std::string texte = "arbre:";
  for (const QTreeWidgetItem* noeud : f.TreeMateriel->selectedItems()) texte += " " + nom(noeud);
  // The node the tree frames as its current one.
  texte += " | cadre: " + nom(f.TreeMateriel->currentItem());
  texte += " | choix:";
  for (const QTreeWidgetItem* noeud : f.Selection) texte += " " + nom(noeud);
  texte += " | courant: " + std::string(f.ObjetCourant ? f.ObjetCourant->TexteNoeud() : "-");
  texte += " | volets:";
  const QScrollArea* volets[] = {f.ScrollBox1, f.ScrollBox2, f.ScrollBox3, f.ScrollBox4};
  // Panes are numbered 1 to 4 in ScrollBox order; isHidden counts a pane as shown even when a
  // parent hides it.
  for (int i = 0; i < 4; ++i)
    if (!volets[i]->isHidden()) texte += " " + std::to_string(i + 1);
  texte += " | commandes:";
  // Each add button is written as "[text]", as "[text inactif]" when disabled, or as "[-]" when
  // hidden.
  for (const QPushButton* bouton : {f.BtnAjouter, f.BtnAjouter2, f.BtnAjouter3})
    texte += " [" +
             (bouton->isHidden() ? std::string("-")
                                 : VersAnsi(bouton->text()) + (bouton->isEnabled() ? "" : " inactif")) +
             "]";
  return texte;
}

std::string Page(const TForm1& f) {
  std::string texte = Vue(f);
  const auto titre = [&texte](const QWidget* controle, const QString& legende) {
    // isVisible is used here, so a title counts only when its widget and all of its parents are
    // shown.
    if (controle->isVisible()) texte += " | " + VersAnsi(legende);
  };
  titre(f.GroupBus, f.GroupBus->title());
  titre(f.LabelNumRack, f.LabelNumRack->text());
  titre(f.LabelFonction, f.LabelFonction->text());
  titre(f.ListViewEntree, QStringLiteral("listes"));
  titre(f.LabelZone, f.LabelZone->text());
  titre(f.TitreNemroScrollBox, f.TitreNemroScrollBox->text());
  for (const QGroupBox* panneau : f.GroupBoxBus) titre(panneau, panneau->title());
  texte += " | cadres:";
  // Walks every node, collapsed ones included, in tree order, and lists each module, function or
  // UGA whose Selectionne flag is set.
  for (QTreeWidgetItemIterator i(f.TreeMateriel); *i; ++i) {
    const TAdresse* objet = ObjetDuNoeud(*i);
    const bool cadre =
        objet && ((objet->Type == tnKOVA && static_cast<const TKOVA*>(objet)->Selectionne) ||
                  (objet->Type == tnFonction && static_cast<const TFonction*>(objet)->Selectionne) ||
                  (objet->Type == tnUGA && static_cast<const TUGA*>(objet)->Selectionne));
    if (cadre) texte += " " + objet->TexteNoeud();
  }
  return texte;
}
