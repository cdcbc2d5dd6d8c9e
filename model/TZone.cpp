// Zones: their outputs, their drop rule, their repeaters and the zone pane.
#include "model/TZone.h"

#include <QLabel>
#include <QTreeWidget>
#include <algorithm>

#include "database/FireBEmbed.h"
#include "database/InsertionsNoeuds.h"
#include "database/Lectures.h"
#include "database/LecturesEnregistrements.h"
#include "database/Liens.h"
#include "model/LiensScenario.h"
#include "model/TECS.h"
#include "model/TFonction.h"
#include "model/TNEMRO.h"
#include "platform/Ansi.h"
#include "platform/Interaction.h"
#include "resources/TexteMulti.h"
#include "ui/TEditZone.h"
#include "ui/TForm1.h"

// Manages the zones of an ECS: creating a zone with its database row, its sorted links to
// functions and UGAs in Sorties, its repeater links, and the zone pane of the main window. Lier
// stores a link only after both the zone's own checks and AccepteLien have passed, then lets the
// item record the zone. Form1->ZoneAffichee names the zone whose pane is shown. AfficherListe,
// RemplirListe and CacherListe keep it set or cleared, and the destructor clears it. The type code
// is read from the zone's row, not kept in memory.
TZone::TZone(int numero, TAdresse* ecs) : TAdresse(numero, tnZone, ecs) {
  FixerImage(ImageType(tnZone));
  IndexCompil = numero;
}

TZone::~TZone() {
  if (Form1 && Form1->ZoneAffichee == this) Form1->ZoneAffichee = nullptr;
}

void TECS::AjouterZone(int numero) {
  const int nombre = LireNbEnfants();
  if (numero < 0 || numero > NbMaxEnfants) return;
  if (numero == 0) {
    // A number of 0 asks for the slot after the last child. With children up to number 3, the zone
    // gets 4, and nothing is built when that passes NbMaxEnfants.
    numero = nombre == 0 ? 1 : Enfants.back()->Numero + 1;
    if (numero > NbMaxEnfants) return;
  } else if (numero <= nombre) {
    // An occupied slot is left as it is, and no second zone is built.
    if (Enfants[numero - 1] != nullptr) return;
  }
  // Growing fills any gap with nullptr. Asking for 5 with two children leaves slots 3 and 4 empty.
  if (numero > nombre) Enfants.resize(numero, nullptr);
  auto* zone = new TZone(numero, this);
  Enfants[numero - 1] = zone;
  // The row is inserted under the ECS's row; an identifier of -1 means the insertion failed.
  zone->FixerIdentifiant(InsererZone(BaseConfig, numero, Identifiant));
  if (zone->Identifiant != -1) return;
  // Without its row the zone goes: nothing is built on a row that does not exist.
  Enfants[numero - 1] = nullptr;
  while (!Enfants.empty() && Enfants.back() == nullptr) Enfants.pop_back();
  static_cast<TAdresse*>(zone)->DetruireAdresse();
}

bool TZone::AccepteDepot(TAdresse* objet) const {
  if (objet == nullptr) return false;
  // UGAs are always accepted. Functions are accepted unless their facet is nfCatB, nfCommandeUGA
  // or nfRepInf. A null pointer or any other type is refused.
  if (objet->Type == tnUGA) return true;
  if (objet->Type != tnFonction) return false;
  const int f = NumFacette(objet);
  return f != nfCatB && f != nfCommandeUGA && f != nfRepInf;
}

void TZone::Deposer(TAdresse* objet) {
  if (objet && (objet->Type == tnFonction || objet->Type == tnUGA)) Lier(objet);
}

void TZone::Lier(TAdresse* objet) {
  if (EstFilDeLEau(objet)) {
    AfficherRefusFilDeLEau();
    return;
  }
  // A link already held is a no-op, so a second drop does not ask the item again.
  if (Contient(Sorties, objet)) return;
  // Nothing is stored until the item has accepted the zone as an input.
  if (!AccepteLien(objet, this, true)) return;
  AjouterTrie(Sorties, objet);
  // The pane gets a new row only while it shows this zone.
  if (ListeAffichee) {
    Form1->ObjetInsere = objet;
    AjouterLigneLien(Form1->ListViewZone, objet);
  }
  objet->Lier(this, true);
}

// Loading adds the link with no checks, no database write and no pane row, since the link row
// already exists.
void TZone::LierChargement(TAdresse* objet) { AjouterTrie(Sorties, objet); }

// Only the zone's side and the link row change. An item not in Sorties writes nothing to the
// database.
void TZone::RetirerLien(TAdresse* objet) {
  const auto place = std::find(Sorties.begin(), Sorties.end(), objet);
  if (place == Sorties.end()) return;
  Sorties.erase(place);
  SupprimerLien(BaseConfig, Identifiant, objet->Identifiant);
}

void TZone::ViderLiens() {
  // Walks a copy so that changes to Sorties during Delier cannot disturb the loop; the list ends
  // empty either way.
  const std::vector<TAdresse*> sorties = Sorties;
  for (TAdresse* item : sorties) item->Delier(this, true);
  Sorties.clear();
}

// Walks the repeaters met at the start, so that it ends even when one of them does not hold the
// zone; the list ends empty.
void TZone::QuitterNemros() {
  const std::vector<TNEMRO*> nemros = LiensNemro;
  for (TNEMRO* nemro : nemros) nemro->RetirerLien(this);
  LiensNemro.clear();
}

void TZone::AfficherListe() {
  // Only one zone's pane is shown at a time, so another zone's pane is hidden first.
  if (Form1->ZoneAffichee && Form1->ZoneAffichee != this) Form1->ZoneAffichee->CacherListe();
  RemplirListe();
  Form1->ListViewZone->show();
  Form1->LabelZone->show();
}

namespace {

QString TitreZone(TZone& zone) {
  return DepuisAnsi(zone.Intitule + std::to_string(zone.Numero) + zone.LireSuffixeNom()) +
         TexteMulti(zone.LireTempo() ? TexteSuffixeTemporisee : TexteSuffixeImmediate);
}

}  // namespace

void TZone::RemplirListe() {
  // The title is set only on the first fill; later refills keep it, and RafraichirTitre updates
  // it.
  if (!ListeAffichee) {
    Form1->CentrerTitre(Form1->LabelZone, TitreZone(*this));
    ListeAffichee = true;
  }
  Form1->ListViewZone->clear();
  for (TAdresse* item : Sorties) {
    Form1->ObjetInsere = item;
    AjouterLigneLien(Form1->ListViewZone, item);
  }
  Form1->ZoneAffichee = this;
  Form1->AfficherVolet(3);
}

void TZone::CacherListe() {
  // ZoneAffichee is cleared even when it named another zone.
  Form1->ZoneAffichee = nullptr;
  if (ListeAffichee) {
    ListeAffichee = false;
    Form1->ListViewZone->clear();
  }
  Form1->ListViewZone->hide();
  Form1->LabelZone->hide();
  Form1->LabelTitreListeZone->hide();
}

void TZone::RafraichirTitre() {
  if (ListeAffichee) Form1->CentrerTitre(Form1->LabelZone, TitreZone(*this));
}

void TZone::Editer() {
  TEditZone dialogue(Form1, this);
  // EditeurZone points at the dialogue only while it is open, so it never outlives the stack
  // object.
  EditeurZone = &dialogue;
  Interaction().Montrer(dialogue);
  EditeurZone = nullptr;
  RafraichirNom();
}

std::string TZone::LireDescription() const {
  return TexteMultiAnsi(LireTempo() ? TexteTemporisee : TexteImmediate);
}

// Read from the database on each call, so it always follows the zone's row.
bool TZone::LireTempo() const { return LireTempoZone(BaseConfig, Identifiant); }

int TZone::LireCodeType() const { return CodeTypeZone(LireInfoZone(BaseConfig, Identifiant)); }

// Tempo and NoBlocage both set give 1 | 2 = 3; Tempo alone gives 1.
int CodeTypeZone(const TInfoZone& info) { return (info.Tempo ? 1 : 0) | (info.NoBlocage ? 2 : 0); }
