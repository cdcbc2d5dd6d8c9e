#pragma once
// The property dialog of one function or UGA: label, Modbus address, type, blocking group,
// synthesis, delay and duration, UGA command, "fil de l'eau", mirror mode and the re-arming
// option of the links from a UGA. It reads the item's row when it opens and writes only when
// validated.
#include <QDialog>
#include <string>

#include "database/Enregistrements.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class TAdresse;
class TAffectations;
struct TCotesScenario;

class TFormEditFonct : public QDialog {
  Q_OBJECT

 public:
  TFormEditFonct(QWidget* owner, TAdresse* item);

  QLabel* TitreLibelle = nullptr;
  QLineEdit* LabelFonction = nullptr;
  QLabel* LabelJBus = nullptr;
  QLineEdit* EditJBus = nullptr;
  QLabel* LabelType = nullptr;
  QComboBox* BoxType = nullptr;
  QCheckBox* CheckBoxMiroir = nullptr;
  QCheckBox* CheckBoxNoRearmEvac = nullptr;
  QGroupBox* GroupBloc = nullptr;
  QLabel* Label1 = nullptr;
  QScrollBar* BarGroupe = nullptr;
  QLabel* LabelNumGroup = nullptr;
  QGroupBox* GroupOption = nullptr;
  QRadioButton* RadioNoOpt = nullptr;
  QRadioButton* RadioSynthese = nullptr;
  QGroupBox* GroupTempo = nullptr;
  QLabel* LabelRetard = nullptr;
  QScrollBar* BarRetard = nullptr;
  QLabel* LabelPos = nullptr;
  QCheckBox* CheckTempUGA = nullptr;
  QLabel* LabelDuree = nullptr;
  QScrollBar* BarDuree = nullptr;
  QLabel* LabelPos2 = nullptr;
  QGroupBox* GroupComUGA = nullptr;
  QRadioButton* BtnUGAImm = nullptr;
  QRadioButton* BtnUGATemp = nullptr;
  QGroupBox* GroupMask = nullptr;
  QCheckBox* CheckFDO = nullptr;
  QPlainTextEdit* Memo = nullptr;
  QPushButton* BtnValid = nullptr;
  QPushButton* BtnAnnuler = nullptr;

  // The item edited (a TFonction or a TUGA); not owned.
  TAdresse* Fonction;
  // The item's row as read at opening.
  TInfoFonct Info;
  bool EstUGA = false;
  bool EstRack0 = false;
  int Identifiant = 0;
  // The type list's entry at opening.
  int IndexTypeCharge = 0;
  bool SyntheseChargee = false;
  bool FDOChargee = false;

  // Writes the item and closes with the accepted result. A refused label, or No to a change that
  // would remove the item's links, keeps the dialog open with the user's edits.
  void BtnValidClick();
  void BarRetardChange();
  void BarDureeChange();
  void BarGroupeChange();
  void ChargerFonction();
  // Shows the groups of the type chosen.
  void MettreAJourVisibilite();

  // The type code (IDTypeFonction) of an entry of the type list for a function of racks 1 to 30.
  static int TypeDeIndex(int index);
  static int IndexDeType(int type);

 private:
  // The steps of the validation, in order.
  // A change of type, or of the "fil de l'eau" mode of a function of that type, removes the
  // links of a linked function once confirmed; false: not confirmed, nothing is to be written.
  bool ConfirmerChangement(const TCotesScenario& cotes);
  // The address typed, when the check accepts it, with the panel's pool.
  void ChangerModbus();
  // The mirror mode ticked: the two link values with the one item reported, or the links go.
  void PoserMiroir(const TCotesScenario& cotes);
  // The mirror mode cleared on a mirror function: its links go, once confirmed.
  void OterMiroir();
  // The fields of the fonction row as the dialog shows them.
  TAffectations Affectations() const;
  // A UGA's delay beyond the standard's limit.
  void MarquerConformite();
  void Enregistrer(const std::string& libelle, const TAffectations& affectations);
  // The re-arming bit of the links from the UGAs that drive a function.
  void EcrireRearmement(const TCotesScenario& cotes);

  // A function of the UGA-command type (its check box is its own flag, not the links' bit).
  bool EstTypeCommandeUGA() const;
  bool RearmementCoche() const;
  // The item's links all go, with the repeaters that show it, so that memory and database agree.
  void ViderLiens();
};
