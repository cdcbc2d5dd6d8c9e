/*
 * Builds the start menu: a picture and three fixed-size bold buttons on a blue background. The
 * four settings of the last configuration are read once, at construction; the last-configuration
 * button is shown only when all four exist. Each button hands the work to the main window, then
 * closes with 3 if a project was loaded and 1 otherwise. A cancelled file choice, a refused name
 * or a new configuration returning 2 leave the menu open.
 */
#include "ui/TMenuConfig.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "platform/Reglages.h"
#include "resources/ImagesMateriel.h"
#include "resources/TexteMulti.h"
#include "ui/Placement.h"
#include "ui/TForm1.h"

namespace {
QPushButton* GrandBouton(QWidget* parent) {
  auto* bouton = new QPushButton(parent);
  bouton->setFixedSize(497, 57);
  QFont police = bouton->font();
  police.setBold(true);
  bouton->setFont(police);
  return bouton;
}
}  // namespace

QString LibelleDerniereConfiguration(const QString& nomConf, const QString& nomFichier) {
  QString libelle = TexteMulti(TexteReprendre) + QLatin1Char(' ') + nomConf +
                    QStringLiteral("   (") + nomFichier + QLatin1Char(')');
  // A caption over 45 characters keeps its first 41 characters plus "...", 44 in all; one of
  // exactly 45 is left whole.
  if (libelle.size() > 45) libelle = libelle.left(41) + QStringLiteral("...");
  return libelle;
}

TMenuConfig::TMenuConfig(TForm1* fenetre) : QDialog(fenetre), Fenetre(fenetre) {
  setWindowTitle(TexteMulti(TexteChoixConfiguration));
  setAutoFillBackground(true);
  QPalette fond = palette();
  fond.setColor(QPalette::Window, QColor(58, 110, 165));
  setPalette(fond);

  Image1 = new QLabel(this);
  Image1->setFixedSize(201, 201);
  Image1->setPixmap(BitmapRessource("ImageMenu"));
  BtnDernConf = GrandBouton(this);
  BtnNewConf = GrandBouton(this);
  BtnNewConf->setText(TexteMulti(TexteNouvelleConfiguration));
  BtnOpen = GrandBouton(this);
  BtnOpen->setText(TexteMulti(TexteOuvrirUneConfiguration));

  auto* boutons = new QVBoxLayout;
  boutons->addWidget(BtnDernConf);
  boutons->addWidget(BtnNewConf);
  boutons->addWidget(BtnOpen);
  boutons->addStretch();
  auto* disposition = new QHBoxLayout(this);
  disposition->addWidget(Image1, 0, Qt::AlignTop);
  disposition->addLayout(boutons);
  // The dialog is held at its layout's size and cannot be resized.
  disposition->setSizeConstraint(QLayout::SetFixedSize);

  const std::optional<QString> fichier = LireReglage(QStringLiteral("LastFile"));
  const std::optional<QString> nomFichier = LireReglage(QStringLiteral("LastNameFile"));
  const std::optional<QString> nomConf = LireReglage(QStringLiteral("LastNameConf"));
  const std::optional<QString> version = LireReglage(QStringLiteral("LastVersConf"));
  // If any one setting is missing, the button is hidden and the four Dernier fields stay empty, so
  // BtnDernConfClick cannot be reached.
  if (fichier && nomFichier && nomConf && version) {
    DernierFichier = *fichier;
    DernierNomFichier = *nomFichier;
    DernierNomConf = *nomConf;
    DerniereVersionConf = *version;
    BtnDernConf->setText(LibelleDerniereConfiguration(DernierNomConf, DernierNomFichier));
  } else {
    BtnDernConf->hide();
  }

  connect(BtnDernConf, &QPushButton::clicked, this, &TMenuConfig::BtnDernConfClick);
  connect(BtnNewConf, &QPushButton::clicked, this, &TMenuConfig::BtnNewConfClick);
  connect(BtnOpen, &QPushButton::clicked, this, &TMenuConfig::BtnOpenClick);

  CentrerSurEcran(this);
}

void TMenuConfig::BtnDernConfClick() {
  setCursor(Qt::WaitCursor);
  // The load runs synchronously; the wait cursor is set just before it and removed before the
  // dialog closes.
  const bool charge = Fenetre->OuvrirAuDemarrage(DernierFichier, true, false);
  unsetCursor();
  done(charge ? 3 : 1);
}

void TMenuConfig::BtnNewConfClick() {
  Fenetre->ChargerConfigurationVide();
  // If this returns 2 the menu stays open, but the empty configuration loaded just above remains
  // loaded.
  if (Fenetre->NouvelleConfiguration() == 2) return;
  Fenetre->ReconstruireDepuisBase();
  done(1);
}

void TMenuConfig::BtnOpenClick() {
  setCursor(Qt::WaitCursor);
  const std::optional<QString> nom = Fenetre->ChoisirFichierAOuvrir(FiltreFichierProjet());
  // A cancelled file choice keeps the menu open and drops the wait cursor.
  if (!nom) {
    unsetCursor();
    return;
  }
  // A name refused by its ending leaves the menu open for another choice.
  if (!NomFichierProjet(*nom)) {
    unsetCursor();
    SignalerNomRefuse(*nom);
    return;
  }
  const bool charge = Fenetre->OuvrirAuDemarrage(*nom, true, true);
  unsetCursor();
  done(charge ? 3 : 1);
}
