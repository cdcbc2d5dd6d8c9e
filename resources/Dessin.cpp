/*
 * Draws the shared shapes with a painter the caller owns and has set up, in that painter's
 * coordinates. Shapes that fill set their own brush and leave it set. FacePanneau places Afficheur
 * in the top third, then lights and keys by fractions of the zone's height.
 */
#include "resources/Dessin.h"

#include <QLineF>
#include <QPainterPath>
#include <algorithm>

QFont Police(int pixels, bool gras) {
  QFont police(QStringLiteral("Verdana"));
  police.setPixelSize(pixels);
  police.setBold(gras);
  return police;
}

void Fleche(QPainter& p, QPointF de, QPointF a, const QColor& couleur, qreal epaisseur) {
  p.setPen(QPen(couleur, epaisseur, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(de, a);
  // The line starts at the tip. Each wing copies it, is set to three times the thickness (9 pixels
  // at the default 3) and is turned 30 degrees one way or the other.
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
  // Control points a twenty-fifth of the width in from the top corners round the shoulders, and
  // closing the path draws the flat rim at base.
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
  // The caller's outline pen is put back after the lines, so the next shape keeps it.
  const QPen stylo = p.pen();
  p.setPen(QPen(QColor(30, 80, 30), epaisseur));
  // The lines share the screen's height; each one loses a fifth of the first one's length.
  const qreal gauche = ecran.left() + ecran.width() / 15;
  const qreal longueur = ecran.width() * 0.8;
  for (int ligne = 0; ligne < lignes; ++ligne) {
    // Three lines lie at a quarter, a half and three quarters of the height.
    const qreal y = ecran.top() + ecran.height() * (ligne + 1) / (lignes + 1);
    p.drawLine(QPointF(gauche, y), QPointF(gauche + longueur * (1 - ligne * 0.2), y));
  }
  p.setPen(stylo);
}

void FacePanneau(QPainter& p, const QRectF& zone, int voyants, int rangs, int colonnes) {
  const qreal h = zone.height();
  const qreal w = zone.width();
  Afficheur(p, QRectF(zone.topLeft(), QSizeF(w, h / 3)), 3, h / 60);
  // The lights spread over the width, a tenth of the height each.
  const QColor couleurs[] = {QColor(0, 220, 0), QColor(250, 200, 0), QColor(250, 60, 60)};
  const qreal diametre = h / 10.9;
  // Taking at least one step keeps a single light from dividing by zero. Four lights in a 290 x
  // 240 zone give a diameter near 22 and a step near (290 - 22) / 3 x 0.95, about 84.9.
  const qreal pasVoyant = (w - diametre) / std::max(voyants - 1, 1) * 0.95;
  for (int i = 0; i < voyants; ++i) {
    p.setBrush(couleurs[std::min(i, 2)]);
    p.drawEllipse(QRectF(zone.left() + w / 30 + i * pasVoyant, zone.top() + h * 0.44, diametre,
                         diametre));
  }
  // The keys fill the lowest third, with a third of a key between two.
  p.setBrush(QColor(235, 235, 235));
  const QSizeF pas(w / colonnes, h * 0.37 / rangs);
  const QSizeF touche(pas.width() * 0.75, pas.height() * 0.75);
  for (int rang = 0; rang < rangs; ++rang)
    for (int colonne = 0; colonne < colonnes; ++colonne)
      p.drawRoundedRect(QRectF(QPointF(zone.left() + colonne * pas.width() + pas.width() / 8,
                                       zone.top() + h * 0.62 + rang * pas.height()),
                               touche),
                        touche.height() / 6, touche.height() / 6);
}
