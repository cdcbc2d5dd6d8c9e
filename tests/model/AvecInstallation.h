#pragma once
// Helpers to build panels, racks and their items the way the add
// commands do, to read a rack's slots as a short text and to rebuild a rack from its rows.
#include <string>
#include <vector>

#include "model/TCMSI.h"
#include "model/TRack.h"
#include "tests/model/OutilsModele.h"
#include "ui/TForm1.h"

class AvecInstallation : public TestModele {
 protected:
  // CMSI numero, complete, with racks 1 to nbRacks.
  TCMSI* NouvelleCMSI(int numero, int nbRacks);
  static TRack* Rack(TCMSI* cmsi, int numero);
  // Rack 0 of the panel with its 32 functions, as the panel dialog's option makes it.
  static TRack* CreerRackZero(TCMSI* cmsi);
  // Fills an empty rack from a text: 'F' a function, "UUUU" a UGA, '.' an empty slot.
  static void Remplir(TRack* rack, const std::string& plan);
  // The rack's slots as such a text.
  static std::string Plan(const TRack* rack);
  // The item of slot (1-based).
  static TAdresse* Item(TRack* rack, int emplacement) { return rack->Enfants[emplacement - 1]; }
  // Gives a function the type whose code is numFacette.
  static void FixerFacette(TAdresse* fonction, int numFacette);
  static void FixerFilDeLEau(TAdresse* fonction);
  // Frees the rack's objects without touching the database and builds them again from its rows,
  // as a reopened file is rebuilt.
  static TRack* ReconstruireRack(TCMSI* cmsi, int numero);

  // Rows of matricage from maitre to esclave.
  static int Lignes(const TAdresse* maitre, const TAdresse* esclave);
  static int Proprietes(const TAdresse* maitre, const TAdresse* esclave);
  static int Entier(const std::string& sql) { return LireEntier(BaseConfig, sql); }
  static std::string Texte(const std::string& sql) { return LireTexte(BaseConfig, sql); }
  static int Compter(const std::string& table, const std::string& condition) {
    return Entier("SELECT COUNT(*) FROM " + table + " WHERE " + condition + ";");
  }
};
