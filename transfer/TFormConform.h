#pragma once
// The acknowledgement asked before a configuration that breaks the French standard is downloaded:
// the user must tick that the panel's NF label will be removed before "J'accepte" can be pressed.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TFormConform : public QDialog {
  Q_OBJECT

 public:
  // The showing's results: accepted (Yes) or refused (No); any other way of closing refuses.
  static constexpr int ResultatAccepte = 6;
  static constexpr int ResultatRefuse = 7;

  explicit TFormConform(QWidget* owner);

  QLabel* Image1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QCheckBox* Check = nullptr;
  QPushButton* BtnAccepte = nullptr;
  QPushButton* BtnRefuse = nullptr;

  // The accept button follows the check box.
  void CheckClick();
};
