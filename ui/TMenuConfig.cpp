#include "ui/TMenuConfig.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "platform/Interaction.h"
#include "platform/Reglages.h"
#include "resources/TexteMulti.h"
#include "ui/Placement.h"
#include "ui/TForm1.h"

namespace {
// The menu's picture: a control panel with its display and lights.
QPixmap DessinerImageMenu() {
  QPixmap image(201, 201);
  image.fill(QColor(58, 110, 165));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 3));
  p.setBrush(QColor(200, 40, 40));
  p.drawRoundedRect(QRectF(30, 12, 141, 177), 10, 10);
  p.setBrush(QColor(150, 220, 150));
  p.drawRect(QRectF(48, 30, 105, 46));
  p.setPen(QPen(QColor(30, 80, 30), 3));
  for (int ligne = 0; ligne < 3; ++ligne) p.drawLine(56, 42 + ligne * 12, 140 - ligne * 20, 42 + ligne * 12);
  p.setPen(QPen(Qt::black, 2));
  const std::array<QColor, 3> feux{QColor(0, 220, 0), QColor(250, 200, 0), QColor(250, 60, 60)};
  for (int i = 0; i < 3; ++i) {
    p.setBrush(feux[i]);
    p.drawEllipse(QRectF(52 + i * 36, 92, 22, 22));
  }
  p.setBrush(QColor(230, 230, 230));
  for (int rang = 0; rang < 2; ++rang)
    for (int i = 0; i < 4; ++i) p.drawRect(QRectF(52 + i * 26, 128 + rang * 24, 18, 16));
  return image;
}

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
  Image1->setPixmap(DessinerImageMenu());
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
  disposition->setSizeConstraint(QLayout::SetFixedSize);

  const std::optional<QString> fichier = LireReglage(QStringLiteral("LastFile"));
  const std::optional<QString> nomFichier = LireReglage(QStringLiteral("LastNameFile"));
  const std::optional<QString> nomConf = LireReglage(QStringLiteral("LastNameConf"));
  const std::optional<QString> version = LireReglage(QStringLiteral("LastVersConf"));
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
  const bool charge = Fenetre->OuvrirAuDemarrage(DernierFichier, true, false);
  unsetCursor();
  done(charge ? 3 : 1);
}

void TMenuConfig::BtnNewConfClick() {
  Fenetre->ChargerConfigurationVide();
  if (Fenetre->NouvelleConfiguration() == 2) return;
  Fenetre->ReconstruireDepuisBase();
  done(1);
}

void TMenuConfig::BtnOpenClick() {
  setCursor(Qt::WaitCursor);
  const std::optional<QString> nom =
      Interaction().FichierAOuvrir(QString(), FiltreFichierProjet(), QString());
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
