/*
 * Computes the pixel geometry of the rack and bus pictures from the two group sizes. The rack is
 * split into a grid of 4 columns by 8 rows, and the bus into 17 modules over 3 rows. All divisions
 * are integer divisions and truncate. The label offsets are then narrowed to each picture's face.
 * AjusterPolices must be called after the constructor, because it sizes fonts from those band
 * widths.
 */
#include "ui/TIHM.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "resources/ImagesMateriel.h"
#include "ui/LegendesImages.h"

namespace {
// The label offsets were tuned with extended precision: a product such as 175 x 0.2857142857142857
// x 2 lies just below 100 there and is truncated to 99, where double arithmetic rounds it to 100.
int ProduitTronque(int valeur, long double facteur) {
  return static_cast<int>(static_cast<long double>(valeur) * facteur * 2);
}

// The whole pixels of [gauche, gauche + largeur) that lie on the face of the picture, stretched to
// that width.
TIHM::TBande SurLaFace(int gauche, int largeur, int largeurImage, std::string_view image) {
  const QRectF face = FaceImage(image);
  // The face is read as fractions of the picture's width, then rounded inward. With gauche 50,
  // largeur 125, a picture width of 175 and a face running from 0.1 to 0.9: debut = max(50,
  // ceil(17.5)) = 50 and fin = min(175, floor(157.5)) = 157, which gives a band of 107.
  const int debut = std::max(gauche, static_cast<int>(std::ceil(face.left() * largeurImage)));
  const int fin =
      std::min(gauche + largeur, static_cast<int>(std::floor(face.right() * largeurImage)));
  // When the label lies entirely outside the face, fin is below debut and the width is clamped to
  // 0.
  return {debut, std::max(0, fin - debut)};
}
}  // namespace

TIHM::TIHM(TForm1* fenetre, QSize groupRack, QSize groupBus, int hautModules)
    : Fenetre(fenetre), HautModules(hautModules) {
  const int hauteurRack = groupRack.height();
  const int largeurRack = groupRack.width();
  const int hauteurBus = groupBus.height();
  const int largeurBus = groupBus.width();

  // With a rack 700 wide and 400 high: a cell is 175 x 50, a UGA 175 x 200, and the function label
  // starts at 99 (see ProduitTronque), leaving it 76 wide.
  HauteurCase = hauteurRack / 8;
  LargeurCase = largeurRack / 4;
  HauteurUGA = hauteurRack / 2;
  LargeurUGA = largeurRack / 4;
  GaucheLibelleFonction = ProduitTronque(LargeurCase, 0.2857142857142857L);
  LargeurLibelleFonction = LargeurCase - GaucheLibelleFonction;
  HautLibelleFonction = HauteurCase / 3;
  GaucheLibelleUGA = ProduitTronque(LargeurUGA, 0.29411764705882354L);
  LargeurLibelleUGA = LargeurUGA - GaucheLibelleUGA;
  // The division comes before the multiplication, so a UGA 200 high gives 33 x 5 = 165, not 166.
  HautLibelleUGA = (HauteurUGA / 6) * 5;
  HauteurModule = hauteurBus / 3;
  LargeurModule = largeurBus / 17;
  GaucheLibelleModule = 0;
  LargeurLibelleModule = LargeurModule - GaucheLibelleModule;
  HautLibelleModule = (HauteurModule / 3) * 2;
  HauteurFond1 = hauteurRack;
  LargeurFond1 = largeurRack / 2;
  HautFond1 = 0;
  GaucheFond1 = 0;
  HauteurFond2 = hauteurRack / 2;
  LargeurFond2 = LargeurCase;
  HautFond2 = 0;
  // The second background starts right where the first ends, half the rack's width from the left.
  GaucheFond2 = LargeurFond1;
  EcartModuleY = HauteurModule / 3;
  EcartModuleX = LargeurModule / 16;
  BandeFonction =
      SurLaFace(GaucheLibelleFonction, LargeurLibelleFonction, LargeurCase, "ImageFctCp");
  BandeUGA = SurLaFace(GaucheLibelleUGA, LargeurLibelleUGA, LargeurUGA, "ImageUGA");
  BandeModule = SurLaFace(GaucheLibelleModule, LargeurLibelleModule, LargeurModule, "ImageKOVA");
}

void TIHM::AjusterPolices(const QFont& rack, const QFont& bus) {
  // Each font is sized from its band's width, so it depends on the values the constructor has
  // already computed.
  PoliceLibelleFonction =
      PoliceLegendes(rack, BandeFonction.Largeur, LegendesFonctionsPossibles());
  PoliceLibelleUGA = PoliceLegendes(rack, BandeUGA.Largeur, LegendesUGAPossibles());
  PoliceLibelleModule = PoliceLegendes(bus, BandeModule.Largeur, LegendesModulesPossibles());
}
