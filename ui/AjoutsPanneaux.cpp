// The toolbar's commands that add CMSI and ECS panels in the numbers chosen.
#include "database/FireBEmbed.h"
#include "database/InsertionsNoeuds.h"
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "model/TRack.h"
#include "ui/TForm1.h"

TCMSI* TForm1::CreerCMSI(int numero) {
  // Numbers run from 1 and map to slot numero - 1. A taken slot or an out-of-range number creates
  // nothing.
  if (numero < 1 || numero > NbMaxCMSI || TabCMSI[numero - 1] != nullptr) return nullptr;
  auto* cmsi = new TCMSI(numero);
  // The slot is taken before the database insert and given back if the insert returns -1, and the
  // panel's address object is then destroyed.
  TabCMSI[numero - 1] = cmsi;
  cmsi->FixerIdentifiant(InsererCMSI(BaseConfig, numero, PremiereAdresseEsclaveLibre(true)));
  if (cmsi->Identifiant == -1) {
    TabCMSI[numero - 1] = nullptr;
    static_cast<TAdresse*>(cmsi)->DetruireAdresse();
    return nullptr;
  }
  ++CompteurCMSI;
  bool complet = cmsi->EcrireCodesAcces();
  // Buses 1 to NbBus are added in turn, stopping at the first that fails.
  for (int bus = 1; bus <= NbBus && complet; ++bus) complet = cmsi->AjouterBus(bus);
  cmsi->Enfants.push_back(nullptr);  // the place of rack 0
  // A panel without all its rows goes with what it wrote, so memory and database stay alike.
  if (!complet || !cmsi->AjouterRack()) {
    SupprimerPanneau(cmsi);
    return nullptr;
  }
  // Each created CMSI becomes the selected node in turn. Created ECSs are selected only once, the
  // last one, by BtnECSMouseUp.
  SelectionnerNoeudArbre(cmsi->Noeud);
  SelectionnerNoeud(cmsi->Noeud);
  return cmsi;
}

TECS* TForm1::CreerECS(int numero) {
  if (numero < 1 || numero > NbMaxECS || TabECS[numero - 1] != nullptr) return nullptr;
  auto* ecs = new TECS(numero);
  TabECS[numero - 1] = ecs;
  ecs->FixerIdentifiant(InsererECS(BaseConfig, numero, PremiereAdresseEsclaveLibre(false)));
  if (ecs->Identifiant == -1) {
    TabECS[numero - 1] = nullptr;
    static_cast<TAdresse*>(ecs)->DetruireAdresse();
    return nullptr;
  }
  ++CompteurECS;
  return ecs;
}

void TForm1::BtnCMSIMouseUp(const QPoint& point) {
  if (CompteurCMSI > NbMaxCMSI) return;
  ChoisirNumerosLibres(NbMaxCMSI, nullptr, tnCMSI, point);
  // IgnorerChangement stays true across the whole batch of creations.
  IgnorerChangement = true;
  // Creation stops at the first number that fails, and the numbers after it are dropped when the
  // list is emptied.
  for (int i = 0; i < ListeNumeros->Nombre(); ++i)
    if (CreerCMSI(ListeNumeros->Lire(i)) == nullptr) break;
  ListeNumeros->Vider();
  IgnorerChangement = false;
}

void TForm1::BtnECSMouseUp(const QPoint& point) {
  if (CompteurECS > NbMaxECS) return;
  ChoisirNumerosLibres(NbMaxECS, nullptr, tnECS, point);
  IgnorerChangement = true;
  TECS* dernier = nullptr;
  for (int i = 0; i < ListeNumeros->Nombre(); ++i) {
    TECS* ecs = CreerECS(ListeNumeros->Lire(i));
    if (ecs == nullptr) break;
    dernier = ecs;
  }
  ListeNumeros->Vider();
  if (dernier) {
    SelectionnerNoeudArbre(dernier->Noeud);
    SelectionnerNoeud(dernier->Noeud);
  }
  IgnorerChangement = false;
}
