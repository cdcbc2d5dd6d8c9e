#pragma once
// Where the program's dialogs open, and the row of their closing buttons.
#include <initializer_list>

class QHBoxLayout;
class QPushButton;
class QWidget;

// Sizes the window to its contents and centres it on the screen.
void CentrerSurEcran(QWidget* fenetre);

// The buttons at the right end of a row (validate first, then cancel).
QHBoxLayout* RangeeBoutons(std::initializer_list<QPushButton*> boutons);
