/*
 * Forwards a label's mouse and drag events to the std::function handlers its owner stores in it. A
 * left press followed by a left release over the label becomes a click. Drops are accepted only
 * while a drag-over handler is set, and Oublier returns the label to an inert state.
 */
#include "ui/ObjectLabel.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>

ObjectLabel::ObjectLabel(QWidget* parent) : QLabel(parent) {}

void ObjectLabel::FixerGestionGlisser(std::function<void(ObjectLabel*, QDragMoveEvent*)> dessus,
                                      std::function<void(ObjectLabel*, QDropEvent*)> depot) {
  SurGlisserDessus = std::move(dessus);
  SurDeposer = std::move(depot);
  // An empty drag-over handler also stops the label accepting drops.
  setAcceptDrops(static_cast<bool>(SurGlisserDessus));
}

void ObjectLabel::Oublier() {
  Tag = nullptr;
  SurAppui = nullptr;
  SurDeplacement = nullptr;
  SurRelache = nullptr;
  SurClic = nullptr;
  SurDoubleClic = nullptr;
  FixerGestionGlisser(nullptr, nullptr);
}

void ObjectLabel::mousePressEvent(QMouseEvent* evenement) {
  AppuiGauche = evenement->button() == Qt::LeftButton;
  if (SurAppui) SurAppui(this, evenement);
}

void ObjectLabel::mouseMoveEvent(QMouseEvent* evenement) {
  if (SurDeplacement) SurDeplacement(this, evenement);
}

void ObjectLabel::mouseReleaseEvent(QMouseEvent* evenement) {
  // A click needs a left press and a left release inside the label, so dragging out before
  // releasing gives no click.
  const bool clic = AppuiGauche && evenement->button() == Qt::LeftButton &&
                    rect().contains(evenement->position().toPoint());
  AppuiGauche = false;
  // The release handler runs before the click handler.
  if (SurRelache) SurRelache(this, evenement);
  if (clic && SurClic) SurClic(this);
}

void ObjectLabel::mouseDoubleClickEvent(QMouseEvent* evenement) {
  if (evenement->button() == Qt::LeftButton && SurDoubleClic) SurDoubleClic(this);
}

void ObjectLabel::dragEnterEvent(QDragEnterEvent* evenement) { dragMoveEvent(evenement); }

void ObjectLabel::dragMoveEvent(QDragMoveEvent* evenement) {
  if (SurGlisserDessus)
    SurGlisserDessus(this, evenement);
  else
    evenement->ignore();
}

void ObjectLabel::dropEvent(QDropEvent* evenement) {
  if (SurDeposer) SurDeposer(this, evenement);
}
