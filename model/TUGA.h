#pragma once
// An alarm management unit: four consecutive rack slots, the first on 4k + 1.
#include <QPixmap>
#include <array>
#include <vector>

#include "model/TAdresse.h"

class QLabel;
class TFormEditFonct;
class TNEMRO;

class TUGA : public TAdresse {
 public:
  QPixmap Bitmap;
  TFormEditFonct* EditeurFonction = nullptr;
  bool ImageConstruite = false;
  bool Selectionne = false;
  bool DoubleClic = false;
  std::array<int, 4> RectBarre1{112, 118, 184, 125};
  std::array<int, 4> RectBarre2{112, 140, 184, 147};
  QLabel* Image = nullptr;
  QLabel* Etiquette = nullptr;
  bool Glisse = false;
  std::vector<TAdresse*> Entrees;
  std::vector<TAdresse*> Sorties;
  std::vector<TNEMRO*> LiensNemro;
  // The restricted-alarm delay is beyond the conformity limit.
  bool NonConforme = false;
};
