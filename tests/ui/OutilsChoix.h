#pragma once
// The user's part in the chooser of numbers (TFormListe): clicks and keys on its list.
#include <QDialog>
#include <QPoint>
#include <QStringList>
#include <functional>

class TFormListe;

// A press and a release on a line of the chooser with that keyboard state.
void CliquerLigne(TFormListe& choix, int ligne, Qt::KeyboardModifiers touches = Qt::NoModifier);
// A key pressed and released in the chooser's list.
void RelacherTouche(TFormListe& choix, int touche);

// What a chooser showed.
struct TChoixVu {
  QStringList Lignes;
  QString Titre;
  int Hauteur = 0;
  int HauteurLigne = 0;
  QPoint Coin;
  QRect Cadre;  // on the screen, frame included
};

// The script of a chooser's showing: it is shown, the gestures are played, and it must have
// closed; what it showed is recorded in vu.
std::function<int(QDialog&)> Choisir(std::function<void(TFormListe&)> gestes,
                                     TChoixVu* vu = nullptr);
// A chooser in which the lines holding these texts are chosen (Ctrl-clicks, then Ctrl released).
std::function<int(QDialog&)> ChoisirLignes(QStringList lignes, TChoixVu* vu = nullptr);
