#pragma once
// Where the program's dialogs open, and the row of their closing buttons.
#include <QPoint>
#include <initializer_list>

class QHBoxLayout;
class QPushButton;
class QWidget;

// Sizes the window to its contents and centres it on the screen.
void CentrerSurEcran(QWidget* fenetre);
// Puts the window's top left corner at coin, moved back just enough for the whole window to lie
// on the screen.
void PlacerSurEcran(QWidget* fenetre, QPoint coin);

// The buttons at the right end of a row (validate first, then cancel).
QHBoxLayout* RangeeBoutons(std::initializer_list<QPushButton*> boutons);
