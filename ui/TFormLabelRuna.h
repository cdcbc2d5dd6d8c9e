#pragma once
// The grid of the field modules of a channel: one label and one Modbus address per module. It
// changes only the channel dialog's lists; nothing reaches the database unless the channel dialog
// is then validated.
#include <QDialog>
#include <vector>

#include "database/Enregistrements.h"
#include "ui/TFormEditVoie.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TCMSI;

class TFormLabelRuna : public QDialog {
  Q_OBJECT

 public:
  // nombre rows of the channel idVoie of the panel; libelles and modbus are the channel
  // dialog's, shown and changed by row.
  TFormLabelRuna(QWidget* owner, TCMSI* centrale, int nombre, int idVoie, TLibellesRuna& libelles,
                 TModbusRuna& modbus);

  QLabel* Label1 = nullptr;
  QPushButton* BtnValid = nullptr;
  QPushButton* BtnAnnuler = nullptr;
  std::vector<QLabel*> Etiquettes;
  std::vector<QLabel*> EtiquettesModbus;
  std::vector<QLineEdit*> EditsLibelle;
  std::vector<QLineEdit*> EditsModbus;
  int Nombre;
  // The rows that exist in the database, first in the grid.
  int NbExistants = 0;
  std::vector<TEnfantAdresse> Enfants;

  // Takes every row's label and address; an address refused (out of range, used in the panel, or
  // held by another row, shown or set aside beyond the grid) keeps the row's previous one. A label
  // that a project file could not hold keeps the grid open.
  void BtnValidClick();

 private:
  TCMSI* Centrale;
  int IdVoie;
  TLibellesRuna& LibellesRuna;
  TModbusRuna& ModbusRuna;
};
