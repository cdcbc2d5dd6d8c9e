#pragma once
// The property dialog of an ECS panel: its label, the port it is connected to, its Modbus slave
// address, and in network mode the way to its network properties.
#include <QDialog>

#include "database/Enregistrements.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TECS;

class TEditECS : public QDialog {
  Q_OBJECT

 public:
  TEditECS(QWidget* owner, TECS* ecs);

  QLabel* Label1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLabel* Label2 = nullptr;
  QRadioButton* BtnPort1 = nullptr;  // port 1, stored 0
  QRadioButton* BtnPort2 = nullptr;  // port 2, stored 1
  QLabel* Image1 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* LabelModBus = nullptr;
  QLineEdit* EditModBus = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;

  int Identifiant;
  TECS* Centrale;
  // The port and the slave address as read at opening.
  TInfoPortECS PortModbus;

  // Writes the address (when changed), the label and the port, and closes. A refused address or
  // label is shown and keeps the dialog open with what the user typed.
  void Button1Click();
  // True when the slave address typed may be used; otherwise its refusal is shown.
  bool VerifierAdresseEsclave();
  // The network properties of the panel, opened at (x, y) of the dialog.
  void OuvrirProprietesReseau(int x, int y);
};
