#include "ui/TFormListe.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>

#include "model/TAdresse.h"
#include "platform/Interaction.h"
#include "resources/TexteMulti.h"
#include "ui/Placement.h"
#include "ui/TForm1.h"

namespace {

// The chooser's list: its releases go to the chooser once the list has taken them (a click has
// then set the selection).
class ListeChoix final : public QListWidget {
 public:
  ListeChoix(TFormListe& choix) : QListWidget(&choix), Choix(choix) {}

 protected:
  void mouseReleaseEvent(QMouseEvent* evenement) override {
    QListWidget::mouseReleaseEvent(evenement);
    // The base handler runs first, so the line just clicked is already selected or deselected when
    // the chooser checks PremiereLigneChoisie.
    Choix.ListeAdresseMouseUp(evenement->modifiers());
  }
  void keyReleaseEvent(QKeyEvent* evenement) override {
    QListWidget::keyReleaseEvent(evenement);
    // Releases generated by auto-repeat are ignored, so a key held down triggers the chooser only
    // once.
    if (!evenement->isAutoRepeat()) Choix.ListeAdresseKeyUp(evenement->key());
  }
  // Escape and Enter are taken at their release, like every key of the chooser.
  void keyPressEvent(QKeyEvent* evenement) override {
    if (evenement->key() == Qt::Key_Escape || evenement->key() == Qt::Key_Return ||
        evenement->key() == Qt::Key_Enter)
      return;
    QListWidget::keyPressEvent(evenement);
  }

 private:
  TFormListe& Choix;
};

}  // namespace

TFormListe::TFormListe(QWidget* proprietaire, int drapeaux)
    : QDialog(proprietaire, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowStaysOnTopHint),
      Drapeaux(drapeaux) {
  // Form1 may still be null here; in that case, or when the current object is not a rack, the
  // numbers title is used.
  const bool rack = Form1 && Form1->ObjetCourant && Form1->ObjetCourant->Type == tnRack;
  setWindowTitle(TexteMulti(rack ? TexteChoixEmplacements : TexteChoixNumeros));
  ListeAdresse = new ListeChoix(*this);
  ListeAdresse->setSelectionMode((drapeaux & Plusieurs) ? QAbstractItemView::ExtendedSelection
                                                        : QAbstractItemView::SingleSelection);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->addWidget(ListeAdresse);
  AjouterLigne(TexteMulti(TexteAucunChoix));
  // The dialog is at least 170 pixels wide and never narrower than its own title.
  setFixedWidth(std::max(170, LargeurTitre(this)));
}

void TFormListe::AjouterLigne(const QString& ligne) { ListeAdresse->addItem(ligne); }

void TFormListe::AjusterHauteur(int nombre) {
  const int hauteurLigne = ListeAdresse->sizeHintForRow(0);
  // The list shows nombre + 1 rows up to nombre 9 and jumps to 11 rows from 10 upward. With
  // 16-pixel rows, nombre 5 gives 16 x 6 + 35 = 131, and nombre 20 gives 16 x 11 + 35 = 211.
  setFixedHeight(hauteurLigne * (nombre <= 9 ? nombre + 1 : 11) + 35);
}

void TFormListe::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  // A first Shift-click selects from the first line offered, not from the line that chooses
  // nothing.
  if (ListeAdresse->count() > 1 && ListeAdresse->currentRow() < 1)
    ListeAdresse->setCurrentRow(1, QItemSelectionModel::NoUpdate);
}

bool TFormListe::PremiereLigneChoisie() const { return ListeAdresse->item(0)->isSelected(); }

// Compteur decides closing: done(Compteur - 1) runs unless Compteur is 1. A first Shift-click
// moves it from 0 to 1 and the dialog stays open; the next Shift-click makes it 2, collects and
// closes. A Ctrl-click resets it to 1, so a Shift-click afterwards also closes. A plain click sets
// 2, collects and closes. Every close from here has result 1.
void TFormListe::ListeAdresseMouseUp(Qt::KeyboardModifiers touches) {
  if (touches & Qt::ShiftModifier) {
    ++Compteur;
    if (!PremiereLigneChoisie() && Compteur > 1) RecupererSelection();
  } else if (touches & Qt::ControlModifier) {
    Compteur = 1;
  } else {
    Compteur = 2;
    if (!PremiereLigneChoisie()) RecupererSelection();
  }
  // Choosing the "none" line empties ListeNumeros in either flag mode and closes without
  // collecting anything.
  if (PremiereLigneChoisie()) {
    Form1->ListeNumeros->Vider();
    Compteur = 2;
  }
  if (Compteur - 1 != 0) done(Compteur - 1);
}

void TFormListe::ListeAdresseKeyUp(int touche) {
  // Moving through the lines (arrows, Shift) keeps the chooser open.
  const bool valide =
      touche == Qt::Key_Control || touche == Qt::Key_Return || touche == Qt::Key_Enter;
  if (!valide && touche != Qt::Key_Escape) return;
  // Escape closes with the same result 1 as Enter or a Ctrl release, but collects nothing, so
  // Form1's lists are left as they were.
  if (valide && !PremiereLigneChoisie()) RecupererSelection();
  done(1);
}

void TFormListe::RecupererSelection() {
  // Starts at 1 to skip the "none" line; lines are appended in list order.
  for (int i = 1; i < ListeAdresse->count(); ++i) {
    const QListWidgetItem* ligne = ListeAdresse->item(i);
    if (!ligne->isSelected()) continue;
    if (Drapeaux & Textes)
      Form1->ListeChoix.append(ligne->text());
    else
      Form1->ListeNumeros->Ajouter(ligne->text().toInt());
    // In single mode only the first selected line is taken, even if more are selected.
    if (!(Drapeaux & Plusieurs)) break;
  }
}

int MontrerChoix(TFormListe& choix, const QPoint& point) {
  // point is in the main window's coordinates and is turned into screen coordinates for placing
  // the dialog.
  PlacerSurEcran(&choix, Form1->mapToGlobal(point));
  return Interaction().Montrer(choix);
}

std::optional<std::pair<int, int>> NumerosDeLigne(const QString& ligne, const QString& premier,
                                                  const QString& second) {
  // Both words are escaped, so any regex characters in them match literally. The whole line must
  // match, with single spaces: "ECS 2 Zone 7" gives (2, 7), while "ECS 2 Zone" or "ECS 2  Zone 7"
  // give nothing.
  const QRegularExpression forme(QStringLiteral("^%1 (\\d+) %2 (\\d+)$")
                                     .arg(QRegularExpression::escape(premier),
                                          QRegularExpression::escape(second)));
  const QRegularExpressionMatch lu = forme.match(ligne);
  if (!lu.hasMatch()) return std::nullopt;
  return std::pair{lu.captured(1).toInt(), lu.captured(2).toInt()};
}
