// Where the rebuild of the tree and the configuration dialog plug into the main window. Until they
// are built, the window rebuilds nothing and offers no configuration dialog (a new configuration
// counts as cancelled).
#include "ui/TForm1.h"

bool TForm1::ReconstruireDepuisBase() { return false; }

int TForm1::NouvelleConfiguration() { return 2; }
