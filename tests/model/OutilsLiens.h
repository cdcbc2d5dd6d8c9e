#pragma once
// Installations with linked items for the tests of channels, zones and repeaters: functions made
// by their rack, their type set in their row, the link rows counted in the database.
#include <string>

#include "tests/model/OutilsModele.h"

class TAdresse;
class TCMSI;
class TKOVA;
class TRack;
class TVoieTrans;

class TestLiens : public TestModele {
 protected:
  // Rack n of the panel, made when missing (rack 0 empty, the racks before n with it).
  static TRack* Rack(TCMSI* cmsi, int numero);
  // A new function (or UGA) at that slot of that rack.
  static TAdresse* NouvelleFonction(TRack* rack, int emplacement, int numFacette = 3);
  static TAdresse* NouvelleUGA(TRack* rack, int emplacement);
  // The function's type becomes the first type of that code; FDO set for "fil de l'eau".
  static void FixerFacette(TAdresse* fonction, int numFacette, bool filDeLEau = false);
  // A new module on bus n of the panel.
  static TKOVA* NouveauModule(TCMSI* cmsi, int bus);
  static TVoieTrans* Voie(TKOVA* module, int numero);

  // Rows of matricage from maitre to esclave (-1 for any side) and their PROPERTIES.
  static int Lignes(int maitre, int esclave);
  static int Proprietes(const TAdresse* maitre, const TAdresse* esclave);
  // Rows naming the node on either side.
  static int LignesNommant(const TAdresse* objet);
};
