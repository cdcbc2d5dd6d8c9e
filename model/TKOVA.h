#pragma once
// A bus module: five channels, channel n in slot n - 1.
#include <QPixmap>

#include "model/TAdresse.h"

class QLabel;

class TKOVA : public TAdresse {
 public:
  TKOVA(int numero, TAdresse* bus);

  QPixmap Bitmap;
  bool DoubleClic = false;
  bool ImageConstruite = false;
  QLabel* Image = nullptr;
  QLabel* Etiquette = nullptr;
  bool Glisse = false;
  bool Selectionne = false;
};
