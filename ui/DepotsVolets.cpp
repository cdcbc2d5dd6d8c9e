// Drops onto the panes: a function or UGA onto a slot of the rack shown, an object onto a link
// list of the current object (a function's inputs or outputs, a zone's list, a repeater's lists,
// a channel's list on the bus pane); the rack group's popup; a line's object selected by a double
// click.
#include <QDropEvent>
#include <QMenu>
#include <QMouseEvent>

#include "model/GlisserImages.h"
#include "model/LiensScenario.h"
#include "model/TAdresse.h"
#include "model/TKOVA.h"
#include "model/TRack.h"
#include "model/VisiterNoeud.h"
#include "ui/TForm1.h"

namespace {

// The rack a drop on the rack group goes to: the current object when it is a rack, else its
// parent when that is a rack.
TRack* RackDuCourant(TAdresse* courant) {
  if (courant == nullptr) return nullptr;
  TRack* rack = Comme<TRack>(courant);
  return rack ? rack : Comme<TRack>(courant->Parent);
}

}  // namespace

void TForm1::GroupRackMouseDown(Qt::MouseButton bouton) {
  if (bouton == Qt::RightButton) ClicDroitRack = true;
}

void TForm1::GroupRackMouseUp() {
  if (!ClicDroitRack) return;
  ClicDroitRack = false;
  if (RackAffiche == nullptr) return;
  SelectionnerNoeudArbre(RackAffiche->Noeud);
  SelectionnerNoeud(RackAffiche->Noeud);
  QPoint curseur;
  PopupMenu1->popup(*LirePositionCurseur(&curseur));
}

// The pixel values of the UGA rule (190, 152, 6, 310) and of rack 1's slots (158, 38) are fixed:
// they do not follow the geometry of the pane.
bool TForm1::GroupRackDragOver(TAdresse* objet, const QPoint& point) {
  ObjetManipule = objet;
  const bool uga = objet && objet->Type == tnUGA;
  if (objet == nullptr || (!uga && objet->Type != tnFonction) || RackAffiche == nullptr)
    return false;
  // A drop would do nothing without a rack to go to (a panel's page shows its rack 1): the
  // drag-over says so instead of accepting.
  if (RackDuCourant(ObjetCourant) == nullptr) return false;
  const int x = point.x();
  const int y = point.y();
  const TIHM& g = *Ihm;
  if (RackAffiche->Numero == 1) {
    if (x < g.LargeurFond1 || x > g.LargeurFond1 + g.LargeurCase || y < g.HauteurFond2)
      return false;
    EmplacementDepot = uga ? 1 : (y - 158) / 38 + 1;
    return true;
  }
  int emplacement = 0;
  if (uga) {
    const int colonne = x / 190;
    const int moitie = (y - 6) / 152;
    if (colonne >= 4 || y <= 6 || y >= 310) return false;
    emplacement = colonne * 8 + moitie * 4 + 1;
  } else {
    const int colonne = x / g.LargeurCase;
    const int rangee = y / g.HauteurCase;
    if (colonne >= 4 || rangee >= 8) return false;
    emplacement = colonne * 8 + rangee + 1;
  }
  EmplacementDepot = emplacement;
  // The columns in use and the next one, the first two at least.
  const int n = RackAffiche->LireNbEnfants();
  return emplacement - 1 < ((n - 1) / 8) * 8 + 16;
}

void TForm1::GroupRackDragDrop(TAdresse* objet) {
  ObjetManipule = objet;
  TRack* cible = RackDuCourant(ObjetCourant);
  if (cible == nullptr || objet == nullptr) return;
  objet->InsererEnfant(EmplacementDepot, cible);
}

bool TForm1::DragOverListeFct(QTreeWidget* cible, TAdresse* objet) {
  const bool versEntree = cible == ListViewEntree;
  const bool versSortie = cible == ListViewSortie || cible == ListViewZone;
  bool accepte = false;
  if (ObjetCourant) {
    const TTypeNoeud type = ObjetCourant->Type;
    if (type == tnFonction || type == tnUGA || type == tnZone || type == tnNemro) {
      ObjetManipule = objet;
      accepte = objet && ObjetCourant->AccepteDepot(objet, versEntree, versSortie);
    }
  }
  if (!accepte && ObjetCourant) NoeudAReselectionner = ObjetCourant->Noeud;
  return accepte;
}

namespace {

// Channel i + 1 of the module shown as the current object; nullptr otherwise.
TAdresse* VoieDuPanneau(TAdresse* courant, int panneau) {
  auto* module = Comme<TKOVA>(courant);
  if (module == nullptr || panneau < 0 || panneau >= module->LireNbEnfants()) return nullptr;
  return module->Enfants[panneau];
}

}  // namespace

bool TForm1::DragOverListeVoie(int panneau, TAdresse* objet) {
  if (ObjetCourant == nullptr) return false;
  ObjetManipule = objet;
  TAdresse* voie = VoieDuPanneau(ObjetCourant, panneau);
  const bool accepte = objet && voie && voie->AccepteDepot(objet, false, false);
  if (!accepte) NoeudAReselectionner = ObjetCourant->Noeud;
  return accepte;
}

void TForm1::ListViewDragDrop(QTreeWidget* cible, TAdresse* objet) {
  ObjetManipule = objet;
  if (ObjetCourant == nullptr || objet == nullptr) return;
  NoeudAReselectionner = ObjetCourant->Noeud;
  if (cible == ListViewSortie) {
    ObjetCourant->Lier(objet, false);
  } else if (cible == ListViewEntree || cible == ListViewZone || cible == ListViewZoneNemro ||
             cible == ListViewFonctionNemro) {
    ObjetCourant->Lier(objet, true);
  } else {
    for (int i = 0; i < static_cast<int>(ListViewBus.size()); ++i)
      if (cible == ListViewBus[i])
        if (TAdresse* voie = VoieDuPanneau(ObjetCourant, i)) voie->Lier(objet, false);
  }
}

void TForm1::ListViewDblClick(QTreeWidget* liste) {
  const QList<QTreeWidgetItem*> lignes = liste->selectedItems();
  if (lignes.size() != 1) return;
  QTreeWidgetItem* noeud = NoeudDeLigne(lignes.front());
  if (noeud == nullptr) return;
  SelectionnerNoeudArbre(noeud);
  SelectionnerNoeud(noeud);
}

bool TForm1::eventFilter(QObject* objet, QEvent* evenement) {
  if (objet == ZoneVolets && evenement->type() == QEvent::Resize) PlacerVolets();
  if (objet != GroupRack) {
    SurveillerBoutonsAjout(objet, evenement);
    return QMainWindow::eventFilter(objet, evenement);
  }
  switch (evenement->type()) {
    case QEvent::MouseButtonPress:
      GroupRackMouseDown(static_cast<QMouseEvent*>(evenement)->button());
      return true;
    case QEvent::MouseButtonRelease:
      GroupRackMouseUp();
      return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
      auto* glisse = static_cast<QDropEvent*>(evenement);
      // From a source that carries no object, the last dragged object stays.
      const QObject* source = glisse->source();
      TAdresse* glisseObjet = qobject_cast<const ObjectLabel*>(source) || source == TreeMateriel
                              ? ObjetGlisseDe(glisse)
                              : ObjetManipule;
      if (evenement->type() == QEvent::Drop) {
        GroupRackDragDrop(glisseObjet);
        glisse->acceptProposedAction();
      } else {
        glisse->setAccepted(GroupRackDragOver(glisseObjet, glisse->position().toPoint()));
        // The entry is always taken: Qt sends no more moves after a refused entry, and another
        // slot may take the drop.
        if (evenement->type() == QEvent::DragEnter) glisse->accept();
      }
      return true;
    }
    default:
      return QMainWindow::eventFilter(objet, evenement);
  }
}
