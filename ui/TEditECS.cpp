/*
 * Builds and runs the property dialog of an ECS panel. The constructor reads the panel's port,
 * slave address and label from the configuration base, lays out the controls and fills them. The
 * valid button checks the typed slave address against the allowed range and against the other
 * panels, then checks the label, and only then writes the address, label and port and closes. The
 * address check uses the port chosen at the moment of the click and whether the base is then in
 * network mode. In network mode a third button opens the panel's network properties at the cursor
 * position on that button.
 */
#include "ui/TEditECS.h"

#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

#include "database/EcrituresAdresse.h"
#include "database/EcrituresEntites.h"
#include "database/FichierProjet.h"
#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "database/TexteAcceptable.h"
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "platform/Ansi.h"
#include "platform/Interaction.h"
#include "resources/TexteMulti.h"
#include "ui/AdressesEsclaves.h"
#include "ui/Placement.h"
#include "ui/TForm1.h"
#include "ui/TForm3.h"

namespace {

// The back of the panel with its two ports; the labels "Port1" and "Port2" lie over the sockets.
QPixmap DessinerPorts() {
  // A fixed 160 x 70 picture with the two sockets 80 pixels apart, at x 22 and 102, each 36 x 26;
  // the labels placed at x 24 and 104 start 2 pixels inside each socket's left edge.
  QPixmap image(160, 70);
  image.fill(QColor(70, 70, 70));
  QPainter p(&image);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(QColor(200, 200, 200));
  for (int i = 0; i < 2; ++i) p.drawRect(QRect(22 + i * 80, 10, 36, 26));
  return image;
}

// The label is a child of the picture's QLabel, so move places it in the picture's own
// coordinates, all at height 44, in white on the dark ground.
QLabel* EtiquetteBlanche(const QString& texte, QWidget* image, int x) {
  auto* etiquette = new QLabel(texte, image);
  QPalette blanc = etiquette->palette();
  blanc.setColor(QPalette::WindowText, Qt::white);
  etiquette->setPalette(blanc);
  etiquette->move(x, 44);
  return etiquette;
}

// Why the ECS may not take slave address v on that port; empty when it may. Outside network mode
// each port is a line of its own and no CMSI shares it; in network mode every panel is on one.
std::string RefusAdresse(const TECS* ecs, int v, int port, bool reseau) {
  // The range check comes first, so an out-of-range value is refused before any search for a panel
  // holding it.
  if (std::string refus = RefusPlageAdresseEsclave(v); !refus.empty()) return refus;
  // The ECS itself is skipped, so keeping its own address is accepted; null entries are skipped
  // too. For example, outside network mode an ECS on port 0 at address 5 does not block address 5
  // on port 1.
  for (const TECS* autre : Form1->TabECS)
    if (autre && autre != ecs && autre->LireModbus() == v && (reseau || autre->LireNumPort() == port))
      return AdresseDejaAttribuee(TPorteurAdresse::ECS, autre->LireNumero());
  // CMSI panels are searched only in network mode.
  if (reseau)
    for (const TCMSI* cmsi : Form1->TabCMSI)
      if (cmsi && cmsi->LireModbus() == v)
        return AdresseDejaAttribuee(TPorteurAdresse::CMSI, cmsi->LireNumero());
  return {};
}

}  // namespace

TEditECS::TEditECS(QWidget* owner, TECS* ecs)
    : QDialog(owner), Identifiant(ecs->LireIdentifiant()), Centrale(ecs) {
  // Kept from opening so that Button1Click rewrites the address only when it changed.
  PortModbus = LirePortModbusECS(BaseConfig, Identifiant);
  setWindowTitle(TexteMulti(TexteProprietesECS));
  Label1 = new QLabel(TexteMulti(TexteLibelleECS), this);
  Edit1 = new QLineEdit(this);
  Edit1->setMaxLength(40);
  Label2 = new QLabel(TexteMulti(TextePortRaccordement), this);
  BtnPort1 = new QRadioButton(TexteMulti(TextePort1), this);
  BtnPort2 = new QRadioButton(TexteMulti(TextePort2), this);
  Image1 = new QLabel(this);
  Image1->setPixmap(DessinerPorts());
  Label3 = EtiquetteBlanche(QStringLiteral("Port1"), Image1, 24);
  Label4 = EtiquetteBlanche(QStringLiteral("Port2"), Image1, 104);
  LabelModBus = new QLabel(QStringLiteral(u"Adresse Esclave Série :"), this);
  EditModBus = new QLineEdit(this);
  EditModBus->setMaxLength(3);
  // Digits only, three at most, and an empty field passes the validator; ValeurAdresseEsclave
  // turns the text into the number that is checked.
  EditModBus->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this));
  Image2 = new QLabel(this);
  Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  Label5 = new QLabel(
      QStringLiteral(u"Si le port série est configuré dans le mode RS232, l'adresse esclave série "),
      this);
  Label6 = new QLabel(QStringLiteral(u"doit être configurée à 1. "), this);
  Button1 = new QPushButton(TexteMulti(TexteValiderECS), this);
  Button1->setDefault(true);
  Button2 = new QPushButton(TexteMulti(TexteAnnulerECS), this);
  Button3 = new QPushButton(QStringLiteral(u"Propriétés Réseau"), this);

  auto* ports = new QVBoxLayout;
  ports->addWidget(Label2);
  ports->addWidget(BtnPort1);
  ports->addWidget(BtnPort2);
  auto* groupePorts = new QHBoxLayout;
  groupePorts->addLayout(ports);
  groupePorts->addWidget(Image1);
  auto* adresse = new QHBoxLayout;
  adresse->addWidget(LabelModBus);
  adresse->addWidget(EditModBus);
  adresse->addStretch();
  auto* note = new QGridLayout;
  note->addWidget(Image2, 0, 0, 2, 1);
  note->addWidget(Label5, 0, 1);
  note->addWidget(Label6, 1, 1);
  QHBoxLayout* boutons = RangeeBoutons({Button1, Button2});
  // The network button goes in front of the valid and cancel buttons in the same row.
  boutons->insertWidget(0, Button3);
  auto* disposition = new QVBoxLayout(this);
  disposition->addWidget(Label1);
  disposition->addWidget(Edit1);
  disposition->addLayout(groupePorts);
  disposition->addLayout(adresse);
  disposition->addLayout(note);
  disposition->addLayout(boutons);

  Edit1->setText(DepuisAnsi(LireLibelleAdresse(BaseConfig, Identifiant)));
  (PortModbus.NumPort != 0 ? BtnPort2 : BtnPort1)->setChecked(true);
  // The network button is shown only when the base's network mode is 1.
  Button3->setVisible(LireInfoBase(BaseConfig).ModeReseau == 1);
  EditModBus->setText(QString::number(PortModbus.MODBUS));

  connect(Button1, &QPushButton::clicked, this, &TEditECS::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TEditECS::reject);
  connect(Button3, &QPushButton::clicked, this, [this] {
    // The cursor is mapped into the button's coordinates before the properties are opened.
    const QPoint clic = Button3->mapFromGlobal(QCursor::pos());
    OuvrirProprietesReseau(clic.x(), clic.y());
  });
  CentrerSurEcran(this);
}

void TEditECS::Button1Click() {
  // The address is checked before the label, and either refusal returns before anything is
  // written.
  if (!VerifierAdresseEsclave()) return;
  const std::string libelle = VersAnsi(Edit1->text());
  if (!ControlerTextes({libelle})) return;
  const int adresse = ValeurAdresseEsclave(EditModBus->text());
  // An unchanged address is not rewritten.
  if (adresse != PortModbus.MODBUS) EcrireModbusAdresse(BaseConfig, Identifiant, adresse);
  EcrireLibelleAdresse(BaseConfig, Identifiant, libelle);
  // Port 1 is stored as 0 and port 2 as 1, matching the constructor, where any non-zero port
  // checks BtnPort2.
  EcrireNumPortECS(BaseConfig, Identifiant, BtnPort1->isChecked() ? 0 : 1);
  accept();
}

bool TEditECS::VerifierAdresseEsclave() {
  // The port comes from the radio buttons as they are now, so changing the port changes which ECS
  // can clash.
  const std::string refus =
      RefusAdresse(Centrale, ValeurAdresseEsclave(EditModBus->text()), BtnPort1->isChecked() ? 0 : 1,
                   LireInfoBase(BaseConfig).ModeReseau == 1);
  if (refus.empty()) return true;
  AfficherMessage(refus);
  return false;
}

// Calls the global function of the same name with the panel and this dialog.
void TEditECS::OuvrirProprietesReseau(int x, int y) { ::OuvrirProprietesReseau(Centrale, this, x, y); }
