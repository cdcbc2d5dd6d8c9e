#pragma once
// The property dialog of a repeater display: its label, its Modbus slave address, its two access
// codes and ten option flags (the columns of its Nemro row).
#include <QDialog>

#include "database/Affectations.h"
#include "database/Enregistrements.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TAdresse;

class TFormEditNemro : public QDialog {
  Q_OBJECT

 public:
  TFormEditNemro(QWidget* owner, TAdresse* nemro);

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* EditNemro = nullptr;
  QLabel* Label5 = nullptr;
  QLineEdit* EsclaveModBus = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* EditNiv2 = nullptr;
  QLabel* Label4 = nullptr;
  QLineEdit* EditNiv3 = nullptr;
  QCheckBox* CheckASTOECS = nullptr;
  QCheckBox* CheckREARTOECS = nullptr;
  QCheckBox* CheckASTOCMSI = nullptr;
  QCheckBox* CheckREARTOCMSI = nullptr;
  QCheckBox* CheckASONDGT = nullptr;
  QCheckBox* CheckASONALARM = nullptr;
  QCheckBox* CheckBUZZONALARM = nullptr;
  QCheckBox* CheckBUZONDGT = nullptr;
  QCheckBox* CheckBUZZONLOCALZONE = nullptr;
  QCheckBox* CheckDGTONUNLOCALZONE = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;

  TAdresse* Nemro;
  // The repeater's row as read at opening: validation writes only the flags that differ from it.
  TInfoNemro Info;

  void ChargerControles();
  // Closes with result OK when the repeater was saved, Cancel when the save failed (nothing of
  // it written). Codes that are not 4 letters (both empty is no code set, as a new repeater has),
  // a refused address or a refused label are shown and keep the dialog open with what the user
  // typed.
  void Button1Click();
  void CheckBUZZONALARMClick();
  // True when the slave address typed may be used; otherwise its refusal is shown.
  bool VerifierAdresseEsclave();
  // The label and the address when they changed, the changed flags and the two codes, in one
  // transaction; true when written.
  bool Sauver();
  // The assignments of the Nemro row: each flag whose box differs from the row, in column order,
  // then the two codes.
  TAffectations AffectationsNemro() const;
};
