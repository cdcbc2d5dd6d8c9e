#pragma once
// The model tests' fixture: a real main window over a real database, installations built with the
// builder of tests/commun/Installation.h, and reads of the rows the model wrote.
#include <string>

#include "tests/commun/Installation.h"
#include "tests/model/OutilsModele.h"
#include "ui/TForm1.h"

class AvecInstallation : public TestModele {
 protected:
  // CMSI numero with racks 1 to nbRacks.
  static TCMSI* NouvelleCMSI(int numero, int nbRacks);
  // A new function at that slot, of the first function type of that type code.
  static TFonction* FonctionDeType(TRack* rack, int emplacement, int numFacette);

  // Rows of matricage from maitre to esclave, by object or by id (-1 for any side), their
  // PROPERTIES (-1 without row), and the rows naming the object on either side.
  static int Lignes(const TAdresse* maitre, const TAdresse* esclave);
  static int Lignes(int maitre, int esclave);
  static int Proprietes(const TAdresse* maitre, const TAdresse* esclave);
  static int LignesNommant(const TAdresse* objet);

  static int Entier(const std::string& sql);
  static std::string Texte(const std::string& sql);
  static int Compter(const std::string& table, const std::string& condition) {
    return Entier("SELECT COUNT(*) FROM " + table + " WHERE " + condition + ";");
  }
};
