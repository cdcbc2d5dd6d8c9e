/*
 * Plays the user on a list chooser in tests. Mouse presses and releases go to the list's viewport
 * at a line's centre, and keys go to the list itself. Choisir wraps a gesture script into a dialog
 * handler: it shows the chooser, records what it showed, runs the gestures and checks that the
 * chooser closed. ChoisirLignes builds such a script from texts, Ctrl-clicking each matching line
 * and then releasing Ctrl.
 */
#include "tests/ui/OutilsChoix.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>

#include "tests/commun/Souris.h"
#include "ui/TFormListe.h"

void CliquerLigne(TFormListe& choix, int ligne, Qt::KeyboardModifiers touches) {
  QListWidget* liste = choix.ListeAdresse;
  // The point is the centre of the line's rectangle in viewport coordinates, so it only hits the
  // line once the chooser is laid out; Choisir shows it before any gesture runs.
  const QPoint point = liste->visualItemRect(liste->item(ligne)).center();
  // The press lists the left button among the held buttons and the release lists none, as a real
  // click does; both carry the same modifiers, so a Ctrl-click stays one from press to release.
  EnvoyerSouris(liste->viewport(), QEvent::MouseButtonPress, point, Qt::LeftButton,
                Qt::LeftButton, touches);
  EnvoyerSouris(liste->viewport(), QEvent::MouseButtonRelease, point, Qt::LeftButton,
                Qt::NoButton, touches);
}

void RelacherTouche(TFormListe& choix, int touche) {
  // Sent with no modifier, so releasing Ctrl is a press and a release of the Ctrl key itself.
  QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier);
  QApplication::sendEvent(choix.ListeAdresse, &appui);
  QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier);
  QApplication::sendEvent(choix.ListeAdresse, &relache);
}

std::function<int(QDialog&)> Choisir(std::function<void(TFormListe&)> gestes, TChoixVu* vu) {
  return [gestes, vu](QDialog& dialogue) {
    // Any other dialog fails the test and is answered as rejected, so the code under test goes on.
    auto* choix = dynamic_cast<TFormListe*>(&dialogue);
    EXPECT_NE(choix, nullptr) << "not a chooser";
    if (choix == nullptr) return static_cast<int>(QDialog::Rejected);
    // Shown before anything is read, so the recorded sizes, position and frame are those of a
    // shown window.
    choix->show();
    if (vu) {
      vu->Lignes.clear();
      for (int i = 0; i < choix->ListeAdresse->count(); ++i)
        vu->Lignes << choix->ListeAdresse->item(i)->text();
      vu->Titre = choix->windowTitle();
      vu->Hauteur = choix->height();
      vu->HauteurLigne = choix->ListeAdresse->sizeHintForRow(0);
      vu->Coin = choix->pos();
      vu->Cadre = choix->frameGeometry();
    }
    gestes(*choix);
    // The gestures must close the chooser; its result, accepted or rejected, is what the caller
    // gets back.
    EXPECT_FALSE(choix->isVisible()) << "the chooser stayed open";
    return choix->result();
  };
}

std::function<int(QDialog&)> ChoisirLignes(QStringList lignes, TChoixVu* vu) {
  return Choisir(
      [lignes](TFormListe& choix) {
        for (const QString& texte : lignes) {
          // Each text must match exactly one line; a missing or repeated text fails the test and
          // is not clicked.
          const auto trouvees = choix.ListeAdresse->findItems(texte, Qt::MatchExactly);
          EXPECT_EQ(trouvees.size(), 1) << texte.toStdString();
          if (trouvees.size() == 1)
            CliquerLigne(choix, choix.ListeAdresse->row(trouvees.first()), Qt::ControlModifier);
        }
        // Ctrl is released once, after all the clicks.
        RelacherTouche(choix, Qt::Key_Control);
      },
      vu);
}
