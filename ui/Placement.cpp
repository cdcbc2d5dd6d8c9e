#include "ui/Placement.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

void CentrerSurEcran(QWidget* fenetre) {
  fenetre->adjustSize();
  if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
    const QRect zone = ecran->geometry();
    fenetre->move(zone.x() + (zone.width() - fenetre->width()) / 2,
                  zone.y() + (zone.height() - fenetre->height()) / 2);
  }
}

QHBoxLayout* RangeeBoutons(std::initializer_list<QPushButton*> boutons) {
  auto* rangee = new QHBoxLayout;
  rangee->addStretch();
  for (QPushButton* bouton : boutons) rangee->addWidget(bouton);
  return rangee;
}
