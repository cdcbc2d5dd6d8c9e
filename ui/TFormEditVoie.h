#pragma once
// The property dialog of one channel of a bus module: its kind (input, output, command, system),
// its mode, label and Modbus address, its output mode, the field modules addressed on it (kind,
// count, labels and addresses), their filtering, the normally-open input, its delay and duration.
// It keeps the channel's field-module rows in step with the count, and it can put the channel out
// of use. It reads the channel's rows when it opens and writes only when validated.
#include <QDialog>
#include <array>
#include <string>

#include "database/Enregistrements.h"
#include "model/Limites.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class TCMSI;
class TFormLabelRuna;
class TVoieTrans;

// The labels and the Modbus addresses of the field modules of a channel, by row.
using TLibellesRuna = std::array<std::string, NbMaxRuna>;
using TModbusRuna = std::array<int, NbMaxRuna>;

class TFormEditVoie : public QDialog {
  Q_OBJECT

 public:
  TFormEditVoie(QWidget* owner, TVoieTrans* voie);

  QGroupBox* GroupType = nullptr;
  QRadioButton* RadioBtnEntree = nullptr;
  QRadioButton* RadioBtnSortie = nullptr;
  QCheckBox* CheckSysteme = nullptr;
  QCheckBox* CheckReboucle = nullptr;
  QLabel* TitreLibelle = nullptr;
  QLineEdit* LabelFonction = nullptr;
  QLabel* LabelJBus = nullptr;
  QLineEdit* EditJBus = nullptr;
  QLabel* LabelType = nullptr;
  QComboBox* BoxMode = nullptr;
  QGroupBox* GroupModeCom = nullptr;
  QRadioButton* RadioEmission = nullptr;
  QRadioButton* RadioImpulsionnel = nullptr;
  QRadioButton* RadioRupture = nullptr;
  QGroupBox* GroupInterface = nullptr;
  QRadioButton* RadioNO = nullptr;
  QRadioButton* RadioNF = nullptr;
  QGroupBox* GroupFiltre = nullptr;
  QLabel* LabelFiltre = nullptr;
  QComboBox* BoxFiltrage = nullptr;
  QLabel* LabelSec = nullptr;
  QGroupBox* GroupNbRuna = nullptr;
  QRadioButton* RadioRUNA = nullptr;
  QRadioButton* RadioRUNAnocp = nullptr;
  QRadioButton* RadioHolv = nullptr;
  QComboBox* ComboTypeHolv = nullptr;
  QRadioButton* RadioDM = nullptr;
  QScrollBar* BarNbRuna = nullptr;
  QLabel* LabelNbruna = nullptr;
  QPushButton* BtnEditerRUNA = nullptr;
  QGroupBox* GroupTempo = nullptr;
  QLabel* LabelRetard = nullptr;
  QScrollBar* BarRetard = nullptr;
  QLabel* LabelPos = nullptr;
  QLabel* LabelDuree = nullptr;
  QScrollBar* BarDuree = nullptr;
  QLabel* LabelPos2 = nullptr;
  QPushButton* BtnValid = nullptr;
  QPushButton* BtnSuprimVoie = nullptr;
  QPushButton* BtnAnnul = nullptr;

  int Identifiant = 0;
  // "entree", "sortie", "commande" or "systeme": the kind being edited.
  std::string EntreeSortie;
  // The mode chosen (IDModeDas); 0 while the list offers none.
  int ModeCourant = 0;
  TVoieTrans* Voie;
  // The mode found at loading, 0 when none.
  int ModeCharge = 0;
  // HOLV variant (0 "112", 1 "212", 2 "412") loaded or last chosen.
  int TypeHolvCharge = 0;
  int DureeChargee = 0;
  // The channel was loaded with RUNA modules without position check.
  bool EstRunaSansCP = false;
  // The channel's voietrans row as loaded (IDVoieTrans -1: none yet).
  TInfoVoie Info;
  // The label grid was validated.
  bool LibellesEdites = false;

  // The modes of the kind being edited (an IDModeDas of 0 ends the list).
  TTableModesDas TableModesDas{};
  // The field modules' labels and addresses: the existing rows' first, then defaults and free
  // addresses of the panel.
  TLibellesRuna LibellesRuna;
  TModbusRuna ModbusRuna{};

  void RemplirModes();
  void ChargerVoie();
  void MettreAJourVisibilite();
  // Writes the channel and its field-module rows (the label has been checked).
  void Sauver();
  // The channel's field-module rows become the first nombre of the dialog's.
  void EnregistrerRuna(int nombre);

  // Handlers.
  void BtnValidClick();
  void BtnSuprimVoieClick();
  void BtnEditerRUNAClick();
  void BarRetardChange();
  void BarDureeChange();
  void BarNbRunaChange();
  void RadioBtnEntreeClick();
  void RadioBtnSortieClick();
  void CheckSystemeClick();
  void CheckReboucleClick();
  void RadioRUNAClick();
  void RadioRUNAnocpClick();
  void RadioHolvClick();
  void ComboTypeHolvChange();

  // The number of field-module addresses of the count and kind shown (a HOLV module holds 8, 2 or
  // 4 by its variant).
  int NombreAdresses() const;
  // The module kind (voietrans.TypeAdr) of the controls shown, for a count above 0.
  std::string TypeModules() const;
  // The panel of the channel.
  TCMSI* Centrale() const;

 private:
  void ViderModesDas();
  void RafraichirNombre();
  void FixerMaximumHolv(int index);
  // The duration of RUNA modules without position check: as loaded for such a channel, else 12
  // steps (120 s).
  void DureeRunaSansCP();
  bool MiseAJourEnCours = false;
  bool MiseAJourDemandee = false;
};
