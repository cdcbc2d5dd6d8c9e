#pragma once
// A safety function in one rack slot.
#include <QPixmap>
#include <array>
#include <vector>

#include "model/TAdresse.h"

class QLabel;
class TFormEditFonct;
class TNEMRO;

class TFonction : public TAdresse {
 public:
  TFormEditFonct* EditeurFonction = nullptr;
  QPixmap Bitmap;
  bool ImageConstruite = false;
  bool Selectionne = false;
  bool DoubleClic = false;
  // Bars of the picture: left, top, right, bottom.
  std::array<int, 4> RectBarre1{102, 4, 184, 10};
  std::array<int, 4> RectBarre2{102, 28, 184, 34};
  QLabel* Image = nullptr;
  QLabel* Etiquette = nullptr;
  bool Glisse = false;
  // Sorted with ComparerAdresses; the objects are owned elsewhere.
  std::vector<TAdresse*> Entrees;
  std::vector<TAdresse*> Sorties;
  std::vector<TNEMRO*> LiensNemro;
};
