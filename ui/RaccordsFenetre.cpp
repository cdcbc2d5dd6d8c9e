// Where the model and the rebuild of the tree plug into the main window. Until they are built,
// the window holds no object and rebuilds nothing.
#include "ui/TForm1.h"

bool TForm1::ReconstruireDepuisBase() { return false; }

TAdressesEsclaves TForm1::AdressesEsclaves() const { return {}; }

void TForm1::LibererPanneaux() {}
