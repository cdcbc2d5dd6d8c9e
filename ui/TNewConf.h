#pragma once
// The configuration dialog: title, author and use of network cards, for a new configuration
// (mode 0) or for the open one (mode 1).
#include <QDialog>
#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TNewConf : public QDialog {
  Q_OBJECT

 public:
  TNewConf(QWidget* owner, std::uint8_t mode);

  QLabel* LabelTitre = nullptr;
  QLineEdit* TitreEdit = nullptr;
  QLabel* LabelAuteur = nullptr;
  QLineEdit* AuteurEdit = nullptr;
  QCheckBox* CheckBoxModeReseau = nullptr;
  QPushButton* BtnValid = nullptr;
  QPushButton* BtnAnul = nullptr;
  // 0 a new configuration, 1 editing the open one.
  std::uint8_t Mode;

  // Writes the information row and closes with result 1; a slave-address conflict or a refused
  // text is shown and keeps the dialog open with the user's edits.
  void BtnValidClick();
  // True when the network mode is off or no two panels share a slave address.
  bool VerifierAdressesEsclaves();

  // Escape and the window's frame cancel like the cancel button.
  void reject() override;
};
