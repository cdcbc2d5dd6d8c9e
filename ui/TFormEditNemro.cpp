/*
 * Edits one repeater's row of the configuration database through a modal dialog. The constructor
 * builds the widgets, reads the row into Info and fills the fields through ChargerControles.
 * Valider checks the slave address and the label, then Sauver writes the label, the address and
 * the flags that differ from Info, together with the two codes. The Drapeaux table ties each flag
 * column to its field of the row and to its box, so layout and writing walk the ten flags in one
 * order. The CMSI and ECS transmit boxes appear only for a repeater whose parent is of that kind.
 */
#include "ui/TFormEditNemro.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QVBoxLayout>
#include <array>

#include "database/EcrituresEntites.h"
#include "database/FichierProjet.h"
#include "database/FireBEmbed.h"
#include "database/LecturesEnregistrements.h"
#include "database/TexteAcceptable.h"
#include "model/VisiterNoeud.h"
#include "platform/Ansi.h"
#include "platform/Interaction.h"
#include "resources/TexteMulti.h"
#include "ui/AdressesEsclaves.h"
#include "ui/CodesAcces.h"
#include "ui/Placement.h"
#include "ui/TForm1.h"

namespace {

// A flag of the Nemro row: its column, its value as read and its box.
struct TDrapeau {
  // The column name written for this flag when its box differs from the row.
  TColonne Colonne;
  // Pointer to the row member that holds the flag as read; validation compares the box against it.
  bool TInfoNemro::*Valeur;
  // Pointer to the dialog member holding the box, read through this->*, so the table can be built
  // before any dialog exists.
  QCheckBox* TFormEditNemro::*Case;
};

// In the order of the row's columns, which is the order they are written in.
const std::array<TDrapeau, 10> Drapeaux{{
    {"STOP_SON_TO_ECS", &TInfoNemro::STOP_SON_TO_ECS, &TFormEditNemro::CheckASTOECS},
    {"REARM_TO_ECS", &TInfoNemro::REARM_TO_ECS, &TFormEditNemro::CheckREARTOECS},
    {"STOP_SON_TO_CMSI", &TInfoNemro::STOP_SON_TO_CMSI, &TFormEditNemro::CheckASTOCMSI},
    {"REARM_TO_CMSI", &TInfoNemro::REARM_TO_CMSI, &TFormEditNemro::CheckREARTOCMSI},
    {"ACCEPT_STOP_SON_DGT", &TInfoNemro::ACCEPT_STOP_SON_DGT, &TFormEditNemro::CheckASONDGT},
    {"ACCEPT_STOP_SON_AL", &TInfoNemro::ACCEPT_STOP_SON_AL, &TFormEditNemro::CheckASONALARM},
    {"BUZZ_ON_ALARM", &TInfoNemro::BUZZ_ON_ALARM, &TFormEditNemro::CheckBUZZONALARM},
    {"BUZZ_ON_FAULT", &TInfoNemro::BUZZ_ON_FAULT, &TFormEditNemro::CheckBUZONDGT},
    {"BUZZ_ONLY_LOCAL_ZONE", &TInfoNemro::BUZZ_ONLY_LOCAL_ZONE,
     &TFormEditNemro::CheckBUZZONLOCALZONE},
    {"SHOW_UNLOCAL_FAULT", &TInfoNemro::SHOW_UNLOCAL_FAULT, &TFormEditNemro::CheckDGTONUNLOCALZONE},
}};

// The column takes 1 for a ticked box and 0 otherwise.
void FragmentSqlDrapeau(TAffectations& affectations, TColonne colonne, bool drapeau) {
  affectations.Entier(colonne, drapeau ? 1 : 0);
}

// Shows or hides two boxes; hidden, they are cleared.
void MontrerCases(QCheckBox* son, QCheckBox* rearmement, bool montrer, bool sonCoche,
                  bool rearmementCoche) {
  son->setVisible(montrer);
  rearmement->setVisible(montrer);
  // A hidden box is left unticked, so at validation it reads as cleared: a row with
  // STOP_SON_TO_CMSI set under an ECS parent has that flag written back as 0.
  son->setChecked(montrer && sonCoche);
  rearmement->setChecked(montrer && rearmementCoche);
}

// Why a repeater of the panel may not take slave address v; empty when it may. The repeaters of a
// panel share its line; in network mode so do all the CMSIs, otherwise only its own panel counts.
std::string RefusAdresse(const TAdresse* panneau, int v, bool reseau) {
  // The range check comes first, and its refusal wins over any clash with another holder.
  if (std::string refus = RefusPlageAdresseEsclave(v); !refus.empty()) return refus;
  // Only a CMSI parent's repeaters are compared here, this one among them; the caller has already
  // let the repeater's own address through.
  if (const TCMSI* cmsi = Comme<TCMSI>(panneau))
    for (const TNEMRO* autre : cmsi->Nemros)
      if (autre && autre->LireModbus() == v)
        return AdresseDejaAttribuee(TPorteurAdresse::NEMRO, autre->LireNumero());
  if (reseau) {
    // Null entries of the panel table are skipped, and the first CMSI found holding v gives the
    // refusal.
    for (const TCMSI* cmsi : Form1->TabCMSI)
      if (cmsi && cmsi->LireModbus() == v)
        return AdresseDejaAttribuee(TPorteurAdresse::CMSI, cmsi->LireNumero());
  } else if (panneau && panneau->LireModbus() == v) {
    return AdresseDejaAttribuee(TPorteurAdresse::CMSI, panneau->LireNumero());
  }
  // No rule refused v, so the empty string means the address may be taken.
  return {};
}

}  // namespace

TFormEditNemro::TFormEditNemro(QWidget* owner, TAdresse* nemro) : QDialog(owner), Nemro(nemro) {
  Label1 = new QLabel(QStringLiteral("Configuration de l'NEMRO"), this);
  QFont titre = Label1->font();
  titre.setBold(true);
  Label1->setFont(titre);
  Label2 = new QLabel(QStringLiteral("Nom de l'NEMRO"), this);
  EditNemro = new QLineEdit(this);
  EditNemro->setMaxLength(40);
  Label5 = new QLabel(QStringLiteral(u"n° esclave ModBus"), this);
  EsclaveModBus = new QLineEdit(this);
  EsclaveModBus->setMaxLength(3);
  // Up to three digits, or none, may be typed; ValeurAdresseEsclave turns the text into a number
  // at validation.
  EsclaveModBus->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this));
  Label3 = new QLabel(TexteMulti(TexteCodeNiveau2), this);
  EditNiv2 = new QLineEdit(this);
  PreparerEditCode(EditNiv2, TexteCodeNiveau2Refuse);
  Label4 = new QLabel(TexteMulti(TexteCodeNiveau3), this);
  EditNiv3 = new QLineEdit(this);
  PreparerEditCode(EditNiv3, TexteCodeNiveau3Refuse);
  // The captions' own spelling is kept.
  CheckASTOECS = new QCheckBox(QStringLiteral("Transmettre l'arret sonore vers l'ECS"), this);
  CheckREARTOECS = new QCheckBox(QStringLiteral(u"Transmettre le réarmement vers l'ECS"), this);
  CheckASTOCMSI = new QCheckBox(QStringLiteral("Transmettre l'arret sonore vers le CMSI"), this);
  CheckREARTOCMSI = new QCheckBox(QStringLiteral(u"Transmettre le réarmement vers le CMSI"), this);
  CheckASONDGT = new QCheckBox(QStringLiteral(u"Accepter l'arret sonore sur Dérangement "), this);
  CheckASONALARM = new QCheckBox(QStringLiteral("Acepter l'arret sonore sur alarme"), this);
  CheckBUZZONALARM = new QCheckBox(QStringLiteral("Activer le buzzer sur alarme"), this);
  CheckBUZONDGT = new QCheckBox(QStringLiteral(u"Activer le buzzer sur dérangement"), this);
  CheckBUZZONLOCALZONE =
      new QCheckBox(QStringLiteral("Activer le buzzer  sur zone locale uniquement"), this);
  CheckDGTONUNLOCALZONE =
      new QCheckBox(QStringLiteral(u"Afficher les dérangements non locaux"), this);
  Button1 = new QPushButton(QStringLiteral("Valider"), this);
  Button1->setDefault(true);
  Button2 = new QPushButton(QStringLiteral("Annuler"), this);

  auto* champs = new QGridLayout;
  champs->addWidget(Label2, 0, 0);
  champs->addWidget(EditNemro, 0, 1, 1, 3);
  champs->addWidget(Label5, 1, 0);
  champs->addWidget(EsclaveModBus, 1, 1);
  champs->addWidget(Label3, 2, 0);
  champs->addWidget(EditNiv2, 2, 1);
  champs->addWidget(Label4, 2, 2);
  champs->addWidget(EditNiv3, 2, 3);
  auto* disposition = new QVBoxLayout(this);
  disposition->addWidget(Label1);
  disposition->addLayout(champs);
  // The boxes are stacked in the table's column order, so reordering Drapeaux also reorders the
  // dialog.
  for (const TDrapeau& drapeau : Drapeaux) disposition->addWidget(this->*drapeau.Case);
  disposition->addLayout(RangeeBoutons({Button1, Button2}));

  // Only the alarm buzzer box is wired, because it governs whether the local-zone option may be
  // ticked.
  connect(CheckBUZZONALARM, &QCheckBox::toggled, this, &TFormEditNemro::CheckBUZZONALARMClick);
  connect(Button1, &QPushButton::clicked, this, &TFormEditNemro::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TFormEditNemro::reject);

  // Info must be read before ChargerControles, which fills every field from it, and it stays the
  // reference that Sauver compares against.
  Info = LireInfoNemro(BaseConfig, Nemro->LireIdentifiant());
  ChargerControles();
  adjustSize();
  // The dialog is placed at the top-left corner of the primary screen when one is reported.
  if (const QScreen* ecran = QGuiApplication::primaryScreen())
    move(ecran->geometry().topLeft());
}

void TFormEditNemro::ChargerControles() {
  const TAdresse* parent = Nemro->LireAdresseParent();
  // The parent decides which pair of transmit boxes is offered; a parent that is neither a CMSI
  // nor an ECS gets neither pair.
  MontrerCases(CheckASTOCMSI, CheckREARTOCMSI, Comme<TCMSI>(parent) != nullptr,
               Info.STOP_SON_TO_CMSI, Info.REARM_TO_CMSI);
  MontrerCases(CheckASTOECS, CheckREARTOECS, Comme<TECS>(parent) != nullptr, Info.STOP_SON_TO_ECS,
               Info.REARM_TO_ECS);
  CheckASONDGT->setChecked(Info.ACCEPT_STOP_SON_DGT);
  CheckASONALARM->setChecked(Info.ACCEPT_STOP_SON_AL);
  CheckBUZZONALARM->setChecked(Info.BUZZ_ON_ALARM);
  // Called directly because toggled fires only on a change: an alarm box left unticked would
  // otherwise leave the local-zone box enabled.
  CheckBUZZONALARMClick();
  // Set after the handler, which clears the local-zone box when the alarm buzzer is off; with the
  // buzzer off the box stays unticked whatever the row says.
  if (Info.BUZZ_ON_ALARM) CheckBUZZONLOCALZONE->setChecked(Info.BUZZ_ONLY_LOCAL_ZONE);
  CheckBUZONDGT->setChecked(Info.BUZZ_ON_FAULT);
  CheckDGTONUNLOCALZONE->setChecked(Info.SHOW_UNLOCAL_FAULT);
  EditNiv2->setText(DepuisAnsi(Info.CODENIV2));
  EditNiv3->setText(DepuisAnsi(Info.CODENIV3));
  EsclaveModBus->setText(QString::number(Info.MODBUS));
  setWindowTitle(DepuisAnsi(Info.Libelle));
  EditNemro->setText(DepuisAnsi(Info.Libelle));
}

void TFormEditNemro::CheckBUZZONALARMClick() {
  const bool alarme = CheckBUZZONALARM->isChecked();
  // Turning the alarm buzzer off also clears the local-zone option, so that option is never saved
  // ticked on its own.
  if (!alarme) CheckBUZZONLOCALZONE->setChecked(false);
  CheckBUZZONLOCALZONE->setEnabled(alarme);
}

void TFormEditNemro::Button1Click() {
  // A repeater's codes may hold fewer than four letters, or none: only the letters are checked.
  if (!VerifierAdresseEsclave() || !ControlerTextes({VersAnsi(EditNemro->text())}))
    return;
  // Rejected here means the write failed, as Sauver reports it; the checks above leave the dialog
  // open instead.
  done(Sauver() ? Accepted : Rejected);
}

bool TFormEditNemro::VerifierAdresseEsclave() {
  // For example, if the row holds 12 and 12 is typed, the address is accepted at once even if a
  // CMSI also holds 12.
  const int v = ValeurAdresseEsclave(EsclaveModBus->text());
  // The repeater's own address stands, whoever else holds it.
  if (v == Info.MODBUS) return true;
  const std::string refus = RefusAdresse(Nemro->LireAdresseParent(), v,
                                         LireInfoBase(BaseConfig).ModeReseau == 1);
  if (refus.empty()) return true;
  AfficherMessage(refus);
  return false;
}

TAffectations TFormEditNemro::AffectationsNemro() const {
  TAffectations affectations;
  for (const TDrapeau& drapeau : Drapeaux) {
    const bool coche = (this->*drapeau.Case)->isChecked();
    // An unchanged flag is left out of the assignments, so a box the user did not touch writes
    // nothing for its column.
    if (coche != Info.*drapeau.Valeur) FragmentSqlDrapeau(affectations, drapeau.Colonne, coche);
  }
  // The two codes are always written, whether or not they changed.
  affectations.Texte("CODENIV2", VersAnsi(EditNiv2->text()));
  affectations.Texte("CODENIV3", VersAnsi(EditNiv3->text()));
  return affectations;
}

bool TFormEditNemro::Sauver() {
  TAffectations adresse;
  const std::string libelle = VersAnsi(EditNemro->text());
  // Label and address go to the address row only when they differ from Info; when neither changed,
  // that set is empty, yet the Nemro assignments are still passed on.
  if (libelle != Info.Libelle) adresse.Texte("Libelle", libelle);
  const int modbus = ValeurAdresseEsclave(EsclaveModBus->text());
  if (modbus != Info.MODBUS) adresse.Entier("MODBUS", modbus);
  // Both sets of assignments are handed over in one call, and its result is what Button1Click
  // turns into the dialog's result.
  return EcrireChampsAdresseEtNemro(BaseConfig, Nemro->LireIdentifiant(), adresse,
                                    AffectationsNemro());
}
