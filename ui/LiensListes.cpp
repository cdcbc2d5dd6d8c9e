// The link list views of the main window: how a new line is completed, the Delete key and the
// list popup with its commands.
#include <QAction>
#include <QMenu>
#include <algorithm>
#include <string>
#include <vector>

#include "model/LiensScenario.h"
#include "model/TAdresse.h"
#include "model/VisiterNoeud.h"
#include "platform/Ansi.h"
#include "resources/TexteMulti.h"
#include "ui/ListeImages.h"
#include "ui/ListeLiens.h"
#include "ui/TFormListe.h"
#include "ui/TForm1.h"

namespace {

// The columns after the caption: the path and the description, then the two mode marks of the
// repeater lists.
constexpr int ColonneChemin = 1;
constexpr int ColonneDescription = 2;
constexpr int ColonneVoisine = 3;
constexpr int ColonneLocale = 4;
// Images of a mode mark: set, clear.
constexpr int MarqueMise = 14;
constexpr int MarqueOtee = 15;

TAdresse* ObjetDeLigne(const QTreeWidgetItem* ligne) { return ObjetDuNoeud(NoeudDeLigne(ligne)); }

// Each ancestor from the object's parent up to its panel as "->" and its label and number, then
// the object's own label. An ancestor is named by the label of its kind: a renumbered rack keeps
// its number in Intitule, which would show it twice.
std::string CheminLigne(const TAdresse* objet) {
  std::string chemin;
  for (const TAdresse* ancetre = objet->Parent; ancetre; ancetre = ancetre->Parent)
    chemin += "->" + TexteMultiAnsi(TexteType(ancetre->Type)) + std::to_string(ancetre->Numero);
  return chemin + objet->LireSuffixeNom();
}

// The two mode columns of a repeater line: "Voisine" marked for a neighbouring item, "Locale"
// for a local one, neither for any other mode.
void MarquerMode(QTreeWidgetItem* ligne, int mode) {
  ligne->setText(ColonneVoisine, TexteVoisine());
  ligne->setIcon(ColonneVoisine, IconeListe(mode == mnVoisine ? MarqueMise : MarqueOtee));
  ligne->setText(ColonneLocale, TexteLocale());
  ligne->setIcon(ColonneLocale, IconeListe(mode == mnLocale ? MarqueMise : MarqueOtee));
}

// The selected lines, in the list's order.
std::vector<QTreeWidgetItem*> LignesChoisies(const QTreeWidget* liste) {
  std::vector<QTreeWidgetItem*> lignes;
  for (int i = 0; i < liste->topLevelItemCount(); ++i)
    if (liste->topLevelItem(i)->isSelected()) lignes.push_back(liste->topLevelItem(i));
  return lignes;
}

void RetirerLignesChoisies(const QTreeWidget* liste) {
  for (QTreeWidgetItem* ligne : LignesChoisies(liste)) delete ligne;
}

// The object whose links a list shows, and the flag of the unlink made on it: its partner's
// call gets the other one, and the call whose flag is set removes the link's row.
struct TBoutLiens {
  TAdresse* Objet = nullptr;
  bool Drapeau = false;
};

// The link undone on both sides.
void DelierLigne(const TBoutLiens& bout, const QTreeWidgetItem* ligne) {
  TAdresse* objet = ObjetDeLigne(ligne);
  if (bout.Objet == nullptr || objet == nullptr) return;
  bout.Objet->Delier(objet, bout.Drapeau);
  objet->Delier(bout.Objet, !bout.Drapeau);
}

void DelierLignesChoisies(QTreeWidget* liste, const TBoutLiens& bout) {
  for (const QTreeWidgetItem* ligne : LignesChoisies(liste)) DelierLigne(bout, ligne);
  RetirerLignesChoisies(liste);
}

bool EstListeNemro(const TForm1& f, const QTreeWidget* liste) {
  return liste == f.ListViewZoneNemro || liste == f.ListViewFonctionNemro;
}

// Which end of a list's links is unlinked with the flag set:
// - the inputs of the item shown: the item (the rows go from its inputs to it);
// - its outputs and the zone's items: the partner (the rows go to them);
// - a bus panel: an input channel's partner, the output channel itself;
// - the repeater lists: the repeater, which removes its row whatever the flag; emptying the list
//   passes the flag set, erasing lines clear.
TBoutLiens BoutDeListe(const TForm1& f, const QTreeWidget* liste, bool vider) {
  for (std::size_t i = 0; i < f.ListViewBus.size(); ++i)
    if (liste == f.ListViewBus[i]) {
      auto* voie = Comme<TVoieTrans>(f.ImageBus[i]->Tag);
      return {voie, !(voie && voie->Genre == gvEntree)};
    }
  const bool drapeauOte = liste == f.ListViewSortie || liste == f.ListViewZone ||
                          (EstListeNemro(f, liste) && !vider);
  return {f.ObjetCourant, !drapeauOte};
}

// A function or UGA of a rack is current.
bool ItemCourant(const TForm1& f) {
  return f.ObjetCourant && f.ObjetCourant->Parent && f.ObjetCourant->Parent->Type == tnRack;
}

// The list the popup was opened on, when it is one of the link lists.
QTreeWidget* ListeDuPopup(const TForm1& f) {
  const std::vector<QTreeWidget*> listes = f.ListesDeLiens();
  return std::find(listes.begin(), listes.end(), f.ListePopup) != listes.end() ? f.ListePopup
                                                                              : nullptr;
}

// The repeater mode of the selected lines' links, in the database and on the lines.
void ChangerMode(TForm1& f, int mode) {
  QTreeWidget* liste = ListeDuPopup(f);
  if (liste == nullptr || !EstListeNemro(f, liste) || f.ObjetCourant == nullptr ||
      f.ObjetCourant->Type != tnNemro)
    return;
  for (QTreeWidgetItem* ligne : LignesChoisies(liste)) {
    TAdresse* objet = ObjetDeLigne(ligne);
    if (objet == nullptr) continue;
    f.ObjetCourant->FixerProprietes(objet, mode);
    MarquerMode(ligne, mode);
  }
}

// The zone of a chooser line "ECS n Zone m": child entry m - 1 of ECS n; nullptr for any other.
TZone* ZoneChoisie(const TForm1& f, const QString& ligne) {
  const auto lu = NumerosDeLigne(ligne, QStringLiteral("ECS"), QStringLiteral("Zone"));
  if (!lu) return nullptr;
  const auto [ecs, zone] = *lu;
  if (ecs < 1 || ecs > static_cast<int>(f.TabECS.size()) || f.TabECS[ecs - 1] == nullptr)
    return nullptr;
  const TECS* panneau = f.TabECS[ecs - 1];
  if (zone < 1 || zone > panneau->LireNbEnfants()) return nullptr;
  return Comme<TZone>(panneau->Enfants[zone - 1]);
}

}  // namespace

QString TexteVoisine() { return QStringLiteral("Voisine"); }

QString TexteLocale() { return QStringLiteral("Locale"); }

void TForm1::CreerPopupListe() {
  PopupMenuListe = new QMenu(this);
  const auto element = [this](const QString& texte) { return PopupMenuListe->addAction(texte); };
  Effacer1 = element(QStringLiteral("Effacer"));
  // Editing from a list is never offered: the line's object is edited from the tree.
  Editer1 = element(QStringLiteral("Editer"));
  Selectionner1 = element(QStringLiteral("Selectionner"));
  Viderlaliste1 = element(QStringLiteral("Vider la liste"));
  Ajouterzones = element(QStringLiteral("Ajouter zones"));
  ZoneVoisine1 = element(QStringLiteral("Zones Voisines"));
  ZoneLocale1 = element(QStringLiteral("Zones Locales"));
  ZoneNormales1 = element(QStringLiteral("Zones Normales"));
  connect(Effacer1, &QAction::triggered, this, &TForm1::Effacer1Click);
  connect(Selectionner1, &QAction::triggered, this, &TForm1::Selectionner1Click);
  connect(Viderlaliste1, &QAction::triggered, this, &TForm1::Viderlaliste1Click);
  connect(Ajouterzones, &QAction::triggered, this, &TForm1::AjouterzonesClick);
  connect(ZoneVoisine1, &QAction::triggered, this, &TForm1::ZoneVoisine1Click);
  connect(ZoneLocale1, &QAction::triggered, this, &TForm1::ZoneLocale1Click);
  connect(ZoneNormales1, &QAction::triggered, this, &TForm1::ZoneNormales1Click);
}

void TForm1::RempliSousItem(QTreeWidget* liste, QTreeWidgetItem* ligne) {
  TAdresse* objet = ObjetInsere;
  if (objet == nullptr || ligne == nullptr) return;
  ligne->setIcon(0, objet->Noeud->icon(0));
  ligne->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(objet->Noeud)));
  ligne->setText(ColonneChemin, DepuisAnsi(CheminLigne(objet)));
  ligne->setText(ColonneDescription, DepuisAnsi(objet->LireDescription()));
  // The repeater shown is the current object, the master of the link's row.
  if (EstListeNemro(*this, liste))
    MarquerMode(ligne, ObjetCourant ? ObjetCourant->LireProprietes(objet->Identifiant) : -1);
}

void TForm1::ListViewEntreeKeyDown(int touche) {
  if (touche == Qt::Key_Delete && ItemCourant(*this))
    DelierLignesChoisies(ListViewEntree, BoutDeListe(*this, ListViewEntree, false));
}

void TForm1::ListViewSortieKeyDown(int touche) {
  if (touche == Qt::Key_Delete && ItemCourant(*this))
    DelierLignesChoisies(ListViewSortie, BoutDeListe(*this, ListViewSortie, false));
}

void TForm1::ListViewZoneKeyDown(int touche) {
  // The repeater lists share this handler: their current object is a repeater, so the key does
  // nothing there.
  if (touche == Qt::Key_Delete && ObjetCourant && ObjetCourant->Type == tnZone)
    DelierLignesChoisies(ListViewZone, BoutDeListe(*this, ListViewZone, false));
}

void TForm1::ListVoieKeyDown(int panneau, int touche) {
  if (touche != Qt::Key_Delete || panneau < 0 || panneau >= static_cast<int>(ListViewBus.size()))
    return;
  QTreeWidget* liste = ListViewBus[panneau];
  const TBoutLiens bout = BoutDeListe(*this, liste, false);
  const auto* voie = Comme<TVoieTrans>(bout.Objet);
  if (voie && (voie->Genre == gvEntree || voie->Genre == gvSortie))
    DelierLignesChoisies(liste, bout);
  else
    RetirerLignesChoisies(liste);
}

void TForm1::OuvrirPopupListe(QTreeWidget* liste, const QPoint& point) {
  ListePopup = liste;
  PopupMenuPop();
  PopupMenuListe->popup(point);
}

void TForm1::PopupMenuPop() {
  QTreeWidget* liste = ListeDuPopup(*this);
  if (liste == nullptr) return;
  const auto choisies = static_cast<int>(LignesChoisies(liste).size());
  Effacer1->setVisible(choisies >= 1);
  Editer1->setVisible(false);
  Selectionner1->setVisible(choisies == 1);
  Viderlaliste1->setVisible(true);
  Ajouterzones->setVisible(liste == ListViewEntree);
  const bool modes = choisies >= 1 && EstListeNemro(*this, liste);
  for (QAction* element : {ZoneVoisine1, ZoneLocale1, ZoneNormales1}) element->setVisible(modes);
}

void TForm1::Effacer1Click() {
  QTreeWidget* liste = ListeDuPopup(*this);
  if (liste == nullptr) return;
  const TBoutLiens bout = BoutDeListe(*this, liste, false);
  if (bout.Objet) DelierLignesChoisies(liste, bout);
}

void TForm1::Viderlaliste1Click() {
  QTreeWidget* liste = ListeDuPopup(*this);
  if (liste == nullptr) return;
  const TBoutLiens bout = BoutDeListe(*this, liste, true);
  if (bout.Objet == nullptr) return;
  while (QTreeWidgetItem* ligne = liste->topLevelItem(0)) {
    DelierLigne(bout, ligne);
    delete ligne;
  }
}

void TForm1::Selectionner1Click() {
  if (QTreeWidget* liste = ListeDuPopup(*this)) ListViewDblClick(liste);
}

void TForm1::AjouterzonesClick() {
  if (ListeDuPopup(*this) != ListViewEntree || !ItemCourant(*this)) return;
  TAdresse* item = ObjetCourant;
  ListeChoix.clear();
  // Half the window's height across and half its width down: over the list it fills, clear of
  // the item's heading and of its outputs.
  ChoisirZonesNemro(QPoint(height() / 2, width() / 2));
  const QStringList choisies = ListeChoix;
  ListeChoix.clear();
  for (const QString& ligne : choisies) {
    // A zone that the item does not take as an input is passed over, as a drag of it would be.
    TZone* zone = ZoneChoisie(*this, ligne);
    if (zone && item->AccepteDepot(zone, true, false)) item->Lier(zone, true);
  }
}

void TForm1::ZoneVoisine1Click() { ChangerMode(*this, mnVoisine); }

void TForm1::ZoneLocale1Click() { ChangerMode(*this, mnLocale); }

void TForm1::ZoneNormales1Click() { ChangerMode(*this, mnNormale); }
