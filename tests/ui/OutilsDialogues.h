#pragma once
// The property dialogs on a real main window over a real database, with panels built the way the
// add commands build them.
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>
#include <functional>
#include <string>

#include "database/FichierProjet.h"
#include "database/Lectures.h"
#include "tests/commun/Installation.h"
#include "tests/model/OutilsModele.h"
#include "ui/TForm1.h"

class TestDialogues : public TestModele {
 protected:
  static void ModeReseau(bool actif) {
    ASSERT_TRUE(InitialiserInfoBase(BaseConfig, "Moi", "Plan", actif ? 1 : 0));
  }
  // The next dialog shown must be a D: the script plays the user on it, and the dialog's result
  // is what the showing gives back.
  template <class D>
  static void AuProchainDialogue(std::function<void(D&)> script) {
    Utilisateur().Dialogues.push_back([script](QDialog& dialogue) {
      auto* vu = dynamic_cast<D*>(&dialogue);
      EXPECT_NE(vu, nullptr) << "another dialog was shown";
      if (vu) script(*vu);
      return dialogue.result();
    });
  }
  // Types the character into the widget as the keyboard would.
  static void Taper(QWidget* champ, QChar caractere) {
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(caractere));
    QCoreApplication::sendEvent(champ, &appui);
  }
  // Panels made as the add buttons make them, then given that slave address.
  static TCMSI* CMSIAdresse(int numero, int adresse) {
    TCMSI* cmsi = Installation::AjouterCMSI(numero);
    Installation::FixerAdresseEsclave(cmsi, adresse);
    return cmsi;
  }
  static TECS* ECSAdresse(int numero, int adresse) {
    TECS* ecs = Installation::AjouterECS(numero);
    Installation::FixerAdresseEsclave(ecs, adresse);
    return ecs;
  }
  static int Entier(const std::string& sql) { return LireEntier(BaseConfig, sql); }
  static std::string Texte(const std::string& sql) { return LireTexte(BaseConfig, sql); }
  static std::string Libelle(int id) { return LireLibelleAdresse(BaseConfig, id); }
};
