// The panels the window owns: their slave addresses, their release, and the selection brought in
// step with the tree.
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "ui/TForm1.h"

namespace {
// The highest address tried; it is returned as it stands once every lower address is held.
constexpr int DerniereAdresseEsclave = 255;
}

int TForm1::PremiereAdresseEsclaveLibre(bool pourCMSI) const {
  const TAdressesEsclaves tenues = AdressesEsclaves();
  // CMSI and ECS addresses share one space. A CMSI search starts at 2 and an ECS search at 1, so
  // with 2 and 3 held a CMSI gets 4.
  int candidat = pourCMSI ? 2 : 1;
  auto tenue = [&tenues](int adresse) {
    for (const auto& cmsi : tenues.CMSI)
      if (cmsi == adresse) return true;
    for (const auto& ecs : tenues.ECS)
      if (ecs == adresse) return true;
    return false;
  };
  while (candidat < DerniereAdresseEsclave && tenue(candidat)) ++candidat;
  return candidat;
}

TAdressesEsclaves TForm1::AdressesEsclaves() const {
  TAdressesEsclaves adresses;
  // An empty panel slot leaves its entry at the default of TAdressesEsclaves.
  for (std::size_t i = 0; i < TabCMSI.size(); ++i)
    if (TabCMSI[i]) adresses.CMSI[i] = TabCMSI[i]->LireModbus();
  for (std::size_t i = 0; i < TabECS.size(); ++i)
    if (TabECS[i]) adresses.ECS[i] = TabECS[i]->LireModbus();
  return adresses;
}

void TForm1::LibererPanneaux() {
  for (TCMSI*& cmsi : TabCMSI) {
    // Each slot is nulled after its panel is destroyed, so no freed pointer stays in the arrays.
    if (cmsi) cmsi->DetruireAdresse();
    cmsi = nullptr;
  }
  for (TECS*& ecs : TabECS) {
    if (ecs) ecs->DetruireAdresse();
    ecs = nullptr;
  }
}

void TForm1::SelectionnerNoeud(QTreeWidgetItem* noeud) {
  // Nodes no longer selected in the tree are deselected in their objects and removed. i advances
  // only past kept nodes, because removeAt shifts the rest down.
  for (int i = 0; i < Selection.size();) {
    if (Selection[i]->isSelected()) {
      ++i;
      continue;
    }
    if (TAdresse* objet = ObjetDuNoeud(Selection[i])) objet->Deselectionner();
    Selection.removeAt(i);
  }
  // The copied nodes are put back and selected as multiple when more than one node results.
  bool multiple = Selection.size() + CopieSelection.size() > 1;
  for (QTreeWidgetItem* copie : CopieSelection) {
    Selection.append(copie);
    if (TAdresse* objet = ObjetDuNoeud(copie)) objet->Selectionner(multiple);
  }
  if (noeud == nullptr) return;
  // A new node is selected as multiple whenever anything else is selected. A node already in the
  // list is not selected again.
  if (!Selection.isEmpty()) multiple = true;
  if (!Selection.contains(noeud)) {
    Selection.append(noeud);
    if (TAdresse* objet = ObjetDuNoeud(noeud)) objet->Selectionner(multiple);
  }
}
