// The operations whose behaviour depends on the kind of node: each switches on Type and calls
// the operation of the same name of the object's class. Each node class adds its cases here as
// its operations land; a kind without a case does nothing.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>
#include <algorithm>

#include "database/EcrituresAdresse.h"
#include "database/Liens.h"
#include "database/Suppressions.h"
#include "model/TAdresse.h"
#include "model/TBus.h"
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "model/TFonction.h"
#include "model/TKOVA.h"
#include "model/TNEMRO.h"
#include "model/TRack.h"
#include "model/TUGA.h"
#include "model/TVoieTrans.h"
#include "model/TZone.h"
#include "platform/Ansi.h"
#include "resources/TexteMulti.h"
#include "ui/TForm1.h"

namespace {

// The repeater back-links of a function, UGA or zone; nullptr for the other kinds.
std::vector<TNEMRO*>* LiensNemroDe(TAdresse* objet) {
  switch (objet->Type) {
    case tnFonction:
      return &static_cast<TFonction*>(objet)->LiensNemro;
    case tnUGA:
      return &static_cast<TUGA*>(objet)->LiensNemro;
    case tnZone:
      return &static_cast<TZone*>(objet)->LiensNemro;
    default:
      return nullptr;
  }
}

}  // namespace

bool TAdresse::AjouterEnfant(int numero, int genre) {
  switch (Type) {
    case tnCMSI:
      if (genre == 0) return static_cast<TCMSI*>(this)->AjouterRack();
      if (genre == 1) return static_cast<TCMSI*>(this)->AjouterNemro();
      // genre 2 opens the transfer window, with the window's add commands
      return true;
    case tnECS:
      // genre 2 opens the transfer window, with the window's add commands
      if (genre != 2) static_cast<TECS*>(this)->AjouterZone(numero);
      return true;
    case tnBus:
      static_cast<TBus*>(this)->AjouterModule();
      return true;
    case tnRack:
      if (genre == 1) return static_cast<TRack*>(this)->AjouterUGA(numero);
      return static_cast<TRack*>(this)->AjouterFonction(numero);
    default:
      return true;
  }
}

bool TAdresse::AccepteDepot(TAdresse* objet, bool versEntree, bool versSortie) {
  if (Parent == nullptr || objet == this) return false;
  switch (Type) {
    case tnBus:
      return static_cast<TBus*>(this)->AccepteDepot(objet);
    case tnRack:
      return static_cast<TRack*>(this)->AccepteDepot(objet);
    case tnFonction:
      return static_cast<TFonction*>(this)->AccepteDepot(objet, versEntree, versSortie);
    case tnUGA:
      return static_cast<TUGA*>(this)->AccepteDepot(objet, versEntree, versSortie);
    case tnKOVA:
      return static_cast<TKOVA*>(this)->AccepteDepot(objet);
    case tnVoie:
      return static_cast<TVoieTrans*>(this)->AccepteDepot(objet);
    case tnZone:
      return static_cast<TZone*>(this)->AccepteDepot(objet);
    case tnNemro:
      return static_cast<TNEMRO*>(this)->AccepteDepot(objet);
    default:
      return false;
  }
}

TAdresse* TAdresse::Deposer(TAdresse* objet) {
  switch (Type) {
    case tnBus:
      static_cast<TBus*>(this)->Deposer(objet);
      break;
    case tnRack:
      static_cast<TRack*>(this)->Deposer(objet);
      break;
    case tnFonction:
      static_cast<TFonction*>(this)->Deposer(objet);
      break;
    case tnUGA:
      static_cast<TUGA*>(this)->Deposer(objet);
      break;
    case tnKOVA:
      static_cast<TKOVA*>(this)->Deposer(objet);
      break;
    case tnVoie:
      static_cast<TVoieTrans*>(this)->Deposer(objet);
      break;
    case tnZone:
      static_cast<TZone*>(this)->Deposer(objet);
      break;
    case tnNemro:
      static_cast<TNEMRO*>(this)->Deposer(objet);
      break;
    default:
      break;
  }
  return objet->ArreterGlisse();
}

TAdresse* TAdresse::ArreterGlisse() {
  switch (Type) {
    case tnKOVA:
      static_cast<TKOVA*>(this)->Glisse = false;
      break;
    case tnVoie:
      static_cast<TVoieTrans*>(this)->Glisse = false;
      break;
    case tnFonction:
      static_cast<TFonction*>(this)->Glisse = false;
      break;
    case tnUGA:
      static_cast<TUGA*>(this)->Glisse = false;
      break;
    default:
      break;
  }
  return this;
}

void TAdresse::Selectionner(bool multiple) {
  if (Form1->GlisserArme) return;
  Form1->ObjetCourant = this;
  switch (Type) {
    case tnCMSI:
      static_cast<TCMSI*>(this)->Selectionner();
      break;
    case tnECS:
      static_cast<TECS*>(this)->Selectionner();
      break;
    case tnBus:
      static_cast<TBus*>(this)->Selectionner();
      break;
    case tnKOVA:
      if (multiple)
        for (QGroupBox* panneau : Form1->GroupBoxBus) panneau->hide();
      static_cast<TKOVA*>(this)->Selectionner(multiple);
      break;
    case tnVoie:
      Parent->Selectionner(false);
      break;
    case tnFonction:
    case tnUGA:
      if (multiple) {
        Form1->ListViewEntree->hide();
        Form1->ListViewSortie->hide();
        Form1->Label1->hide();
        Form1->Label2->hide();
        Form1->LabelFonction->clear();
      }
      if (Type == tnFonction)
        static_cast<TFonction*>(this)->Selectionner(multiple);
      else
        static_cast<TUGA*>(this)->Selectionner(multiple);
      break;
    case tnRack:
      static_cast<TRack*>(this)->Selectionner();
      static_cast<TRack*>(this)->ActualiserMiroir();
      break;
    case tnZone:
      if (!multiple)
        static_cast<TZone*>(this)->AfficherListe();
      else if (Form1->ZoneAffichee)
        Form1->ZoneAffichee->CacherListe();
      break;
    case tnNemro:
      static_cast<TNEMRO*>(this)->Selectionner();
      break;
    default:
      break;
  }
}

void TAdresse::Deselectionner() {
  if (Form1->GlisserArme) return;
  if (Form1->ObjetCourant != this) {
    // Only the last object of a multi-selection is current; the functions and UGAs before it
    // still carry their mark, which goes with them so the selection is left as a whole.
    if (Type == tnFonction) static_cast<TFonction*>(this)->Deselectionner();
    if (Type == tnUGA) static_cast<TUGA*>(this)->Deselectionner();
    // A selected channel made its module the current object: the module goes with it.
    if (Type == tnVoie) Parent->Deselectionner();
    return;
  }
  Form1->ObjetCourant = nullptr;
  switch (Type) {
    case tnCMSI:
      static_cast<TCMSI*>(this)->Deselectionner();
      break;
    case tnECS:
      static_cast<TECS*>(this)->Deselectionner();
      break;
    case tnBus:
      static_cast<TBus*>(this)->Deselectionner();
      break;
    case tnKOVA:
      static_cast<TKOVA*>(this)->Deselectionner();
      break;
    case tnVoie:
      Parent->Deselectionner();
      break;
    case tnRack:
      static_cast<TRack*>(this)->Deselectionner();
      break;
    case tnFonction:
      static_cast<TFonction*>(this)->Deselectionner();
      break;
    case tnUGA:
      static_cast<TUGA*>(this)->Deselectionner();
      break;
    case tnZone:
      static_cast<TZone*>(this)->CacherListe();
      break;
    case tnNemro:
      static_cast<TNEMRO*>(this)->Deselectionner();
      break;
    default:
      break;
  }
}

// Each kind with a property dialog opens it here.
void TAdresse::Editer() {
  switch (Type) {
    case tnECS:
      static_cast<TECS*>(this)->Editer();
      break;
    case tnZone:
      static_cast<TZone*>(this)->Editer();
      break;
    case tnNemro:
      static_cast<TNEMRO*>(this)->Editer();
      break;
    default:
      break;
  }
}

// Links are kept by channels, racks (mirrors), functions, UGAs, zones and repeaters.
void TAdresse::Lier(TAdresse* objet, bool drapeau) {
  switch (Type) {
    case tnRack:
      static_cast<TRack*>(this)->SynchroniserMiroir(objet, drapeau);
      break;
    case tnFonction:
      static_cast<TFonction*>(this)->Lier(objet, drapeau);
      break;
    case tnUGA:
      static_cast<TUGA*>(this)->Lier(objet, drapeau);
      break;
    case tnVoie:
      static_cast<TVoieTrans*>(this)->Lier(objet);
      break;
    case tnZone:
      static_cast<TZone*>(this)->Lier(objet);
      break;
    case tnNemro:
      static_cast<TNEMRO*>(this)->Lier(objet);
      break;
    default:
      break;
  }
}

void TAdresse::LierChargement(TAdresse* objet, bool drapeau) {
  switch (Type) {
    case tnFonction:
      static_cast<TFonction*>(this)->LierChargement(objet, drapeau);
      break;
    case tnUGA:
      static_cast<TUGA*>(this)->LierChargement(objet, drapeau);
      break;
    case tnVoie:
      static_cast<TVoieTrans*>(this)->LierChargement(objet);
      break;
    case tnZone:
      static_cast<TZone*>(this)->LierChargement(objet);
      break;
    case tnNemro:
      static_cast<TNEMRO*>(this)->LierChargement(objet);
      break;
    default:
      break;
  }
}

void TAdresse::Delier(TAdresse* objet, bool avecBase) {
  switch (Type) {
    case tnRack:
      // Undoing a rack's link undoes the mirror: avecBase tells whether this rack is the mirror.
      static_cast<TRack*>(this)->DelierMiroir(objet, avecBase);
      break;
    case tnFonction:
      if (objet)
        static_cast<TFonction*>(this)->RetirerLien(objet, avecBase);
      else
        static_cast<TFonction*>(this)->ViderScenario();
      break;
    case tnUGA:
      if (objet)
        static_cast<TUGA*>(this)->RetirerLien(objet, avecBase);
      else
        static_cast<TUGA*>(this)->ViderScenario();
      break;
    case tnVoie:
      if (objet)
        static_cast<TVoieTrans*>(this)->RetirerLien(objet, avecBase);
      else
        static_cast<TVoieTrans*>(this)->ViderScenario();
      break;
    case tnZone:
      if (objet)
        static_cast<TZone*>(this)->RetirerLien(objet);
      else
        static_cast<TZone*>(this)->ViderLiens();
      break;
    case tnNemro:
      if (objet)
        static_cast<TNEMRO*>(this)->RetirerLien(objet);
      else
        static_cast<TNEMRO*>(this)->ViderLiens();
      break;
    default:
      break;
  }
}

// Channels, functions, UGAs and zones describe themselves.
std::string TAdresse::LireDescription() {
  switch (Type) {
    case tnFonction:
      return static_cast<TFonction*>(this)->LireDescription();
    case tnUGA:
      return static_cast<TUGA*>(this)->LireDescription();
    case tnVoie:
      return static_cast<TVoieTrans*>(this)->LireDescription();
    case tnZone:
      return static_cast<TZone*>(this)->LireDescription();
    default:
      return "";
  }
}

void TAdresse::RafraichirNoeud() {
  switch (Type) {
    case tnCMSI:
      for (std::size_t i = EmplacementRack(1); i < Enfants.size(); ++i)
        if (Enfants[i]) static_cast<TRack*>(Enfants[i])->ActualiserMiroir();
      break;
    case tnRack:
      Intitule = TexteMultiAnsi(TexteType(tnRack)) + std::to_string(Numero);
      Noeud->setText(0, DepuisAnsi(Intitule));
      static_cast<TRack*>(this)->ActualiserMiroir();
      break;
    case tnFonction:
      static_cast<TFonction*>(this)->RafraichirNoeud();
      break;
    case tnUGA:
      static_cast<TUGA*>(this)->RafraichirNoeud();
      break;
    case tnKOVA:
      static_cast<TKOVA*>(this)->RafraichirNoeud();
      break;
    case tnVoie:
      static_cast<TVoieTrans*>(this)->RafraichirNoeud();
      break;
    default:
      break;
  }
}

// Pictures belong to modules, functions and UGAs.
void TAdresse::ConstruireImage() {
  switch (Type) {
    case tnFonction:
      static_cast<TFonction*>(this)->ConstruireImage();
      break;
    case tnUGA:
      static_cast<TUGA*>(this)->ConstruireImage();
      break;
    case tnKOVA:
      static_cast<TKOVA*>(this)->ConstruireImage();
      break;
    default:
      break;
  }
}

void TAdresse::CacherImage() {
  switch (Type) {
    case tnFonction:
      static_cast<TFonction*>(this)->CacherImage();
      break;
    case tnUGA:
      static_cast<TUGA*>(this)->CacherImage();
      break;
    case tnKOVA:
      static_cast<TKOVA*>(this)->CacherImage();
      break;
    default:
      break;
  }
}

void TAdresse::DetruireImage() {
  switch (Type) {
    case tnFonction:
      static_cast<TFonction*>(this)->DetruireImage();
      break;
    case tnUGA:
      static_cast<TUGA*>(this)->DetruireImage();
      break;
    case tnKOVA:
      static_cast<TKOVA*>(this)->DetruireImage();
      break;
    default:
      break;
  }
}

void TAdresse::AjouterLienNemro(TNEMRO* nemro) {
  if (auto* liens = LiensNemroDe(this)) liens->push_back(nemro);
}

void TAdresse::RetirerLienNemro(TNEMRO* nemro) {
  if (auto* liens = LiensNemroDe(this))
    liens->erase(std::remove(liens->begin(), liens->end(), nemro), liens->end());
}
