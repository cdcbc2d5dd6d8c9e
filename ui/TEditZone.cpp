/*
 * Builds the property dialog of a zone. The constructor reads the zone's row once and shows its
 * label in a text field, its timed flag as one of two radio buttons and its no-blocking flag as a
 * checkbox. Validation checks the label, writes it and then the two flags as 0 or 1, refreshes the
 * zone's title and closes; cancelling writes nothing.
 */
#include "ui/TEditZone.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "database/EcrituresAdresse.h"
#include "database/EcrituresEntites.h"
#include "database/FireBEmbed.h"
#include "database/LecturesEnregistrements.h"
#include "database/TexteAcceptable.h"
#include "model/TZone.h"
#include "platform/Ansi.h"
#include "resources/TexteMulti.h"
#include "ui/Placement.h"

TEditZone::TEditZone(QWidget* owner, TZone* zone) : QDialog(owner), Zone(zone) {
  setWindowTitle(TexteMulti(TexteProprietesZone));
  Label1 = new QLabel(TexteMulti(TexteLibelleZone), this);
  Edit1 = new QLineEdit(this);
  Edit1->setMaxLength(40);
  // Both radio buttons are children of the dialog, so Qt makes them exclusive and exactly one
  // stays checked once the constructor sets one.
  BtnImmediate = new QRadioButton(TexteMulti(TexteZoneImmediate), this);
  BtnTempo = new QRadioButton(TexteMulti(TexteZoneTemporisee), this);
  BtnCheckNoBloc = new QCheckBox(QStringLiteral("Force les groupes de blocage"), this);
  BtnValider = new QPushButton(TexteMulti(TexteValider), this);
  BtnValider->setDefault(true);
  BtnAnnuler = new QPushButton(TexteMulti(TexteAnnuler), this);

  auto* disposition = new QVBoxLayout(this);
  disposition->addWidget(Label1);
  disposition->addWidget(Edit1);
  disposition->addWidget(BtnImmediate);
  disposition->addWidget(BtnTempo);
  disposition->addWidget(BtnCheckNoBloc);
  disposition->addLayout(RangeeBoutons({BtnValider, BtnAnnuler}));

  const TInfoZone info = LireInfoZone(BaseConfig, Zone->LireIdentifiant());
  Edit1->setText(DepuisAnsi(info.Libelle));
  (info.Tempo ? BtnTempo : BtnImmediate)->setChecked(true);
  BtnCheckNoBloc->setChecked(info.NoBlocage);

  connect(BtnValider, &QPushButton::clicked, this, &TEditZone::BtnValiderClick);
  connect(BtnAnnuler, &QPushButton::clicked, this, &TEditZone::reject);
  CentrerSurEcran(this);
}

void TEditZone::BtnValiderClick() {
  const std::string libelle = VersAnsi(Edit1->text());
  // A refused label returns before any write, so the zone's row stays as it was read.
  if (!ControlerTextes({libelle})) return;
  const int id = Zone->LireIdentifiant();
  // The label goes through the address-label writer, keyed by the zone's identifier.
  EcrireLibelleAdresse(BaseConfig, id, libelle);
  EcrireTempoZone(BaseConfig, id, BtnTempo->isChecked() ? 1 : 0,
                  BtnCheckNoBloc->isChecked() ? 1 : 0);
  // The title is refreshed only after the writes, so it can show the new label.
  Zone->RafraichirTitre();
  accept();
}
