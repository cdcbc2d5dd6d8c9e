// The rack page of the main window: add buttons, rack pane with the items' pictures and, for
// rack 1, its two backgrounds.
#include <QLabel>
#include <QPushButton>
#include <QTreeWidgetItem>

#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "model/TCMSI.h"
#include "model/TRack.h"
#include "platform/Ansi.h"
#include "resources/ImagesMateriel.h"
#include "resources/TexteMulti.h"
#include "ui/TForm1.h"

// Shows a rack on the rack page. Selectionner hides the rack shown before, shows this one, reloads
// the tree label from the database and turns on both add buttons; Deselectionner turns them back
// off. AfficherVue builds the items' pictures once, and for rack 1 its two backgrounds, marked by
// VueConstruite. CacherVue destroys them, so a hidden rack holds no widgets. Form1->RackAffiche
// names the rack shown.
void TRack::Selectionner() {
  if (Form1->RackAffiche && Form1->RackAffiche != this) Form1->RackAffiche->CacherVue();
  AfficherVue();
  Noeud->setText(0, DepuisAnsi(LireLibelleAdresse(BaseConfig, Identifiant)));
  // This replaces the label text AfficherVue set, using labels freshly read from the database.
  Form1->LabelNumRack->setText(DepuisAnsi(LireLibelleAdresse(BaseConfig, Parent->Identifiant)) +
                               " " + Noeud->text(0));
  Form1->BtnAjouter->setEnabled(true);
  Form1->BtnAjouter->setText(TexteMulti(TexteAjouterUneFonction));
  Form1->BtnAjouter2->setVisible(true);
  Form1->BtnAjouter2->setText(TexteMulti(TexteAjouterUneUGA));
}

void TRack::Deselectionner() {
  Form1->BtnAjouter->setEnabled(false);
  Form1->BtnAjouter->setText(TexteMulti(TexteAjouter));
  Form1->BtnAjouter2->setVisible(false);
}

static QLabel* NouveauFond(const QPixmap& image, int gauche, int haut, int largeur, int hauteur) {
  auto* fond = new QLabel(Form1->GroupRack);
  fond->setGeometry(gauche, haut, largeur, hauteur);
  fond->setScaledContents(true);
  fond->setPixmap(image);
  // Lowered so that the background sits beneath the items' pictures.
  fond->lower();
  fond->show();
  return fond;
}

void TRack::AfficherVue() {
  Form1->RackAffiche = this;
  // A rack shown again while still built reuses its pictures.
  if (!VueConstruite) {
    for (TAdresse* item : EnfantsDistincts()) item->ConstruireImage();
    VueConstruite = true;
    if (Numero == 1) {
      const TIHM& g = *Form1->Ihm;
      BitmapFond1 = BitmapRessource("Fond1");
      ImageFond1 = NouveauFond(BitmapFond1, g.GaucheFond1, g.HautFond1, g.LargeurFond1,
                               g.HauteurFond1);
      BitmapFond2 = BitmapRessource("Fond2");
      ImageFond2 = NouveauFond(BitmapFond2, g.GaucheFond2, g.HautFond2, g.LargeurFond2,
                               g.HauteurFond2);
    }
  }
  Form1->AfficherVolet(2);
  Form1->LabelNumRack->setText(Parent->Noeud->text(0) + " " + Noeud->text(0));
}

void TRack::CacherVue() {
  Form1->RackAffiche = nullptr;
  // RackAffiche is cleared even when nothing was built.
  if (!VueConstruite) return;
  for (TAdresse* item : EnfantsDistincts()) item->DetruireImage();
  VueConstruite = false;
  if (Numero == 1) {
    // Deleted and set to nullptr, so the next AfficherVue creates new labels.
    delete ImageFond1;
    delete ImageFond2;
    ImageFond1 = ImageFond2 = nullptr;
  }
  Form1->LabelNumRack->clear();
}
