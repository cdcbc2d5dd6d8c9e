#pragma once
// A database whose configuration counts as saved, so a write shows in its flag; the file an open
// reports for the window's caption is recorded.
#include <string>

#include "database/FireBEmbed.h"
#include "tests/commun/Environnement.h"

class AvecBase : public TestAvecBase {
 protected:
  void SetUp() override {
    TestAvecBase::SetUp();
    BaseConfig->FichierOuvert = [this](const std::string& fichier) { FichierAffiche = fichier; };
  }

  static int Entier(const std::string& sql) { return LireEntier(BaseConfig, sql); }
  static std::string Texte(const std::string& sql) { return LireTexte(BaseConfig, sql); }
  static int Compter(const std::string& table, const std::string& condition) {
    return Entier("SELECT COUNT(*) FROM " + table + " WHERE " + condition + ";");
  }

  // The file the last open named for the caption ("" for the empty configuration).
  std::string FichierAffiche = "<aucun>";
};
