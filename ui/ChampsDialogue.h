#pragma once
// What the function and channel dialogs share: their delay and duration sliders with their
// labels, the number typed in an address edit, and the showing of controls.
#include <QString>
#include <QWidget>
#include <initializer_list>

class FireBEmbed;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class TListe;

// A delay in slider steps of 10 s: "50 s" below a minute, "1 min 0 s" from a minute on.
QString TexteTemporisation(int position);
// The same for a duration, whose 0 means unlimited.
QString TexteDuree(int position);

// A horizontal slider from 0 to maximum.
QScrollBar* Curseur(int maximum, int grandPas, QWidget* parent);

// The delay and duration sliders of a "Temporisations" group, each in steps of 10 s from 0 to 120,
// laid out in the group's grid: the delay in row 0, the duration in row 2 (row 1 is free).
struct TCurseursTempo {
  QGridLayout* Grille;
  QLabel* LabelRetard;
  QScrollBar* BarRetard;
  QLabel* LabelPos;
  QLabel* LabelDuree;
  QScrollBar* BarDuree;
  QLabel* LabelPos2;
};
TCurseursTempo CreerCurseursTempo(QGroupBox* groupe);

// The fields at the head of the function and channel dialogs, in a grid: the label (at most 40
// characters), the Modbus address and the list of types or modes under its title.
struct TChampsEntete {
  QGridLayout* Grille;
  QLabel* TitreLibelle;
  QLineEdit* Libelle;
  QLabel* LabelJBus;
  QLineEdit* EditJBus;
  QLabel* TitreListe;
  QComboBox* Liste;
};
TChampsEntete CreerChampsEntete(QWidget* dialogue, const QString& titreListe);

// Stores a typed Modbus address that differs from the stored one once its check accepts it (the
// check shows why it refuses), and moves it in the panel's pool; true when it was stored.
bool ChangerAdresseModbus(int idAdresse, int ancienne, int nouvelle,
                          bool (*verifier)(FireBEmbed*, int, int), TListe* pool);

// The number in a digits-only edit; 0 when it is empty.
int ValeurEdit(const QLineEdit* edit);
// A digits-only edit of at most five characters (a Modbus address).
void LimiterAuxChiffres(QLineEdit* edit);

// Whether the control itself is shown, whatever its group and its window: the dialogs decide
// what they write from what each control shows.
inline bool Visible(const QWidget* controle) { return !controle->isHidden(); }
// Shows or hides each control.
void Montrer(std::initializer_list<QWidget*> controles, bool visible);
