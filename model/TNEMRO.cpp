// Repeaters: the items they show, the per-panel records kept in step with them, the link modes
// and the repeater pane.
#include "model/TNEMRO.h"

#include <QTreeWidget>
#include <algorithm>

#include "database/FireBEmbed.h"
#include "database/Liens.h"
#include "database/Suppressions.h"
#include "model/LiensScenario.h"
#include "model/VisiterNoeud.h"
#include "platform/Ansi.h"
#include "platform/Interaction.h"
#include "ui/TForm1.h"
#include "ui/TFormEditNemro.h"

namespace {

// Erases every occurrence of objet in one pass; a list without it is left as it was.
void Retirer(std::vector<TAdresse*>& liste, const TAdresse* objet) {
  liste.erase(std::remove(liste.begin(), liste.end(), objet), liste.end());
}

// Keeps a mode list free of duplicates, so setting the same mode twice still leaves one entry.
void AjouterUneFois(std::vector<TAdresse*>& liste, TAdresse* objet) {
  if (!Contient(liste, objet)) liste.push_back(objet);
}

// The repeater's list that holds items of that kind; nullptr for other kinds.
std::vector<TAdresse*>* ListeDuType(TNEMRO& nemro, TAdresse& objet) {
  // Functions go to Fonctions, UGAs to UGAs and zones to Zones. Every other kind gives nullptr, so
  // LierChargement and RetirerLien do nothing for it.
  return VisiterNoeud(
      objet, Cas{Rendre<TFonction>(&nemro.Fonctions), Rendre<TUGA>(&nemro.UGAs),
                 Rendre<TZone>(&nemro.Zones),
                 Rendre<TCMSI, TECS, TBus, TKOVA, TVoieTrans, TRack, TNEMRO>(
                     static_cast<std::vector<TAdresse*>*>(nullptr))});
}

void ViderVues() {
  Form1->ListViewFonctionNemro->clear();
  Form1->ListViewZoneNemro->clear();
}

// The pane's title: the repeater's tree text, centred.
void AfficherTitre(const TNEMRO& nemro) {
  Form1->CentrerTitre(Form1->TitreNemroScrollBox, nemro.Noeud->text(0));
}

}  // namespace

TNEMRO::TNEMRO(int numero, TAdresse* cmsi) : TAdresse(numero, tnNemro, cmsi) {
  FixerImage(ImageType(tnNemro));
}

// When the pane shows this repeater, the parent's tree node takes the selection. The per-panel
// records belong to the repeater and are deleted here. The items in the three lists are not
// touched.
TNEMRO::~TNEMRO() {
  if (Affiche) SelectionnerNoeudArbre(Parent->Noeud);
  for (TFiltreCentrale* filtre : Filtres) delete filtre;
}

// A null object, a bus, a module, a channel or another repeater is refused. Panels, ECS, racks and
// the three kinds of item are accepted.
bool TNEMRO::AccepteDepot(TAdresse* objet) const {
  if (objet == nullptr) return false;
  return VisiterNoeud(*objet, Cas{Rendre<TCMSI, TECS, TRack, TFonction, TUGA, TZone>(true),
                                  Rendre<TBus, TKOVA, TVoieTrans, TNEMRO>(false)});
}

void TNEMRO::Deposer(TAdresse* objet) { Lier(objet); }

void TNEMRO::Lier(TAdresse* objet) {
  if (objet == nullptr) return;
  VisiterNoeud(
      *objet,
      Cas{Pour<TCMSI, TECS>([this](auto& panneau) {
            // The loop runs over a copy of the panel's children, so it sees the list as it stood
            // when the drop began.
            const std::vector<TAdresse*> enfants = panneau.Enfants;
            for (TAdresse* enfant : enfants)
              if (enfant) Lier(enfant);
          }),
          [this](TRack& rack) {
            for (TAdresse* item : rack.EnfantsDistincts()) Lier(item);
          },
          [this](TFonction& fonction) {
            // A function whose parent has number 0 is not linked. UGAs share the function view,
            // and zones have their own view.
            if (fonction.Parent->Numero != 0)
              AjouterLien(&fonction, Fonctions, Form1->ListViewFonctionNemro);
          },
          [this](TUGA& uga) { AjouterLien(&uga, UGAs, Form1->ListViewFonctionNemro); },
          [this](TZone& zone) { AjouterLien(&zone, Zones, Form1->ListViewZoneNemro); },
          Rien<TBus, TKOVA, TVoieTrans, TNEMRO>()});
}

// A duplicate returns false and changes nothing. Otherwise the steps run in this order: the view
// row (only while the pane shows this repeater), the database row in normal mode, the per-panel
// record, the back-link on the item, and a sorted insert into the list.
bool TNEMRO::AjouterLien(TAdresse* objet, std::vector<TAdresse*>& liste, QTreeWidget* vue) {
  if (Contient(liste, objet)) return false;
  if (Affiche) {
    Form1->ObjetInsere = objet;
    AjouterLigneLien(vue, objet);
  }
  InsererLien(BaseConfig, Identifiant, objet->Identifiant, mnNormale);
  MettreAJourFiltres(objet, false);
  objet->AjouterLienNemro(this);
  AjouterTrie(liste, objet);
  return true;
}

// Linear search over the records; the first record whose Elements holds objet is returned.
TFiltreCentrale* TNEMRO::FiltreDe(const TAdresse* objet) const {
  for (TFiltreCentrale* filtre : Filtres)
    if (Contient(filtre->Elements, objet)) return filtre;
  return nullptr;
}

void TNEMRO::MettreAJourFiltres(TAdresse* objet, bool retrait) {
  if (!retrait) {
    // The record is keyed by the item's current panel. For example, two functions of panel A and a
    // zone of panel B give two records, with counts 2 and 1. Duplicates are not checked here: each
    // caller tests list membership first.
    TAdresse* centrale = objet->LireCentrale();
    for (TFiltreCentrale* filtre : Filtres) {
      if (filtre->Centrale == centrale) {
        ++filtre->NbElements;
        filtre->Elements.push_back(objet);
        return;
      }
    }
    auto* filtre = new TFiltreCentrale;
    filtre->Centrale = centrale;
    filtre->NbElements = 1;
    filtre->Elements.push_back(objet);
    Filtres.push_back(filtre);
    return;
  }
  // The record is the one that holds the item, wherever the item stands now.
  TFiltreCentrale* filtre = FiltreDe(objet);
  if (filtre == nullptr) return;
  // The item leaves all three lists of its record. When the count falls to 0 (for example 1 → 0),
  // the record is erased from Filtres and deleted. The find cannot miss, because FiltreDe took the
  // record from Filtres.
  --filtre->NbElements;
  Retirer(filtre->Elements, objet);
  Retirer(filtre->Voisines, objet);
  Retirer(filtre->Locales, objet);
  if (filtre->NbElements <= 0) {
    Filtres.erase(std::find(Filtres.begin(), Filtres.end(), filtre));
    delete filtre;
  }
}

void TNEMRO::ChangerModeLien(TAdresse* objet, int mode) {
  TFiltreCentrale* filtre = FiltreDe(objet);
  if (filtre == nullptr) return;
  // The three modes exclusive: normal means the item is in neither list, neighbouring means only
  // in Voisines, local means only in Locales. An unknown mode, or an item held by no record,
  // changes nothing.
  switch (mode) {
    case mnNormale:
      Retirer(filtre->Voisines, objet);
      Retirer(filtre->Locales, objet);
      break;
    case mnVoisine:
      AjouterUneFois(filtre->Voisines, objet);
      Retirer(filtre->Locales, objet);
      break;
    case mnLocale:
      AjouterUneFois(filtre->Locales, objet);
      Retirer(filtre->Voisines, objet);
      break;
    default:
      break;
  }
}

void TNEMRO::SuivreCentrale(TAdresse* objet) {
  TFiltreCentrale* filtre = FiltreDe(objet);
  if (filtre == nullptr || filtre->Centrale == objet->LireCentrale()) return;
  // The mode is read before the removal, because the removal drops the item from Voisines and
  // Locales. Example: an item that is neighbouring under panel A and moves to B leaves A's record
  // (which is deleted if it empties), joins B's record, and is put back in B's Voisines.
  const int mode = Contient(filtre->Voisines, objet)  ? mnVoisine
                   : Contient(filtre->Locales, objet) ? mnLocale
                                                      : mnNormale;
  MettreAJourFiltres(objet, true);
  MettreAJourFiltres(objet, false);
  ChangerModeLien(objet, mode);
}

// A row read twice, or an item already shown, adds nothing.
void TNEMRO::LierChargement(TAdresse* objet) {
  std::vector<TAdresse*>* liste = ListeDuType(*this, *objet);
  if (liste == nullptr || Contient(*liste, objet)) return;
  // The link's mode comes from the stored properties of the item's identifier.
  LierChargement(objet, LireProprietes(objet->Identifiant));
}

void TNEMRO::LierChargement(TAdresse* objet, int mode) {
  std::vector<TAdresse*>* liste = ListeDuType(*this, *objet);
  if (liste == nullptr || Contient(*liste, objet)) return;
  // Like AjouterLien, but it writes no database row and no view row. The record is made before
  // ChangerModeLien, which finds nothing without it.
  MettreAJourFiltres(objet, false);
  ChangerModeLien(objet, mode);
  objet->AjouterLienNemro(this);
  AjouterTrie(*liste, objet);
}

bool TNEMRO::RetirerLien(TAdresse* objet) {
  std::vector<TAdresse*>* liste = ListeDuType(*this, *objet);
  return liste && RetirerDeListe(objet, *liste);
}

// Only one entry is removed. The link row, the record entry and the item's back-link go with it.
// The pane's rows are left untouched here.
bool TNEMRO::RetirerDeListe(TAdresse* objet, std::vector<TAdresse*>& liste) {
  const auto place = std::find(liste.begin(), liste.end(), objet);
  if (place == liste.end()) return false;
  liste.erase(place);
  SupprimerLien(BaseConfig, Identifiant, objet->Identifiant);
  MettreAJourFiltres(objet, true);
  objet->RetirerLienNemro(this);
  return true;
}

void TNEMRO::ViderLiens() {
  // Every item loses its back-link and every list and record is emptied. Then all link rows of
  // this repeater are deleted from the database; the views are cleared only while shown.
  for (std::vector<TAdresse*>* liste : {&Fonctions, &UGAs, &Zones}) {
    for (TAdresse* objet : *liste) objet->RetirerLienNemro(this);
    liste->clear();
  }
  for (TFiltreCentrale* filtre : Filtres) delete filtre;
  Filtres.clear();
  SupprimerLiensAdresse(BaseConfig, Identifiant);
  if (Affiche) ViderVues();
}

void TNEMRO::Selectionner() {
  if (Affiche) return;
  // Another repeater still shown (a multi-selection) leaves the pane to this one.
  for (TCMSI* cmsi : Form1->TabCMSI)
    if (cmsi)
      for (TNEMRO* autre : cmsi->Nemros)
        if (autre) autre->Affiche = false;
  // The rows are rebuilt in list order: functions and then UGAs in the function view, zones in the
  // zone view.
  ViderVues();
  AfficherTitre(*this);
  Affiche = true;
  Form1->AfficherVolet(4);
  for (const std::vector<TAdresse*>* liste : {&Fonctions, &UGAs})
    for (TAdresse* item : *liste) {
      Form1->ObjetInsere = item;
      AjouterLigneLien(Form1->ListViewFonctionNemro, item);
    }
  for (TAdresse* zone : Zones) {
    Form1->ObjetInsere = zone;
    AjouterLigneLien(Form1->ListViewZoneNemro, zone);
  }
}

void TNEMRO::Editer() {
  TFormEditNemro dialogue(Form1, this);
  Interaction().Montrer(dialogue);
  RafraichirNom();
  if (Affiche) AfficherTitre(*this);
}

void TNEMRO::Deselectionner() {
  if (!Affiche) return;
  Affiche = false;
  ViderVues();
}
