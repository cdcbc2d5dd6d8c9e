#pragma once
// The property dialog of a CMSI panel: its label, its Modbus slave address, its two access codes,
// four options, its rack 0 and the logo it shows (none, the built-in one or one imported from a
// small bitmap); and three commands that act at once: the export of the panel's report, the
// renumbering of its Modbus addresses and, in network mode, its network properties.
#include <QDialog>
#include <QImage>
#include <QPixmap>

#include "database/Enregistrements.h"
#include "database/TexteLogo.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TCMSI;

class TEditCMSI : public QDialog {
  Q_OBJECT

 public:
  TEditCMSI(QWidget* owner, TCMSI* panneau);

  QLabel* LabelCMSI = nullptr;
  QLineEdit* Edit1 = nullptr;
  QGroupBox* GroupCode = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* EditNiv2 = nullptr;
  QLineEdit* EditNiv3 = nullptr;
  QGroupBox* GroupOption = nullptr;
  QCheckBox* CheckFonction = nullptr;  // the panel has its rack 0
  QCheckBox* CheckS12 = nullptr;
  QCheckBox* CheckBloc = nullptr;
  QCheckBox* CheckAnomalie = nullptr;
  QCheckBox* CheckDgt = nullptr;
  QGroupBox* GroupLogo = nullptr;
  QLabel* Logo = nullptr;  // 72 x 64
  QRadioButton* RadioLogoDef = nullptr;
  QRadioButton* RadioNoLogo = nullptr;
  QRadioButton* RadioLogoImp = nullptr;
  QPushButton* BtnImportlogo = nullptr;
  QLabel* Label4 = nullptr;
  QLineEdit* EsclaveModBus = nullptr;
  QPushButton* RenumModBus = nullptr;
  QPushButton* BtnNetProperties = nullptr;
  QPushButton* BtnValid = nullptr;
  QPushButton* BtnAnnul = nullptr;
  QPushButton* BtnImprim = nullptr;

  TCMSI* Centrale;
  // The built-in logo, as shown.
  QPixmap BitmapLogoInterne;
  // The logo in the panel's form; all 0 until one is imported or loaded.
  TOctetsLogo OctetsLogo{};
  // The panel's row as read at opening.
  TInfoCMSI Info;
  // The preview of the imported or stored logo; null until there is one.
  QImage ApercuImporte;

  // Checks the codes and the slave address, writes the panel's row, updates the panel, gives it or
  // takes away its rack 0 and closes. A refusal, a rack 0 the user keeps or a write that fails
  // keeps the dialog open with the input and leaves the panel as it was.
  void BtnValidClick();
  // Exports the panel's report as text or XML to a file the user names.
  void BtnImprimClick();
  void RadioLogoDefClick();
  void RadioNoLogoClick();
  void RadioLogoImpClick();
  // Reads a logo from a bitmap the user chooses; a refused file changes nothing.
  void BtnImportlogoClick();
  // After two warnings, new Modbus addresses for the panel's items.
  void RenumModBusClick();
  // True when the slave address typed may be used; otherwise its refusal is shown.
  bool VerifierAdresseEsclave();
  // The stored logo text into OctetsLogo and the preview; the imported choice becomes available.
  void ChargerLogo(const std::string& texte);
  // The network properties of the panel, opened at (x, y) of the dialog.
  void OuvrirProprietesReseau(int x, int y);

 private:
  // The logo choice as stored: 0 none, 1 built-in, 2 imported.
  int ChoixLogo() const;
  // Rack 0 as the box asks for it; false when the user keeps the rack the box would remove.
  bool ConfirmerRack0();
  // The row written in one transaction; false (the database's message shown) when nothing was.
  bool Sauver();
  void AppliquerRack0();
};
