/*
 * Sizes and places windows on the primary screen, and builds small layout pieces. CentrerSurEcran
 * widens a window to at least LargeurTitre before sizing it and centring it on the full screen
 * geometry. PlacerSurEcran clamps a corner into the available geometry, and without a primary
 * screen it moves to the corner unchanged.
 */
#include "ui/Placement.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>

int LargeurTitre(const QWidget* fenetre) {
  // An untitled or frameless window needs no room for a title.
  if (fenetre->windowTitle().isEmpty() || (fenetre->windowFlags() & Qt::FramelessWindowHint))
    return 0;
  QFont police = fenetre->font();
  police.setBold(true);
  const QFontMetrics mesure(police);
  // Title bars centre the title: room for the frame's three buttons, squares of the bar's
  // height, on either side of it.
  const int bouton = mesure.height() + 3;
  // A 100-pixel title in a font 16 pixels high needs 100 + 6 × 19 = 214 pixels.
  return mesure.horizontalAdvance(fenetre->windowTitle()) + 6 * bouton;
}

void CentrerSurEcran(QWidget* fenetre) {
  fenetre->setMinimumWidth(std::max(fenetre->minimumWidth(), LargeurTitre(fenetre)));
  fenetre->adjustSize();
  if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
    const QRect zone = ecran->geometry();
    fenetre->move(zone.x() + (zone.width() - fenetre->width()) / 2,
                  zone.y() + (zone.height() - fenetre->height()) / 2);
  }
}

void PlacerSurEcran(QWidget* fenetre, QPoint coin) {
  if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
    const QRect zone = ecran->availableGeometry();
    // right() + 1 is the first pixel past the area, so a 300-wide window in an area spanning x 0
    // to 1919 stops at x = 1620. Because max comes last, a window wider than the area keeps its
    // left edge on the area's left.
    coin.setX(std::max(zone.left(), std::min(coin.x(), zone.right() + 1 - fenetre->width())));
    coin.setY(std::max(zone.top(), std::min(coin.y(), zone.bottom() + 1 - fenetre->height())));
  }
  fenetre->move(coin);
}

QHBoxLayout* RangeeBoutons(std::initializer_list<QPushButton*> boutons) {
  // The layout is returned without a parent, and the caller must put it into a widget or layout.
  auto* rangee = new QHBoxLayout;
  // The stretch ahead of the buttons pushes them to the right end.
  rangee->addStretch();
  for (QPushButton* bouton : boutons) rangee->addWidget(bouton);
  return rangee;
}

void GarderPlaceCachee(std::initializer_list<QWidget*> controles) {
  for (QWidget* controle : controles) {
    QSizePolicy place = controle->sizePolicy();
    place.setRetainSizeWhenHidden(true);
    controle->setSizePolicy(place);
  }
}
