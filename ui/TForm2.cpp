#include "ui/TForm2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/Interaction.h"
#include "resources/TexteMulti.h"
#include "ui/Placement.h"

namespace {

// The please-wait window shown last, while it is up.
TForm2* Courante = nullptr;

// Longest wait for the window system to put the window on screen before it is painted.
constexpr int AttenteAffichageMs = 500;

}  // namespace

// Stands before the program's interaction while the window is up: every box, chooser or dialog
// takes the window down before it is shown.
class TForm2::TSousLesBoites final : public TInteraction {
 public:
  explicit TSousLesBoites(TForm2& attente) : Attente(attente) {}

  TReponse Boite(const QString& texte, TBoutons boutons, TIcone icone,
                 const QString& titre) override {
    Cacher();
    return Suivante->Boite(texte, boutons, icone, titre);
  }
  std::optional<QString> FichierAOuvrir(const QString& titre, const QString& filtre,
                                        const QString& dossier) override {
    Cacher();
    return Suivante->FichierAOuvrir(titre, filtre, dossier);
  }
  std::optional<QString> FichierAEnregistrer(const QString& titre, const QString& filtre,
                                             const QString& dossier, int* type) override {
    Cacher();
    return Suivante->FichierAEnregistrer(titre, filtre, dossier, type);
  }
  int Montrer(QDialog& dialogue) override {
    Cacher();
    return Suivante->Montrer(dialogue);
  }
  bool ChoisirImprimante(QPrinter& imprimante) override {
    Cacher();
    return Suivante->ChoisirImprimante(imprimante);
  }
  void Glisser(QDrag& glisse) override { Suivante->Glisser(glisse); }

  // The interaction it stands before, which it hands back when the window goes.
  std::unique_ptr<TInteraction> Suivante;

 private:
  void Cacher() {
    if (!Attente.isVisible()) return;
    Attente.hide();
    Attente.CacheeParUneBoite = true;
  }

  TForm2& Attente;
};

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

TForm2::~TForm2() {
  if (SousLesBoites == nullptr) return;
  // Its interaction is the one installed: windows come and go in order.
  InstallerInteraction(std::move(SousLesBoites->Suivante));
  Courante = Precedente;
}

std::unique_ptr<TForm2> TForm2::Montrer(int texte) { return Montrer(TexteMulti(texte)); }

std::unique_ptr<TForm2> TForm2::Montrer(const QString& texte) {
  auto attente = std::make_unique<TForm2>();
  attente->Label1->setText(texte);
  auto* sousLesBoites = new TSousLesBoites(*attente);
  attente->SousLesBoites = sousLesBoites;
  sousLesBoites->Suivante = InstallerInteraction(std::unique_ptr<TInteraction>(sousLesBoites));
  attente->Precedente = Courante;
  Courante = attente.get();
  attente->Peindre();
  return attente;
}

void TForm2::Reprendre() {
  if (Courante == nullptr || !Courante->CacheeParUneBoite) return;
  Courante->CacheeParUneBoite = false;
  Courante->Peindre();
}

void TForm2::Peindre() {
  show();
  // The window must be on screen before the long step starts: let the window system map it,
  // then paint it now (user input stays queued).
  QElapsedTimer attente;
  attente.start();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  while (windowHandle() && !windowHandle()->isExposed() &&
         attente.elapsed() < AttenteAffichageMs) {
    QThread::msleep(2);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  repaint();
}
