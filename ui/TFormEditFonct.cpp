/*
 * Edits one function or UGA of a rack: its label, Modbus address, type, mirror mode, re-arming or
 * contacts flag, blocking group, synthesis option, timings, UGA command mode and masked "fil de
 * l'eau" option. The constructor builds the widgets and offers only the types allowed for a UGA, a
 * rack-0 function or any other function. ChargerFonction then reads the stored record, and
 * MettreAJourVisibilite shows the groups of the chosen type's mode. On validation the label is
 * checked first, and a change that removes the scenario links must be confirmed. The Modbus
 * address and mirror links come next, then the fields, where any hidden group writes 0, and last
 * the re-arming bit of links from UGAs.
 */
#include "ui/TFormEditFonct.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "database/Affectations.h"
#include "database/ControleModbus.h"
#include "database/EcrituresAdresse.h"
#include "database/EcrituresEntites.h"
#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "database/Liens.h"
#include "database/TListe.h"
#include "database/TexteAcceptable.h"
#include "database/TypesFonction.h"
#include "model/LiensScenario.h"
#include "model/TFonction.h"
#include "model/VisiterNoeud.h"
#include "platform/Ansi.h"
#include "platform/Interaction.h"
#include "resources/TexteMulti.h"
#include "ui/ChampsDialogue.h"
#include "ui/Placement.h"

namespace {

bool Poser(const std::string& question) {
  // True only when the user answers yes to the warning.
  return PoserQuestion(question, TBoutons::OuiNon, TIcone::Avertissement) == TReponse::Oui;
}

}  // namespace

// Indexes 0 to 7 give types 1 to 8, and index 8 onward gives type 12 onward; for example, index 8
// gives 12.
int TFormEditFonct::TypeDeIndex(int index) { return index < 8 ? index + 1 : index + 4; }

// Type 12 gives index 8 and type 3 gives index 2.
int TFormEditFonct::IndexDeType(int type) { return type < 9 ? type - 1 : type - 4; }

TFormEditFonct::TFormEditFonct(QWidget* owner, TAdresse* item) : QDialog(owner), Fonction(item) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(TexteMulti(TexteDialogueFonction));

  const TChampsEntete champs = CreerChampsEntete(this, TexteMulti(TexteTypeDeFonction));
  TitreLibelle = champs.TitreLibelle;
  LabelFonction = champs.Libelle;
  LabelJBus = champs.LabelJBus;
  EditJBus = champs.EditJBus;
  LabelType = champs.TitreListe;
  BoxType = champs.Liste;
  CheckBoxMiroir = new QCheckBox(TexteMulti(TexteModeMiroir), this);
  CheckBoxNoRearmEvac = new QCheckBox(QStringLiteral(u"Réarmement hors évacuation"), this);

  GroupBloc = new QGroupBox(TexteMulti(TexteGroupeDeBlocage), this);
  Label1 = new QLabel(TexteMulti(TexteNumeroDuGroupe), GroupBloc);
  BarGroupe = Curseur(255, 50, GroupBloc);
  LabelNumGroup = new QLabel(GroupBloc);
  auto* bloc = new QHBoxLayout(GroupBloc);
  bloc->addWidget(Label1);
  bloc->addWidget(BarGroupe, 1);
  bloc->addWidget(LabelNumGroup);

  GroupOption = new QGroupBox(TexteMulti(TexteOptions), this);
  RadioNoOpt = new QRadioButton(TexteMulti(TexteAucuneOption), GroupOption);
  RadioSynthese = new QRadioButton(TexteMulti(TexteSynthese), GroupOption);
  RadioNoOpt->setChecked(true);
  auto* option = new QHBoxLayout(GroupOption);
  option->addWidget(RadioNoOpt);
  option->addWidget(RadioSynthese);

  GroupTempo = new QGroupBox(TexteMulti(TexteCadreTemporisations), this);
  const TCurseursTempo tempo = CreerCurseursTempo(GroupTempo);
  LabelRetard = tempo.LabelRetard;
  BarRetard = tempo.BarRetard;
  LabelPos = tempo.LabelPos;
  LabelDuree = tempo.LabelDuree;
  BarDuree = tempo.BarDuree;
  LabelPos2 = tempo.LabelPos2;
  // Hidden until mode 1 shows it on a UGA.
  CheckTempUGA = new QCheckBox(QStringLiteral("conforme NF61-936"), GroupTempo);
  CheckTempUGA->setChecked(true);
  CheckTempUGA->hide();
  tempo.Grille->addWidget(CheckTempUGA, 1, 1);

  GroupComUGA = new QGroupBox(TexteMulti(TexteCommandeUGA), this);
  BtnUGAImm = new QRadioButton(TexteMulti(TexteImmediate), GroupComUGA);
  BtnUGATemp = new QRadioButton(TexteMulti(TexteTemporisee), GroupComUGA);
  BtnUGAImm->setChecked(true);
  auto* comUGA = new QHBoxLayout(GroupComUGA);
  comUGA->addWidget(BtnUGAImm);
  comUGA->addWidget(BtnUGATemp);
  // Shown only by mode 2.
  GroupComUGA->hide();

  GroupMask = new QGroupBox(QStringLiteral(u"Option Masquée"), this);
  CheckFDO = new QCheckBox(QStringLiteral("Fil de l'eau"), GroupMask);
  Memo = new QPlainTextEdit(GroupMask);
  Memo->setReadOnly(true);
  Memo->setPlainText(QStringLiteral("La fonction active ou \ndésactive  les sorties\n suivant "
                                    "l'état de l'entrée"));
  Memo->setMaximumHeight(70);
  auto* masque = new QVBoxLayout(GroupMask);
  masque->addWidget(CheckFDO);
  masque->addWidget(Memo);

  BtnValid = new QPushButton(TexteMulti(TexteValider), this);
  BtnValid->setDefault(true);
  BtnAnnuler = new QPushButton(TexteMulti(TexteAnnuler), this);

  auto* disposition = new QVBoxLayout(this);
  // A dialog border: the window follows the groups that its mode shows, never resized by hand.
  disposition->setSizeConstraint(QLayout::SetFixedSize);
  disposition->addLayout(champs.Grille);
  disposition->addWidget(CheckBoxMiroir);
  disposition->addWidget(CheckBoxNoRearmEvac);
  for (QWidget* groupe : {GroupBloc, GroupOption, GroupTempo, GroupComUGA, GroupMask})
    disposition->addWidget(groupe);
  disposition->addLayout(RangeeBoutons({BtnValid, BtnAnnuler}));

  LabelNumGroup->setText(QStringLiteral("0"));
  BtnValid->setEnabled(true);
  Identifiant = Fonction->LireIdentifiant();
  // Replaces the title set above with the item's heading and displayed number.
  setWindowTitle(DepuisAnsi(Fonction->Intitule + std::to_string(Fonction->NumeroAffiche)));

  // The types a UGA, a function of rack 0 and a function of racks 1 to 30 may take.
  std::vector<std::string> noms;
  LireNomsTypesFonction(BaseConfig, noms);
  EstUGA = Fonction->Type == tnUGA;
  // The two flags exclude each other, and rack 0 is read from the parent's number.
  EstRack0 = !EstUGA && Fonction->Parent->Numero == 0;
  for (std::size_t i = 0; i < noms.size(); ++i) {
    const int type = static_cast<int>(i) + 1;
    // Entry i of the names is type i + 1. A UGA is offered only itfUGA and a rack-0 function only
    // itfMasquee, so each has a one-line list. Any other function is offered every type outside
    // itfUGA to itfMasquee + 1.
    const bool offert = EstUGA     ? type == itfUGA
                        : EstRack0 ? type == itfMasquee
                                   : type < itfUGA || type > itfMasquee + 1;
    if (offert) BoxType->addItem(DepuisAnsi(noms[i]));
  }

  connect(BarRetard, &QScrollBar::valueChanged, this, &TFormEditFonct::BarRetardChange);
  connect(BarDuree, &QScrollBar::valueChanged, this, &TFormEditFonct::BarDureeChange);
  connect(BarGroupe, &QScrollBar::valueChanged, this, &TFormEditFonct::BarGroupeChange);
  // Any change of type or of conformity re-applies the groups' visibility.
  connect(BoxType, &QComboBox::currentIndexChanged, this, &TFormEditFonct::MettreAJourVisibilite);
  connect(CheckTempUGA, &QCheckBox::toggled, this, &TFormEditFonct::MettreAJourVisibilite);
  connect(BtnValid, &QPushButton::clicked, this, &TFormEditFonct::BtnValidClick);
  connect(BtnAnnuler, &QPushButton::clicked, this, &TFormEditFonct::reject);

  // Loading after the connections lets the values set on the sliders update their labels.
  ChargerFonction();
  CentrerSurEcran(this);
}

void TFormEditFonct::ChargerFonction() {
  SyntheseChargee = false;
  FDOChargee = false;
  CheckFDO->setChecked(false);
  Info = LireInfoFonct(BaseConfig, Identifiant);

  // On a UGA or rack-0 function the single offered type sits at index 0.
  const int index = EstUGA || EstRack0 ? 0 : IndexDeType(Info.IDTypeFonction);
  BoxType->setCurrentIndex(index);
  // Kept so that ConfirmerChangement can tell whether the type changed.
  IndexTypeCharge = index;

  // The check box stands for the item's own "contacts" flag on a UGA and on the UGA-type
  // function, and for the re-arming bit of the links from a UGA on the other functions.
  CheckBoxNoRearmEvac->hide();
  // Index 4 on another rack is the UGA command type; bit 0 of FLAG holds its "contacts" flag.
  if (EstUGA || (!EstRack0 && index == 4)) {
    CheckBoxNoRearmEvac->setText(QStringLiteral("Contacts Aux Infini"));
    CheckBoxNoRearmEvac->show();
    CheckBoxNoRearmEvac->setChecked((Info.FLAG & 1) != 0);
  } else {
    TListe maitres;
    LireMaitres(BaseConfig, Identifiant, &maitres, -1);
    // When several UGA or UGAIGH masters drive the function, the last one read sets the box.
    for (int i = 0; i < maitres.Nombre(); ++i) {
      const int maitre = maitres.Lire(i);
      const int type = LireInfoFonct(BaseConfig, maitre).IDTypeFonction;
      if (type != itfUGAIGH && type != itfUGA) continue;
      CheckBoxNoRearmEvac->setText(QStringLiteral(u"Réarmement hors évacuation"));
      CheckBoxNoRearmEvac->show();
      // A bit among the row's bits: other bits may stand beside it.
      const int proprietes = LireProprietesLien(BaseConfig, maitre, Identifiant);
      // A negative value means there is no row, and the box stays unticked.
      CheckBoxNoRearmEvac->setChecked(proprietes >= 0 && (proprietes & lsRearmHorsEvac) != 0);
    }
  }

  // Stored values are loaded only when Adresse is not -1; otherwise the widgets keep their
  // defaults.
  if (Info.Adresse != -1) {
    BarGroupe->setValue(Info.NumInterdiction);
    if (Info.Synthese == 1) {
      RadioSynthese->setChecked(true);
      SyntheseChargee = true;
    }
    TListe miroirs;
    LireEsclavesDeGenre(Fonction, &miroirs, lsMiroir);
    CheckBoxMiroir->setChecked(miroirs.Nombre() > 0);
    if (Info.FDO == 1) {
      CheckFDO->setChecked(true);
      FDOChargee = true;
    }
    BarDuree->setValue(Info.Duree);
    // This is set before the slider, so when it toggles, the update has already set the delay
    // slider's maximum on a UGA before the stored value is given.
    CheckTempUGA->setChecked(Info.Temporisation <= LimiteConforme);
    BarRetard->setValue(Info.Temporisation);
    LabelFonction->setText(DepuisAnsi(Info.Libelle));
    (Info.ComUGA == 1 ? BtnUGATemp : BtnUGAImm)->setChecked(true);
    EditJBus->setText(QString::number(Info.MODBUS));
  }
  // This runs last: in mode 3 it also restores the synthesis choice read above.
  MettreAJourVisibilite();
}

void TFormEditFonct::MettreAJourVisibilite() {
  // Only mode 4 shows this group again.
  GroupMask->hide();
  const int index = BoxType->currentIndex();
  // Rack 0 before the indexes: its one type sits at index 0.
  const int mode = EstUGA || (!EstRack0 && index == 4) ? 1
                   : EstRack0                          ? 4
                   : index == 5                        ? 2
                   : index >= 0 && index <= 3          ? 3
                   : index >= 6 && index <= 8          ? 5
                                                       : 0;
  // In modes that do not offer the synthesis option, the choice moves back to "no option".
  const auto abandonnerSynthese = [this] {
    if (RadioSynthese->isChecked()) RadioNoOpt->setChecked(true);
  };
  switch (mode) {
    case 1:
      Montrer({GroupTempo, LabelDuree, BarDuree, LabelPos2, BoxType, LabelType}, true);
      Montrer({GroupOption, GroupBloc, GroupComUGA}, false);
      // The delay slider and conformity box belong to the UGA itself, not to the UGA command type.
      Montrer({LabelRetard, BarRetard, LabelPos, CheckTempUGA}, EstUGA);
      if (EstUGA) {
        const bool conforme = CheckTempUGA->isChecked();
        CheckTempUGA->setText(conforme ? QStringLiteral("Conforme NF61-936")
                                       : QStringLiteral("Non Conforme NF61-936"));
        // A conforming UGA's delay is capped at LimiteConforme, otherwise at 120.
        BarRetard->setMaximum(conforme ? LimiteConforme : 120);
      }
      LabelRetard->setText(TexteMulti(TexteTemporisationAlarmeRestreinte));
      BarDuree->setMinimum(LimiteConforme);
      abandonnerSynthese();
      break;
    case 2:
      GroupComUGA->show();
      Montrer({GroupOption, GroupBloc, GroupTempo}, false);
      abandonnerSynthese();
      break;
    case 3:
      Montrer({GroupBloc, RadioSynthese, BoxType, LabelType}, true);
      Montrer({GroupTempo, GroupComUGA}, false);
      // Options appear only for indexes 1 and 3.
      GroupOption->setVisible(index == 1 || index == 3);
      (SyntheseChargee ? RadioSynthese : RadioNoOpt)->setChecked(true);
      break;
    case 4:
      Montrer({GroupMask, GroupBloc}, true);
      Montrer({GroupComUGA, GroupOption, GroupTempo, BoxType, LabelType}, false);
      abandonnerSynthese();
      break;
    case 5:
      Montrer({BoxType, LabelType}, true);
      Montrer({GroupComUGA, GroupTempo, GroupBloc, GroupOption}, false);
      abandonnerSynthese();
      break;
    default:
      break;
  }
}

void TFormEditFonct::BarRetardChange() { LabelPos->setText(TexteTemporisation(BarRetard->value())); }

void TFormEditFonct::BarDureeChange() { LabelPos2->setText(TexteDuree(BarDuree->value())); }

void TFormEditFonct::BarGroupeChange() {
  LabelNumGroup->setText(QString::number(BarGroupe->value()));
}

void TFormEditFonct::ViderLiens() {
  // Only a function or a UGA has its scenario cleared and leaves its NEMROs; every other node kind
  // is listed so that it does nothing.
  VisiterNoeud(*Fonction, Cas{Pour<TFonction, TUGA>([](auto& item) {
                                item.ViderScenario();
                                item.QuitterNemros();
                              }),
                              Rien<TCMSI, TECS, TBus, TKOVA, TVoieTrans, TRack, TZone, TNEMRO>()});
}

bool TFormEditFonct::EstTypeCommandeUGA() const {
  // Index 4 means the UGA command type only on a function outside rack 0.
  return !EstUGA && !EstRack0 && BoxType->currentIndex() == 4;
}

bool TFormEditFonct::RearmementCoche() const {
  // The box counts only while it is shown, so a hidden, ticked box writes nothing.
  return Visible(CheckBoxNoRearmEvac) && CheckBoxNoRearmEvac->isChecked();
}

void TFormEditFonct::BtnValidClick() {
  const std::string libelle = VersAnsi(LabelFonction->text());
  if (!ControlerTextes({libelle})) return;
  // The sides hold the live lists: steps below see them as they stand after any links are cleared.
  const TCotesScenario cotes = CotesScenario(Fonction);
  // Refusing leaves the dialog open with nothing written.
  if (!ConfirmerChangement(cotes)) return;
  ChangerModbus();
  if (CheckBoxMiroir->isChecked())
    PoserMiroir(cotes);
  else
    OterMiroir();
  const TAffectations affectations = Affectations();
  MarquerConformite();
  Enregistrer(libelle, affectations);
  EcrireRearmement(cotes);
  accept();
}

bool TFormEditFonct::ConfirmerChangement(const TCotesScenario& cotes) {
  // A change of type or of the "fil de l'eau" mode of a linked function removes its links.
  bool accepte = EstUGA || (cotes.Entrees->empty() && cotes.Sorties->empty()) ||
                 BoxType->currentIndex() == IndexTypeCharge;
  // Toggling "fil de l'eau" on a masked function always asks, even without links; answering yes
  // clears them, which does nothing when they are empty.
  if (!EstUGA && CheckFDO->isChecked() != FDOChargee && NumFacette(Fonction) == nfMasquee)
    accepte = false;
  if (accepte) return true;
  if (PoserQuestion(TexteMulti(TexteModificationSupprimeLiens), TBoutons::OuiNon,
                    TIcone::Avertissement) != TReponse::Oui)
    return false;
  ViderLiens();
  return true;
}

void TFormEditFonct::ChangerModbus() {
  auto* cmsi = Comme<TCMSI>(Fonction->LireCentrale());
  // The old address comes from the loaded record; the CMSI's Modbus function list is passed only
  // when the function's central is a CMSI.
  ChangerAdresseModbus(Identifiant, Info.MODBUS, ValeurEdit(EditJBus), VerifierModbusFonction,
                       cmsi ? &cmsi->ModbusFonctions : nullptr);
}

void TFormEditFonct::PoserMiroir(const TCotesScenario& cotes) {
  const std::string question =
      "Une fonction miroir ne peut être associée qu'à une seule fonction. Poursuivre supprimera "
      "la configuration. Continuer ?";
  // The lists as they are now: a confirmed change above may have emptied them.
  const std::size_t nbEntrees = cotes.Entrees->size();
  const std::size_t nbSorties = cotes.Sorties->size();
  // Several inputs or outputs need confirmation; answering no leaves the links and writes no
  // mirror.
  if (nbEntrees > 1 || nbSorties > 1) {
    if (Poser(question)) ViderLiens();
  } else if (nbEntrees == 1 && nbSorties == 1) {
    TAdresse* reporte = cotes.Entrees->front();
    // The one input must also be the one output. Then the row from this function gets lsMiroir and
    // the reverse row gets lsMiroirReporte, with no read of their other bits.
    if (reporte == cotes.Sorties->front()) {
      EcrireProprietesLien(BaseConfig, Identifiant, reporte->Identifiant, lsMiroir);
      EcrireProprietesLien(BaseConfig, reporte->Identifiant, Identifiant, lsMiroirReporte);
    } else if (Poser(question)) {
      ViderLiens();
    }
  } else {
    // Reached when either list is empty, for example no input and one output.
    AfficherMessage(std::string("La fonction à reporter doit être présente dans la liste "
                                "d'entrée et de sortie. Mode miroir non pris en compte."));
  }
}

void TFormEditFonct::OterMiroir() {
  TListe miroirs;
  LireEsclavesDeGenre(Fonction, &miroirs, lsMiroir);
  // The links are cleared only when mirror rows exist and the user agrees; a refusal keeps them
  // and validation goes on.
  if (miroirs.Nombre() > 0 &&
      Poser("La suppression du mode miroir entraine la suppression des liens. Continuer ?"))
    ViderLiens();
}

TAffectations TFormEditFonct::Affectations() const {
  TAffectations affectations;
  // The delay is always written. Each other field writes 0 while its widget is hidden, so a type
  // change clears the values of groups it no longer shows.
  affectations.Entier("Temporisation", BarRetard->value())
      .Entier("Synthese",
              RadioSynthese->isChecked() && Visible(RadioSynthese) && Visible(GroupOption) ? 1 : 0)
      .Entier("NumInterdiction", Visible(GroupBloc) ? BarGroupe->value() : 0)
      .Entier("Duree", Visible(BarDuree) ? BarDuree->value() : 0)
      .Entier("ComUGA", Visible(GroupComUGA) && BtnUGATemp->isChecked() ? 1 : 0)
      .Entier("FDO", Visible(GroupMask) && CheckFDO->isChecked() ? 1 : 0)
      .Entier("FLAG", (EstUGA || EstTypeCommandeUGA()) && RearmementCoche() ? 1 : 0)
      .Entier("IDTypeFonction", EstUGA     ? itfUGA
                                : EstRack0 ? itfMasquee
                                           : TypeDeIndex(BoxType->currentIndex()));
  return affectations;
}

void TFormEditFonct::MarquerConformite() {
  // Only a UGA is marked, when its delay exceeds LimiteConforme.
  if (auto* uga = Comme<TUGA>(Fonction)) uga->NonConforme = BarRetard->value() > LimiteConforme;
}

void TFormEditFonct::Enregistrer(const std::string& libelle, const TAffectations& affectations) {
  // The label goes to the address record and every other field to the function record.
  EcrireChampsAdresse(BaseConfig, Identifiant, TAffectations().Texte("Libelle", libelle));
  EcrireChampsFonction(BaseConfig, Identifiant, affectations);
}

void TFormEditFonct::EcrireRearmement(const TCotesScenario& cotes) {
  // A UGA and the UGA command type keep this choice in FLAG instead.
  if (EstUGA || EstTypeCommandeUGA()) return;
  // The re-arming bit of the rows from the UGAs that drive the function, the other bits kept.
  const bool coche = RearmementCoche();
  // The loop runs over a copy of the input list.
  const std::vector<TAdresse*> entrees = *cotes.Entrees;
  for (TAdresse* entree : entrees) {
    // Only inputs that are UGAs or have the UGAIGH facet are touched.
    if (entree->Type != tnUGA && NumFacette(entree) != nfUGAIGH) continue;
    int proprietes = LireProprietesLien(BaseConfig, entree->Identifiant, Identifiant);
    // A missing row is skipped, not created.
    if (proprietes < 0) continue;
    // Only lsRearmHorsEvac changes; every other bit of the row is written back as read.
    proprietes = coche ? proprietes | lsRearmHorsEvac : proprietes & ~lsRearmHorsEvac;
    EcrireProprietesLien(BaseConfig, entree->Identifiant, Identifiant, proprietes);
  }
}
