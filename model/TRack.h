#pragma once
// A rack of a CMSI: functions and UGAs in numbered slots (4 for rack 1, 32 otherwise), seen as
// rows of eight.
#include <QPixmap>
#include <array>

#include "model/TAdresse.h"

class QLabel;

class TRack : public TAdresse {
 public:
  TRack(int numero, TAdresse* cmsi);
  ~TRack();

  // Rack 1 only: the two background pictures.
  QPixmap BitmapFond1;
  QPixmap BitmapFond2;
  bool VueConstruite = false;
  // Filled entries per row of eight slots (a function counts 1, a UGA 4).
  std::array<int, 8> NbOccupesRangee{};
  QLabel* ImageFond1 = nullptr;
  QLabel* ImageFond2 = nullptr;

  bool LireVueConstruite() const { return VueConstruite; }
};
