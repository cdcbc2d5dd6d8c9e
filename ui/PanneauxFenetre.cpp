// The panels the main window owns.
#include "model/TAdresse.h"
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "ui/TForm1.h"

void TForm1::LibererPanneaux() {
  // The panels' nodes leave the tree in one go, before anything is freed: freed inside it, each
  // node would be taken out of the tree on its own, which costs seconds once a large tree is
  // expanded. The objects then free their nodes outside any tree.
  {
    const QSignalBlocker garde(TreeMateriel);
    NoeudRacine->takeChildren();
  }
  for (TCMSI*& cmsi : TabCMSI) {
    if (cmsi != nullptr) cmsi->DetruireAdresse();
    cmsi = nullptr;
  }
  for (TECS*& ecs : TabECS) {
    if (ecs != nullptr) ecs->DetruireAdresse();
    ecs = nullptr;
  }
}
