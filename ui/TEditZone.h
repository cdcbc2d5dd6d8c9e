#pragma once
// The property dialog of a zone: its label, timed or immediate, and whether it forces the blocking
// groups.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TZone;

class TEditZone : public QDialog {
  Q_OBJECT

 public:
  TEditZone(QWidget* owner, TZone* zone);

  QLabel* Label1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QRadioButton* BtnImmediate = nullptr;
  QRadioButton* BtnTempo = nullptr;
  QCheckBox* BtnCheckNoBloc = nullptr;
  QPushButton* BtnValider = nullptr;
  QPushButton* BtnAnnuler = nullptr;

  TZone* Zone;

  // Writes the label and the two settings and closes; a refused label is shown and keeps the
  // dialog open with what the user typed.
  void BtnValiderClick();
};
