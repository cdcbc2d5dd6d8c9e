/*
 * Edits a CMSI panel in a dialog. The constructor builds the widgets and fills them from the
 * panel's rows: label, cmsi row (options, codes, logo, slave address) and the base's network mode.
 * Validate runs the checks in order, writes every row in one transaction, then updates the panel
 * in memory and adds or removes its rack 0. The logo handlers share OctetsLogo and ApercuImporte,
 * filled from the stored text or from an imported BMP; the imported-logo choice is enabled only
 * once one of them has filled the preview. Export and renumbering act at once, outside the
 * Validate path.
 */
#include "ui/TEditCMSI.h"

#include <QCheckBox>
#include <QCursor>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <span>

#include "database/EcrituresAdresse.h"
#include "database/EcrituresEntites.h"
#include "database/FichierProjet.h"
#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "database/LecturesEnregistrements.h"
#include "database/TexteAcceptable.h"
#include "database/Transactions.h"
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "model/TNEMRO.h"
#include "platform/Ansi.h"
#include "platform/Interaction.h"
#include "resources/ImagesMateriel.h"
#include "resources/TexteMulti.h"
#include "ui/AdressesEsclaves.h"
#include "ui/CodesAcces.h"
#include "ui/LogoCMSI.h"
#include "ui/Placement.h"
#include "ui/TForm1.h"
#include "ui/TForm3.h"

namespace {

// The preview's size in pixels: the label is fixed to it and the default bitmap is scaled to it.
constexpr int LargeurLogo = 72;
constexpr int HauteurLogo = 64;

// The file types of the export, in the order of their indexes: text, then XML.
const QString FiltreExport = QStringLiteral("Fichier texte (*.txt);;Fichier xml (*.xml)");
// The filter index the file chooser returns for the second entry of FiltreExport; every other
// index exports text.
constexpr int ExportXml = 1;

// The panel's rack 0, or nullptr while it has none.
TAdresse* Rack0(const TCMSI* cmsi) {
  // The slot of rack 0 comes from EmplacementRack, so it need not be index 0; the size check keeps
  // the read inside Enfants.
  const int place = EmplacementRack(0);
  return cmsi->LireNbEnfants() > place ? cmsi->Enfants[place] : nullptr;
}

// Why the panel may not take slave address v; empty when it may. Outside network mode each panel
// has a line of its own; in network mode its repeaters, the ECSs and the other CMSIs share it.
std::string RefusAdresse(const TCMSI* cmsi, int v, bool reseau) {
  // A range refusal is returned first, and outside network mode it is the only check. In network
  // mode the first holder found wins, in this order: this panel's repeaters, the ECSs, then the
  // other CMSIs. For example, if both ECS n°2 and CMSI n°3 hold v, the ECS message is returned.
  if (std::string refus = RefusPlageAdresseEsclave(v); !refus.empty() || !reseau) return refus;
  for (const TNEMRO* nemro : cmsi->Nemros)
    if (nemro && nemro->LireModbus() == v)
      return AdresseDejaAttribuee(TPorteurAdresse::NEMRO, nemro->LireNumero());
  for (const TECS* ecs : Form1->TabECS)
    if (ecs && ecs->LireModbus() == v)
      return AdresseDejaAttribuee(TPorteurAdresse::ECS, ecs->LireNumero());
  for (const TCMSI* autre : Form1->TabCMSI)
    if (autre && autre != cmsi && autre->LireModbus() == v)
      return AdresseDejaAttribuee(TPorteurAdresse::CMSI, autre->LireNumero());
  return {};
}

// True only when the user answers Yes.
bool Avertir(const QString& texte) {
  return Interaction().Boite(texte, TBoutons::OuiNon, TIcone::Avertissement,
                             QStringLiteral("Attention")) == TReponse::Oui;
}

}  // namespace

TEditCMSI::TEditCMSI(QWidget* owner, TCMSI* panneau) : QDialog(owner), Centrale(panneau) {
  setWindowTitle(TexteMulti(TexteProprietesCMSI));
  LabelCMSI = new QLabel(TexteMulti(TexteLibelleCMSI), this);
  Edit1 = new QLineEdit(this);
  Edit1->setMaxLength(40);
  Label4 = new QLabel(QStringLiteral(u"n° esclave ModBus"), this);
  EsclaveModBus = new QLineEdit(this);
  EsclaveModBus->setMaxLength(3);
  EsclaveModBus->setMaximumWidth(
      EsclaveModBus->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
  EsclaveModBus->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this));
  RenumModBus = new QPushButton(QStringLiteral(u"Réorganiser les adresses modbus"), this);

  GroupCode = new QGroupBox(TexteMulti(TexteCodesAcces), this);
  Label1 = new QLabel(TexteMulti(TexteCodeNiveau2), GroupCode);
  Label2 = new QLabel(TexteMulti(TexteCodeNiveau3), GroupCode);
  Label3 = new QLabel(TexteMulti(TexteLettresDesCodes), GroupCode);
  EditNiv2 = new QLineEdit(GroupCode);
  PreparerEditCode(EditNiv2, TexteCodeNiveau2Refuse);
  EditNiv3 = new QLineEdit(GroupCode);
  PreparerEditCode(EditNiv3, TexteCodeNiveau3Refuse);

  GroupOption = new QGroupBox(TexteMulti(TexteOptionsCMSI), this);
  CheckFonction = new QCheckBox(TexteMulti(TexteRack0), GroupOption);
  CheckS12 = new QCheckBox(TexteMulti(TexteSortie12), GroupOption);
  CheckBloc = new QCheckBox(TexteMulti(TexteBlocageEteHiver), GroupOption);
  CheckAnomalie = new QCheckBox(TexteMulti(TexteMasquerAnomalies), GroupOption);
  CheckDgt = new QCheckBox(TexteMulti(TexteMasquerDerangements), GroupOption);

  GroupLogo = new QGroupBox(TexteMulti(TexteCadreLogo), this);
  Logo = new QLabel(GroupLogo);
  Logo->setFixedSize(LargeurLogo, HauteurLogo);
  // Hidden, the picture keeps its place: the groups do not move when the choice changes.
  GarderPlaceCachee({Logo});
  Logo->hide();
  RadioLogoDef = new QRadioButton(TexteMulti(TexteLogoParDefaut), GroupLogo);
  RadioNoLogo = new QRadioButton(TexteMulti(TexteAucunLogo), GroupLogo);
  RadioLogoImp = new QRadioButton(TexteMulti(TexteLogoImporte), GroupLogo);
  // Disabled until a logo exists: ChargerLogo or a successful import enables it.
  RadioLogoImp->setEnabled(false);
  BtnImportlogo = new QPushButton(TexteMulti(TexteImporter), GroupLogo);

  BtnNetProperties = new QPushButton(QStringLiteral(u"Propriétés Réseau"), this);
  BtnImprim = new QPushButton(TexteMulti(TexteExporterConfiguration), this);
  BtnValid = new QPushButton(TexteMulti(TexteValider), this);
  BtnValid->setDefault(true);
  BtnAnnul = new QPushButton(TexteMulti(TexteAnnuler), this);

  auto* champs = new QGridLayout;
  champs->addWidget(LabelCMSI, 0, 0);
  champs->addWidget(Edit1, 0, 1, 1, 2);
  champs->addWidget(Label4, 1, 0);
  champs->addWidget(EsclaveModBus, 1, 1);
  champs->addWidget(RenumModBus, 1, 2, Qt::AlignRight);
  champs->setColumnStretch(2, 1);
  auto* codes = new QGridLayout(GroupCode);
  codes->addWidget(Label1, 0, 0);
  codes->addWidget(EditNiv2, 0, 1);
  codes->addWidget(Label2, 1, 0);
  codes->addWidget(EditNiv3, 1, 1);
  codes->addWidget(Label3, 2, 0, 1, 2);
  codes->setRowStretch(3, 1);
  auto* options = new QVBoxLayout(GroupOption);
  for (QCheckBox* option : {CheckFonction, CheckS12, CheckBloc, CheckAnomalie, CheckDgt})
    options->addWidget(option);
  options->addStretch();
  auto* logo = new QGridLayout(GroupLogo);
  logo->addWidget(Logo, 0, 0, 4, 1, Qt::AlignTop);
  logo->addWidget(RadioLogoDef, 0, 1);
  logo->addWidget(RadioNoLogo, 1, 1);
  logo->addWidget(RadioLogoImp, 2, 1);
  logo->addWidget(BtnImportlogo, 3, 1);
  auto* groupes = new QHBoxLayout;
  groupes->addWidget(GroupCode);
  groupes->addWidget(GroupOption);
  groupes->addWidget(GroupLogo);
  // Validate and Cancel come from RangeeBoutons; each insertion at index 0 goes before the
  // previous one, so the row reads network, export, Validate, Cancel.
  QHBoxLayout* boutons = RangeeBoutons({BtnValid, BtnAnnul});
  boutons->insertWidget(0, BtnImprim);
  boutons->insertWidget(0, BtnNetProperties);
  auto* disposition = new QVBoxLayout(this);
  disposition->addLayout(champs);
  disposition->addLayout(groupes);
  disposition->addLayout(boutons);

  // Ticking a logo choice, by hand or below, runs its handler.
  connect(RadioLogoDef, &QRadioButton::toggled, this, &TEditCMSI::RadioLogoDefClick);
  connect(RadioNoLogo, &QRadioButton::toggled, this, &TEditCMSI::RadioNoLogoClick);
  connect(RadioLogoImp, &QRadioButton::toggled, this, &TEditCMSI::RadioLogoImpClick);
  connect(BtnImportlogo, &QPushButton::clicked, this, &TEditCMSI::BtnImportlogoClick);
  connect(RenumModBus, &QPushButton::clicked, this, &TEditCMSI::RenumModBusClick);
  connect(BtnImprim, &QPushButton::clicked, this, &TEditCMSI::BtnImprimClick);
  connect(BtnValid, &QPushButton::clicked, this, &TEditCMSI::BtnValidClick);
  connect(BtnAnnul, &QPushButton::clicked, this, &TEditCMSI::reject);
  // The network dialog opens at the cursor, given in the button's coordinates.
  connect(BtnNetProperties, &QPushButton::clicked, this, [this] {
    const QPoint clic = BtnNetProperties->mapFromGlobal(QCursor::pos());
    OuvrirProprietesReseau(clic.x(), clic.y());
  });

  const int id = Centrale->LireIdentifiant();
  Edit1->setText(DepuisAnsi(LireLibelleAdresse(BaseConfig, id)));
  CheckFonction->setChecked(Rack0(Centrale) != nullptr);
  // Info is kept for Sauver, whose comparison with Info.MODBUS decides whether the address row is
  // written. With IdCMSI at -1 the option boxes stay unticked.
  Info = LireInfoCMSI(BaseConfig, id);
  if (Info.IdCMSI != -1) {
    CheckS12->setChecked(Info.Sortie12 == 1);
    CheckBloc->setChecked(Info.BlocETEhiver == 1);
    CheckDgt->setChecked(Info.MaskDgt == 1);
    CheckAnomalie->setChecked(Info.MaskAno == 1);
  }
  // The stored logo is decoded before a radio is ticked, so ticking the imported choice through
  // its handler shows a preview that already exists.
  if (!Info.ImageLogo.empty()) ChargerLogo(Info.ImageLogo);
  // An OptionLogo outside 0 to 2 ticks no radio, so the picture stays hidden; ChoixLogo then
  // reports 1.
  switch (Info.OptionLogo) {
    case 0: RadioNoLogo->setChecked(true); break;
    case 1: RadioLogoDef->setChecked(true); break;
    case 2: RadioLogoImp->setChecked(true); break;
    default: break;
  }
  // Shown only when the information row is in network mode.
  BtnNetProperties->setVisible(LireInfoBase(BaseConfig).ModeReseau == 1);
  // The letter filter runs on the stored codes as on typed ones.
  EditNiv2->setText(DepuisAnsi(Info.CodNiv2));
  EditNiv3->setText(DepuisAnsi(Info.CodNiv3));
  // The address shown here is the one Sauver compares against when it decides whether to write.
  EsclaveModBus->setText(QString::number(Info.MODBUS));
  CentrerSurEcran(this);
}

// Connected to toggled, this runs when the radio is ticked and when it is unticked; only the
// ticked case acts. The bitmap is rebuilt and rescaled each time.
void TEditCMSI::RadioLogoDefClick() {
  if (!RadioLogoDef->isChecked()) return;
  BitmapLogoInterne = BitmapRessource("LogoKel").scaled(LargeurLogo, HauteurLogo);
  Logo->setPixmap(BitmapLogoInterne);
  Logo->show();
}

void TEditCMSI::RadioNoLogoClick() {
  if (RadioNoLogo->isChecked()) Logo->hide();
}

void TEditCMSI::RadioLogoImpClick() {
  if (!RadioLogoImp->isChecked()) return;
  Logo->setPixmap(QPixmap::fromImage(ApercuImporte));
  Logo->show();
}

// OctetsLogo holds the bytes Sauver writes; the preview is decoded from those bytes with the
// stored palette.
void TEditCMSI::ChargerLogo(const std::string& texte) {
  OctetsLogo = LireTexteLogo(texte);
  ApercuImporte = ApercuLogo(LignesLogo(OctetsLogo), PaletteLogoStocke);
  RadioLogoImp->setEnabled(true);
}

// At most TailleLueLogo bytes are read. A file that cannot be opened or a bitmap that is refused
// leaves the previous logo and preview untouched. Ticking the radio at the end runs
// RadioLogoImpClick, which shows the same preview again.
void TEditCMSI::BtnImportlogoClick() {
  const std::optional<QString> chemin =
      Form1->ChoisirFichierAOuvrir(QStringLiteral("Image bmp (*.bmp)"));
  if (!chemin) return;
  QFile fichier(*chemin);
  std::optional<TLogoImporte> logo;
  if (fichier.open(QIODevice::ReadOnly)) {
    const QByteArray lus = fichier.read(TailleLueLogo);
    logo = LireBitmapLogo(
        std::span(reinterpret_cast<const std::uint8_t*>(lus.constData()), lus.size()));
  }
  if (!logo) {
    AfficherMessage(TexteMulti(TexteLogoRefuse));
    return;
  }
  OctetsLogo = logo->Octets;
  ApercuImporte = ApercuLogo(logo->Lignes, logo->Palette);
  Logo->setPixmap(QPixmap::fromImage(ApercuImporte));
  Logo->show();
  RadioLogoImp->setEnabled(true);
  RadioLogoImp->setChecked(true);
}

// Both warnings must be answered Yes. The renumbering runs at once on the panel, not on Validate
// and not inside Sauver's transaction, so Cancel does not undo it.
void TEditCMSI::RenumModBusClick() {
  if (Avertir(QStringLiteral(u"Cette fonctionalité est reservée aux utilisateurs avertis\n "
                             u"Continuer?")) &&
      Avertir(QStringLiteral(u"Il fortement déconseillé de renuméroter les adresses modbus\n\t\t"
                             u"si votre centrale est connectée à une supervision ou une GTC\n "
                             u"Continuer?")))
    Centrale->RenumeroterModbus();
}

// type receives the chosen filter's index. The extension is appended when it is missing: "plan"
// with XML gives "plan.xml", and "plan.txt" with XML gives "plan.txt.xml".
void TEditCMSI::BtnImprimClick() {
  int type = 0;
  const std::optional<QString> choisi = Form1->ChoisirFichierAEnregistrer(FiltreExport, &type);
  if (!choisi) return;
  const bool xml = type == ExportXml;
  const QString extension = xml ? QStringLiteral(".xml") : QStringLiteral(".txt");
  QString chemin = *choisi;
  if (!chemin.endsWith(extension)) chemin += extension;
  // Either writer reports its own failure.
  if (xml)
    Centrale->RapportXml(VersAnsi(chemin));
  else
    Centrale->RapportTexte(VersAnsi(chemin));
}

// The network mode is read from the base at each check rather than taken from the constructor.
bool TEditCMSI::VerifierAdresseEsclave() {
  const std::string refus = RefusAdresse(Centrale, ValeurAdresseEsclave(EsclaveModBus->text()),
                                         LireInfoBase(BaseConfig).ModeReseau == 1);
  if (refus.empty()) return true;
  AfficherMessage(refus);
  return false;
}

// 0 is no logo and 2 is the imported one; 1, the default logo, is also what is returned when no
// radio is ticked.
int TEditCMSI::ChoixLogo() const {
  if (RadioNoLogo->isChecked()) return 0;
  return RadioLogoImp->isChecked() ? 2 : 1;
}

// The question is asked only when the box was unticked while a rack 0 exists. A No ticks the box
// again and returns false, which stops Validate and keeps the dialog open.
bool TEditCMSI::ConfirmerRack0() {
  if (CheckFonction->isChecked() || Rack0(Centrale) == nullptr) return true;
  if (PoserQuestion(TexteMulti(TexteSupprimerRack), TBoutons::OuiNon, TIcone::Avertissement) ==
      TReponse::Oui)
    return true;
  CheckFonction->setChecked(true);
  return false;
}

// The writes are chained with &&, so the first failure skips the rest, and the scope is left
// without Valider. The address row is written only when the value differs from the one read.
bool TEditCMSI::Sauver() {
  const int id = Centrale->LireIdentifiant();
  const int adresse = ValeurAdresseEsclave(EsclaveModBus->text());
  TPorteeTransaction portee(BaseConfig);
  return (adresse == Info.MODBUS || EcrireModbusAdresse(BaseConfig, id, adresse)) &&
         EcrireLibelleAdresse(BaseConfig, id, VersAnsi(Edit1->text())) &&
         EcrireOptionsCMSI(BaseConfig, id, CheckS12->isChecked(), CheckBloc->isChecked(),
                           CheckAnomalie->isChecked(), CheckDgt->isChecked(),
                           VersAnsi(EditNiv2->text()), VersAnsi(EditNiv3->text()), ChoixLogo(),
                           OctetsLogo) &&
         portee.Valider();
}

// Called only after Sauver succeeded, so the tree changes only once the rows are written.
void TEditCMSI::AppliquerRack0() {
  TAdresse* rack0 = Rack0(Centrale);
  if (CheckFonction->isChecked()) {
    if (rack0 == nullptr) Centrale->CreerRack0();
    return;
  }
  if (rack0 == nullptr) return;
  Centrale->RetirerEnfant(0, false);
  // Rack 1 is then chosen, in the tree and in the window alike (its page and its commands): the
  // tree never shows the rack chosen while the commands, and the Delete key, act on the panel.
  if (Centrale->LireNbEnfants() > EmplacementRack(1) && Centrale->Enfants[EmplacementRack(1)]) {
    QTreeWidgetItem* rack1 = Centrale->Enfants[EmplacementRack(1)]->Noeud;
    SelectionnerNoeudArbre(rack1);
    Form1->SelectionnerNoeud(rack1);
  }
}

// The checks run before any write, and the confirmation of the rack removal runs last among them.
// The in-memory option byte also takes ocModeReseau when the base is in network mode, read again
// from the base here.
void TEditCMSI::BtnValidClick() {
  if (!CodesComplets(EditNiv2, EditNiv3) || !VerifierAdresseEsclave() ||
      !ControlerTextes({VersAnsi(Edit1->text())}) || !ConfirmerRack0() || !Sauver())
    return;
  Centrale->CodeNiveau2 = VersAnsi(EditNiv2->text());
  Centrale->CodeNiveau3 = VersAnsi(EditNiv3->text());
  Centrale->OctetOptions = static_cast<std::uint8_t>(
      (CheckS12->isChecked() ? ocSortie12 : 0) + (CheckBloc->isChecked() ? ocBlocETEhiver : 0) +
      (CheckAnomalie->isChecked() ? ocMaskAno : 0) + (CheckDgt->isChecked() ? ocMaskDgt : 0) +
      (LireInfoBase(BaseConfig).ModeReseau == 1 ? ocModeReseau : 0));
  AppliquerRack0();
  accept();
}

// Forwards to the free function, with this dialog as the owner and the click point from the
// network button.
void TEditCMSI::OuvrirProprietesReseau(int x, int y) { ::OuvrirProprietesReseau(Centrale, this, x, y); }
