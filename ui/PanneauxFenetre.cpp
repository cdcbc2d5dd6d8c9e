// The panels the main window owns.
#include "model/TAdresse.h"
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "ui/TForm1.h"

void TForm1::LibererPanneaux() {
  for (TCMSI*& cmsi : TabCMSI) {
    if (cmsi != nullptr) cmsi->DetruireAdresse();
    cmsi = nullptr;
  }
  for (TECS*& ecs : TabECS) {
    if (ecs != nullptr) ecs->DetruireAdresse();
    ecs = nullptr;
  }
}
