// The operations whose behaviour depends on the kind of node: each visits the node as its own
// class (model/VisiterNoeud.h) and calls the operation of the same name there; the kinds without
// such an operation are named with what they do instead (mostly nothing).
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>
#include <algorithm>

#include "model/LiensScenario.h"
#include "model/TAdresse.h"
#include "model/VisiterNoeud.h"
#include "platform/Ansi.h"
#include "resources/TexteMulti.h"
#include "ui/TForm1.h"

namespace {

// The repeater back-links of a function, UGA or zone; nullptr for the other kinds.
std::vector<TNEMRO*>* LiensNemroDe(TAdresse& objet) {
  return VisiterNoeud(
      objet, Cas{Pour<TFonction, TUGA, TZone>([](auto& o) { return &o.LiensNemro; }),
                 Rendre<TCMSI, TECS, TBus, TKOVA, TVoieTrans, TRack, TNEMRO>(
                     static_cast<std::vector<TNEMRO*>*>(nullptr))});
}

// The input and output lists of the rack pane go while several items are selected.
void CacherListesFonction() {
  Form1->ListViewEntree->hide();
  Form1->ListViewSortie->hide();
  Form1->Label1->hide();
  Form1->Label2->hide();
  Form1->LabelFonction->clear();
}

}  // namespace

bool TAdresse::AjouterEnfant(int numero, int genre) {
  return VisiterNoeud(
      *this,
      Cas{[genre](TCMSI& cmsi) {
            // Only a rack's refusal is told to the caller (which then offers the free slots).
            if (genre == 0) cmsi.AjouterRack();
            if (genre == 1) cmsi.AjouterNemro();
            if (genre == 2 && Form1 != nullptr) Form1->OuvrirTelechargement();
            return true;
          },
          [numero, genre](TECS& ecs) {
            if (genre == 2) {
              if (Form1 != nullptr) Form1->OuvrirTelechargement();
            } else {
              ecs.AjouterZone(numero);
            }
            return true;
          },
          [](TBus& bus) {
            bus.AjouterModule();
            return true;
          },
          [numero, genre](TRack& rack) {
            return genre == 1 ? rack.AjouterUGA(numero) : rack.AjouterFonction(numero);
          },
          Rendre<TKOVA, TVoieTrans, TFonction, TUGA, TZone, TNEMRO>(true)});
}

bool TAdresse::AccepteDepot(TAdresse* objet, bool versEntree, bool versSortie) {
  // Whatever the target's own rule, nothing links a channel with an item of another panel.
  if (Parent == nullptr || objet == this || LienEntreCentrales(this, objet)) return false;
  return VisiterNoeud(
      *this, Cas{Pour<TBus, TKOVA, TVoieTrans, TRack, TZone, TNEMRO>(
                     [objet](auto& cible) { return cible.AccepteDepot(objet); }),
                 Pour<TFonction, TUGA>([=](auto& item) {
                   return item.AccepteDepot(objet, versEntree, versSortie);
                 }),
                 Rendre<TCMSI, TECS>(false)});
}

TAdresse* TAdresse::Deposer(TAdresse* objet) {
  VisiterNoeud(*this, Cas{Pour<TBus, TKOVA, TVoieTrans, TRack, TFonction, TUGA, TZone, TNEMRO>(
                              [objet](auto& cible) { cible.Deposer(objet); }),
                          Rien<TCMSI, TECS>()});
  return objet->ArreterGlisse();
}

TAdresse* TAdresse::ArreterGlisse() {
  VisiterNoeud(*this, Cas{Pour<TKOVA, TVoieTrans, TFonction, TUGA>(
                              [](auto& objet) { objet.Glisse = false; }),
                          Rien<TCMSI, TECS, TBus, TRack, TZone, TNEMRO>()});
  return this;
}

void TAdresse::Selectionner(bool multiple) {
  if (Form1->GlisserArme) return;
  Form1->ObjetCourant = this;
  VisiterNoeud(
      *this,
      Cas{Pour<TCMSI, TECS, TBus, TNEMRO>([](auto& objet) { objet.Selectionner(); }),
          [multiple](TKOVA& module) {
            if (multiple)
              for (QGroupBox* panneau : Form1->GroupBoxBus) panneau->hide();
            module.Selectionner(multiple);
          },
          [](TVoieTrans& voie) { voie.Parent->Selectionner(false); },
          Pour<TFonction, TUGA>([multiple](auto& item) {
            if (multiple) CacherListesFonction();
            item.Selectionner(multiple);
          }),
          [](TRack& rack) {
            rack.Selectionner();
            rack.ActualiserMiroir();
          },
          [multiple](TZone& zone) {
            if (!multiple)
              zone.AfficherListe();
            else if (Form1->ZoneAffichee)
              Form1->ZoneAffichee->CacherListe();
          }});
}

void TAdresse::Deselectionner() {
  if (Form1->GlisserArme) return;
  if (Form1->ObjetCourant != this) {
    // Only the last object of a multi-selection is current; the functions and UGAs before it
    // still carry their mark, which goes with them so the selection is left as a whole.
    // A selected channel made its module the current object: the module goes with it.
    VisiterNoeud(*this, Cas{Pour<TFonction, TUGA>([](auto& item) { item.Deselectionner(); }),
                            [](TVoieTrans& voie) { voie.Parent->Deselectionner(); },
                            Rien<TCMSI, TECS, TBus, TKOVA, TRack, TZone, TNEMRO>()});
    return;
  }
  Form1->ObjetCourant = nullptr;
  VisiterNoeud(*this, Cas{Pour<TCMSI, TECS, TBus, TKOVA, TRack, TFonction, TUGA, TNEMRO>(
                              [](auto& objet) { objet.Deselectionner(); }),
                          [](TVoieTrans& voie) { voie.Parent->Deselectionner(); },
                          [](TZone& zone) { zone.CacherListe(); }});
}

// Each kind with a property dialog opens it here.
void TAdresse::Editer() {
  VisiterNoeud(*this, Cas{Pour<TCMSI, TECS, TZone, TNEMRO, TFonction, TUGA, TVoieTrans>(
                              [](auto& noeud) { noeud.Editer(); }),
                          Rien<TBus, TKOVA, TRack>()});
}

// Links are kept by channels, racks (mirrors), functions, UGAs, zones and repeaters.
void TAdresse::Lier(TAdresse* objet, bool drapeau) {
  VisiterNoeud(
      *this,
      Cas{[=](TRack& rack) { rack.SynchroniserMiroir(objet, drapeau); },
          Pour<TFonction, TUGA>([=](auto& item) { item.Lier(objet, drapeau); }),
          Pour<TVoieTrans, TZone, TNEMRO>([objet](auto& cible) { cible.Lier(objet); }),
          Rien<TCMSI, TECS, TBus, TKOVA>()});
}

void TAdresse::LierChargement(TAdresse* objet, bool drapeau) {
  VisiterNoeud(
      *this,
      Cas{Pour<TFonction, TUGA>([=](auto& item) { item.LierChargement(objet, drapeau); }),
          Pour<TVoieTrans, TZone, TNEMRO>([objet](auto& cible) { cible.LierChargement(objet); }),
          Rien<TCMSI, TECS, TBus, TKOVA, TRack>()});
}

void TAdresse::Delier(TAdresse* objet, bool avecBase) {
  VisiterNoeud(
      *this,
      Cas{// Undoing a rack's link undoes the mirror: avecBase tells whether this rack is the mirror.
          [=](TRack& rack) { rack.DelierMiroir(objet, avecBase); },
          Pour<TFonction, TUGA, TVoieTrans>([=](auto& cible) {
            if (objet)
              cible.RetirerLien(objet, avecBase);
            else
              cible.ViderScenario();
          }),
          Pour<TZone, TNEMRO>([objet](auto& cible) {
            if (objet)
              cible.RetirerLien(objet);
            else
              cible.ViderLiens();
          }),
          Rien<TCMSI, TECS, TBus, TKOVA>()});
}

// Channels, functions, UGAs and zones describe themselves.
std::string TAdresse::LireDescription() {
  return VisiterNoeud(
      *this, Cas{Pour<TFonction, TUGA, TVoieTrans, TZone>(
                     [](auto& objet) { return objet.LireDescription(); }),
                 Rendre<TCMSI, TECS, TBus, TKOVA, TRack, TNEMRO>(std::string())});
}

void TAdresse::RafraichirNoeud() {
  VisiterNoeud(
      *this,
      Cas{[](TCMSI& cmsi) {
            for (std::size_t i = EmplacementRack(1); i < cmsi.Enfants.size(); ++i)
              if (auto* rack = Comme<TRack>(cmsi.Enfants[i])) rack->ActualiserMiroir();
          },
          [](TRack& rack) {
            rack.Intitule = TexteMultiAnsi(TexteType(tnRack)) + std::to_string(rack.Numero);
            rack.Noeud->setText(0, DepuisAnsi(rack.Intitule));
            rack.ActualiserMiroir();
          },
          Pour<TFonction, TUGA, TKOVA, TVoieTrans>([](auto& objet) { objet.RafraichirNoeud(); }),
          Rien<TECS, TBus, TZone, TNEMRO>()});
}

// Pictures belong to modules, functions and UGAs.
void TAdresse::ConstruireImage() {
  VisiterNoeud(*this, Cas{Pour<TFonction, TUGA, TKOVA>([](auto& objet) { objet.ConstruireImage(); }),
                          Rien<TCMSI, TECS, TBus, TVoieTrans, TRack, TZone, TNEMRO>()});
}

void TAdresse::CacherImage() {
  VisiterNoeud(*this, Cas{Pour<TFonction, TUGA, TKOVA>([](auto& objet) { objet.CacherImage(); }),
                          Rien<TCMSI, TECS, TBus, TVoieTrans, TRack, TZone, TNEMRO>()});
}

void TAdresse::DetruireImage() {
  VisiterNoeud(*this, Cas{Pour<TFonction, TUGA, TKOVA>([](auto& objet) { objet.DetruireImage(); }),
                          Rien<TCMSI, TECS, TBus, TVoieTrans, TRack, TZone, TNEMRO>()});
}

void TAdresse::AjouterLienNemro(TNEMRO* nemro) {
  if (auto* liens = LiensNemroDe(*this)) liens->push_back(nemro);
}

void TAdresse::RetirerLienNemro(TNEMRO* nemro) {
  if (auto* liens = LiensNemroDe(*this))
    liens->erase(std::remove(liens->begin(), liens->end(), nemro), liens->end());
}
