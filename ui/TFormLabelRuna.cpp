/*
 * Reads the channel's existing field-module rows from the configuration database, then shows a
 * scrolling grid with one label and one digits-only Modbus address per row, filled from the
 * channel dialog's two arrays, which it holds by reference. Validating checks every label first,
 * then checks each row's address against the panel's rows in the database and against the other
 * rows of the arrays. It writes the accepted values back into those arrays, and the channel dialog
 * saves them later. Cancelling writes nothing.
 */
#include "ui/TFormLabelRuna.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "database/CheminAdresse.h"
#include "database/ControleModbus.h"
#include "database/FireBEmbed.h"
#include "database/LecturesEnregistrements.h"
#include "database/TexteAcceptable.h"
#include "model/TCMSI.h"
#include "platform/Ansi.h"
#include "platform/CurseurAttente.h"
#include "platform/Interaction.h"
#include "resources/TexteMulti.h"
#include "ui/ChampsDialogue.h"
#include "ui/Placement.h"

TFormLabelRuna::TFormLabelRuna(QWidget* owner, TCMSI* centrale, int nombre, int idVoie,
                               TLibellesRuna& libelles, TModbusRuna& modbus)
    : QDialog(owner),
      Nombre(std::clamp(nombre, 0, NbMaxRuna)),
      Centrale(centrale),
      IdVoie(idVoie),
      LibellesRuna(libelles),
      ModbusRuna(modbus) {
  setWindowTitle(TexteMulti(TexteLibellesModules));
  Label1 = new QLabel(TexteMulti(TexteLibelleEtAdresseModules), this);
  BtnValid = new QPushButton(TexteMulti(TexteValider), this);
  BtnValid->setDefault(true);
  BtnAnnuler = new QPushButton(TexteMulti(TexteAnnuler), this);

  // Enfants gets one entry per grid row before the read. The returned count decides which address
  // check each row gets on validation.
  Enfants.resize(Nombre);
  NbExistants = LireEnfantsAdresse(BaseConfig, IdVoie, Enfants);

  auto* lignes = new QWidget;
  auto* grille = new QGridLayout(lignes);
  for (int i = 0; i < Nombre; ++i) {
    Etiquettes.push_back(new QLabel(TexteMulti(TexteLigneModule) + QString::number(i + 1), lignes));
    EditsLibelle.push_back(new QLineEdit(DepuisAnsi(LibellesRuna[i]), lignes));
    EditsLibelle.back()->setMaxLength(40);
    EtiquettesModbus.push_back(new QLabel(QStringLiteral("Modbus"), lignes));
    EditsModbus.push_back(new QLineEdit(QString::number(ModbusRuna[i]), lignes));
    LimiterAuxChiffres(EditsModbus.back());
    EditsModbus.back()->setFixedWidth(50);
    grille->addWidget(Etiquettes.back(), i, 0);
    grille->addWidget(EditsLibelle.back(), i, 1);
    grille->addWidget(EtiquettesModbus.back(), i, 2);
    grille->addWidget(EditsModbus.back(), i, 3);
  }
  auto* defilement = new QScrollArea(this);
  defilement->setWidget(lignes);
  defilement->setWidgetResizable(true);

  auto* disposition = new QVBoxLayout(this);
  disposition->addWidget(Label1);
  disposition->addWidget(defilement, 1);
  disposition->addLayout(RangeeBoutons({BtnValid, BtnAnnuler}));

  connect(BtnValid, &QPushButton::clicked, this, &TFormLabelRuna::BtnValidClick);
  // Cancelling goes straight to reject, so the shared arrays keep what they held before the grid
  // opened.
  connect(BtnAnnuler, &QPushButton::clicked, this, &TFormLabelRuna::reject);
  // Up to ten rows shown at once; more scroll.
  setFixedHeight(Nombre <= 10 ? 24 * Nombre + 150 : 390);
  // The height is 24 per row plus 150, so 4 rows give 246. It is capped at 390, which is what 10
  // rows give.
  CentrerSurEcran(this);
}

void TFormLabelRuna::BtnValidClick() {
  std::vector<std::string> libelles;
  for (const QLineEdit* edit : EditsLibelle) libelles.push_back(VersAnsi(edit->text()));
  // No label is stored until every label has passed, so a refused label leaves both arrays
  // unchanged and the grid open.
  for (const std::string& libelle : libelles)
    if (!ControlerTextes({libelle})) return;

  const CurseurAttente attente;
  // The channel's path is read once and copied for each clash, with SousAdresse set to the
  // clashing row's number (row index 4 names sub-address 5).
  const TCheminAdresse voie = LireCheminAdresse(BaseConfig, IdVoie);
  for (int i = 0; i < Nombre; ++i) {
    // The label is stored whether or not the address below is accepted.
    LibellesRuna[i] = libelles[i];
    const int modbus = ValeurEdit(EditsModbus[i]);
    // A new row is checked against the rows of the panel it will join.
    bool accepte = i < NbExistants
                       ? VerifierModbusSousAdresse(BaseConfig, Enfants[i].IdAdresse, modbus)
                       : VerifierModbusNouvelleSousAdresse(BaseConfig, Centrale ? Centrale->Numero : 0,
                                                           modbus);
    // Nor may two rows share an address: the rows before hold their new one, those after their
    // previous one, and the rows beyond the grid the one set aside for them, which raising the
    // count would write. Those have no row to name.
    for (int j = 0; accepte && j < NbMaxRuna; ++j) {
      // The loop stops at the first clash, so only one message is shown per row.
      if (j == i || ModbusRuna[j] != modbus) continue;
      TCheminAdresse autre = voie;
      autre.SousAdresse = j + 1;
      AfficherMessage(j < Nombre ? MessageSousAdresseOccupee(modbus, autre)
                                 : MessageSousAdresseReservee(modbus));
      accepte = false;
    }
    if (accepte) ModbusRuna[i] = modbus;
  }
  // The grid closes as accepted even when some addresses were refused; those rows keep their
  // previous address.
  accept();
}
