#include "model/TKOVA.h"

TKOVA::TKOVA(int numero, TAdresse* bus) : TAdresse(numero, tnKOVA, bus) {
  FixerImage(ImageType(tnKOVA));
}
