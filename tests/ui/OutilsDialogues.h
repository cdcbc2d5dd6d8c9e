#pragma once
// The property dialogs on a real main window over a real database, with panels built the way the
// add commands build them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "database/FichierProjet.h"
#include "database/Lectures.h"
#include "tests/commun/Installation.h"
#include "tests/model/OutilsModele.h"
#include "ui/TForm1.h"

// A refusal by a dialog that holds two access codes, a label and a slave address: what the user
// types in them, and the start of the one message the validation shows.
struct TCasRefus {
  const char* Nom;
  const char* Niveau2;
  const char* Niveau3;
  QString Libelle;
  const char* Adresse;
  QString Message;
};

// Those four fields, as the dialog names them.
struct TChampsRefus {
  QLineEdit* Niveau2;
  QLineEdit* Niveau3;
  QLineEdit* Libelle;
  QLineEdit* Adresse;
};

class TestDialogues : public TestModele {
 protected:
  // The dialog shown, the case's input typed.
  static void Saisir(QDialog& dialogue, const TChampsRefus& champs, const TCasRefus& cas) {
    dialogue.show();
    champs.Niveau2->setText(QString::fromLatin1(cas.Niveau2));
    champs.Niveau3->setText(QString::fromLatin1(cas.Niveau3));
    champs.Libelle->setText(cas.Libelle);
    champs.Adresse->setText(QString::fromLatin1(cas.Adresse));
  }
  // After the validation: the case's one message, the dialog still open, the input as typed.
  static void VerifierRefus(const QDialog& dialogue, const TChampsRefus& champs,
                            const TCasRefus& cas) {
    const std::vector<QString> textes = Utilisateur().PrendreTextes();
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0].left(cas.Message.size()), cas.Message);
    EXPECT_TRUE(dialogue.isVisible());
    EXPECT_EQ(champs.Libelle->text(), cas.Libelle);
    EXPECT_EQ(champs.Adresse->text(), QString::fromLatin1(cas.Adresse));
    EXPECT_EQ(champs.Niveau2->text(), QString::fromLatin1(cas.Niveau2));
    EXPECT_EQ(champs.Niveau3->text(), QString::fromLatin1(cas.Niveau3));
  }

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
