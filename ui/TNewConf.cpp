/*
 * Shows the configuration properties: author and title, each limited to 15 characters, and the
 * network-card checkbox. In mode 1 they are filled from BaseConfig's information row, otherwise
 * from default texts. Validating checks slave addresses when network mode is on, converts both
 * texts to ANSI, writes the row and closes with 1. Cancelling, by button, Escape or the frame,
 * closes with 2.
 */
#include "ui/TNewConf.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "database/EcrituresEntites.h"
#include "database/FichierProjet.h"
#include "platform/Ansi.h"
#include "platform/Interaction.h"
#include "resources/TexteMulti.h"
#include "ui/AdressesEsclaves.h"
#include "ui/Placement.h"
#include "ui/TForm1.h"

namespace {
// QLineEdit counts this limit in characters, before the ANSI conversion.
constexpr int LongueurMaximale = 15;
}

TNewConf::TNewConf(QWidget* owner, std::uint8_t mode) : QDialog(owner), Mode(mode) {
  setWindowTitle(TexteMulti(TexteProprietesConfiguration));
  LabelAuteur = new QLabel(TexteMulti(TexteAuteur), this);
  AuteurEdit = new QLineEdit(this);
  AuteurEdit->setMaxLength(LongueurMaximale);
  LabelTitre = new QLabel(TexteMulti(TexteTitre), this);
  TitreEdit = new QLineEdit(this);
  TitreEdit->setMaxLength(LongueurMaximale);
  CheckBoxModeReseau = new QCheckBox(QStringLiteral(u"Utilisation de cartes réseau"), this);
  BtnValid = new QPushButton(TexteMulti(TexteValider), this);
  // As the default button, this one is pressed by Enter from either field.
  BtnValid->setDefault(true);
  BtnAnul = new QPushButton(TexteMulti(TexteAnnuler), this);

  auto* champs = new QFormLayout;
  champs->addRow(LabelAuteur, AuteurEdit);
  champs->addRow(LabelTitre, TitreEdit);
  auto* disposition = new QVBoxLayout(this);
  disposition->addLayout(champs);
  disposition->addWidget(CheckBoxModeReseau);
  disposition->addLayout(RangeeBoutons({BtnValid, BtnAnul}));

  if (Mode == 1) {
    const TInfoBase info = LireInfoBase(BaseConfig);
    AuteurEdit->setText(DepuisAnsi(info.NomInstallateur));
    TitreEdit->setText(DepuisAnsi(info.NomConfig));
    // Only a stored value of exactly 1 checks the box.
    CheckBoxModeReseau->setChecked(info.ModeReseau == 1);
  } else {
    AuteurEdit->setText(TexteMulti(TexteAuteurParDefaut));
    TitreEdit->setText(TexteMulti(TexteTitreParDefaut));
  }

  connect(BtnValid, &QPushButton::clicked, this, &TNewConf::BtnValidClick);
  connect(BtnAnul, &QPushButton::clicked, this, &TNewConf::reject);

  CentrerSurEcran(this);
}

void TNewConf::BtnValidClick() {
  // A conflict is shown before anything is written, so a refused validation leaves the database
  // untouched.
  if (!VerifierAdressesEsclaves()) return;
  const std::string auteur = VersAnsi(AuteurEdit->text());
  const std::string titre = VersAnsi(TitreEdit->text());
  const int modeReseau = CheckBoxModeReseau->isChecked() ? 1 : 0;
  // Mode 0 creates the information row, and any other mode rewrites it.
  const bool ecrit = Mode == 0 ? InitialiserInfoBase(BaseConfig, auteur, titre, modeReseau)
                                : EcrireInfoBase(BaseConfig, auteur, titre, modeReseau);
  // A refused text was shown: the user corrects it in place.
  if (ecrit) done(1);
}

// QDialog's own reject would give 0; this makes every cancel path return the same 2 as the cancel
// button.
void TNewConf::reject() { done(2); }

bool TNewConf::VerifierAdressesEsclaves() {
  if (!CheckBoxModeReseau->isChecked()) return true;
  // An empty text means no conflict; otherwise the text is shown as it is returned.
  const std::string conflit = ConflitAdressesEsclaves(Form1->AdressesEsclaves());
  if (conflit.empty()) return true;
  AfficherMessage(conflit);
  return false;
}
