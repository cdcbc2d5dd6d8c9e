// The tree popup: seven items whose captions, visibility and commands follow the kind of the node
// it opens on.
#include <QMenu>
#include <QPushButton>

#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "database/TListe.h"
#include "model/TAdresse.h"
#include "resources/TexteMulti.h"
#include "ui/TForm1.h"

namespace {

// The command is stored as an int in the item's data, and ExecuterCommandePopup reads it back from
// there, so the caption never decides the action.
void Regler(QAction* element, const QString& texte, TForm1::TCommandePopup commande) {
  element->setText(texte);
  element->setData(static_cast<int>(commande));
}

// The item takes the caption of the add button and its command while the button is offered.
void ReglerAjout(QAction* element, const QPushButton* bouton, bool offert,
                 TForm1::TCommandePopup commande) {
  element->setVisible(offert);
  if (offert) Regler(element, bouton->text(), commande);
}

}  // namespace

// Items are fixed by position: 0 is delete, 1 properties, 2 to 4 the three adds, 5 scenario and 6
// mirror.
void TForm1::PopupMenu1Popup() {
  const auto& e = ElementsPopupMenu1;
  ObjetManipule = ObjetDuNoeud(NoeudChoisi());
  // Each opening starts with the first five items shown and the last two hidden, so the mirror
  // item shows only when the rack case below turns it on.
  for (int i = 0; i < 7; ++i) e[i]->setVisible(i < 5);
  // A node without an object gives a menu with every item hidden.
  if (ObjetManipule == nullptr) {
    for (QAction* element : e) element->setVisible(false);
    return;
  }
  const TTypeNoeud type = ObjetManipule->Type;
  Regler(e[5], TexteMulti(TexteScenario), cpScenario);
  e[5]->setVisible(type == tnVoie || type == tnFonction || type == tnUGA || type == tnZone);
  e[0]->setVisible(type != tnVoie);
  Regler(e[0], TexteMulti(TexteSupprimer), cpSupprimer);
  // With two or more nodes selected, only delete and scenario may stay shown.
  if (TreeMateriel->selectedItems().size() >= 2) {
    for (int i = 1; i <= 4; ++i) e[i]->setVisible(false);
    return;
  }
  if (type == tnBus || type == tnKOVA || type == tnRack) {
    e[1]->setVisible(false);
    // Rack number 0 never gets the mirror item. A rack with at least one master in the database is
    // offered the undo; otherwise it is offered to become a mirror.
    if (type == tnRack && ObjetManipule->Numero != 0) {
      TListe maitres;
      LireMaitres(BaseConfig, ObjetManipule->Identifiant, &maitres, -1);
      const bool miroir = maitres.Nombre() > 0;
      Regler(e[6], miroir ? QStringLiteral("Annuler miroir") : QStringLiteral(u"Définir comme miroir"),
             miroir ? cpAnnulerMiroir : cpDefinirMiroir);
      e[6]->setVisible(true);
    }
  } else {
    Regler(e[1], TexteMulti(TexteProprietes), cpEditer);
  }
  // The first add item follows its button being enabled; the other two follow their buttons being
  // visible.
  ReglerAjout(e[2], BtnAjouter, BtnAjouter->isEnabled(), cpAjouter1);
  ReglerAjout(e[3], BtnAjouter2, !BtnAjouter2->isHidden(), cpAjouter2);
  ReglerAjout(e[4], BtnAjouter3, !BtnAjouter3->isHidden(), cpAjouter3);
}

void TForm1::ExecuterCommandePopup(QAction* element) {
  switch (element->data().toInt()) {
    case cpSupprimer: BtnSupprimerClick(); break;
    case cpEditer: TreeMaterielDblClick(); break;
    case cpAjouter1: MenuAjouter1(); break;
    case cpAjouter2: MenuAjouter2(); break;
    case cpAjouter3: MenuAjouter3(); break;
    case cpScenario: OuvrirScenario(); break;
    case cpDefinirMiroir:
    case cpAnnulerMiroir: BasculerMiroirRack(); break;
    // Data matching no command does nothing.
    default: break;
  }
}
