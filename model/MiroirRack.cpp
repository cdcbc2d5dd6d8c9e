// Mirror racks: a rack of one CMSI kept identical, item by item, to a rack of another CMSI, each
// of its items linked to the source item of the same slot by the pair of mirror rows.
#include <QTreeWidgetItem>
#include <algorithm>
#include <string>

#include "database/Affectations.h"
#include "database/EcrituresAdresse.h"
#include "database/EcrituresEntites.h"
#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "database/Liens.h"
#include "database/TListe.h"
#include "model/LiensScenario.h"
#include "model/TCMSI.h"
#include "model/TRack.h"
#include "platform/Ansi.h"
#include "ui/TForm1.h"

namespace {

// The item's row is a child of the rack's row in the database.
bool EnfantEnBase(const TAdresse* rack, const TAdresse* item) {
  TListe trouve;
  // Looks for the item's identifier among the children of the rack's row; any hit means the
  // database row is there.
  ChercherEnfant(BaseConfig, rack->Identifiant, item->Identifiant, &trouve);
  return trouve.Nombre() > 0;
}

bool MemesReglages(const TInfoFonct& a, const TInfoFonct& b) {
  // Compares every field that CopierReglages writes, so a mirror that already matches its source
  // costs no write.
  return a.Temporisation == b.Temporisation && a.Duree == b.Duree &&
         a.NumInterdiction == b.NumInterdiction && a.Synthese == b.Synthese &&
         a.Libelle == b.Libelle && a.IDTypeFonction == b.IDTypeFonction &&
         a.ComUGA == b.ComUGA && a.FDO == b.FDO && a.FLAG == b.FLAG;
}

// The mirror item takes the label and settings of its source.
void CopierReglages(const TAdresse* source, const TAdresse* miroir) {
  const TInfoFonct s = LireInfoFonct(BaseConfig, source->Identifiant);
  if (MemesReglages(s, LireInfoFonct(BaseConfig, miroir->Identifiant))) return;
  // The label goes through the address fields and the other settings through the function fields,
  // both read from the source's row.
  EcrireChampsAdresse(BaseConfig, miroir->Identifiant, TAffectations().Texte("Libelle", s.Libelle));
  EcrireChampsFonction(BaseConfig, miroir->Identifiant,
                       TAffectations()
                           .Entier("Temporisation", s.Temporisation)
                           .Entier("Duree", s.Duree)
                           .Entier("NumInterdiction", s.NumInterdiction)
                           .Entier("Synthese", s.Synthese)
                           .Entier("ComUGA", s.ComUGA)
                           .Entier("FDO", s.FDO)
                           .Entier("Flag", s.FLAG)
                           .Entier("IDTypeFonction", s.IDTypeFonction));
}

// The mirror item and its source are linked by exactly the pair of mirror rows and nothing else
// of the scenario, in memory as in the database (the rows of repeaters showing the item are not
// scenario links).
bool PaireEnPlace(TAdresse* source, TAdresse* miroir) {
  TListe esclaves;
  // The -1 read counts every row leaving the mirror; with exactly one, and one scenario row coming
  // in, the row kinds and the in-memory lists below settle that these two rows are the mirror
  // pair.
  LireEsclaves(BaseConfig, miroir->Identifiant, &esclaves, -1);
  const TCotesScenario cotes = CotesScenario(miroir);
  const std::vector<TAdresse*> seul{source};
  return esclaves.Nombre() == 1 && MaitresScenario(miroir).size() == 1 &&
         GenreLien(LireProprietesLien(BaseConfig, miroir->Identifiant, source->Identifiant)) ==
             lsMiroir &&
         GenreLien(LireProprietesLien(BaseConfig, source->Identifiant, miroir->Identifiant)) ==
             lsMiroirReporte &&
         *cotes.Entrees == seul && *cotes.Sorties == seul;
}

}  // namespace

void TRack::SynchroniserMiroir(TAdresse* objet, bool lier) {
  // Does nothing unless the source is a rack and lier is true.
  if (!objet || objet->Type != tnRack || !lier) return;
  auto* source = static_cast<TRack*>(objet);
  // -1 means there is no row from the source rack to this one yet; creating it also sets the
  // label, e.g. "Miroir de CMSI 2 Rack 3" for rack 3 of CMSI 2. An existing row keeps its label.
  if (LireProprietesLien(BaseConfig, source->Identifiant, Identifiant) == -1) {
    InsererLien(BaseConfig, source->Identifiant, Identifiant, lsSimple);
    EcrireLibelleAdresse(BaseConfig, Identifiant,
                         "Miroir de CMSI " + std::to_string(source->Parent->Numero) + " Rack " +
                             std::to_string(source->Numero));
  }
  // Source place i matches mirror place i + 1 through Item.
  const int n = source->LireNbEnfants();
  for (int i = 0; i < n; ++i) {
    TAdresse* o = source->Enfants[i];
    TAdresse* m = Item(i + 1);
    // An empty source place, or a child without a database row, clears the mirror's place.
    if (!o || !EnfantEnBase(source, o)) {
      if (m) RetirerEnfant(m->Numero, false);
      continue;
    }
    // A UGA fills several places with the same pointer; once its first place is done, the next
    // ones are skipped while the mirror shows the same item there too.
    if (i > 0 && o == source->Enfants[i - 1] && m && m == Item(i)) continue;  // same UGA
    // A mirror item of the wrong kind is replaced: a UGA needs a UGA, and a function needs
    // anything but a UGA. The new item takes the source's number.
    if (o->Type == tnUGA && (!m || m->Type != tnUGA)) {
      if (m) RetirerEnfant(m->Numero, false);
      AjouterUGA(o->Numero);
    } else if (o->Type == tnFonction && (!m || m->Type == tnUGA)) {
      if (m) RetirerEnfant(m->Numero, false);
      AjouterFonction(o->Numero);
    }
    // Read again after a replacement; if nothing was added, or the item has no database row, the
    // place is left.
    m = Item(i + 1);
    if (!m || !EnfantEnBase(this, m)) continue;
    CopierReglages(o, m);
    // Only when the pair is not exactly in place are all of the mirror's scenario links cleared
    // and the two mirror rows made again.
    if (!PaireEnPlace(o, m)) {
      ViderScenarioItem(m);
      LierMiroir(m, o);
    }
    if (Noeud->isSelected()) m->RafraichirNoeud();
  }
  // Removes the mirror's places past the source's count, from the last one. The min handles a
  // removal that takes several places: with 8 places, a source of 4 and a UGA leaving at 8, the
  // count drops to 4 and the loop stops.
  for (int i = LireNbEnfants(); i > n; i = std::min(i - 1, LireNbEnfants()))
    if (TAdresse* m = Item(i)) RetirerEnfant(m->Numero, false);
}

void TRack::DelierMiroir(TAdresse* autre, bool sens) {
  if (!autre || autre->Type != tnRack) return;
  // sens true: this rack is the mirror and autre the source; false: the other way round.
  TAdresse* miroir = sens ? static_cast<TAdresse*>(this) : autre;
  TAdresse* source = sens ? autre : static_cast<TAdresse*>(this);
  // The mirror gets back its plain label, then the rack row from the source is deleted.
  EcrireLibelleAdresse(BaseConfig, miroir->Identifiant, "Rack n°" + std::to_string(miroir->Numero));
  SupprimerLien(BaseConfig, source->Identifiant, miroir->Identifiant);
}

void TRack::SupprimerMiroirs() {
  TListe ids;
  // Racks that this one drives are unlinked from it as mirrors; then this rack is unlinked from
  // any rack that drives it.
  LireEsclaves(BaseConfig, Identifiant, &ids, -1);
  for (int i = 0; i < ids.Nombre(); ++i)
    if (TRack* miroir = ChercherRack(ids.Lire(i))) miroir->DelierMiroir(this, true);
  LireMaitres(BaseConfig, Identifiant, &ids, -1);
  for (int i = 0; i < ids.Nombre(); ++i)
    if (TRack* source = ChercherRack(ids.Lire(i))) DelierMiroir(source, true);
}

void TRack::ActualiserMiroir() {
  // Does nothing until the configuration is loaded.
  if (!Form1->ConfigChargee) return;
  TListe ids;
  LireMaitres(BaseConfig, Identifiant, &ids, -1);
  // A rack with a master is a mirror and pulls from its first master; otherwise it pushes to every
  // rack it drives.
  if (ids.Nombre() > 0) {
    if (TRack* source = ChercherRack(ids.Lire(0))) {
      SynchroniserMiroir(source, true);
      RenumeroterFonctions();
    }
  } else {
    LireEsclaves(BaseConfig, Identifiant, &ids, -1);
    for (int i = 0; i < ids.Nombre(); ++i) {
      if (TRack* miroir = ChercherRack(ids.Lire(i))) {
        miroir->SynchroniserMiroir(this, true);
        RenumeroterFonctions();
      }
    }
  }
  // The caption is reread from the database, since a sync may have set the label.
  Noeud->setText(0, DepuisAnsi(LireLibelleAdresse(BaseConfig, Identifiant)));
}
