// Racks: slots of functions and UGAs, rows of eight, display numbers, drops and Modbus numbering.
#include "model/TRack.h"

#include <QTreeWidgetItem>
#include <algorithm>
#include <string>

#include "database/FireBEmbed.h"
#include "database/InsertionsNoeuds.h"
#include "model/TCMSI.h"
#include "model/TFonction.h"
#include "model/TUGA.h"
#include "model/VisiterNoeud.h"
#include "platform/Ansi.h"
#include "ui/TForm1.h"

// The tree image is set from the rack type.
TRack::TRack(int numero, TAdresse* cmsi) : TAdresse(numero, tnRack, cmsi) {
  FixerImage(ImageType(tnRack));
}

TRack::~TRack() {
  // Clears the main form's pointer to the shown rack, so it is not left pointing at a deleted
  // rack.
  if (Form1 && Form1->RackAffiche == this) Form1->RackAffiche = nullptr;
  delete ImageFond1;
  delete ImageFond2;
  ImageFond1 = ImageFond2 = nullptr;
  // The items go while the rack is still whole: their destructors update its slots and counters.
  LibererEnfants();
  Enfants.clear();
}

TCMSI* TRack::LireCMSI() const { return static_cast<TCMSI*>(Parent); }

// 1-based: Item(1) is Enfants[0]. A slot past the entries gives nullptr, and so does an empty
// slot.
TAdresse* TRack::Item(int emplacement) const {
  if (emplacement < 1 || emplacement > LireNbEnfants()) return nullptr;
  return Enfants[emplacement - 1];
}

int TRack::DebutUGASuivant() const {
  const int c = LireNbEnfants();
  // With c entries, the result is c + 1 when c is a multiple of 4, else the slot after the next
  // multiple of 4. For example, c = 0 → 1, c = 8 → 9, c = 9 → 9/4*4 + 5 = 13.
  return c % 4 == 0 ? c / 4 * 4 + 1 : c / 4 * 4 + 5;
}

// ---- Adds ----

// The new item's row; an item whose row could not be inserted is taken out again, so no object
// stands without its row.
static bool InsererItem(TRack* rack, TAdresse* item, bool uga, int modbus) {
  const int id = InsererFonction(BaseConfig, item->Numero, rack->Identifiant, rack->Numero, uga,
                                 modbus);
  // A failed insert returns -1. Every slot holding the item is then nulled (a UGA holds four), and
  // the empty tail is trimmed so the list ends on an entry.
  if (id == -1) {
    item->DetruireAdresse();
    std::replace(rack->Enfants.begin(), rack->Enfants.end(), item,
                 static_cast<TAdresse*>(nullptr));
    while (!rack->Enfants.empty() && !rack->Enfants.back()) rack->Enfants.pop_back();
    return false;
  }
  item->FixerIdentifiant(id);
  item->ConstruireImage();
  return true;
}

int TRack::PlaceFonction(int numero) {
  const int c = LireNbEnfants();
  // Slot 0 appends an empty slot while the entries are under NbMaxEnfants; otherwise the first
  // empty slot is used. For example, with 3 entries and a limit of 4, it appends and returns 4. A
  // full rack gives 0.
  if (numero == 0) {
    if (c + 1 <= NbMaxEnfants) {
      Enfants.push_back(nullptr);
      return c + 1;
    }
    for (int s = 1; s <= std::min(c, NbMaxEnfants); ++s)
      if (!Enfants[s - 1]) return s;
    return 0;
  }
  // A taken slot gives 0. A slot past the entries grows the list with empty slots up to it.
  if (numero <= c) return Enfants[numero - 1] ? 0 : numero;
  Enfants.resize(numero, nullptr);
  return numero;
}

bool TRack::AjouterFonction(int numero) {
  TCMSI* cmsi = LireCMSI();
  // The panel's first free Modbus address is reserved only when the row was created. The
  // renumbering runs even when nothing was made.
  const int a = cmsi->ModbusFonctions.PremierLibre();
  if (numero < 0 || numero > NbMaxEnfants || cmsi->NbCasesFonction > 256) return false;
  bool cree = false;
  if (const int emplacement = PlaceFonction(numero); emplacement > 0) {
    auto* fonction = new TFonction(emplacement, this);
    Enfants[emplacement - 1] = fonction;
    cree = InsererItem(this, fonction, false, a);
  }
  RenumeroterFonctions();
  if (cree) cmsi->ModbusFonctions.InsererTrie(a);
  return cree;
}

int TRack::PlaceUGA(int numero) {
  const int c = LireNbEnfants();
  if (numero == 0) {
    // The next 4k + 1 after the entries is used when all four of its slots fit. For example, with
    // a limit of 32 and 30 entries the start would be 33, which is past 29, so the rack is
    // searched instead: the first run of four empty slots starting at 1, 5, 9 and so on.
    const int debut = DebutUGASuivant();
    if (debut <= NbMaxEnfants - 3) {
      Enfants.resize(debut + 3, nullptr);
      return debut;
    }
    for (int s = 1; s <= NbMaxEnfants - 3; s += 4) {
      if (Item(s) || Item(s + 1) || Item(s + 2) || Item(s + 3)) continue;
      if (LireNbEnfants() < s + 3) Enfants.resize(s + 3, nullptr);
      return s;
    }
    return 0;
  }
  if (numero <= c) {
    // Only the first slot must be empty. Items in the three following slots are deleted to make
    // room.
    if (Enfants[numero - 1]) return 0;
    for (int s = numero + 1; s <= numero + 3; ++s)
      if (TAdresse* occupant = Item(s)) RetirerEnfant(occupant->Numero, false);
    // Those deletes trim the empty end of the list, which may now stop short of the UGA.
    if (LireNbEnfants() < numero + 3) Enfants.resize(numero + 3, nullptr);
    return numero;
  }
  Enfants.resize(numero + 3, nullptr);
  return numero;
}

bool TRack::AjouterUGA(int numero) {
  TCMSI* cmsi = LireCMSI();
  const int a = cmsi->ModbusFonctions.PremierLibre();
  // The limit of NbMaxEnfants - 3 keeps all four slots inside the rack.
  if (numero < 0 || numero > NbMaxEnfants - 3 || cmsi->NbCasesFonction > 256) return false;
  bool cree = false;
  if (const int debut = PlaceUGA(numero); debut > 0) {
    auto* uga = new TUGA(debut, this);
    // All four slots point at the same UGA, so a UGA appears four times in Enfants.
    std::fill(Enfants.begin() + (debut - 1), Enfants.begin() + (debut + 3),
              static_cast<TAdresse*>(uga));
    cree = InsererItem(this, uga, true, a);
  }
  RenumeroterFonctions();
  if (cree) cmsi->ModbusFonctions.InsererTrie(a);
  return cree;
}

// ---- Row counters ----

void TRack::RecompterRangees() {
  // A UGA counts once in each slot it fills, so 4 in total. Entries past row 7 (index 64 and up)
  // are not counted.
  NbOccupesRangee.fill(0);
  for (int i = 0; i < LireNbEnfants(); ++i)
    if (Enfants[i] && i / 8 < static_cast<int>(NbOccupesRangee.size())) ++NbOccupesRangee[i / 8];
}

void TRack::CompterRangee(int rangee) {
  // Row -1 zeroes rows 0 to 3 only. A row out of range is ignored.
  if (rangee == -1) {
    std::fill(NbOccupesRangee.begin(), NbOccupesRangee.begin() + 4, 0);
    return;
  }
  if (rangee >= 0 && rangee < static_cast<int>(NbOccupesRangee.size())) ++NbOccupesRangee[rangee];
}

// The counters follow the entries, which the UGA has already left.
void TRack::DecompterUGA(int) { RecompterRangees(); }

void TRack::DecompterRangee(int rangee) {
  // A row that the recount finds empty and that still lies within the entries is closed. For
  // example, with 20 entries and slots 9 to 16 empty, row 1 is closed.
  RecompterRangees();
  if (rangee >= 0 && rangee < static_cast<int>(NbOccupesRangee.size()) &&
      NbOccupesRangee[rangee] <= 0 && 8 * rangee < LireNbEnfants())
    FermerRangee(rangee);
  RenumeroterFonctions();
}

void TRack::FermerRangee(int rangee) {
  // The row's entries (at most 8, fewer at the end) are erased, and every later item drops 8
  // slots. For example, slot 17 becomes slot 9. A UGA fills consecutive entries, so the check
  // against the previous entry renumbers it once.
  const int debut = 8 * rangee;
  const int fin = std::min(debut + 8, LireNbEnfants());
  Enfants.erase(Enfants.begin() + debut, Enfants.begin() + fin);
  TAdresse* precedent = nullptr;
  for (int i = debut; i < LireNbEnfants(); ++i) {
    TAdresse* item = Enfants[i];
    if (item && item != precedent) {
      item->FixerNumero(item->Numero - 8);
      item->RafraichirNoeud();
    }
    precedent = item;
  }
  RecompterRangees();
}

int TRack::NbRangeesOccupees() const {
  // Counts the rows in use from row 0 up to the first empty one. For example, counts {3, 8, 0, 2}
  // give 2.
  int n = 0;
  while (n < static_cast<int>(NbOccupesRangee.size()) && NbOccupesRangee[n] > 0) ++n;
  return n;
}

// ---- Display numbers, drops, Modbus ----

std::vector<TAdresse*> TRack::NumeroterItems() {
  RecompterRangees();
  std::vector<TAdresse*> changes;
  int fonctions = 0;
  int ugas = 0;
  // Two counters: for example, slot order function, UGA, function gives function 1, UGA 1,
  // function 2.
  for (TAdresse* item : EnfantsDistincts()) {
    const int numero = item->Type == tnUGA ? ++ugas : ++fonctions;
    if (item->NumeroAffiche == numero) continue;
    item->NumeroAffiche = numero;
    changes.push_back(item);
  }
  return changes;
}

void TRack::RenumeroterFonctions() {
  for (TAdresse* item : NumeroterItems()) {
    // Once the rack view is built, the full refresh runs; before that, only the tree text is set.
    if (VueConstruite)
      item->RafraichirNoeud();
    else
      item->Noeud->setText(0, DepuisAnsi(item->TexteNoeud() + item->LireSuffixeNom()));
  }
}

bool TRack::AccepteDepot(TAdresse* objet) const {
  // Accepts a function or UGA whose parent has a non-zero number, dropped onto a rack whose own
  // number is non-zero.
  return objet && (objet->Type == tnFonction || objet->Type == tnUGA) && objet->Parent &&
         objet->Parent->Numero != 0 && Numero != 0;
}

void TRack::Deposer(TAdresse* objet) {
  if (!objet) return;
  // A function is placed after the last entry, and a UGA at the next 4k + 1 slot.
  if (objet->Type == tnFonction)
    objet->InsererEnfant(LireNbEnfants() + 1, this);
  else if (objet->Type == tnUGA)
    objet->InsererEnfant(DebutUGASuivant(), this);
}

void TRack::RenumeroterModbus(TListe* pool) {
  // Each function and UGA takes its numbers from the pool in slot order.
  for (TAdresse* item : EnfantsDistincts())
    VisiterNoeud(*item, Cas{Pour<TFonction, TUGA>([pool](auto& i) { i.RenumeroterModbus(pool); }),
                            Rien<TCMSI, TECS, TBus, TKOVA, TVoieTrans, TRack, TZone, TNEMRO>()});
}

TRack* ChercherRack(int id) {
  if (!Form1) return nullptr;
  for (TCMSI* cmsi : Form1->TabCMSI) {
    if (!cmsi) continue;
    // The rack numbers are walked through EmplacementRack. For a CMSI, the walk stops at the first
    // index past its children, and entries that are not racks are skipped.
    for (int n = 1; n <= DernierRack; ++n) {
      const int i = EmplacementRack(n);
      if (i >= cmsi->LireNbEnfants()) break;
      TRack* rack = Comme<TRack>(cmsi->Enfants[i]);
      if (rack && rack->Identifiant == id) return rack;
    }
  }
  return nullptr;
}
