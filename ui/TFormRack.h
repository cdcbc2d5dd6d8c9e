#pragma once
// The rack print: the main window's rack pane drawn on the printer chosen, fitted to the page.
// The pane is drawn where it stands; it never leaves the main window.

class QPrinter;
class QWidget;

class TFormRack {
 public:
  // Prints at once what the pane shows (its hidden controls left out).
  TFormRack(QWidget& volet, QPrinter& imprimante);

  // The page went to the printer; false when the printer could not be started (the user was
  // told).
  bool Imprime = false;
};
