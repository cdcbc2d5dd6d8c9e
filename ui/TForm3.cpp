/*
 * Edits, for one panel, four link properties toward every other CMSI and ECS panel: to watch it,
 * to report it, to re-arm it and to propagate the sound stop to it. The constructor lays out four
 * columns of two lists each, CMSI above and ECS below. It adds one checkable line per other panel
 * to each of a kind's four lists and keeps in Masques the value read for that link. Validation
 * rebuilds each panel's value from its ticked lines, compares it with Masques, and then inserts,
 * rewrites or deletes the link row from this panel to the other one.
 */
#include "ui/TForm3.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "database/FireBEmbed.h"
#include "database/Liens.h"
#include "database/Lectures.h"
#include "model/TAdresse.h"
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "platform/Interaction.h"
#include "ui/Placement.h"
#include "ui/TForm1.h"

namespace {

// One bit per column, in the order of the lists in TColonnes::Listes: list b carries Bits[b].
constexpr std::array<int, 4> Bits{lrSurveiller, lrReporter, lrRearmer, lrArretSonore};

// A list high enough for the panels of one kind without scrolling.
QListWidget* NouvelleListe(QWidget* parent, int lignes) {
  auto* liste = new QListWidget(parent);
  liste->setSelectionMode(QAbstractItemView::SingleSelection);
  // Height is one row of font height plus 4 per line, plus the frame on both sides, plus 4; with a
  // font height of 13, 5 lines and a 1-pixel frame that is 5*17+2+4 = 91.
  liste->setFixedSize(170, lignes * (liste->fontMetrics().height() + 4) + 2 * liste->frameWidth() + 4);
  return liste;
}

}  // namespace

TForm3::TForm3(QWidget* owner, TAdresse* panneau) : QDialog(owner), Panneau(panneau) {
  setWindowTitle(QStringLiteral(u"Propriétés Réseau"));
  // -1 marks "no row", so a panel that is never read keeps that mark.
  Masques.fill(-1);
  LabelWatch = new QLabel(QStringLiteral(u"Centrales à Surveiller :"), this);
  LabelReport = new QLabel(QStringLiteral(u"Centrales à reporter :"), this);
  LabelRearm = new QLabel(QStringLiteral(u"Centrales à  réarmer :"), this);
  LabelStopSon = new QLabel(QStringLiteral(u"Propager l'arrêt sonore :"), this);
  ChklbWatchCMSI = NouvelleListe(this, 5);
  ChklbReportCMSI = NouvelleListe(this, 5);
  ChklbRearmCMSI = NouvelleListe(this, 5);
  ChklbStopSonCMSI = NouvelleListe(this, 5);
  ChklbWatchECS = NouvelleListe(this, 10);
  ChklbReportECS = NouvelleListe(this, 10);
  ChklbRearmECS = NouvelleListe(this, 10);
  ChklbStopSonECS = NouvelleListe(this, 10);
  BtnNetPropValid = new QPushButton(QStringLiteral("Valider"), this);
  BtnNetPropValid->setDefault(true);
  BtnNetPropCancel = new QPushButton(QStringLiteral("Annuler"), this);

  auto* grille = new QGridLayout;
  const std::array<QLabel*, 4> titres{LabelWatch, LabelReport, LabelRearm, LabelStopSon};
  const std::array<QListWidget*, 4> listesCMSI{ChklbWatchCMSI, ChklbReportCMSI, ChklbRearmCMSI,
                                               ChklbStopSonCMSI};
  const std::array<QListWidget*, 4> listesECS{ChklbWatchECS, ChklbReportECS, ChklbRearmECS,
                                              ChklbStopSonECS};
  for (int colonne = 0; colonne < 4; ++colonne) {
    grille->addWidget(titres[colonne], 0, colonne);
    grille->addWidget(listesCMSI[colonne], 1, colonne);
    grille->addWidget(listesECS[colonne], 2, colonne);
  }
  auto* disposition = new QVBoxLayout(this);
  disposition->addLayout(grille);
  disposition->addLayout(RangeeBoutons({BtnNetPropValid, BtnNetPropCancel}));

  CMSI = {listesCMSI, {}, 0};
  // The offset puts ECS n at index n + 5 of Masques, after the CMSI entries.
  ECS = {listesECS, {}, 5};
  // Panels are numbered from 1 but stored from slot 0; empty slots and the edited panel itself get
  // no line.
  for (int n = 1; n <= NbMaxCMSI; ++n)
    if (TCMSI* cmsi = Form1->TabCMSI[n - 1]; cmsi && cmsi != Panneau)
      AjouterLigne(CMSI, cmsi, QStringLiteral("CMSI %1").arg(n));
  for (int n = 1; n <= NbMaxECS; ++n)
    if (TECS* ecs = Form1->TabECS[n - 1]; ecs && ecs != Panneau)
      AjouterLigne(ECS, ecs, QStringLiteral("ECS %1").arg(n));

  connect(BtnNetPropValid, &QPushButton::clicked, this, &TForm3::BtnNetPropValidClick);
  connect(BtnNetPropCancel, &QPushButton::clicked, this, &TForm3::reject);
  adjustSize();
}

void TForm3::AjouterLigne(TColonnes& colonnes, TAdresse* autre, const QString& texte) {
  // The link goes from the edited panel to the other one; -1 comes back when there is no row.
  const int masque = LireProprietesLien(BaseConfig, Panneau->LireIdentifiant(),
                                        autre->LireIdentifiant());
  Masques[autre->LireNumero() + colonnes.DecalageMasque] = masque;
  // Line j of each of the four lists belongs to Panneaux[j]; Valider relies on this pairing.
  colonnes.Panneaux.push_back(autre);
  for (std::size_t b = 0; b < Bits.size(); ++b) {
    auto* ligne = new QListWidgetItem(texte, colonnes.Listes[b]);
    ligne->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    // A box is ticked only when a row exists and has its column's bit set.
    ligne->setCheckState(masque != -1 && (masque & Bits[b]) ? Qt::Checked : Qt::Unchecked);
  }
}

void TForm3::BtnNetPropValidClick() {
  Valider(CMSI);
  // CMSI rows are written before ECS rows; accept() then closes the dialog as accepted.
  Valider(ECS);
  accept();
}

// The other bits of a stored value (the compile's mark) are not kept: a row written here holds
// exactly the boxes ticked.
void TForm3::Valider(const TColonnes& colonnes) {
  const int maitre = Panneau->LireIdentifiant();
  for (std::size_t j = 0; j < colonnes.Panneaux.size(); ++j) {
    const TAdresse* autre = colonnes.Panneaux[j];
    int masque = 0;
    for (std::size_t b = 0; b < Bits.size(); ++b)
      if (colonnes.Listes[b]->item(static_cast<int>(j))->checkState() == Qt::Checked)
        masque += Bits[b];
    const int ancien = Masques[autre->LireNumero() + colonnes.DecalageMasque];
    const int esclave = autre->LireIdentifiant();
    // An unchanged value writes nothing. With no row (-1), an all-unticked panel also writes
    // nothing, while for example 3 inserts a row. An existing row that is rewritten to 0 is
    // deleted instead.
    if (masque == ancien) continue;
    if (ancien == -1) {
      if (masque != 0) InsererLien(BaseConfig, maitre, esclave, masque);
    } else if (masque != 0) {
      EcrireProprietesLien(BaseConfig, maitre, esclave, masque);
    } else {
      SupprimerLien(BaseConfig, maitre, esclave);
    }
  }
}

void OuvrirProprietesReseau(TAdresse* panneau, QWidget* dialogue, int x, int y) {
  TForm3 reseau(dialogue, panneau);
  // The dialog's top left corner goes at (x, y) from the calling dialog's position; the stack
  // object is destroyed when the modal showing returns.
  PlacerSurEcran(&reseau, dialogue->pos() + QPoint(x, y));
  Interaction().Montrer(reseau);
}
