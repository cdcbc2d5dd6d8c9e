/*
 * Draws the 32 x 32 pictures of the lists for indexes 1 to 15 and keeps them. The first call to
 * ImageListe draws all of them once into a static array through Dessiner. IconeListe wraps those
 * pictures into icons once, on its own first call. Index 0 and any index outside the array give a
 * null pixmap or a null icon.
 */
#include "resources/ImagesListe.h"

#include <QPainter>
#include <array>
#include <cmath>

#include "resources/Dessin.h"

namespace {
// Every coordinate in Armoire, Voie and Dessiner is laid out for this size.
constexpr int Taille = 32;

// A cabinet: a body in the given colour, a white window with the letter centred in it, and a green
// light below.
void Armoire(QPainter& p, const QColor& couleur, const QString& lettre) {
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(couleur);
  p.drawRoundedRect(QRectF(5, 2, 22, 28), 3, 3);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(9, 6, 14, 8));
  p.setBrush(QColor(0, 200, 0));
  p.drawEllipse(QRectF(9, 18, 5, 5));
  p.setFont(Police(8));
  p.setPen(Qt::black);
  p.drawText(QRectF(9, 6, 14, 8), Qt::AlignCenter, lettre);
}

// Only the sign of sens counts; zero draws the channel without an arrow.
void Voie(QPainter& p, const QColor& couleur, int sens) {
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(couleur);
  p.drawEllipse(QRectF(10, 8, 16, 16));
  // An arrow into the channel for an input, out of it for an output.
  if (sens > 0) Fleche(p, QPointF(1, 16), QPointF(13, 16), Qt::black, 2.5);
  if (sens < 0) Fleche(p, QPointF(12, 16), QPointF(2, 16), Qt::black, 2.5);
}

QPixmap Dessiner(int index) {
  QPixmap image(Taille, Taille);
  // A transparent start lets the antialiased edges blend with whatever background the list draws
  // behind them.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  switch (index) {
    case 1:
      Armoire(p, QColor(200, 40, 40), QStringLiteral("C"));
      break;
    case 2:
      Armoire(p, QColor(240, 150, 20), QStringLiteral("E"));
      break;
    case 3:  // a line with its taps
      p.setPen(QPen(QColor(30, 30, 120), 3));
      p.drawLine(2, 10, 30, 10);
      // Three taps hang from the line, and each ends in a yellow box.
      for (int x : {7, 16, 25}) p.drawLine(x, 10, x, 24);
      p.setBrush(QColor(250, 220, 0));
      p.setPen(QPen(Qt::black, 1));
      for (int x : {7, 16, 25}) p.drawRect(x - 3, 22, 6, 6);
      break;
    case 4:  // a module with its five terminals
      p.setPen(QPen(Qt::black, 1.5));
      p.setBrush(QColor(40, 160, 80));
      p.drawRect(QRectF(3, 6, 26, 16));
      p.setBrush(QColor(230, 230, 230));
      // Five terminals 5.2 apart, the last ending at x 28.3, inside the body's right edge at 29.
      for (int i = 0; i < 5; ++i) p.drawRect(QRectF(4 + i * 5.2, 23, 3.5, 6));
      break;
    case 5:
      Voie(p, QColor(170, 170, 170), 0);
      break;
    case 6:
      Voie(p, QColor(60, 190, 60), 1);
      break;
    case 7:
      Voie(p, QColor(220, 60, 60), -1);
      break;
    case 8:  // a rack with its slots
      p.setPen(QPen(Qt::black, 1.5));
      p.setBrush(QColor(120, 120, 130));
      p.drawRect(QRectF(3, 3, 26, 26));
      p.setBrush(QColor(85, 197, 159));
      for (int i = 0; i < 4; ++i) p.drawRect(QRectF(6, 6 + i * 5.5, 20, 4));
      break;
    case 9:  // a function card
      p.setPen(QPen(Qt::black, 1.5));
      p.setBrush(QColor(60, 110, 220));
      p.drawRect(QRectF(3, 9, 26, 14));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(16, 11, 11, 3));
      p.drawRect(QRectF(16, 18, 11, 3));
      break;
    case 10: {  // an alarm unit: a tall card with a bell
      p.setPen(QPen(Qt::black, 1.5));
      p.setBrush(QColor(150, 70, 180));
      p.drawRect(QRectF(6, 2, 20, 28));
      // In this 12 x 16 zone the rim lies at y 21.33, and the clapper under it is 3.36 wide.
      Cloche(p, QRectF(10, 8, 12, 16));
      break;
    }
    case 11: {  // a zone: a detector's triangle
      QPolygonF triangle({QPointF(16, 3), QPointF(30, 28), QPointF(2, 28)});
      p.setPen(QPen(Qt::black, 1.5));
      p.setBrush(QColor(250, 210, 40));
      p.drawPolygon(triangle);
      p.setBrush(QColor(200, 40, 40));
      p.drawEllipse(QRectF(12, 15, 8, 8));
      break;
    }
    case 12: {  // a star
      QPolygonF etoile;
      // Ten points alternate between radius 14 (tips) and 6 (inner corners), 36 degrees apart,
      // starting straight up. Point 0 is (16, 3) and point 1 about (19.5, 12.1). A centre at y 17
      // keeps the lowest tips near y 28.3.
      for (int i = 0; i < 10; ++i) {
        const qreal rayon = i % 2 == 0 ? 14 : 6;
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        etoile << QPointF(16 + rayon * std::cos(angle), 17 + rayon * std::sin(angle));
      }
      p.setPen(QPen(Qt::black, 1.5));
      p.setBrush(QColor(250, 200, 0));
      p.drawPolygon(etoile);
      break;
    }
    case 13:  // a repeater display
      p.setPen(QPen(Qt::black, 1.5));
      p.setBrush(QColor(90, 90, 100));
      p.drawRoundedRect(QRectF(2, 5, 28, 22), 3, 3);
      Afficheur(p, QRectF(5, 8, 22, 11), 2, 1.5);
      break;
    case 14:
    case 15:
      p.setPen(QPen(Qt::black, 2));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(5, 5, 22, 22));
      // Both marks share the white box; only the set mark gets the green tick.
      if (index == 14) {
        p.setPen(QPen(QColor(0, 140, 0), 4));
        p.drawPolyline(QPolygonF({QPointF(9, 16), QPointF(14, 22), QPointF(24, 9)}));
      }
      break;
    default:
      // Index 0 and any unknown index draw nothing and give a null pixmap.
      return {};
  }
  return image;
}

const std::array<QPixmap, NombreImagesListe>& Images() {
  // Built on the first call only; a function-local static is initialised once, even when several
  // threads call.
  static const std::array<QPixmap, NombreImagesListe> images = [] {
    std::array<QPixmap, NombreImagesListe> tableau;
    // Slot 0 keeps a default, null pixmap.
    for (int i = 1; i < NombreImagesListe; ++i) tableau[i] = Dessiner(i);
    return tableau;
  }();
  return images;
}
}  // namespace

QPixmap ImageListe(int index) {
  // Indexing a std::array checks nothing, so the range is tested first.
  if (index < 1 || index >= NombreImagesListe) return {};
  return Images()[index];
}

QIcon IconeListe(int index) {
  // One icon an image, shared by every node that shows it.
  static const std::array<QIcon, NombreImagesListe> icones = [] {
    std::array<QIcon, NombreImagesListe> tableau;
    // A null picture would leave its slot a null icon.
    for (int i = 1; i < NombreImagesListe; ++i)
      if (const QPixmap image = ImageListe(i); !image.isNull()) tableau[i] = QIcon(image);
    return tableau;
  }();
  // The same range test as ImageListe, giving a null icon outside it.
  return index < 1 || index >= NombreImagesListe ? QIcon() : icones[index];
}
