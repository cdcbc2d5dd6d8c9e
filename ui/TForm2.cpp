#include "ui/TForm2.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "resources/TexteMulti.h"
#include "ui/Placement.h"

TForm2::TForm2(QWidget* parent)
    : QFrame(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setFixedSize(458, 81);
  setAutoFillBackground(true);
  QPalette fond = palette();
  fond.setColor(QPalette::Window, QColor(85, 197, 159));
  setPalette(fond);
  setCursor(Qt::WaitCursor);

  auto* cadre = new QFrame(this);
  cadre->setFrameStyle(QFrame::Panel | QFrame::Raised);
  cadre->setLineWidth(2);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(6, 6, 6, 6);
  disposition->addWidget(cadre);
  Label1 = new QLabel(cadre);
  Label1->setAlignment(Qt::AlignCenter);
  QFont police(QStringLiteral("Verdana"), 16, QFont::Bold);
  Label1->setFont(police);
  QPalette argent = Label1->palette();
  argent.setColor(QPalette::WindowText, QColor(192, 192, 192));
  Label1->setPalette(argent);
  auto* interieur = new QVBoxLayout(cadre);
  interieur->addWidget(Label1);

  CentrerSurEcran(this);
}

std::unique_ptr<TForm2> TForm2::Montrer(int texte) {
  auto attente = std::make_unique<TForm2>();
  attente->Label1->setText(TexteMulti(texte));
  attente->show();
  // The window must be on screen before the long step starts: let the window system map it,
  // then paint it now (user input stays queued).
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  attente->repaint();
  return attente;
}
