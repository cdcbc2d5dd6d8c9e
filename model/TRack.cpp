#include "model/TRack.h"

#include <QLabel>

#include "ui/TForm1.h"

TRack::TRack(int numero, TAdresse* cmsi) : TAdresse(numero, tnRack, cmsi) {
  FixerImage(ImageType(tnRack));
}

TRack::~TRack() {
  if (Form1->RackAffiche == this) Form1->RackAffiche = nullptr;
  delete ImageFond1;
  delete ImageFond2;
}
