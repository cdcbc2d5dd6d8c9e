// Scenario links of functions and UGAs, shared by both classes.
#include "model/LiensScenario.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <algorithm>
#include <string>

#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "database/LecturesImage.h"
#include "database/Liens.h"
#include "database/TListe.h"
#include "model/VisiterNoeud.h"
#include "platform/Ansi.h"
#include "ui/ComparerAdresses.h"
#include "ui/TForm1.h"

TCotesScenario CotesScenario(TAdresse* objet) {
  if (objet == nullptr) return {};
  return VisiterNoeud(
      *objet, Cas{Pour<TFonction, TUGA>([](auto& item) {
                    return TCotesScenario{&item, &item.Entrees, &item.Sorties, &item.Selectionne};
                  }),
                  Rendre<TCMSI, TECS, TBus, TKOVA, TVoieTrans, TRack, TZone, TNEMRO>(
                      TCotesScenario{})});
}

bool AccepteLien(TAdresse* item, TAdresse* objet, bool entree) {
  if (!item || !objet) return false;
  return VisiterNoeud(
      *item, Cas{Pour<TFonction, TUGA>([=](auto& cote) { return cote.VerifierLien(objet, entree); }),
                 Rendre<TCMSI, TECS, TBus, TKOVA, TVoieTrans, TRack, TZone, TNEMRO>(false)});
}

bool Contient(const std::vector<TAdresse*>& liste, const TAdresse* objet) {
  return std::find(liste.begin(), liste.end(), objet) != liste.end();
}

void AjouterTrie(std::vector<TAdresse*>& liste, TAdresse* objet) {
  liste.push_back(objet);
  TrierAdresses(liste);
}

void AjouterLigneLien(QTreeWidget* liste, TAdresse* objet) {
  auto* ligne = new QTreeWidgetItem;
  const int numero = objet->NumeroAffiche != 0 ? objet->NumeroAffiche : objet->Numero;
  ligne->setText(0, DepuisAnsi(objet->Intitule + std::to_string(numero)));
  ligne->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(objet->Noeud)));
  // Inserted once named: the list's insert handler completes a whole line.
  liste->addTopLevelItem(ligne);
}

QTreeWidgetItem* NoeudDeLigne(const QTreeWidgetItem* ligne) {
  return static_cast<QTreeWidgetItem*>(ligne->data(0, Qt::UserRole).value<void*>());
}

namespace {

// Whether a channel, zone, function or UGA holds item among its links.
bool TientLien(TAdresse* objet, const TAdresse* item) {
  return VisiterNoeud(
      *objet, Cas{[item](TVoieTrans& voie) { return Contient(voie.Liens, item); },
                  [item](TZone& zone) { return Contient(zone.Sorties, item); },
                  Pour<TFonction, TUGA>([item](auto& autre) {
                    return Contient(autre.Entrees, item) || Contient(autre.Sorties, item);
                  }),
                  Rendre<TCMSI, TECS, TBus, TKOVA, TRack, TNEMRO>(false)});
}

// objet joins one list of the item, and the line of the list shown when the item is shown.
void Noter(const TCotesScenario& cotes, TAdresse* objet, bool entree) {
  std::vector<TAdresse*>& liste = entree ? *cotes.Entrees : *cotes.Sorties;
  if (Contient(liste, objet)) return;
  AjouterTrie(liste, objet);
  if (*cotes.Selectionne) {
    Form1->ObjetInsere = objet;
    AjouterLigneLien(entree ? Form1->ListViewEntree : Form1->ListViewSortie, objet);
  }
}

void EcrireLigne(const TAdresse* maitre, const TAdresse* esclave, int proprietes) {
  if (LireProprietesLien(BaseConfig, maitre->Identifiant, esclave->Identifiant) == -1)
    InsererLien(BaseConfig, maitre->Identifiant, esclave->Identifiant, proprietes);
  else
    EcrireProprietesLien(BaseConfig, maitre->Identifiant, esclave->Identifiant, proprietes);
}

bool LigneDeRepeteur(int maitre, int esclave) {
  const int proprietes = LireProprietesLien(BaseConfig, maitre, esclave);
  return proprietes >= mnNormale && proprietes <= mnLocale;
}

}  // namespace

void LierItem(TAdresse* item, TAdresse* objet, bool entree) {
  Form1->ObjetInsere = objet;
  if (!objet || !AccepteLien(item, objet, entree)) return;
  const TCotesScenario moi = CotesScenario(item);
  if (Contient(entree ? *moi.Entrees : *moi.Sorties, objet)) return;
  TAdresse* maitre = entree ? objet : item;
  TAdresse* esclave = entree ? item : objet;
  if (const TCotesScenario autre = CotesScenario(objet)) {
    if (!AccepteLien(objet, item, !entree)) return;
    Noter(moi, objet, entree);
    Noter(autre, item, !entree);
    InsererLien(BaseConfig, maitre->Identifiant, esclave->Identifiant, lsSimple);
    return;
  }
  // A channel or a zone checks its own side, records it and calls back here; only a partner that
  // has accepted gets this side recorded.
  if (!TientLien(objet, item)) objet->Lier(item, !entree);
  if (!TientLien(objet, item) || TientLien(item, objet)) return;
  Noter(moi, objet, entree);
  if (entree) InsererLien(BaseConfig, maitre->Identifiant, esclave->Identifiant, lsSimple);
}

void RetirerDeListe(TAdresse* item, TAdresse* objet, bool entree) {
  const TCotesScenario cotes = CotesScenario(item);
  std::vector<TAdresse*>& liste = entree ? *cotes.Entrees : *cotes.Sorties;
  const auto place = std::find(liste.begin(), liste.end(), objet);
  if (place == liste.end()) return;
  if (entree) SupprimerLien(BaseConfig, objet->Identifiant, item->Identifiant);
  liste.erase(place);
}

namespace {

// A scenario row's PROPERTIES holds its kind and the re-arming bit, and no other bit: a value
// with another one is not a scenario row (a repeater's row, 100 to 102, holds the bit of value 4
// beside others). Each read keeps every bit but those it lets vary.
constexpr int MasqueGenre = ~lsRearmHorsEvac;                    // the kind, either re-arming
constexpr int MasqueRearmement = ~(lsMiroir | lsMiroirReporte);  // the re-arming bit, any kind

}  // namespace

int GenreLien(int proprietes) { return proprietes & MasqueGenre; }

void LireEsclavesDeGenre(const TAdresse* maitre, TListe* liste, int genre) {
  LireEsclavesMasque(BaseConfig, maitre->Identifiant, liste, MasqueGenre, genre);
}

std::vector<int> EsclavesDeGenre(const TAdresse* maitre, int genre,
                                 const TLecturesImage& lectures) {
  return lectures.Esclaves(maitre->Identifiant, MasqueGenre, genre);
}

bool EstRearmeHorsEvac(const TAdresse* item, const TLecturesImage& lectures) {
  return !lectures.Maitres(item->Identifiant, MasqueRearmement, lsRearmHorsEvac).empty();
}

std::vector<int> MaitresScenario(TAdresse* item) {
  TListe maitres;
  LireMaitres(BaseConfig, item->Identifiant, &maitres, -1);
  std::vector<int> ids;
  for (int i = 0; i < maitres.Nombre(); ++i)
    if (!LigneDeRepeteur(maitres.Lire(i), item->Identifiant)) ids.push_back(maitres.Lire(i));
  return ids;
}

void ViderScenarioItem(TAdresse* item) {
  const TCotesScenario cotes = CotesScenario(item);
  const std::vector<TAdresse*> entrees = *cotes.Entrees;
  const std::vector<TAdresse*> sorties = *cotes.Sorties;
  for (TAdresse* partenaire : entrees) partenaire->Delier(item, false);
  for (TAdresse* partenaire : sorties) partenaire->Delier(item, true);
  cotes.Entrees->clear();
  cotes.Sorties->clear();
  // Every row naming the item goes, except those of the repeaters that still show it.
  TListe esclaves;
  LireEsclaves(BaseConfig, item->Identifiant, &esclaves, -1);
  for (int i = 0; i < esclaves.Nombre(); ++i)
    SupprimerLien(BaseConfig, item->Identifiant, esclaves.Lire(i));
  for (int maitre : MaitresScenario(item)) SupprimerLien(BaseConfig, maitre, item->Identifiant);
  // Only the lists of the item shown are its own (a UGA leaves them).
  if (item->Type == tnFonction && *cotes.Selectionne) {
    Form1->ListViewEntree->clear();
    Form1->ListViewSortie->clear();
  }
}

void LierChargementItem(TAdresse* item, TAdresse* objet, bool entree) {
  const TCotesScenario cotes = CotesScenario(item);
  AjouterTrie(entree ? *cotes.Entrees : *cotes.Sorties, objet);
}

void LierMiroir(TAdresse* miroir, TAdresse* source) {
  const TCotesScenario m = CotesScenario(miroir);
  const TCotesScenario s = CotesScenario(source);
  if (!m || !s) return;
  Noter(m, source, true);
  Noter(m, source, false);
  Noter(s, miroir, true);
  Noter(s, miroir, false);
  EcrireLigne(miroir, source, lsMiroir);
  EcrireLigne(source, miroir, lsMiroirReporte);
}

namespace {

bool EstItem(const TAdresse* objet) {
  return objet && (objet->Type == tnFonction || objet->Type == tnUGA);
}

// The lines of a link list that stand for objet.
void RetirerLignes(QTreeWidget* liste, const TAdresse* objet) {
  for (int i = liste->topLevelItemCount(); i-- > 0;)
    if (NoeudDeLigne(liste->topLevelItem(i)) == objet->Noeud) delete liste->topLevelItem(i);
}

}  // namespace

bool LienEntreCentrales(const TAdresse* a, const TAdresse* b) {
  if (a == nullptr || b == nullptr) return false;
  const bool voieEtItem =
      (a->Type == tnVoie && EstItem(b)) || (b->Type == tnVoie && EstItem(a));
  return voieEtItem && a->LireCentrale() != b->LireCentrale();
}

std::vector<TAdresse*> LiensDeSaCentrale(const TAdresse* objet,
                                         const std::vector<TAdresse*>& liens) {
  std::vector<TAdresse*> gardes;
  for (TAdresse* lien : liens)
    if (!LienEntreCentrales(objet, lien)) gardes.push_back(lien);
  return gardes;
}

std::vector<TLienVoie> LiensVoieHorsDe(TAdresse& objet, const TAdresse* centrale) {
  std::vector<TLienVoie> liens;
  const auto retenir = [&liens](TVoieTrans* voie, TAdresse* item) {
    const TLienVoie lien{voie, item};
    if (std::find(liens.begin(), liens.end(), lien) == liens.end()) liens.push_back(lien);
  };
  const auto deLaVoie = [&](TVoieTrans& voie) {
    for (TAdresse* item : voie.Liens)
      if (EstItem(item) && item->LireCentrale() != centrale) retenir(&voie, item);
  };
  VisiterNoeud(
      objet,
      Cas{[&](TKOVA& module) {
            for (TAdresse* enfant : module.EnfantsDistincts())
              if (auto* voie = Comme<TVoieTrans>(enfant)) deLaVoie(*voie);
          },
          deLaVoie,
          Pour<TFonction, TUGA>([&](auto& item) {
            for (const std::vector<TAdresse*>* cote : {&item.Entrees, &item.Sorties})
              for (TAdresse* partenaire : *cote)
                if (auto* voie = Comme<TVoieTrans>(partenaire);
                    voie && voie->LireCentrale() != centrale)
                  retenir(voie, &item);
          }),
          Rien<TCMSI, TECS, TBus, TRack, TZone, TNEMRO>()});
  return liens;
}

namespace {

// The lines of the item's list of that side that stand for objet, when the item is shown.
void RetirerLignesDeCote(TAdresse* item, const TAdresse* objet, bool entree) {
  const TCotesScenario cotes = CotesScenario(item);
  if (cotes && *cotes.Selectionne)
    RetirerLignes(entree ? Form1->ListViewEntree : Form1->ListViewSortie, objet);
}

bool LienItemsPermis(TAdresse* menant, TAdresse* mene) {
  return mene->AccepteDepot(menant, true, false) || menant->AccepteDepot(mene, false, true);
}

}  // namespace

void DelierVoie(const TLienVoie& lien) {
  TVoieTrans& voie = *lien.Voie;
  TAdresse* item = lien.Item;
  // The channel's side removes the row from the item; the item's input side the row from the
  // channel.
  voie.RetirerLien(item, true);
  RetirerDeListe(item, &voie, true);
  RetirerDeListe(item, &voie, false);
  if (voie.Affiche) RetirerLignes(Form1->ListViewBus[voie.Numero - 1], item);
  RetirerLignesDeCote(item, &voie, true);
  RetirerLignesDeCote(item, &voie, false);
}

std::vector<TLienItems> LiensItemsRefuses(TAdresse& item) {
  std::vector<TLienItems> liens;
  const TCotesScenario cotes = CotesScenario(&item);
  if (!cotes) return liens;
  const auto examiner = [&liens](TAdresse* menant, TAdresse* mene) {
    if (!EstItem(menant) || !EstItem(mene)) return;
    const int genre =
        GenreLien(LireProprietesLien(BaseConfig, menant->Identifiant, mene->Identifiant));
    if (genre == lsMiroir || genre == lsMiroirReporte || LienItemsPermis(menant, mene)) return;
    liens.push_back({menant, mene});
  };
  for (TAdresse* entree : *cotes.Entrees) examiner(entree, &item);
  for (TAdresse* sortie : *cotes.Sorties) examiner(&item, sortie);
  return liens;
}

void DelierItems(const TLienItems& lien) {
  // The driven item's input side takes the row with it.
  RetirerDeListe(lien.Mene, lien.Menant, true);
  RetirerDeListe(lien.Menant, lien.Mene, false);
  RetirerLignesDeCote(lien.Mene, lien.Menant, true);
  RetirerLignesDeCote(lien.Menant, lien.Mene, false);
}
