#include "resources/ImagesMateriel.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <map>
#include <string>

#include "resources/Dessin.h"

namespace {

const QColor Contour(30, 30, 30);

constexpr QSize TailleCarte(190, 38);
constexpr QSize TailleUGA(190, 151);
constexpr QSize TailleModule(49, 33);
// A module is drawn on a grid of 90 x 64, stretched to its 49 x 33; its body is outlined two
// units wide.
constexpr QSizeF GrilleModule(90, 64);
constexpr QRectF CorpsModule(2, 10, 86, 52);
constexpr double TraitModule = 2;

// The outline of a card or an alarm unit: one pixel along its edges.
constexpr double TraitBord = 1;
constexpr QRectF BordImage(QSize taille) {
  return QRectF(TraitBord / 2, TraitBord / 2, taille.width() - TraitBord,
                taille.height() - TraitBord);
}

// What lies inside an outline of that width drawn along the rectangle.
constexpr QRectF Interieur(const QRectF& trace, double trait) {
  return trace.adjusted(trait / 2, trait / 2, -trait / 2, -trait / 2);
}

// A picture of that size on that background, drawn by dessin with its edges smoothed.
QPixmap Toile(int largeur, int hauteur, const QColor& fond,
              const std::function<void(QPainter&)>& dessin) {
  QPixmap image(largeur, hauteur);
  image.fill(fond);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    dessin(p);
  }
  return image;
}

// A function card: the symbol of its type on the left, the place of its label and of its two
// bars (drawn over it when selected) on the right.
QPixmap CarteFonction(const QColor& couleur, const QString& sigle,
                      const std::function<void(QPainter&, const QRectF&)>& symbole) {
  return Toile(TailleCarte.width(), TailleCarte.height(), Qt::white, [&](QPainter& p) {
    p.setPen(QPen(Contour, 1));
    p.setBrush(couleur);
    p.drawRect(QRectF(4, 4, 94, 30));
    symbole(p, QRectF(6, 6, 26, 26));
    p.setPen(Qt::white);
    p.setFont(Police(12));
    p.drawText(QRectF(34, 4, 64, 30), Qt::AlignCenter, sigle);
    p.setPen(QPen(Contour, TraitBord));
    p.setBrush(Qt::NoBrush);
    p.drawRect(BordImage(TailleCarte));
  });
}

void Disque(QPainter& p, const QRectF& zone, const QColor& couleur) {
  p.setPen(QPen(Qt::white, 2));
  p.setBrush(couleur);
  p.drawEllipse(zone.adjusted(2, 2, -2, -2));
}

QPixmap Fonction(int type) {
  switch (type) {
    case 0:  // smoke extraction command
      return CarteFonction(QColor(60, 110, 200), QStringLiteral("CP"),
                           [](QPainter& p, const QRectF& z) { Disque(p, z, QColor(200, 40, 40)); });
    case 1:
      return CarteFonction(QColor(60, 150, 200), QStringLiteral("S-CP"),
                           [](QPainter& p, const QRectF& z) { Disque(p, z, QColor(250, 160, 0)); });
    case 2:
      return CarteFonction(QColor(120, 80, 170), QStringLiteral("Cat B"), [](QPainter& p, const QRectF& z) {
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(QColor(250, 220, 0));
        p.drawRect(z.adjusted(3, 3, -3, -3));
      });
    case 3:
      return CarteFonction(QColor(180, 60, 60), QStringLiteral("Rupt"), [](QPainter& p, const QRectF& z) {
        p.setPen(QPen(Qt::white, 3));
        p.drawLine(z.topLeft() + QPointF(4, 13), z.center() + QPointF(-2, 0));
        p.drawLine(z.center() + QPointF(3, -6), z.topRight() + QPointF(-4, 13));
      });
    case 4:
      return CarteFonction(QColor(70, 140, 90), QStringLiteral("S-Btn"), [](QPainter& p, const QRectF& z) {
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(QColor(200, 40, 40));
        p.drawRoundedRect(z.adjusted(4, 4, -4, -4), 4, 4);
      });
    case 5:
      return CarteFonction(QColor(150, 70, 180), QStringLiteral("UGA IGH"), [](QPainter& p, const QRectF& z) {
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(QColor(250, 220, 0));
        p.drawPolygon(QPolygonF({QPointF(z.center().x(), z.top() + 2), z.bottomRight() + QPointF(-2, -2),
                                 z.bottomLeft() + QPointF(2, -2)}));
      });
    case 6:
      return CarteFonction(QColor(40, 130, 130), QStringLiteral("Rep"), [](QPainter& p, const QRectF& z) {
        Fleche(p, z.topLeft() + QPointF(3, 13), z.topRight() + QPointF(-3, 13), Qt::white);
      });
    case 7:
      return CarteFonction(QColor(110, 110, 120), QStringLiteral("Mask"), [](QPainter& p, const QRectF& z) {
        p.setPen(QPen(Qt::white, 3));
        p.drawEllipse(z.adjusted(4, 4, -4, -4));
        p.drawLine(z.topLeft() + QPointF(6, 6), z.bottomRight() - QPointF(6, 6));
      });
    case 8:
      return CarteFonction(QColor(200, 120, 30), QStringLiteral("AT"), [](QPainter& p, const QRectF& z) {
        p.setPen(QPen(Qt::white, 3));
        p.drawLine(QPointF(z.center().x(), z.top() + 4), QPointF(z.center().x(), z.bottom() - 9));
        p.drawPoint(QPointF(z.center().x(), z.bottom() - 4));
      });
    default:
      return {};
  }
}

// An alarm unit: four slots high, its bell on top, the place of its label and bars below.
QPixmap UGA() {
  return Toile(TailleUGA.width(), TailleUGA.height(), Qt::white, [](QPainter& p) {
    p.setPen(QPen(Contour, 1));
    p.setBrush(QColor(150, 70, 180));
    p.drawRect(QRectF(4, 4, 182, 106));
    p.setPen(QPen(Qt::white, 3));
    Cloche(p, QRectF(70, 25, 50, 77));
    p.setPen(Qt::white);
    p.setFont(Police(18));
    p.drawText(QRectF(8, 8, 60, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("UGA"));
    p.setPen(QPen(Contour, TraitBord));
    p.setBrush(Qt::NoBrush);
    p.drawRect(BordImage(TailleUGA));
  });
}

// A bus module: its five channel terminals on top, its number written below by the pane. Drawn
// at 49 x 33, the size whose edges the selection frame follows.
QPixmap Module() {
  return Toile(TailleModule.width(), TailleModule.height(), Qt::transparent, [](QPainter& p) {
    p.scale(TailleModule.width() / GrilleModule.width(),
            TailleModule.height() / GrilleModule.height());
    p.setPen(QPen(Contour, TraitModule));
    p.setBrush(QColor(40, 160, 80));
    p.drawRoundedRect(CorpsModule, 4, 4);
    p.setBrush(QColor(230, 230, 230));
    for (int i = 0; i < 5; ++i) p.drawRect(QRectF(8 + i * 16, 2, 10, 14));
    p.setBrush(QColor(0, 230, 0));
    p.drawEllipse(QRectF(74, 22, 8, 8));
  });
}

// A channel: what the channel drives or watches, drawn on a light plate.
QPixmap Voie(const std::function<void(QPainter&)>& dessin) {
  return Toile(96, 64, QColor(235, 235, 235), [&](QPainter& p) {
    dessin(p);
    p.setPen(QPen(Contour, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, 94, 62));
  });
}

QPixmap Fond1() {
  // Rack 1's left half: the panel's front with its display, lights and keys.
  return Toile(350, 286, QColor(190, 195, 200), [](QPainter& p) {
    p.setPen(QPen(Contour, 2));
    FacePanneau(p, QRectF(30, 30, 290, 240), 4, 3, 6);
  });
}

// The start menu's picture: a control panel with its display, lights and keys.
QPixmap Menu() {
  return Toile(201, 201, QColor(58, 110, 165), [](QPainter& p) {
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(200, 40, 40));
    p.drawRoundedRect(QRectF(30, 12, 141, 177), 10, 10);
    FacePanneau(p, QRectF(48, 30, 105, 138), 3, 2, 4);
  });
}

QPixmap Fond2() {
  // Above rack 1's slot column: the supply plate.
  return Toile(175, 143, QColor(170, 175, 180), [](QPainter& p) {
    p.setPen(QPen(Contour, 2));
    p.setBrush(QColor(60, 60, 70));
    for (int i = 0; i < 5; ++i) p.drawRect(QRectF(20, 20 + i * 14, 135, 6));
    p.setBrush(QColor(0, 220, 0));
    p.drawEllipse(QRectF(75, 100, 24, 24));
  });
}

QPixmap Logo() {
  QImage image(18, 16, QImage::Format_Mono);
  image.fill(0);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 18; ++x) {
      const bool cadre = x == 0 || y == 0 || x == 17 || y == 15;
      const bool flamme = y >= 4 && y <= 12 && std::abs(x - 9) <= (y - 3) / 2;
      image.setPixel(x, y, cadre || flamme ? 1 : 0);
    }
  return QPixmap::fromImage(image);
}

std::map<std::string, std::function<QPixmap()>, std::less<>> Catalogue() {
  std::map<std::string, std::function<QPixmap()>, std::less<>> catalogue;
  const char* fonctions[] = {"ImageFctCp", "ImageFctSCp", "ImageFctCatB", "ImageFctRupt",
                             "ImageFctSBtn", "ImageFctUGAIGH", "ImageFctRepInf", "ImageFctMask",
                             "ImageFctAT"};
  for (int type = 0; type < 9; ++type) catalogue[fonctions[type]] = [type] { return Fonction(type); };
  catalogue["ImageUGA"] = UGA;
  catalogue["ImageKOVA"] = Module;
  catalogue["Fond1"] = Fond1;
  catalogue["Fond2"] = Fond2;
  catalogue["LogoKel"] = Logo;
  catalogue["ImageMenu"] = Menu;
  catalogue["ImageDM"] = [] {  // manual call point
    return Voie([](QPainter& p) {
      p.setPen(QPen(Contour, 2));
      p.setBrush(QColor(210, 30, 30));
      p.drawRect(QRectF(28, 12, 40, 40));
      p.setBrush(Qt::white);
      p.drawEllipse(QRectF(38, 22, 20, 20));
    });
  };
  catalogue["ImageCP"] = [] {  // point detector
    return Voie([](QPainter& p) {
      p.setPen(QPen(Contour, 2));
      p.setBrush(Qt::white);
      p.drawEllipse(QRectF(24, 10, 48, 44));
      p.setBrush(QColor(210, 30, 30));
      p.drawEllipse(QRectF(42, 26, 12, 12));
    });
  };
  catalogue["ImageEntreeNS"] = [] {  // contact input
    return Voie([](QPainter& p) {
      p.setPen(QPen(Contour, 3));
      p.drawLine(12, 40, 38, 40);
      p.drawLine(38, 40, 60, 24);
      p.drawLine(62, 40, 84, 40);
      Fleche(p, QPointF(12, 16), QPointF(34, 16), QColor(0, 150, 0));
    });
  };
  catalogue["ImageAlarmTech"] = [] {  // technical alarm
    return Voie([](QPainter& p) {
      p.setPen(QPen(Contour, 2));
      p.setBrush(QColor(250, 200, 0));
      p.drawPolygon(QPolygonF({QPointF(48, 8), QPointF(80, 56), QPointF(16, 56)}));
      p.setPen(QPen(Contour, 4));
      p.drawLine(48, 24, 48, 42);
      p.drawPoint(48, 50);
    });
  };
  catalogue["ImageDas"] = [] {  // safety device: a door held open
    return Voie([](QPainter& p) {
      p.setPen(QPen(Contour, 2));
      p.setBrush(QColor(160, 110, 60));
      p.drawPolygon(QPolygonF({QPointF(30, 8), QPointF(58, 14), QPointF(58, 58), QPointF(30, 56)}));
      p.setBrush(QColor(80, 80, 80));
      p.drawRect(QRectF(62, 28, 14, 10));
    });
  };
  catalogue["ImageSirene"] = [] {  // sounder
    return Voie([](QPainter& p) {
      p.setPen(QPen(Contour, 2));
      p.setBrush(QColor(210, 30, 30));
      p.drawPolygon(QPolygonF({QPointF(20, 24), QPointF(34, 24), QPointF(54, 8), QPointF(54, 56),
                               QPointF(34, 40), QPointF(20, 40)}));
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRectF(52, 20, 16, 24), -60 * 16, 120 * 16);
      p.drawArc(QRectF(56, 12, 24, 40), -60 * 16, 120 * 16);
    });
  };
  catalogue["ImageRelais"] = [] {  // relay: coil and contact
    return Voie([](QPainter& p) {
      p.setPen(QPen(Contour, 2));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(12, 20, 26, 24));
      p.drawLine(QPointF(12, 20), QPointF(38, 44));
      p.setPen(QPen(Contour, 2, Qt::DashLine));
      p.drawLine(38, 32, 58, 32);
      p.setPen(QPen(Contour, 3));
      p.drawLine(50, 48, 64, 48);
      p.drawLine(64, 48, 80, 36);
      p.drawLine(82, 48, 90, 48);
    });
  };
  catalogue["ImageNonUtil"] = [] {  // not in use
    return Voie([](QPainter& p) {
      p.setPen(QPen(QColor(150, 150, 150), 5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(32, 14, 64, 50);
      p.drawLine(64, 14, 32, 50);
    });
  };
  catalogue["ImageAlim"] = [] {  // supply: a battery
    return Voie([](QPainter& p) {
      p.setPen(QPen(Contour, 2));
      p.setBrush(QColor(60, 60, 70));
      p.drawRect(QRectF(22, 18, 48, 30));
      p.drawRect(QRectF(70, 26, 6, 14));
      p.setPen(QPen(QColor(250, 220, 0), 3));
      p.drawPolyline(QPolygonF({QPointF(48, 22), QPointF(40, 34), QPointF(50, 34), QPointF(42, 46)}));
    });
  };
  catalogue["ImageEntreeSys"] = [] {  // system input
    return Voie([](QPainter& p) {
      p.setPen(QPen(Contour, 2));
      p.setBrush(QColor(190, 195, 200));
      p.drawRect(QRectF(50, 12, 34, 40));
      Fleche(p, QPointF(10, 32), QPointF(62, 32), QColor(0, 150, 0), 4);
    });
  };
  catalogue["ImageEntree"] = [] {  // an input of no particular kind
    return Voie([](QPainter& p) {
      p.setPen(QPen(Contour, 2));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(50, 14, 32, 36));
      Fleche(p, QPointF(10, 32), QPointF(58, 32), QColor(0, 150, 0), 4);
    });
  };
  catalogue["ImageSortie"] = [] {  // an output of no particular kind
    return Voie([](QPainter& p) {
      p.setPen(QPen(Contour, 2));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(14, 14, 32, 36));
      Fleche(p, QPointF(38, 32), QPointF(86, 32), QColor(200, 40, 40), 4);
    });
  };
  catalogue["ImageSortieSys"] = [] {  // system output
    return Voie([](QPainter& p) {
      p.setPen(QPen(Contour, 2));
      p.setBrush(QColor(190, 195, 200));
      p.drawRect(QRectF(12, 12, 34, 40));
      Fleche(p, QPointF(34, 32), QPointF(86, 32), QColor(200, 40, 40), 4);
    });
  };
  return catalogue;
}

}  // namespace

QRectF FaceImage(std::string_view nom) {
  const auto relative = [](const QRectF& face, QSizeF taille) {
    return QRectF(face.x() / taille.width(), face.y() / taille.height(),
                  face.width() / taille.width(), face.height() / taille.height());
  };
  if (nom == "ImageKOVA") return relative(Interieur(CorpsModule, TraitModule), GrilleModule);
  if (nom == "ImageUGA") return relative(Interieur(BordImage(TailleUGA), TraitBord), TailleUGA);
  if (nom.starts_with("ImageFct"))
    return relative(Interieur(BordImage(TailleCarte), TraitBord), TailleCarte);
  return QRectF(0, 0, 1, 1);
}

QPixmap BitmapRessource(std::string_view nom) {
  static const auto catalogue = Catalogue();
  // Each picture is drawn once: callers get shared copies, and one that draws over its own copy
  // draws on a copy of its own.
  static std::map<std::string, QPixmap, std::less<>> dessinees;
  if (const auto dessinee = dessinees.find(nom); dessinee != dessinees.end())
    return dessinee->second;
  const auto trouve = catalogue.find(nom);
  if (trouve == catalogue.end()) return QPixmap();
  return dessinees.emplace(std::string(nom), trouve->second()).first->second;
}
