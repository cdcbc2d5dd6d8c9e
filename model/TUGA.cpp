// UGAs: four slots of a rack, links and numbers.
#include "model/TUGA.h"

#include <algorithm>

#include "model/ItemRack.h"
#include "model/LiensScenario.h"
#include "model/TRack.h"
#include "model/TVoieTrans.h"
#include "model/VisiterNoeud.h"
#include "platform/Ansi.h"
#include "platform/Interaction.h"
#include "resources/TexteMulti.h"
#include "ui/TForm1.h"
#include "ui/TFormEditFonct.h"

TUGA::TUGA(int numero, TAdresse* rack) : TAdresse(numero, tnUGA, rack) {
  // Four function slots are counted for the panel. The row is (numero - 1) / 8, so a UGA at slot 9
  // counts in row 1.
  FixerImage(10);
  CompterCases(this, 4);
  static_cast<TRack*>(rack)->CompterRangee((numero - 1) / 8);
}

TUGA::~TUGA() {
  CompterCases(this, -4);
  // The rack empties the first slot; the three others are the UGA's own to empty.
  auto* rack = static_cast<TRack*>(Parent);
  // Numero is 1-based, so Enfants[Numero] to Enfants[Numero + 2] are slots 2 to 4. The bound keeps
  // the loop inside a list that may already have been trimmed.
  for (int i = Numero; i <= Numero + 2 && i < rack->LireNbEnfants(); ++i)
    if (rack->Enfants[i] == this) rack->Enfants[i] = nullptr;
  // The recount runs after the slots are emptied, so this UGA is no longer counted.
  rack->DecompterUGA((Numero - 1) / 8);
  if (Selectionne) SelectionnerNoeudArbre(Parent->Noeud);
  DetruireImage();
}

int TUGA::NumeroGlobal() const { return NumeroGlobalItem(this); }

int TUGA::RenumeroterModbus(TListe* pool) { return RenumeroterModbusItem(this, pool); }

QPoint TUGA::PositionImage(int numero, bool rackUn) const {
  return PositionImageItem(numero, rackUn, Form1->Ihm->LargeurUGA);
}

void TUGA::QuitterNemros() { QuitterNemrosItem(this, LiensNemro); }

void TUGA::Editer() {
  TFormEditFonct dialogue(Form1, this);
  EditeurFonction = &dialogue;
  Interaction().Montrer(dialogue);
  EditeurFonction = nullptr;
  // The tree text is the label, then the display number, then the name suffix.
  Noeud->setText(0, DepuisAnsi(Intitule + std::to_string(NumeroAffiche) + LireSuffixeNom()));
  if (Selectionne) NommerItemAffiche(this);
}

bool TUGA::VerifierLien(TAdresse* objet, bool) const {
  const auto* voie = Comme<TVoieTrans>(objet);
  // Only channels are checked. An output channel already linked to any other item is refused with
  // a message; anything else passes.
  if (voie == nullptr) return true;
  if (voie->Genre == gvSortie &&
      std::any_of(voie->Liens.begin(), voie->Liens.end(), [this](TAdresse* l) { return l != this; })) {
    AfficherMessage(TexteMulti(TexteUGASeuleCommande));
    return false;
  }
  return true;
}

void TUGA::Lier(TAdresse* objet, bool entree) { LierItem(this, objet, entree); }

void TUGA::RetirerLien(TAdresse* objet, bool entree) { RetirerDeListe(this, objet, entree); }

void TUGA::ViderScenario() { ViderScenarioItem(this); }

void TUGA::LierChargement(TAdresse* objet, bool entree) { LierChargementItem(this, objet, entree); }
