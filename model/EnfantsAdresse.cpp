// Child slots: deleting children with their rows, and moving a node into a parent's slots.
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <algorithm>

#include "database/FireBEmbed.h"
#include "database/EcrituresAdresse.h"
#include "database/Liens.h"
#include "database/Suppressions.h"
#include "database/Lectures.h"
#include "model/Emplacements.h"
#include "model/TAdresse.h"
#include "model/VisiterNoeud.h"
#include "platform/Interaction.h"
#include "resources/TexteMulti.h"
#include "ui/TForm1.h"

namespace {

void RetirerVidesEnFin(std::vector<TAdresse*>& enfants) {
  while (!enfants.empty() && enfants.back() == nullptr) enfants.pop_back();
}

// Deletes a child with its subtree and its rows, and empties every slot it held.
void SupprimerEnfantEtSlots(std::vector<TAdresse*>& enfants, TAdresse* enfant) {
  enfant->SupprimerEnfants();
  enfant->SupprimerAdresse();
  std::replace(enfants.begin(), enfants.end(), enfant, static_cast<TAdresse*>(nullptr));
}

bool Confirmer(int texte) {
  return PoserQuestion(TexteMulti(texte), TBoutons::OuiNon, TIcone::Avertissement) ==
         TReponse::Oui;
}

TCMSI* PanneauCMSI(TAdresse* objet) { return Comme<TCMSI>(objet ? objet->LireCentrale() : nullptr); }

}  // namespace

void TAdresse::SupprimerEnfant(int numero) {
  VisiterNoeud(
      *this,
      Cas{[numero](TCMSI& cmsi) {
            if (numero <= 1) return;
            if (Confirmer(252)) cmsi.RetirerEnfant(EmplacementRack(numero) + 1, true);
          },
          [numero](TECS& ecs) { ecs.RetirerEnfant(numero, false); },
          [numero](TBus& bus) {
            if (Confirmer(253)) bus.RetirerEnfant(numero, true);
          },
          [numero](TRack& rack) {
            if (rack.Numero == 0) {
              if (numero >= 1 && numero <= rack.LireNbEnfants() && rack.Enfants[numero - 1])
                rack.Enfants[numero - 1]->Deselectionner();
            } else {
              rack.RetirerEnfant(numero, false);
              rack.DecompterRangee((numero - 1) / 8);
            }
          },
          Rien<TKOVA, TVoieTrans, TFonction, TUGA, TZone, TNEMRO>()});
}

void TAdresse::RetirerEnfant(int numero, bool renumeroter) {
  if (renumeroter) {
    if (numero < 1 || numero > LireNbEnfants() || Enfants[numero - 1] == nullptr) return;
    TAdresse* enfant = Enfants[numero - 1];
    enfant->SupprimerEnfants();
    enfant->SupprimerAdresse();
    Enfants.erase(Enfants.begin() + (numero - 1));
    for (std::size_t i = numero - 1; i < Enfants.size(); ++i) {
      if (Enfants[i] == nullptr) continue;
      Enfants[i]->FixerNumero(Enfants[i]->Numero - 1);
      Enfants[i]->RafraichirNoeud();
    }
    return;
  }
  for (std::size_t i = 0; i < Enfants.size(); ++i)
    if (Enfants[i] && Enfants[i]->Numero == numero) SupprimerEnfantEtSlots(Enfants, Enfants[i]);
  RetirerVidesEnFin(Enfants);
}

void TAdresse::SupprimerEnfants() {
  for (std::size_t i = 0; i < Enfants.size(); ++i)
    if (Enfants[i]) SupprimerEnfantEtSlots(Enfants, Enfants[i]);
  Enfants.clear();
}

void TAdresse::SupprimerAdresse() {
  VisiterNoeud(
      *this,
      Cas{[](TCMSI& cmsi) {
            for (auto& nemro : cmsi.Nemros) {
              if (nemro == nullptr) continue;
              static_cast<TAdresse*>(nemro)->SupprimerAdresse();
              nemro = nullptr;
            }
            // The panel-to-panel rows naming the panel go with it.
            SupprimerLiensAdresse(BaseConfig, cmsi.Identifiant);
            SupprimerCMSI(BaseConfig, cmsi.Identifiant);
          },
          [](TECS& ecs) {
            SupprimerLiensAdresse(BaseConfig, ecs.Identifiant);
            SupprimerECS(BaseConfig, ecs.Identifiant);
          },
          [](TKOVA& module) { SupprimerKOVA(BaseConfig, module.Identifiant); },
          [](TVoieTrans& voie) {
            if (TCMSI* cmsi = PanneauCMSI(&voie)) {
              cmsi->ModbusVoies.Supprimer(voie.LireModbus());
              // Every sub-address the channel holds, whatever their numbering.
              TListe ids;
              LireIdsEnfants(BaseConfig, voie.Identifiant, &ids);
              for (int i = 0; i < ids.Nombre(); ++i)
                cmsi->ModbusSousAdresses.Supprimer(LireModbusAdresse(BaseConfig, ids.Lire(i)));
            }
            SupprimerSousAdresses(BaseConfig, voie.Identifiant);
            SupprimerVoieTrans(BaseConfig, voie.Identifiant);
            SupprimerLigneAdresse(BaseConfig, voie.Identifiant);
          },
          [](TRack& rack) {
            rack.SupprimerMiroirs();
            SupprimerAdresseEtLiens(BaseConfig, rack.Identifiant);
          },
          Pour<TFonction, TUGA>([](auto& item) {
            if (TCMSI* cmsi = PanneauCMSI(&item)) cmsi->ModbusFonctions.Supprimer(item.LireModbus());
            item.QuitterNemros();
            SupprimerFonction(BaseConfig, item.Identifiant);
          }),
          [](TZone& zone) {
            zone.QuitterNemros();
            SupprimerZone(BaseConfig, zone.Identifiant);
          },
          [](TNEMRO& nemro) { SupprimerNemro(BaseConfig, nemro.Identifiant); },
          [](TBus& bus) { SupprimerLigneAdresse(BaseConfig, bus.Identifiant); }});
  Delier(nullptr, false);
  Deselectionner();
  DetruireAdresse();
}

bool TAdresse::InsererEnfant(int position, TAdresse* cible) {
  TAdresse* ancien = Parent;
  const std::vector<TAdresse*> resultat =
      PlacerEntree<TAdresse*>(cible->Enfants, this, position, Type == tnUGA ? 4 : 1,
                              cible == ancien, Type == tnKOVA, nullptr);
  const bool place = static_cast<int>(resultat.size()) <= cible->NbMaxEnfants;
  if (place) {
    if (Type == tnUGA || Type == tnFonction) {
      TCMSI* avant = PanneauCMSI(this);
      TCMSI* apres = cible->Type == tnRack ? PanneauCMSI(cible) : nullptr;
      if (avant && apres && avant != apres) {
        const int cases = Type == tnUGA ? 4 : 1;
        apres->NbCasesFonction += cases;
        avant->NbCasesFonction -= cases;
      }
    }
    if (cible != ancien) DetacherDuParent(ancien);
    PlacerDansParent(resultat, cible);
    // The repeaters that show an item keep it in the record of its new panel.
    VisiterNoeud(*this, Cas{Pour<TFonction, TUGA>([](auto& item) {
                              const std::vector<TNEMRO*> nemros = item.LiensNemro;
                              for (TNEMRO* nemro : nemros) nemro->SuivreCentrale(&item);
                            }),
                            Rien<TCMSI, TECS, TBus, TKOVA, TVoieTrans, TRack, TZone, TNEMRO>()});
    EcrirePositionAdresse(BaseConfig, Identifiant, Parent->Identifiant, Numero);
    Form1->DepotEffectue = true;
  }
  if (auto* rack = Comme<TRack>(Parent)) rack->RenumeroterFonctions();
  Form1->TreeMateriel->update();
  return place;
}

void TAdresse::DetacherDuParent(TAdresse* ancien) {
  auto& enfants = ancien->Enfants;
  const std::size_t index = Numero - 1;
  if (ancien->Type == tnRack) {
    if (index < enfants.size()) enfants[index] = nullptr;
  } else if (index < enfants.size()) {
    enfants.erase(enfants.begin() + index);
    for (std::size_t i = index; i < enfants.size(); ++i) {
      if (enfants[i] == nullptr) continue;
      enfants[i]->FixerNumero(static_cast<int>(i) + 1);
      enfants[i]->RafraichirNoeud();
    }
  }
  CacherImage();
  if (Type == tnUGA)
    for (std::size_t i = Numero; i < Numero + 3u && i < enfants.size(); ++i) enfants[i] = nullptr;
  RetirerVidesEnFin(enfants);
  if (auto* rack = Comme<TRack>(ancien)) {
    const int rangee = (Numero - 1) / 8;
    if (Type == tnUGA) rack->DecompterUGA(rangee);
    rack->DecompterRangee(rangee);
  }
}

void TAdresse::PlacerDansParent(const std::vector<TAdresse*>& liste, TAdresse* cible) {
  FixerAdresseParent(cible);
  cible->Enfants = liste;
  if (auto* rack = Comme<TRack>(cible)) {
    auto& rangees = rack->NbOccupesRangee;
    rangees.fill(0);
    for (std::size_t i = 0; i < liste.size(); ++i)
      if (liste[i]) ++rangees[i / 8];
  }
  const TAdresse* precedent = nullptr;
  for (std::size_t i = 0; i < liste.size(); ++i) {
    TAdresse* enfant = liste[i];
    if (enfant == nullptr || enfant == precedent) continue;
    precedent = enfant;
    enfant->FixerNumero(static_cast<int>(i) + 1);
    enfant->RafraichirNoeud();
  }

  // The tree node moves in front of the first child after its own slots.
  QTreeWidgetItem* suivant = nullptr;
  for (std::size_t i = Numero; i < liste.size() && suivant == nullptr; ++i)
    if (liste[i] && liste[i] != this) suivant = liste[i]->Noeud;
  const QSignalBlocker garde(Form1->TreeMateriel);
  // The node stays the current one if it was (the end of a drag takes the current node).
  const bool courant = Form1->TreeMateriel->currentItem() == Noeud;
  Noeud->setSelected(false);
  if (QTreeWidgetItem* haut = Noeud->parent()) haut->removeChild(Noeud);
  QTreeWidgetItem* noeudCible = cible->Noeud;
  const int place = suivant ? noeudCible->indexOfChild(suivant) : -1;
  noeudCible->insertChild(place >= 0 ? place : noeudCible->childCount(), Noeud);
  Noeud->setSelected(true);
  if (courant) Form1->TreeMateriel->setCurrentItem(Noeud, 0, QItemSelectionModel::NoUpdate);
}
