#include "ui/TForm1.h"

#include "platform/Interaction.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) { setWindowTitle(TitreApplication()); }
