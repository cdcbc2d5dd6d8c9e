/*
 * Edits one transmission channel of a module: whether it is an input or an output, plain or
 * system, its mode from the modes table of that kind, its Modbus address, output command, contact
 * type, filtering, addressable modules and delays. The constructor builds the groups and reads the
 * channel's module rows; RemplirModes then fills the modes for the kind, and ChargerVoie loads the
 * channel row. MettreAJourVisibilite shows, hides and bounds the controls by kind and mode, and
 * the radio, box and cursor handlers go back through it. Valider writes the address, the channel
 * row and the module rows and updates the channel in memory; the release button deletes the
 * channel's rows.
 */
#include "ui/TFormEditVoie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

#include "database/Affectations.h"
#include "database/ControleModbus.h"
#include "database/EcrituresAdresse.h"
#include "database/EcrituresEntites.h"
#include "database/FireBEmbed.h"
#include "database/InsertionsNoeuds.h"
#include "database/Lectures.h"
#include "database/LecturesEnregistrements.h"
#include "database/Suppressions.h"
#include "database/TexteAcceptable.h"
#include "model/ModesVoie.h"
#include "model/VisiterNoeud.h"
#include "platform/Ansi.h"
#include "platform/Interaction.h"
#include "resources/TexteMulti.h"
#include "ui/ChampsDialogue.h"
#include "ui/Placement.h"
#include "ui/TFormLabelRuna.h"

namespace {

// The duration of RUNA modules without position check on a channel never loaded as such.
constexpr int DureeRunaSansCPDefaut = 12;

// Field-module addresses held by one module of each kind.
int Multiplicateur(const std::string& typeAdr) {
  // Each HOLV kind holds several addresses per module. With FixerMaximumHolv's caps (4 of the 112,
  // 16 of the 212 or 8 of the 412), each comes to 32 addresses.
  if (typeAdr == "holv112") return 8;
  if (typeAdr == "holv212") return 2;
  if (typeAdr == "holv412") return 4;
  if (typeAdr == "runa" || typeAdr == "runanocp" || typeAdr == "dm" || typeAdr == "dosk") return 1;
  // Any other type, "collectif" among them, takes no addresses, so no module rows are kept for it.
  return 0;
}

// Same order as the HOLV combo's entries, so an entry's index picks its type.
const char* const TypesHolv[] = {"holv112", "holv212", "holv412"};

}  // namespace

TFormEditVoie::TFormEditVoie(QWidget* owner, TVoieTrans* voie) : QDialog(owner), Voie(voie) {
  // The title bar shows only the title; the dialog is left through its buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(TexteMulti(TexteDialogueVoie));

  GroupType = new QGroupBox(TexteMulti(TexteTypeDeVoie), this);
  RadioBtnEntree = new QRadioButton(TexteMulti(TexteEntree), GroupType);
  RadioBtnSortie = new QRadioButton(TexteMulti(TexteSortie), GroupType);
  // Output is the default kind until ChargerVoie sets the stored one.
  RadioBtnSortie->setChecked(true);
  CheckSysteme = new QCheckBox(TexteMulti(TexteSysteme), GroupType);
  CheckReboucle = new QCheckBox(TexteMulti(TexteRebouclage), GroupType);
  // The loop-back box is built and wired but stays hidden.
  CheckReboucle->hide();
  auto* type = new QHBoxLayout(GroupType);
  for (QWidget* c : std::initializer_list<QWidget*>{RadioBtnEntree, RadioBtnSortie, CheckSysteme,
                                                     CheckReboucle})
    type->addWidget(c);

  const TChampsEntete champs = CreerChampsEntete(this, TexteMulti(TexteModeDeVoie));
  TitreLibelle = champs.TitreLibelle;
  LabelFonction = champs.Libelle;
  LabelJBus = champs.LabelJBus;
  EditJBus = champs.EditJBus;
  LabelType = champs.TitreListe;
  BoxMode = champs.Liste;

  GroupModeCom = new QGroupBox(TexteMulti(TexteModeDeCommande), this);
  RadioEmission = new QRadioButton(TexteMulti(TexteEmission), GroupModeCom);
  RadioImpulsionnel = new QRadioButton(TexteMulti(TexteImpulsionnel), GroupModeCom);
  RadioRupture = new QRadioButton(TexteMulti(TexteRupture), GroupModeCom);
  auto* modeCom = new QHBoxLayout(GroupModeCom);
  for (QWidget* c : std::initializer_list<QWidget*>{RadioEmission, RadioImpulsionnel, RadioRupture})
    modeCom->addWidget(c);

  GroupInterface = new QGroupBox(TexteMulti(TexteOptions), this);
  RadioNO = new QRadioButton(TexteMulti(TexteNormalementOuvert), GroupInterface);
  RadioNF = new QRadioButton(TexteMulti(TexteNormalementFerme), GroupInterface);
  auto* interface = new QHBoxLayout(GroupInterface);
  interface->addWidget(RadioNO);
  interface->addWidget(RadioNF);

  GroupFiltre = new QGroupBox(TexteMulti(TexteFiltrage), this);
  LabelFiltre = new QLabel(TexteMulti(TexteDureeDeFiltrage), GroupFiltre);
  BoxFiltrage = new QComboBox(GroupFiltre);
  BoxFiltrage->addItems({QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("30"),
                         QStringLiteral("60")});
  LabelSec = new QLabel(TexteMulti(TexteSecondes), GroupFiltre);
  auto* filtre = new QHBoxLayout(GroupFiltre);
  filtre->addWidget(LabelFiltre);
  filtre->addWidget(BoxFiltrage);
  filtre->addWidget(LabelSec);
  filtre->addStretch();

  GroupNbRuna = new QGroupBox(TexteMulti(TexteModulesAdressables), this);
  RadioRUNA = new QRadioButton(TexteMulti(TexteRUNA), GroupNbRuna);
  RadioRUNA->setChecked(true);
  RadioRUNAnocp = new QRadioButton(QStringLiteral("RUNA sans CP"), GroupNbRuna);
  RadioHolv = new QRadioButton(TexteMulti(TexteHOLV), GroupNbRuna);
  ComboTypeHolv = new QComboBox(GroupNbRuna);
  ComboTypeHolv->addItems({QStringLiteral("112"), QStringLiteral("212"), QStringLiteral("412")});
  ComboTypeHolv->hide();
  RadioDM = new QRadioButton(TexteMulti(TexteDM), GroupNbRuna);
  BarNbRuna = Curseur(255, 10, GroupNbRuna);
  LabelNbruna = new QLabel(GroupNbRuna);
  BtnEditerRUNA = new QPushButton(TexteMulti(TexteEditerLibelles), GroupNbRuna);
  BtnEditerRUNA->setEnabled(false);
  auto* nbRuna = new QGridLayout(GroupNbRuna);
  nbRuna->addWidget(RadioRUNA, 0, 0);
  nbRuna->addWidget(RadioRUNAnocp, 0, 1);
  nbRuna->addWidget(RadioHolv, 0, 2);
  nbRuna->addWidget(ComboTypeHolv, 0, 3);
  nbRuna->addWidget(RadioDM, 0, 4);
  nbRuna->addWidget(BarNbRuna, 1, 0, 1, 3);
  nbRuna->addWidget(LabelNbruna, 1, 3);
  nbRuna->addWidget(BtnEditerRUNA, 1, 4);

  GroupTempo = new QGroupBox(TexteMulti(TexteCadreTemporisations), this);
  const TCurseursTempo tempo = CreerCurseursTempo(GroupTempo);
  LabelRetard = tempo.LabelRetard;
  BarRetard = tempo.BarRetard;
  LabelPos = tempo.LabelPos;
  LabelDuree = tempo.LabelDuree;
  BarDuree = tempo.BarDuree;
  LabelPos2 = tempo.LabelPos2;

  BtnValid = new QPushButton(TexteMulti(TexteValider), this);
  BtnValid->setDefault(true);
  BtnSuprimVoie = new QPushButton(TexteMulti(TexteLibererLaVoie), this);
  BtnAnnul = new QPushButton(TexteMulti(TexteAnnuler), this);

  // The groups and fields that the kind and the mode show or hide keep their places, and the
  // texts that change are given room for their longest: the window keeps its size and its
  // buttons stay where they are.
  GarderPlaceCachee({GroupModeCom, RadioEmission, RadioImpulsionnel, RadioRupture, GroupInterface,
                     RadioNO, RadioNF, GroupFiltre, GroupNbRuna, RadioRUNA, RadioRUNAnocp,
                     RadioHolv, ComboTypeHolv, RadioDM, GroupTempo, LabelRetard, BarRetard,
                     LabelPos, LabelDuree, BarDuree, LabelPos2});
  // The widest number from 0 to the cursor's maximum sets the label's width, so the layout does
  // not shift when the count gains a digit.
  int nombre = 0;
  for (int n = 0; n <= BarNbRuna->maximum(); ++n)
    nombre = std::max(nombre, LabelNbruna->fontMetrics().horizontalAdvance(QString::number(n)));
  LabelNbruna->setMinimumWidth(nombre);
  int retard = 0;
  int duree = 0;
  for (int position = 0; position <= BarRetard->maximum(); ++position) {
    // Every delay and duration text the cursors can show is measured, for the same reason.
    retard = std::max(retard, LabelPos->fontMetrics().horizontalAdvance(TexteTemporisation(position)));
    duree = std::max(duree, LabelPos2->fontMetrics().horizontalAdvance(TexteDuree(position)));
  }
  LabelPos->setMinimumWidth(retard);
  LabelPos2->setMinimumWidth(duree);

  auto* disposition = new QVBoxLayout(this);
  // A dialog border: the window takes the size its groups ask, never resized by hand.
  disposition->setSizeConstraint(QLayout::SetFixedSize);
  disposition->addWidget(GroupType);
  disposition->addLayout(champs.Grille);
  for (QWidget* groupe : {GroupModeCom, GroupInterface, GroupFiltre, GroupNbRuna, GroupTempo})
    disposition->addWidget(groupe);
  auto* boutons = RangeeBoutons({BtnValid, BtnAnnul});
  boutons->insertWidget(0, BtnSuprimVoie);
  disposition->addLayout(boutons);

  connect(BarRetard, &QScrollBar::valueChanged, this, &TFormEditVoie::BarRetardChange);
  connect(BarDuree, &QScrollBar::valueChanged, this, &TFormEditVoie::BarDureeChange);
  connect(BarNbRuna, &QScrollBar::valueChanged, this, &TFormEditVoie::BarNbRunaChange);
  connect(BoxMode, &QComboBox::currentIndexChanged, this, &TFormEditVoie::MettreAJourVisibilite);
  const auto coche = [this](QRadioButton* bouton, void (TFormEditVoie::*traitement)()) {
    // toggled fires both for the radio losing the tick and for the one taking it; only the ticked
    // one runs its handler, so a switch calls one handler once.
    connect(bouton, &QRadioButton::toggled, this, [this, traitement](bool coche) {
      if (coche) (this->*traitement)();
    });
  };
  coche(RadioBtnEntree, &TFormEditVoie::RadioBtnEntreeClick);
  coche(RadioBtnSortie, &TFormEditVoie::RadioBtnSortieClick);
  coche(RadioRUNA, &TFormEditVoie::RadioRUNAClick);
  coche(RadioRUNAnocp, &TFormEditVoie::RadioRUNAnocpClick);
  coche(RadioHolv, &TFormEditVoie::RadioHolvClick);
  // Ticking DM only recounts the addresses; its bounds come from the mode's rules.
  coche(RadioDM, &TFormEditVoie::RafraichirNombre);
  connect(CheckSysteme, &QCheckBox::toggled, this, &TFormEditVoie::CheckSystemeClick);
  connect(CheckReboucle, &QCheckBox::toggled, this, &TFormEditVoie::CheckReboucleClick);
  connect(ComboTypeHolv, &QComboBox::currentIndexChanged, this,
          &TFormEditVoie::ComboTypeHolvChange);
  connect(BtnValid, &QPushButton::clicked, this, &TFormEditVoie::BtnValidClick);
  connect(BtnSuprimVoie, &QPushButton::clicked, this, &TFormEditVoie::BtnSuprimVoieClick);
  connect(BtnEditerRUNA, &QPushButton::clicked, this, &TFormEditVoie::BtnEditerRUNAClick);
  connect(BtnAnnul, &QPushButton::clicked, this, &TFormEditVoie::reject);

  // Opening.
  LabelNbruna->setText(QStringLiteral("0"));
  Identifiant = Voie->LireIdentifiant();
  const TAdresse* module = Voie->LireAdresseParent();
  setWindowTitle(DepuisAnsi(module->Intitule + "-" + std::to_string(module->Numero) + "   " +
                            Voie->Intitule + "-" + std::to_string(Voie->Numero)));
  // Each module gets a default label built from its rank and the channel number; existing rows
  // then override it.
  for (int i = 0; i < NbMaxRuna; ++i)
    LibellesRuna[i] = TexteMultiAnsi(TexteLibelleRunaModule) + std::to_string(i + 1) +
                      TexteMultiAnsi(TexteLibelleRunaVoie) + std::to_string(Voie->Numero);
  BarNbRuna->setMaximum(NbMaxRuna);
  // The existing modules keep their labels and addresses; the others are offered free addresses
  // of the panel.
  std::array<TEnfantAdresse, NbMaxRuna> lignes;
  const int existants = LireEnfantsAdresse(BaseConfig, Identifiant, lignes);
  for (int i = 0; i < existants; ++i) {
    LibellesRuna[i] = lignes[i].Libelle;
    ModbusRuna[i] = lignes[i].Modbus;
  }
  // Without a CMSI as the channel's panel, no free addresses are offered.
  if (TCMSI* centrale = Centrale())
    centrale->ModbusSousAdresses.RemplirLibres(NbMaxRuna - existants, ModbusRuna.data(),
                                               existants);
  // Channel 5 offers no output choice, and when unused it also starts as an input below.
  RadioBtnSortie->setVisible(Voie->Numero != 5);
  // An output always has its output mode: pulse, which the panel image assumes for an output whose
  // row names none (an input made an output), unless the row names another.
  RadioImpulsionnel->setChecked(true);
  // An unused channel has no kind in the database: channel 5 starts as an input and the others as
  // outputs, and its label starts as the window title.
  if (Voie->LireGenre() == gvNonUtilisee) {
    EntreeSortie = Voie->Numero == 5 ? "entree" : "sortie";
    LabelFonction->setText(windowTitle());
  } else {
    EntreeSortie = LireEntreeSortieVoie(BaseConfig, Identifiant);
  }
  // The modes must be filled before ChargerVoie, which finds the stored mode by its place in the
  // table.
  RemplirModes();
  ChargerVoie();
  CentrerSurEcran(this);
}

TCMSI* TFormEditVoie::Centrale() const { return Comme<TCMSI>(Voie->LireCentrale()); }

void TFormEditVoie::ViderModesDas() {
  for (TmodeDas& mode : TableModesDas) mode.IDModeDas = 0;
}

void TFormEditVoie::RemplirModes() {
  // Signals are blocked so that clearing and refilling the list does not run the rules on a
  // half-filled table; callers run MettreAJourVisibilite afterwards.
  const QSignalBlocker bloque(BoxMode);
  BoxMode->clear();
  // The table is cleared so that a shorter list for the new kind is not followed by the previous
  // kind's modes, since the table ends at the first zero id.
  ViderModesDas();
  LireModesDas(BaseConfig, EntreeSortie, TableModesDas, Voie->Numero == 5);
  for (const TmodeDas& mode : TableModesDas) {
    if (mode.IDModeDas == 0) break;
    // Each entry carries the mode id, and entries and table rows share their index.
    BoxMode->addItem(DepuisAnsi(mode.NomMode), mode.IDModeDas);
  }
  // The first mode of the kind is chosen; with no modes the list has no selection and ModeCourant
  // becomes 0.
  BoxMode->setCurrentIndex(BoxMode->count() > 0 ? 0 : -1);
}

void TFormEditVoie::ChargerVoie() {
  Info = LireInfoVoie(BaseConfig, Identifiant);
  // The four kinds map to the kind radio plus the system box: commande is a system input and
  // systeme a system output.
  if (EntreeSortie == "commande") {
    // Ticking a radio or the system box runs its handler, which recomputes the kind from the
    // boxes. For commande, the input radio first makes the kind entree, then the system box turns
    // it back into commande, and the modes are refilled each time.
    RadioBtnEntree->setChecked(true);
    CheckSysteme->setChecked(true);
  } else if (EntreeSortie == "systeme") {
    RadioBtnSortie->setChecked(true);
    CheckSysteme->setChecked(true);
  } else if (EntreeSortie == "entree") {
    RadioBtnEntree->setChecked(true);
    CheckSysteme->setChecked(false);
  } else if (EntreeSortie == "sortie") {
    RadioBtnSortie->setChecked(true);
    CheckSysteme->setChecked(false);
  }
  BoxFiltrage->setCurrentIndex(0);

  // A row whose id is not this channel's means the channel has no channel row yet.
  if (Info.IDVoieTrans == Identifiant) {
    EditJBus->setText(QString::number(Info.MODBUS));
    // The mode by its id, whatever its name.
    for (int i = 0; i < NbModesDas && TableModesDas[i].IDModeDas != 0; ++i) {
      if (TableModesDas[i].IDModeDas != Info.IdMode) continue;
      const QSignalBlocker bloque(BoxMode);
      // Selected with signals off; ModeCharge records the stored mode, which validation uses to
      // detect a change.
      BoxMode->setCurrentIndex(i);
      ModeCharge = Info.IdMode;
      break;
    }
    if (Info.TypeAdr == "runa") {
      RadioRUNA->setChecked(true);
    } else if (Info.TypeAdr == "runanocp") {
      // EstRunaSansCP lets DureeRunaSansCP give back the stored duration instead of the default.
      EstRunaSansCP = true;
      RadioRUNAnocp->setChecked(true);
    } else {
      for (int i = 0; i < 3; ++i) {
        if (Info.TypeAdr != TypesHolv[i]) continue;
        const QSignalBlocker bloque(ComboTypeHolv);
        ComboTypeHolv->setCurrentIndex(i);
        // Kept so that ticking HOLV again restores this type.
        TypeHolvCharge = i;
        RadioHolv->setChecked(true);
      }
    }
    (Info.EntreeNO == 1 ? RadioNO : RadioNF)->setChecked(true);
    // The kind's first mode may have raised the minimums while the kind was ticked: the stored
    // values stand.
    if (Info.Duree < 1) BarDuree->setMinimum(0);
    if (Info.NbRuna < 1) BarNbRuna->setMinimum(0);
    // Counts above 15 are only reachable with the larger maximum, which must be set before the
    // value, or the cursor would clamp it.
    if (Info.NbRuna > 15) BarNbRuna->setMaximum(NbMaxRuna);
    BarNbRuna->setValue(Info.NbRuna);
    BarDuree->setValue(Info.Duree);
    // Remembered for DureeRunaSansCP.
    DureeChargee = Info.Duree;
    BarRetard->setValue(Info.Temporisation);
    if (Info.Reboucle != 0) CheckReboucle->setChecked(true);
    if (Info.ModeSortie == "emission") RadioEmission->setChecked(true);
    if (Info.ModeSortie == "impulsionnel") RadioImpulsionnel->setChecked(true);
    if (Info.ModeSortie == "rupture") RadioRupture->setChecked(true);
    // An out-of-range filtering rank keeps the first entry, 0 s.
    if (Info.Filtrage >= 0 && Info.Filtrage < BoxFiltrage->count())
      BoxFiltrage->setCurrentIndex(Info.Filtrage);
    LabelFonction->setText(DepuisAnsi(Info.Libelle));
  } else {
    // For a channel with no row yet, the contact is NO and the address is the one already given to
    // its address row.
    RadioNO->setChecked(true);
    Info.MODBUS = LireModbusAdresse(BaseConfig, Identifiant);
    EditJBus->setText(QString::number(Info.MODBUS));
  }
  MettreAJourVisibilite();
}

void TFormEditVoie::DureeRunaSansCP() {
  // For example, a channel loaded as RUNA without CP with a duration of 5 gets 5 back, while any
  // other channel switched to that type starts at 12.
  BarDuree->setValue(EstRunaSansCP ? DureeChargee : DureeRunaSansCPDefaut);
}

void TFormEditVoie::MettreAJourVisibilite() {
  // A change of the count made here (its bounds) asks for the rules once more, after this pass.
  if (MiseAJourEnCours) {
    // Signals emitted by the pass itself, such as a cursor's bounds clamping its value, land here
    // and only ask for another pass.
    MiseAJourDemandee = true;
    return;
  }
  MiseAJourEnCours = true;
  // At most three passes are run. For example, an input in mode 5 raises the count's minimum to 1,
  // a count of 0 becomes 1, its signal asks for a pass, and the second pass sees the new count.
  for (int passe = 0; passe < 3; ++passe) {
    MiseAJourDemandee = false;

    const int index = BoxMode->currentIndex();
    // An index outside the table, or no selection, gives mode 0, which no case handles.
    ModeCourant = index >= 0 && index < NbModesDas ? TableModesDas[index].IDModeDas : 0;
    const std::initializer_list<QWidget*> retard{LabelRetard, BarRetard, LabelPos};
    const std::initializer_list<QWidget*> duree{LabelDuree, BarDuree, LabelPos2};
    // Each pass starts with everything shown and the minimums at 0, then hides by kind and mode,
    // so nothing hidden for a previous mode lingers.
    Montrer({GroupTempo, LabelRetard, BarRetard, LabelPos, LabelDuree, BarDuree, LabelPos2,
             GroupModeCom, RadioEmission, RadioImpulsionnel, RadioRupture, GroupFiltre, GroupNbRuna,
             RadioRUNA, RadioHolv, RadioDM, RadioRUNAnocp, GroupInterface, RadioNO, RadioNF},
            true);
    BarDuree->setMinimum(0);
    BarNbRuna->setMinimum(0);

    if (RadioBtnSortie->isChecked()) {
      Montrer({RadioDM, RadioHolv}, false);
      // An output carries at most 15 modules.
      BarNbRuna->setMaximum(15);
      const bool avecModules = BarNbRuna->value() > 0;
      if (!CheckSysteme->isChecked()) {
        Montrer({GroupInterface, GroupFiltre}, false);
        switch (ModeCourant) {
          case 1:
            // Mode 1 without modules keeps all command modes but drops the duration.
            if (!avecModules) {
              Montrer(duree, false);
              break;
            }
            Montrer({RadioEmission, RadioRupture}, false);
            // With modules, only the pulse command remains.
            RadioImpulsionnel->setChecked(true);
            if (RadioRUNA->isChecked()) {
              GroupFiltre->show();
              Montrer(duree, false);
            } else if (RadioRUNAnocp->isChecked()) {
              Montrer(duree, true);
              DureeRunaSansCP();
            }
            break;
          case 2:
            Montrer(duree, false);
            // Mode 2 allows emission only and has no modules.
            RadioEmission->setChecked(true);
            Montrer({RadioImpulsionnel, RadioRupture, GroupNbRuna}, false);
            break;
          case 3:
            GroupNbRuna->hide();
            break;
          case 4:
            Montrer(duree, false);
            Montrer({RadioImpulsionnel, RadioRupture}, true);
            GroupNbRuna->hide();
            break;
          default:
            break;
        }
      } else {
        Montrer({GroupFiltre, GroupInterface, RadioRUNAnocp}, false);
        if (ModeCourant == mdActifSurRearmement) {
          Montrer(retard, false);
          // In this mode the delay is hidden and the duration may not be 0.
          BarDuree->setMinimum(1);
        }
        if (avecModules) {
          // A system output with modules uses RUNA with the pulse command.
          RadioRUNA->setChecked(true);
          Montrer({RadioEmission, RadioRupture}, false);
          RadioImpulsionnel->setChecked(true);
        }
      }
    } else if (RadioBtnEntree->isChecked()) {
      // Inputs have no command mode, no delays and no RUNA without CP.
      Montrer({GroupModeCom, GroupTempo, RadioRUNAnocp}, false);
      if (!CheckSysteme->isChecked()) {
        switch (ModeCourant) {
          case 5:
            // Mode 5 needs between 1 and 15 RUNA modules.
            BarNbRuna->setMinimum(1);
            Montrer({GroupInterface, RadioDM, RadioHolv}, false);
            RadioRUNA->setChecked(true);
            BarNbRuna->setMaximum(15);
            break;
          case 6:
          case 7:
            Montrer({GroupNbRuna, GroupInterface}, false);
            break;
          case 8:
            Montrer({GroupInterface, GroupNbRuna, GroupFiltre}, false);
            break;
          case 9:
            Montrer({RadioRUNA, RadioHolv}, false);
            // Mode 9 takes DM modules only, between 1 and NbMaxRuna.
            RadioDM->setChecked(true);
            Montrer({GroupInterface, GroupFiltre}, false);
            BarNbRuna->setMinimum(1);
            BarNbRuna->setMaximum(NbMaxRuna);
            break;
          case 10:
          case 12:
            GroupNbRuna->hide();
            break;
          case 11:
            BarNbRuna->setMinimum(1);
            Montrer({RadioDM, GroupInterface}, false);
            if (RadioHolv->isChecked()) {
              // In mode 11, HOLV is capped by the HOLV type chosen; otherwise the modules are
              // RUNA, up to 15.
              FixerMaximumHolv(ComboTypeHolv->currentIndex());
            } else {
              RadioRUNA->setChecked(true);
              BarNbRuna->setMaximum(15);
            }
            break;
          default:
            break;
        }
      } else {
        GroupNbRuna->hide();
        // These system input modes have no contact type to choose.
        if (ModeCourant == mdCommandeRearmement || ModeCourant == mdArretSignalSonore ||
            ModeCourant == mdDefautAlimRuna)
          GroupInterface->hide();
        if (ModeCourant == mdSurveillanceAlimDosk) Montrer({GroupInterface, GroupFiltre}, false);
      }
    }
    // The count label follows the type and bounds just set.
    RafraichirNombre();
    // If nothing asked for another pass during this one, the rules are stable.
    if (!MiseAJourDemandee) break;
  }
  MiseAJourEnCours = false;
}

std::string TFormEditVoie::TypeModules() const {
  // When both RUNA and HOLV are offered, the radios decide, and an out-of-range HOLV index gives
  // "collectif".
  if (Visible(RadioHolv) && Visible(RadioRUNA)) {
    if (!RadioHolv->isChecked()) return "runa";
    const int index = ComboTypeHolv->currentIndex();
    return index >= 0 && index < 3 ? TypesHolv[index] : "collectif";
  }
  if (ModeCourant == mdDMAdressable) return "dm";
  if (RadioRUNAnocp->isChecked()) return "runanocp";
  return "runa";
}

int TFormEditVoie::NombreAdresses() const {
  // For example, 5 modules of HOLV 212 give 10 addresses, and a type with no multiplier gives 0.
  return BarNbRuna->value() * Multiplicateur(TypeModules());
}

void TFormEditVoie::RafraichirNombre() {
  const bool avecModules = BarNbRuna->value() > 0;
  LabelNbruna->setText(QString::number(avecModules ? NombreAdresses() : 0));
  // The label editor opens only when there is at least one module.
  BtnEditerRUNA->setEnabled(avecModules);
}

void TFormEditVoie::FixerMaximumHolv(int index) {
  // Indices follow TypesHolv: 212 gives 16, 412 gives 8, and 112 or any other index gives 4.
  BarNbRuna->setMaximum(index == 1 ? 16 : index == 2 ? 8 : 4);
}

void TFormEditVoie::BarRetardChange() { LabelPos->setText(TexteTemporisation(BarRetard->value())); }

void TFormEditVoie::BarDureeChange() { LabelPos2->setText(TexteDuree(BarDuree->value())); }

void TFormEditVoie::BarNbRunaChange() {
  RafraichirNombre();
  // The rules depend on whether there are modules (output mode 1, system outputs), so they run
  // again.
  MettreAJourVisibilite();
}

void TFormEditVoie::RadioBtnEntreeClick() {
  const std::string genre = CheckSysteme->isChecked() ? "commande" : "entree";
  // The modes are refilled only on a real change of kind, since a refill resets the mode to the
  // first of the list.
  if (genre != EntreeSortie) {
    EntreeSortie = genre;
    RemplirModes();
  }
  MettreAJourVisibilite();
}

void TFormEditVoie::RadioBtnSortieClick() {
  const std::string genre = CheckSysteme->isChecked() ? "systeme" : "sortie";
  if (genre != EntreeSortie) {
    EntreeSortie = genre;
    RemplirModes();
  }
  MettreAJourVisibilite();
}

void TFormEditVoie::CheckSystemeClick() {
  if (!CheckSysteme->isChecked()) {
    // Unticking turns a system kind back into its plain counterpart (systeme to sortie, commande
    // to entree), and ticking does the reverse; the modes are refilled in every case.
    if (EntreeSortie != "sortie" && EntreeSortie != "entree")
      EntreeSortie = EntreeSortie == "systeme" ? "sortie" : "entree";
  } else if (EntreeSortie != "systeme" && EntreeSortie != "commande") {
    EntreeSortie = EntreeSortie == "sortie" ? "systeme" : "commande";
  }
  RemplirModes();
  MettreAJourVisibilite();
}

// Written to the channel in memory at once, not at validation.
void TFormEditVoie::CheckReboucleClick() { Voie->FixerReboucle(CheckReboucle->isChecked()); }

void TFormEditVoie::RadioRUNAClick() {
  BarNbRuna->setMaximum(15);
  ComboTypeHolv->hide();
  // With modules, RUNA uses the filter and no duration, and the duration is set to 0.
  if (BarNbRuna->value() > 0) {
    GroupFiltre->show();
    Montrer({LabelDuree, BarDuree, LabelPos2}, false);
    BarDuree->setValue(0);
  }
  RafraichirNombre();
}

void TFormEditVoie::RadioRUNAnocpClick() {
  BarNbRuna->setMaximum(15);
  GroupFiltre->hide();
  if (BarNbRuna->value() > 0) {
    Montrer({LabelDuree, BarDuree, LabelPos2}, true);
    DureeRunaSansCP();
  }
  RafraichirNombre();
}

void TFormEditVoie::RadioHolvClick() {
  ComboTypeHolv->show();
  {
    const QSignalBlocker bloque(ComboTypeHolv);
    // The combo is restored without signals, so ComboTypeHolvChange does not run, and its cap is
    // applied directly below.
    ComboTypeHolv->setCurrentIndex(TypeHolvCharge);
  }
  FixerMaximumHolv(ComboTypeHolv->currentIndex());
  RafraichirNombre();
}

void TFormEditVoie::ComboTypeHolvChange() {
  // Remembered so that leaving HOLV and ticking it again keeps this type.
  TypeHolvCharge = ComboTypeHolv->currentIndex();
  FixerMaximumHolv(TypeHolvCharge);
  RafraichirNombre();
}

void TFormEditVoie::BtnEditerRUNAClick() {
  // The sub-dialog is never given more than NbMaxRuna entries.
  const int nombre = std::min(NombreAdresses(), NbMaxRuna);
  TFormLabelRuna grille(this, Centrale(), nombre, Identifiant, LibellesRuna, ModbusRuna);
  // Set only on acceptance; it makes EnregistrerRuna rewrite the existing module rows from the
  // arrays too.
  if (Interaction().Montrer(grille) == QDialog::Accepted) LibellesEdites = true;
}

void TFormEditVoie::BtnValidClick() {
  // A refused label keeps the dialog open.
  if (!ControlerTextes({VersAnsi(LabelFonction->text())})) return;
  // A new mode on a linked channel removes its links; No leaves the dialog open as it is.
  if (!Voie->Liens.empty() && ModeCourant != 0 && ModeCourant != ModeCharge) {
    if (PoserQuestion(TexteMulti(TexteModificationSupprimeLiens), TBoutons::OuiNon,
                      TIcone::Avertissement) != TReponse::Oui)
      return;
    // The links are cleared only after Yes, before anything is written.
    Voie->ViderScenario();
  }
  Sauver();
  accept();
}

void TFormEditVoie::Sauver() {
  const std::string libelle = VersAnsi(LabelFonction->text());
  int temporisation = 0;
  int duree = 0;
  int filtrage = 0;
  int nbRuna = 0;
  std::string modeSortie = "entree";
  std::string typeAdr = "collectif";
  int entreeNO = 0;

  TCMSI* centrale = Centrale();
  // The address goes through the panel's pool of channel addresses; without a CMSI, no pool is
  // passed.
  ChangerAdresseModbus(Identifiant, Info.MODBUS, ValeurEdit(EditJBus), VerifierModbusVoie,
                       centrale ? &centrale->ModbusVoies : nullptr);
  EcrireChampsAdresse(BaseConfig, Identifiant, TAffectations().Texte("Libelle", libelle));

  if (Visible(GroupModeCom)) {
    if (RadioEmission->isChecked()) {
      modeSortie = "emission";
      // The channel in memory takes 1 for emission, 2 for pulse and 0 for rupture, while the row
      // takes the name.
      Voie->FixerModeSortie(1);
    } else if (RadioImpulsionnel->isChecked()) {
      modeSortie = "impulsionnel";
      Voie->FixerModeSortie(2);
    } else if (RadioRupture->isChecked()) {
      modeSortie = "rupture";
      Voie->FixerModeSortie(0);
    }
  }
  // Values in a hidden group are ignored, and its columns take the defaults set above.
  if (Visible(GroupInterface) && Visible(RadioNO) && RadioNO->isChecked()) entreeNO = 1;
  // The list holds 0, 10, 30 and 60 s: the column keeps the entry's rank.
  if (Visible(GroupFiltre)) filtrage = std::max(0, BoxFiltrage->currentIndex());
  if (Visible(GroupNbRuna)) {
    nbRuna = BarNbRuna->value();
    // A count of 0 keeps "collectif", which gives no module rows.
    if (nbRuna > 0) typeAdr = TypeModules();
  } else if (ModeCourant == mdDefautAlimRuna) {
    typeAdr = "runa";
    nbRuna = 1;
  } else if (ModeCourant == mdSurveillanceAlimDosk) {
    typeAdr = "dosk";
    nbRuna = 1;
  }
  if (Visible(GroupTempo)) {
    if (Visible(BarRetard)) temporisation = BarRetard->value();
    if (Visible(BarDuree)) duree = BarDuree->value();
  }
  // The loop-back is never offered: the stored value stays.
  const int reboucle = CheckReboucle->isChecked() ? 1 : 0;

  // A channel without a row gets one before its fields are written.
  if (Info.IDVoieTrans != Identifiant) InsererVoieTrans(BaseConfig, Identifiant);
  // For a used channel, the kind now chosen is compared with what the database holds, and a
  // different kind clears the links.
  if (Voie->LireGenre() != gvNonUtilisee &&
      EntreeSortie != LireEntreeSortieVoie(BaseConfig, Identifiant))
    Voie->ViderScenario();

  // The module rows follow what is written: none for a mode without modules.
  EnregistrerRuna(std::min(nbRuna * Multiplicateur(typeAdr), NbMaxRuna));

  TAffectations affectations;
  affectations.Entier("Temporisation", temporisation)
      .Entier("Duree", duree)
      .Entier("Filtrage", filtrage)
      .Entier("NbRuna", nbRuna)
      .Texte("TypeAdr", typeAdr)
      .Texte("ModeSortie", modeSortie)
      .Entier("Reboucle", reboucle)
      .Entier("EntreeNO", entreeNO);
  // Without a mode to choose from, the stored mode stays.
  if (ModeCourant != 0) affectations.Entier("IdMode", ModeCourant);
  // Written after the module rows, in one call for all the channel's columns.
  EcrireChampsVoie(BaseConfig, Identifiant, affectations);

  // The channel in memory takes the genre of its kind and, for a known mode, that mode's sub-type.
  Voie->FixerGenre(GenreDeSorte(EntreeSortie));
  if (const TModeVoie* mode = ModeVoie(ModeCourant))
    Voie->FixerSousType(static_cast<TSousTypeVoie>(mode->SousType));
}

void TFormEditVoie::EnregistrerRuna(int nombre) {
  TCMSI* centrale = Centrale();
  std::array<TEnfantAdresse, NbMaxRuna> lignes;
  const int existants = LireEnfantsAdresse(BaseConfig, Identifiant, lignes);
  // For example, with 3 existing rows and nombre 1, the 2nd and 3rd rows are deleted and their
  // addresses go back to the panel's pool.
  for (int i = nombre; i < existants; ++i) {
    if (centrale) centrale->ModbusSousAdresses.Supprimer(lignes[i].Modbus);
    SupprimerLigneAdresse(BaseConfig, lignes[i].IdAdresse);
  }
  // Without edited labels, only new rows are written: with 3 existing rows and nombre 5, rows 4
  // and 5 are inserted and the first three stay as they are.
  for (int i = LibellesEdites ? 0 : existants; i < nombre; ++i) {
    if (i < existants) {
      EcrireLibelleAdresse(BaseConfig, lignes[i].IdAdresse, LibellesRuna[i]);
      // The pool moves to the new address only when the row took it.
      if (ModbusRuna[i] != lignes[i].Modbus &&
          EcrireModbusAdresse(BaseConfig, lignes[i].IdAdresse, ModbusRuna[i]) && centrale) {
        centrale->ModbusSousAdresses.Supprimer(lignes[i].Modbus);
        centrale->ModbusSousAdresses.InsererTrie(ModbusRuna[i]);
      }
    } else if (InsererRuna(BaseConfig, i + 1, Identifiant, LibellesRuna[i], ModbusRuna[i]) != -1 &&
               centrale) {
      // Only a row whose insert did not return -1 takes its address from the pool.
      centrale->ModbusSousAdresses.InsererTrie(ModbusRuna[i]);
    }
  }
}

void TFormEditVoie::BtnSuprimVoieClick() {
  if (PoserQuestion(std::string("La voie sera libérée : ses liens et ses modules adressables "
                                "seront supprimés.\nVoulez-vous continuer ?"),
                    TBoutons::OuiNon, TIcone::Avertissement) != TReponse::Oui)
    return;
  // The links are cleared and the channel is marked unused in memory before its rows go.
  Voie->ViderScenario();
  Voie->FixerGenre(gvNonUtilisee);
  TCMSI* centrale = Centrale();
  std::array<TEnfantAdresse, NbMaxRuna> lignes;
  const int existants = LireEnfantsAdresse(BaseConfig, Identifiant, lignes);
  // The module addresses are returned to the pool before the rows that hold them are deleted.
  for (int i = 0; i < existants && centrale; ++i)
    centrale->ModbusSousAdresses.Supprimer(lignes[i].Modbus);
  SupprimerSousAdresses(BaseConfig, Identifiant);
  SupprimerVoieTrans(BaseConfig, Identifiant);
  // The dialog closes accepted once the channel is released.
  accept();
}
