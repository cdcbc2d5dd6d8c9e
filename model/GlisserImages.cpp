/*
 * A drag starts from a picture through BrancherGlisser's handlers, is run by the interaction
 * object in LancerGlisser, and then FinGlisserImage gets the object read from the picture's Tag
 * before the drag. On the target side, BrancherDepot's move handler stores the dragged object on
 * the target's ObjetGlisse, and the drop handler reads it back from there, since it takes no
 * source itself. Selecting from a picture sets the tree node first, then the main window.
 */
#include "model/GlisserImages.h"

#include <QDrag>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeWidget>

#include "model/TAdresse.h"
#include "platform/Interaction.h"
#include "ui/ObjectLabel.h"
#include "ui/TForm1.h"

// Qt gives a source widget only for a drag started in this application; qobject_cast yields null
// for any source that is not a picture.
TAdresse* ObjetGlisseDe(const QDropEvent* evenement) {
  QObject* source = evenement->source();
  if (auto* image = qobject_cast<ObjectLabel*>(source)) return image->Tag;
  if (source == Form1->TreeMateriel) return ObjetDuNoeud(Form1->TreeMateriel->currentItem());
  return nullptr;
}

void SelectionnerDepuisImage(TAdresse* objet) {
  SelectionnerNoeudArbre(objet->Noeud);
  Form1->SelectionnerNoeud(objet->Noeud);
}

void OuvrirMenuDepuisImage(TAdresse* objet) {
  SelectionnerDepuisImage(objet);
  QPoint curseur;
  Form1->PopupMenu1->popup(*LirePositionCurseur(&curseur));
}

void LancerGlisser(QWidget* source) {
  // Owned by its source and freed by Qt once the drag is over: not touched after it.
  auto* glisse = new QDrag(source);
  glisse->setMimeData(new QMimeData);
  Interaction().Glisser(*glisse);
}

void GlisserImage(ObjectLabel* image) {
  TAdresse* objet = image->Tag;
  LancerGlisser(image);
  Form1->FinGlisserImage(objet);
}

// The handlers capture glisse and doubleClic by reference, so both flags must outlive the
// control's handlers.
void BrancherGlisser(ObjectLabel* controle, ObjectLabel* image, bool& glisse, bool& doubleClic) {
  controle->SurAppui = [&glisse, &doubleClic](ObjectLabel*, QMouseEvent* evenement) {
    if (evenement->button() == Qt::LeftButton && !doubleClic) glisse = true;
    doubleClic = false;
  };
  controle->SurDeplacement = [&glisse, image](ObjectLabel*, QMouseEvent* evenement) {
    if (!glisse) return;
    // Disarmed before anything else, so one press starts at most one drag, and a move with the
    // button already released only disarms.
    glisse = false;
    if (evenement->buttons() & Qt::LeftButton) GlisserImage(image);
  };
}

void BrancherDepot(ObjectLabel* image, TAdresse* objet) {
  image->FixerGestionGlisser(
      [objet](ObjectLabel*, QDragMoveEvent* evenement) {
        // Stored at each move, whether accepted or not, because the drop handler finds the dragged
        // object only through ObjetGlisse.
        objet->ObjetGlisse = ObjetGlisseDe(evenement);
        if (objet->ObjetGlisse && objet->AccepteDepot(objet->ObjetGlisse, false, false))
          evenement->accept();
        else
          evenement->ignore();
      },
      [objet](ObjectLabel*, QDropEvent*) {
        if (objet->ObjetGlisse) objet->Deposer(objet->ObjetGlisse);
      });
}
