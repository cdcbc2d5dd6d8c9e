#pragma once
// Where the program's dialogs open, the row of their closing buttons, and controls that keep
// their place while hidden.
#include <QPoint>
#include <initializer_list>

class QHBoxLayout;
class QPushButton;
class QWidget;

// Sizes the window to its contents, at least as wide as its title bar needs, and centres it on
// the screen.
void CentrerSurEcran(QWidget* fenetre);
// The width a framed window needs for its title bar to show its title whole: the title in the
// window's font, bold as title bars draw it, centred between the frame's buttons.
int LargeurTitre(const QWidget* fenetre);
// Puts the window's top left corner at coin, moved back just enough for the whole window to lie
// on the screen.
void PlacerSurEcran(QWidget* fenetre, QPoint coin);

// The buttons at the right end of a row (validate first, then cancel).
QHBoxLayout* RangeeBoutons(std::initializer_list<QPushButton*> boutons);

// Each control keeps its place in its layout while hidden: what is around it never moves when it
// is shown or hidden.
void GarderPlaceCachee(std::initializer_list<QWidget*> controles);
