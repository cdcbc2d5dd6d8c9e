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
#include "model/LiensScenario.h"
#include "model/TAdresse.h"
#include "model/VisiterNoeud.h"
#include "platform/Interaction.h"
#include "resources/TexteMulti.h"
#include "ui/TForm1.h"

namespace {

void RetirerVidesEnFin(std::vector<TAdresse*>& enfants) {
  while (!enfants.empty() && enfants.back() == nullptr) enfants.pop_back();
}

// Deletes a child with its subtree and its rows, and empties every slot it held; false when the
// child stays.
bool SupprimerEnfantEtSlots(std::vector<TAdresse*>& enfants, TAdresse* enfant) {
  if (!enfant->SupprimerEnfants() || !enfant->SupprimerAdresse()) return false;
  std::replace(enfants.begin(), enfants.end(), enfant, static_cast<TAdresse*>(nullptr));
  return true;
}

void SignalerSuppressionRatee(const TAdresse& objet) {
  AfficherMessage(QStringLiteral(u"« %1 » n'a pas pu être supprimé : il reste dans la "
                                 u"configuration.")
                      .arg(objet.Noeud ? objet.Noeud->text(0) : QString()),
                  TIcone::Erreur);
}

bool Confirmer(int texte) {
  return PoserQuestion(TexteMulti(texte), TBoutons::OuiNon, TIcone::Avertissement) ==
         TReponse::Oui;
}

TCMSI* PanneauCMSI(TAdresse* objet) { return Comme<TCMSI>(objet ? objet->LireCentrale() : nullptr); }

// True when the pool can hand out the address: above its seed and held by nothing.
bool LibreDans(const TListe& pool, int adresse) {
  if (pool.Nombre() == 0 || adresse <= pool.Lire(0)) return false;
  for (int i = 1; i < pool.Nombre(); ++i)
    if (pool.Lire(i) == adresse) return false;
  return true;
}

// A row moving to another panel: its MODBUS address leaves the old pool and is kept when free in
// the new one, else the first free address there is written in its place. The new pool holds
// what the row holds.
void ChangerDePool(int id, TListe& ancien, TListe& nouveau) {
  const int adresse = LireModbusAdresse(BaseConfig, id);
  ancien.Supprimer(adresse);
  const int libre = LibreDans(nouveau, adresse) ? adresse : nouveau.PremierLibre();
  const bool ecrite = libre == adresse || EcrireModbusAdresse(BaseConfig, id, libre);
  nouveau.InsererTrie(ecrite ? libre : adresse);
}

// The MODBUS addresses of an item or a module (its channels and their field modules) that moves
// from one panel to another.
void ChangerDeCentrale(TAdresse& objet, TCMSI& avant, TCMSI& apres) {
  VisiterNoeud(
      objet,
      Cas{Pour<TFonction, TUGA>([&](auto& item) {
            ChangerDePool(item.Identifiant, avant.ModbusFonctions, apres.ModbusFonctions);
          }),
          [&](TKOVA& module) {
            for (TAdresse* voie : module.EnfantsDistincts()) {
              ChangerDePool(voie->Identifiant, avant.ModbusVoies, apres.ModbusVoies);
              TListe ids;
              LireIdsEnfants(BaseConfig, voie->Identifiant, &ids);
              for (int i = 0; i < ids.Nombre(); ++i)
                ChangerDePool(ids.Lire(i), avant.ModbusSousAdresses, apres.ModbusSousAdresses);
            }
          },
          Rien<TCMSI, TECS, TBus, TVoieTrans, TRack, TZone, TNEMRO>()});
}

// The question before a move that loses that many links.
QString QuestionLiensPerdus(std::size_t nombre) {
  if (nombre == 1)
    return QStringLiteral(u"Ce déplacement supprime 1 lien avec un élément d'une autre centrale.\n"
                          u"Voulez-vous continuer ?");
  return QStringLiteral(u"Ce déplacement supprime %1 liens avec des éléments d'une autre "
                        u"centrale.\nVoulez-vous continuer ?")
      .arg(nombre);
}

// The drop rules read an item's panel through its parent: for as long as this lasts, objet
// stands under cible, in memory only.
class TPlaceEssayee {
 public:
  TPlaceEssayee(TAdresse& objet, TAdresse* cible) : Objet(objet), Ancien(objet.Parent) {
    Objet.Parent = cible;
  }
  ~TPlaceEssayee() { Objet.Parent = Ancien; }
  TPlaceEssayee(const TPlaceEssayee&) = delete;
  TPlaceEssayee& operator=(const TPlaceEssayee&) = delete;

 private:
  TAdresse& Objet;
  TAdresse* Ancien;
};

// A module or an item that moves under cible, in the panel centrale, keeps only the links its new
// place can carry: its channel links within that panel, and the links with functions and UGAs
// that a drop could make once it stands there. The others go once the user agrees; false when
// the user keeps them, and the move with them.
bool QuitterLiensRefuses(TAdresse& objet, TAdresse* cible, const TCMSI& centrale) {
  const std::vector<TLienVoie> voies = LiensVoieHorsDe(objet, &centrale);
  const std::vector<TLienItems> items = [&objet, cible] {
    const TPlaceEssayee essai(objet, cible);
    return LiensItemsRefuses(objet);
  }();
  if (voies.empty() && items.empty()) return true;
  if (PoserQuestion(QuestionLiensPerdus(voies.size() + items.size()), TBoutons::OuiNon,
                    TIcone::Avertissement) != TReponse::Oui)
    return false;
  for (const TLienVoie& lien : voies) DelierVoie(lien);
  for (const TLienItems& lien : items) DelierItems(lien);
  return true;
}

}  // namespace

void TAdresse::SupprimerEnfant(int numero) {
  VisiterNoeud(
      *this,
      Cas{[numero](TCMSI& cmsi) {
            if (numero <= 1) return;
            if (Confirmer(TexteSupprimerRack))
              cmsi.RetirerEnfant(EmplacementRack(numero) + 1, true);
          },
          [numero](TECS& ecs) { ecs.RetirerEnfant(numero, false); },
          [numero](TBus& bus) {
            if (Confirmer(TexteSupprimerModule)) bus.RetirerEnfant(numero, true);
          },
          [numero](TRack& rack) {
            if (rack.Numero == 0) {
              if (numero >= 1 && numero <= rack.LireNbEnfants() && rack.Enfants[numero - 1])
                rack.Enfants[numero - 1]->Deselectionner();
            } else if (rack.RetirerEnfant(numero, false)) {
              rack.DecompterRangee((numero - 1) / 8);
            }
          },
          Rien<TKOVA, TVoieTrans, TFonction, TUGA, TZone, TNEMRO>()});
}

bool TAdresse::RetirerEnfant(int numero, bool renumeroter) {
  if (renumeroter) {
    if (numero < 1 || numero > LireNbEnfants() || Enfants[numero - 1] == nullptr) return false;
    TAdresse* enfant = Enfants[numero - 1];
    if (!enfant->SupprimerEnfants() || !enfant->SupprimerAdresse()) return false;
    Enfants.erase(Enfants.begin() + (numero - 1));
    for (std::size_t i = numero - 1; i < Enfants.size(); ++i) {
      if (Enfants[i] == nullptr) continue;
      Enfants[i]->FixerNumero(Enfants[i]->Numero - 1);
      Enfants[i]->RafraichirNoeud();
    }
    return true;
  }
  bool supprime = true;
  for (std::size_t i = 0; i < Enfants.size(); ++i)
    if (Enfants[i] && Enfants[i]->Numero == numero)
      supprime = SupprimerEnfantEtSlots(Enfants, Enfants[i]) && supprime;
  RetirerVidesEnFin(Enfants);
  return supprime;
}

bool TAdresse::SupprimerEnfants() {
  // From the last slot: a failure leaves the first children in their places, with no gap
  // before them (modules and channels are numbered from their slot).
  for (std::size_t i = Enfants.size(); i-- > 0;) {
    if (Enfants[i] && !SupprimerEnfantEtSlots(Enfants, Enfants[i])) {
      RetirerVidesEnFin(Enfants);
      return false;
    }
  }
  Enfants.clear();
  return true;
}

bool TAdresse::SupprimerAdresse() {
  // Read while the rows exist; the pools give the addresses back once the rows are gone.
  const bool supprime = VisiterNoeud(
      *this,
      Cas{[](TCMSI& cmsi) {
            for (auto& nemro : cmsi.Nemros) {
              if (nemro == nullptr) continue;
              if (!static_cast<TAdresse*>(nemro)->SupprimerAdresse()) return false;
              nemro = nullptr;
            }
            if (!SupprimerCMSI(BaseConfig, cmsi.Identifiant)) return false;
            // The panel-to-panel rows naming the panel go with it.
            SupprimerLiensAdresse(BaseConfig, cmsi.Identifiant);
            return true;
          },
          [](TECS& ecs) {
            if (!SupprimerECS(BaseConfig, ecs.Identifiant)) return false;
            SupprimerLiensAdresse(BaseConfig, ecs.Identifiant);
            return true;
          },
          [](TKOVA& module) { return SupprimerKOVA(BaseConfig, module.Identifiant); },
          [](TVoieTrans& voie) {
            TCMSI* cmsi = PanneauCMSI(&voie);
            const int modbus = voie.LireModbus();
            // Every sub-address the channel holds, whatever their numbering.
            std::vector<int> sousAdresses;
            if (cmsi) {
              TListe ids;
              LireIdsEnfants(BaseConfig, voie.Identifiant, &ids);
              for (int i = 0; i < ids.Nombre(); ++i)
                sousAdresses.push_back(LireModbusAdresse(BaseConfig, ids.Lire(i)));
            }
            if (!SupprimerVoie(BaseConfig, voie.Identifiant)) return false;
            if (cmsi) {
              cmsi->ModbusVoies.Supprimer(modbus);
              for (const int adresse : sousAdresses) cmsi->ModbusSousAdresses.Supprimer(adresse);
            }
            return true;
          },
          [](TRack& rack) {
            rack.SupprimerMiroirs();
            return SupprimerAdresseEtLiens(BaseConfig, rack.Identifiant);
          },
          Pour<TFonction, TUGA>([](auto& item) {
            const int modbus = item.LireModbus();
            if (!SupprimerFonction(BaseConfig, item.Identifiant)) return false;
            if (TCMSI* cmsi = PanneauCMSI(&item)) cmsi->ModbusFonctions.Supprimer(modbus);
            item.QuitterNemros();
            return true;
          }),
          [](TZone& zone) {
            if (!SupprimerZone(BaseConfig, zone.Identifiant)) return false;
            zone.QuitterNemros();
            return true;
          },
          [](TNEMRO& nemro) { return SupprimerNemro(BaseConfig, nemro.Identifiant); },
          [](TBus& bus) { return SupprimerLigneAdresse(BaseConfig, bus.Identifiant); }});
  if (!supprime) {
    SignalerSuppressionRatee(*this);
    return false;
  }
  Delier(nullptr, false);
  Deselectionner();
  DetruireAdresse();
  return true;
}

bool TAdresse::InsererEnfant(int position, TAdresse* cible) {
  TAdresse* ancien = Parent;
  const std::vector<TAdresse*> resultat =
      PlacerEntree<TAdresse*>(cible->Enfants, this, position, Type == tnUGA ? 4 : 1,
                              cible == ancien, Type == tnKOVA, nullptr);
  TCMSI* avant = PanneauCMSI(this);
  TCMSI* apres = PanneauCMSI(cible);
  const bool changeDeCentrale = avant && apres && avant != apres;
  const bool place = static_cast<int>(resultat.size()) <= cible->NbMaxEnfants &&
                     (!changeDeCentrale || QuitterLiensRefuses(*this, cible, *apres));
  if (place) {
    if (changeDeCentrale) {
      if (Type == tnUGA || Type == tnFonction) {
        const int cases = Type == tnUGA ? 4 : 1;
        apres->NbCasesFonction += cases;
        avant->NbCasesFonction -= cases;
      }
      // An address kept from the old panel could already be used in the new one.
      ChangerDeCentrale(*this, *avant, *apres);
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
