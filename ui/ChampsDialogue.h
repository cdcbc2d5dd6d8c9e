#pragma once
// What the function and channel dialogs share: the labels of their delay and duration sliders,
// the number typed in an address edit, and a control's own visibility.
#include <QString>
#include <QWidget>

class QLineEdit;

// A delay in slider steps of 10 s: "50 s" below a minute, "1 min 0 s" from a minute on.
QString TexteTemporisation(int position);
// The same for a duration, whose 0 means unlimited.
QString TexteDuree(int position);

// The number in a digits-only edit; 0 when it is empty.
int ValeurEdit(const QLineEdit* edit);
// A digits-only edit of at most five characters (a Modbus address).
void LimiterAuxChiffres(QLineEdit* edit);

// Whether the control itself is shown, whatever its group and its window: the dialogs decide
// what they write from what each control shows.
inline bool Visible(const QWidget* controle) { return !controle->isHidden(); }
