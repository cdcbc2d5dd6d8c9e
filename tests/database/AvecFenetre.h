#pragma once
// A database and a main window whose configuration counts as saved, so a write shows in its flag.
#include <memory>
#include <string>

#include "database/FireBEmbed.h"
#include "tests/commun/Environnement.h"
#include "ui/TForm1.h"

class AvecFenetre : public TestAvecBase {
 protected:
  void SetUp() override {
    TestAvecBase::SetUp();
    Fenetre = std::make_unique<TForm1>();
    Form1 = Fenetre.get();
  }
  void TearDown() override {
    Form1 = nullptr;
    Fenetre.reset();
    TestAvecBase::TearDown();
  }

  static int Entier(const std::string& sql) { return LireEntier(BaseConfig, sql); }
  static std::string Texte(const std::string& sql) { return LireTexte(BaseConfig, sql); }
  static int Compter(const std::string& table, const std::string& condition) {
    return Entier("SELECT COUNT(*) FROM " + table + " WHERE " + condition + ";");
  }

  std::unique_ptr<TForm1> Fenetre;
};
