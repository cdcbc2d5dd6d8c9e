#include "resources/Dessin.h"

#include <QLineF>
#include <QPainterPath>

QFont Police(int pixels, bool gras) {
  QFont police(QStringLiteral("Verdana"));
  police.setPixelSize(pixels);
  police.setBold(gras);
  return police;
}

void Fleche(QPainter& p, QPointF de, QPointF a, const QColor& couleur, qreal epaisseur) {
  p.setPen(QPen(couleur, epaisseur, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(de, a);
  const QLineF ligne(a, de);
  for (const qreal angle : {30.0, -30.0}) {
    QLineF aile = ligne;
    aile.setLength(epaisseur * 3);
    aile.setAngle(ligne.angle() + angle);
    p.drawLine(aile);
  }
}

void Cloche(QPainter& p, const QRectF& zone) {
  // The clapper takes the lowest sixth of the zone, the bell the rest.
  const qreal battant = zone.height() / 6;
  const qreal base = zone.bottom() - battant;
  const qreal largeur = zone.width();
  QPainterPath cloche;
  cloche.moveTo(zone.left(), base);
  cloche.cubicTo(zone.left() + largeur / 25, zone.top(), zone.right() - largeur / 25, zone.top(),
                 zone.right(), base);
  cloche.closeSubpath();
  p.setBrush(QColor(250, 220, 0));
  p.drawPath(cloche);
  p.drawEllipse(QRectF(zone.center().x() - largeur * 0.14, base, largeur * 0.28, battant));
}

void Afficheur(QPainter& p, const QRectF& ecran, int lignes, qreal epaisseur) {
  p.setBrush(QColor(150, 220, 150));
  p.drawRect(ecran);
  const QPen stylo = p.pen();
  p.setPen(QPen(QColor(30, 80, 30), epaisseur));
  // The lines share the screen's height; each one loses a fifth of the first one's length.
  const qreal gauche = ecran.left() + ecran.width() / 15;
  const qreal longueur = ecran.width() * 0.8;
  for (int ligne = 0; ligne < lignes; ++ligne) {
    const qreal y = ecran.top() + ecran.height() * (ligne + 1) / (lignes + 1);
    p.drawLine(QPointF(gauche, y), QPointF(gauche + longueur * (1 - ligne * 0.2), y));
  }
  p.setPen(stylo);
}

void Voyants(QPainter& p, QPointF premier, qreal diametre, qreal pas,
             std::initializer_list<QColor> couleurs) {
  for (const QColor& couleur : couleurs) {
    p.setBrush(couleur);
    p.drawEllipse(QRectF(premier, QSizeF(diametre, diametre)));
    premier.rx() += pas;
  }
}

void Touches(QPainter& p, QPointF premiere, QSizeF taille, QSizeF pas, int rangs, int colonnes,
             qreal arrondi) {
  p.setBrush(QColor(235, 235, 235));
  for (int rang = 0; rang < rangs; ++rang)
    for (int colonne = 0; colonne < colonnes; ++colonne)
      p.drawRoundedRect(QRectF(premiere + QPointF(colonne * pas.width(), rang * pas.height()),
                               taille),
                        arrondi, arrondi);
}
