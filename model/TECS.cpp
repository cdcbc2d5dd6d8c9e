/*
 * An ECS panel node that holds the form's add buttons and page while it is selected. Selecting it
 * shows page 3, hides the repeater button and the zone list, and offers a zone add. Editer runs
 * the panel dialog modally, publishing it in EditeurECS only while it is open, then refreshes the
 * tree name.
 */
#include "model/TECS.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "model/TCMSI.h"
#include "platform/Interaction.h"
#include "resources/TexteMulti.h"
#include "ui/TEditECS.h"
#include "ui/TForm1.h"

TECS::TECS(int numero) : TAdresse(numero, tnECS, nullptr) {
  FixerImage(ImageType(tnECS));
  SelectionnerNoeudArbre(Noeud);
}

// Read from the database on each call, by the panel's row identifier.
int TECS::LireNumPort() const { return LireNumPortECS(BaseConfig, Identifiant); }

void TECS::Selectionner() {
  Form1->BtnAjouter->setEnabled(true);
  Form1->BtnAjouter->setText(TexteMulti(TexteAjouterUneZone));
  Form1->BtnAjouter2->hide();
  Form1->BtnAjouter2->setText(QStringLiteral("Ajouter Nemro"));
  Form1->BtnAjouter3->setText(TexteMulti(TexteTransfert));
  Form1->BtnAjouter3->show();
  Form1->ListViewZone->hide();
  Form1->LabelZone->hide();
  Form1->AfficherVolet(3);
}

void TECS::Deselectionner() { RemettreBoutonsAjout(); }

void TECS::Editer() {
  TEditECS dialogue(Form1, this);
  // Points at a stack dialog: it is reset before the dialog goes out of scope.
  EditeurECS = &dialogue;
  Interaction().Montrer(dialogue);
  EditeurECS = nullptr;
  RafraichirNom();
}
