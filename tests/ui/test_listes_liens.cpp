// The link list views of the main window: how a line is completed, the Delete key and the list
// popup's commands, on a shown window whose links were made through the model.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "database/EcrituresAdresse.h"
#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "database/Liens.h"
#include "model/LiensScenario.h"
#include "model/VisiterNoeud.h"
#include "platform/Ansi.h"
#include "platform/Interaction.h"
#include "resources/TexteMulti.h"
#include "tests/commun/Installation.h"
#include "tests/commun/NomDeCas.h"
#include "tests/ui/OutilsChoix.h"
#include "tests/ui/OutilsFenetre.h"

namespace {

using namespace Installation;

// CMSI 1: rack 2 with functions a, b, c and d (type code 0); module m1 on bus 1 (channel 1 a
// position-check input, channel 2 a safety-device output) and module m2; repeater 1. ECS 1 with
// zones z1 and z2. Labels: a "Porte", c "Clapet", channel 1 "Fin de course", z1 "Hall", z2 "Quai".
// Links: b, z1 and channel 1 drive a; a drives c and channel 2; z1 and channel 1 drive b too; c
// drives channel 2 too; the repeater shows z1, z2, a and b; d has no link. The window is shown
// with the tree open.
struct ListesLiens : TestFenetre {
  void SetUp() override {
    TestFenetre::SetUp();
    TForm1& f = Fenetre();
    cmsi = AjouterCMSI(1);
    rack2 = AjouterRack(cmsi);
    Remplir(rack2, "FFFF");
    a = Item(rack2, 1);
    b = Item(rack2, 2);
    c = Item(rack2, 3);
    d = Item(rack2, 4);
    for (TAdresse* fonction : {a, b, c, d}) FixerFacette(fonction, 0);
    m1 = AjouterModule(cmsi, 1);
    m2 = AjouterModule(cmsi, 1);
    entree = Voie(m1, 1);
    entree->FixerGenre(gvEntree);
    entree->FixerSousType(stCP);
    sortie = Voie(m1, 2);
    sortie->FixerGenre(gvSortie);
    sortie->FixerSousType(stDAS);
    nemro = AjouterNemro(cmsi);
    ecs = AjouterECS(1);
    z1 = AjouterZone(ecs);
    z2 = AjouterZone(ecs);
    for (auto [objet, libelle] : std::vector<std::pair<TAdresse*, const char*>>{
             {a, "Porte"}, {c, "Clapet"}, {entree, "Fin de course"}, {z1, "Hall"}, {z2, "Quai"}})
      ASSERT_TRUE(EcrireLibelleAdresse(BaseConfig, objet->Identifiant, libelle));

    a->Lier(b, true);
    a->Lier(z1, true);
    a->Lier(entree, true);
    a->Lier(c, false);
    a->Lier(sortie, false);
    b->Lier(z1, true);
    b->Lier(entree, true);
    c->Lier(sortie, false);
    for (TAdresse* objet : {static_cast<TAdresse*>(z1), static_cast<TAdresse*>(z2), a, b})
      static_cast<TAdresse*>(nemro)->Lier(objet, true);
    Liens = {{a, b},      {a, z1},     {a, entree}, {a, c},      {a, sortie}, {b, z1},
             {b, entree}, {c, sortie}, {nemro, z1}, {nemro, z2}, {nemro, a},  {nemro, b}};
    for (auto [x, y] : Liens) ASSERT_TRUE(Lie(x, y)) << x->TexteNoeud() << " - " << y->TexteNoeud();
    ASSERT_TRUE(Utilisateur().Prendre().empty());

    f.resize(1100, 800);
    f.show();
    f.TreeMateriel->expandAll();
  }
  void TearDown() override {
    Fenetre().LibererPanneaux();
    TestFenetre::TearDown();
  }

  // The object chosen as the user does, with a click on its node.
  void Choisir(TAdresse* objet) {
    CliquerNoeud(objet->Noeud);
    ASSERT_EQ(Fenetre().ObjetCourant, objet);
  }

  // Whether x holds y in one of its link lists.
  static bool Tient(TAdresse* x, TAdresse* y) {
    const auto dans = [y](const auto& liste) {
      return std::find(liste.begin(), liste.end(), y) != liste.end();
    };
    return VisiterNoeud(
        *x, Cas{Pour<TFonction, TUGA>([&](auto& item) {
                  return dans(item.Entrees) || dans(item.Sorties) || dans(item.LiensNemro);
                }),
                [&](TZone& zone) { return dans(zone.Sorties) || dans(zone.LiensNemro); },
                [&](TVoieTrans& voie) { return dans(voie.Liens); },
                [&](TNEMRO& n) { return dans(n.Fonctions) || dans(n.UGAs) || dans(n.Zones); },
                Rendre<TCMSI, TECS, TBus, TKOVA, TRack>(false)});
  }
  // Whether the link row between x and y is there, in either direction.
  static bool Rangee(const TAdresse* x, const TAdresse* y) {
    return LireProprietesLien(BaseConfig, x->Identifiant, y->Identifiant) != -1 ||
           LireProprietesLien(BaseConfig, y->Identifiant, x->Identifiant) != -1;
  }
  // The link between x and y is whole: both sides in memory and the row. A half link fails.
  static bool Lie(TAdresse* x, TAdresse* y) {
    const bool lie = Tient(x, y);
    EXPECT_EQ(Tient(y, x), lie) << "one side only";
    EXPECT_EQ(Rangee(x, y), lie) << "memory and database disagree";
    return lie;
  }

  static QTreeWidgetItem* LigneDe(QTreeWidget* liste, const TAdresse* objet) {
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
      if (NoeudDeLigne(liste->topLevelItem(i)) == objet->Noeud) return liste->topLevelItem(i);
    return nullptr;
  }
  // The objects of a list's lines, in order.
  static std::vector<TAdresse*> Objets(QTreeWidget* liste) {
    std::vector<TAdresse*> objets;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
      objets.push_back(ObjetDuNoeud(NoeudDeLigne(liste->topLevelItem(i))));
    return objets;
  }
  static void MarquerLignes(QTreeWidget* liste, const std::vector<TAdresse*>& objets) {
    liste->clearSelection();
    for (TAdresse* objet : objets) {
      QTreeWidgetItem* ligne = LigneDe(liste, objet);
      ASSERT_NE(ligne, nullptr) << objet->TexteNoeud();
      ligne->setSelected(true);
    }
  }
  // The popup opened with the right button on the list.
  static void OuvrirPopup(QTreeWidget* liste) {
    const QPoint point(5, 5);
    QContextMenuEvent evenement(QContextMenuEvent::Mouse, point,
                                liste->viewport()->mapToGlobal(point));
    QApplication::sendEvent(liste->viewport(), &evenement);
    ASSERT_EQ(Form1->ListePopup, liste);
  }
  static void Commande(QTreeWidget* liste, QAction* element) {
    OuvrirPopup(liste);
    ASSERT_TRUE(element->isVisible());
    element->trigger();
    Form1->PopupMenuListe->hide();
  }
  static void Touche(QTreeWidget* liste, int touche) {
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier);
    QApplication::sendEvent(liste, &appui);
  }

  TCMSI* cmsi = nullptr;
  TRack* rack2 = nullptr;
  TAdresse *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
  TKOVA *m1 = nullptr, *m2 = nullptr;
  TVoieTrans *entree = nullptr, *sortie = nullptr;
  TNEMRO* nemro = nullptr;
  TECS* ecs = nullptr;
  TZone *z1 = nullptr, *z2 = nullptr;
  // Every link of the fixture.
  std::vector<std::pair<TAdresse*, TAdresse*>> Liens;
};

using Objet = std::function<TAdresse*(ListesLiens&)>;

// ---- Unlinking, by list and kind of link ----

enum TCommande { Suppr, Effacer, Vider };

struct CasDeliaison {
  std::string Nom;
  Objet Courant;                       // chosen in the tree
  std::function<QTreeWidget*()> Liste;
  Objet Bout;                          // the object whose links the list shows
  std::vector<Objet> Choisis;          // the lines selected
  bool ToucheDelie;                    // the Delete key works on this list
};

// An object of the fixture.
template <class T>
Objet De(T* ListesLiens::*membre) {
  return [membre](ListesLiens& t) -> TAdresse* { return t.*membre; };
}

void PrintTo(const CasDeliaison& cas, std::ostream* sortie) { *sortie << cas.Nom; }

const CasDeliaison CasDeliaisons[] = {
    {"entrees_fonction", De(&ListesLiens::a), [] { return Form1->ListViewEntree; },
     De(&ListesLiens::a), {De(&ListesLiens::b)}, true},
    {"entrees_zone", De(&ListesLiens::a), [] { return Form1->ListViewEntree; },
     De(&ListesLiens::a), {De(&ListesLiens::z1)}, true},
    {"entrees_voie_d_entree", De(&ListesLiens::a), [] { return Form1->ListViewEntree; },
     De(&ListesLiens::a), {De(&ListesLiens::entree)}, true},
    {"sorties_fonction", De(&ListesLiens::a), [] { return Form1->ListViewSortie; },
     De(&ListesLiens::a), {De(&ListesLiens::c)}, true},
    {"sorties_voie_de_sortie", De(&ListesLiens::a), [] { return Form1->ListViewSortie; },
     De(&ListesLiens::a), {De(&ListesLiens::sortie)}, true},
    {"sorties_deux_lignes", De(&ListesLiens::a), [] { return Form1->ListViewSortie; },
     De(&ListesLiens::a), {De(&ListesLiens::c), De(&ListesLiens::sortie)}, true},
    {"zone_fonction", De(&ListesLiens::z1), [] { return Form1->ListViewZone; },
     De(&ListesLiens::z1), {De(&ListesLiens::a)}, true},
    {"panneau_voie_d_entree", De(&ListesLiens::m1), [] { return Form1->ListViewBus[0]; },
     De(&ListesLiens::entree), {De(&ListesLiens::b)}, true},
    {"panneau_voie_de_sortie", De(&ListesLiens::m1), [] { return Form1->ListViewBus[1]; },
     De(&ListesLiens::sortie), {De(&ListesLiens::a)}, true},
    {"nemro_zones", De(&ListesLiens::nemro), [] { return Form1->ListViewZoneNemro; },
     De(&ListesLiens::nemro), {De(&ListesLiens::z1)}, false},
    {"nemro_fonctions", De(&ListesLiens::nemro), [] { return Form1->ListViewFonctionNemro; },
     De(&ListesLiens::nemro), {De(&ListesLiens::a)}, false},
};

class TableDeliaisons : public ListesLiens,
                        public ::testing::WithParamInterface<std::tuple<CasDeliaison, TCommande>> {
};

// The lines chosen (every line, to empty the list) lose their links on both sides and in the
// database, and leave the list; every other link and every other list stay as they were.
TEST_P(TableDeliaisons, Table) {
  const auto& [cas, commande] = GetParam();
  TForm1& f = Fenetre();
  Choisir(cas.Courant(*this));
  QTreeWidget* liste = cas.Liste();
  TAdresse* bout = cas.Bout(*this);
  const std::vector<TAdresse*> avant = Objets(liste);
  ASSERT_GE(avant.size(), 2u) << "the fixture must show a line that stays";
  std::vector<TAdresse*> choisis;
  for (const Objet& choisi : cas.Choisis) choisis.push_back(choisi(*this));
  MarquerLignes(liste, choisis);
  std::map<QTreeWidget*, int> lignes;
  for (QTreeWidget* autre : f.ListesDeLiens()) lignes[autre] = autre->topLevelItemCount();

  switch (commande) {
    case Suppr:
      Touche(liste, Qt::Key_Delete);
      break;
    case Effacer:
      Commande(liste, f.Effacer1);
      break;
    case Vider:
      Commande(liste, f.Viderlaliste1);
      break;
  }

  const bool agit = commande != Suppr || cas.ToucheDelie;
  std::vector<TAdresse*> partis, restent;
  for (TAdresse* objet : avant) {
    const bool part = agit && (commande == Vider ||
                               std::find(choisis.begin(), choisis.end(), objet) != choisis.end());
    (part ? partis : restent).push_back(objet);
  }
  EXPECT_EQ(Objets(liste), restent);
  for (auto [x, y] : Liens) {
    const TAdresse* autre = x == bout ? y : y == bout ? x : nullptr;
    const bool parti = std::find(partis.begin(), partis.end(), autre) != partis.end();
    EXPECT_EQ(Lie(x, y), !parti) << x->TexteNoeud() << " - " << y->TexteNoeud();
  }
  for (QTreeWidget* autre : f.ListesDeLiens()) {
    if (autre != liste) {
      EXPECT_EQ(autre->topLevelItemCount(), lignes[autre]);
    }
  }
}

std::string NomDeliaison(const ::testing::TestParamInfo<TableDeliaisons::ParamType>& info) {
  static const char* const commandes[] = {"suppr", "effacer", "vider"};
  return NomDeCas(std::get<0>(info.param).Nom + "_" + commandes[std::get<1>(info.param)]);
}

INSTANTIATE_TEST_SUITE_P(Cas, TableDeliaisons,
                         ::testing::Combine(::testing::ValuesIn(CasDeliaisons),
                                            ::testing::Values(Suppr, Effacer, Vider)),
                         NomDeliaison);

// Keys other than Delete change nothing.
TEST_F(ListesLiens, SeuleLaToucheSupprDelie) {
  Choisir(a);
  MarquerLignes(Form1->ListViewEntree, {b});
  for (int touche : {Qt::Key_Backspace, Qt::Key_Space, Qt::Key_D})
    Touche(Form1->ListViewEntree, touche);
  EXPECT_EQ(Form1->ListViewEntree->topLevelItemCount(), 3);
  EXPECT_TRUE(Lie(a, b));
}

// ---- Completed lines ----

struct CasLigne {
  std::string Nom;
  Objet Courant;
  std::function<QTreeWidget*()> Liste;
  Objet Lie;
  std::string Chemin;
  QString Description;
};

void PrintTo(const CasLigne& cas, std::ostream* sortie) { *sortie << cas.Nom; }

const CasLigne CasLignes[] = {
    {"zone_en_entree", De(&ListesLiens::a), [] { return Form1->ListViewEntree; },
     De(&ListesLiens::z1), "->ECS 1 : Hall", QStringLiteral(u"Immédiate")},
    {"voie_en_entree", De(&ListesLiens::a), [] { return Form1->ListViewEntree; },
     De(&ListesLiens::entree), "->Module 1->Bus 1->CMSI 1 : Fin de course",
     QStringLiteral(u"Contrôle de position")},
    {"fonction_d_une_zone", De(&ListesLiens::z1), [] { return Form1->ListViewZone; },
     De(&ListesLiens::a), "->Rack 2->CMSI 1 : Porte",
     QStringLiteral(u"Avec contrôle de position")},
    {"fonction_d_un_panneau", De(&ListesLiens::m1), [] { return Form1->ListViewBus[1]; },
     De(&ListesLiens::c), "->Rack 2->CMSI 1 : Clapet",
     QStringLiteral(u"Avec contrôle de position")},
    {"zone_d_un_nemro", De(&ListesLiens::nemro), [] { return Form1->ListViewZoneNemro; },
     De(&ListesLiens::z2), "->ECS 1 : Quai", QStringLiteral(u"Immédiate")},
    {"fonction_d_un_nemro", De(&ListesLiens::nemro), [] { return Form1->ListViewFonctionNemro; },
     De(&ListesLiens::a), "->Rack 2->CMSI 1 : Porte",
     QStringLiteral(u"Avec contrôle de position")},
};

class TableLignes : public ListesLiens, public ::testing::WithParamInterface<CasLigne> {};

// A line names its object, shows its node's image, its place and its kind; only the repeater
// lists have the two mode columns.
TEST_P(TableLignes, Table) {
  const CasLigne& cas = GetParam();
  Choisir(cas.Courant(*this));
  TAdresse* objet = cas.Lie(*this);
  QTreeWidget* liste = cas.Liste();
  const QTreeWidgetItem* ligne = LigneDe(liste, objet);
  ASSERT_NE(ligne, nullptr);
  EXPECT_EQ(ligne->text(0), DepuisAnsi(objet->TexteNoeud()));
  EXPECT_EQ(IndexImageListe(ligne->icon(0)), IndexImageListe(objet->Noeud->icon(0)));
  EXPECT_NE(IndexImageListe(ligne->icon(0)), 0);
  EXPECT_EQ(ligne->text(1).toStdString(), cas.Chemin);
  EXPECT_EQ(ligne->text(2).toStdString(), cas.Description.toStdString());
  const bool nemro = liste == Form1->ListViewZoneNemro || liste == Form1->ListViewFonctionNemro;
  EXPECT_EQ(liste->columnCount(), nemro ? 5 : 3);
  EXPECT_EQ(ligne->text(3), nemro ? QStringLiteral("Voisine") : QString());
  EXPECT_EQ(ligne->text(4), nemro ? QStringLiteral("Locale") : QString());
}

INSTANTIATE_TEST_SUITE_P(Cas, TableLignes, ::testing::ValuesIn(CasLignes),
                         [](const auto& info) { return NomDeCas(info.param.Nom); });

// Channel 3 of module 2 on bus 1 of CMSI 1: the ancestors nearest first, then the label.
TEST_F(ListesLiens, CheminDUneVoie) {
  TVoieTrans* voie = Voie(m2, 3);
  voie->FixerGenre(gvEntree);
  voie->FixerSousType(stCP);
  ASSERT_TRUE(EcrireLibelleAdresse(BaseConfig, voie->Identifiant, "Sas"));
  c->Lier(voie, true);
  Choisir(c);
  const QTreeWidgetItem* ligne = LigneDe(Form1->ListViewEntree, voie);
  ASSERT_NE(ligne, nullptr);
  EXPECT_EQ(ligne->text(1).toStdString(), "->Module 2->Bus 1->CMSI 1 : Sas");
}

// A rack renumbered after the deletion of the rack before it is named once with its new number.
TEST_F(ListesLiens, CheminDUnRackRenumerote) {
  TRack* rack3 = AjouterRack(cmsi);
  TAdresse* e = AjouterFonction(rack3, 1);
  FixerFacette(e, 0);
  ASSERT_TRUE(EcrireLibelleAdresse(BaseConfig, e->Identifiant, "Volet"));
  static_cast<TAdresse*>(z2)->Lier(e, true);
  Utilisateur().Reponses.push_back(TReponse::Oui);
  static_cast<TAdresse*>(cmsi)->SupprimerEnfant(2);
  ASSERT_EQ(Utilisateur().PrendreTextes(), std::vector<QString>{TexteMulti(252)});
  ASSERT_EQ(Rack(cmsi, 2), rack3);
  Choisir(z2);
  const QTreeWidgetItem* ligne = LigneDe(Form1->ListViewZone, e);
  ASSERT_NE(ligne, nullptr);
  EXPECT_EQ(ligne->text(1).toStdString(), "->Rack 2->CMSI 1 : Volet");
}

// ---- Repeater modes ----

struct CasMode {
  std::string Nom;
  int Avant;                                  // the rows' value when the repeater is chosen
  std::function<QAction*(TForm1&)> Element;   // the command run on z1 and z2, if any
  int Apres;                                  // the rows' value then
  int MarqueVoisine, MarqueLocale;            // images of the two mode columns
  bool Voisines, Locales;                     // where the panel record lists the zones
};

void PrintTo(const CasMode& cas, std::ostream* sortie) { *sortie << cas.Nom; }

const CasMode CasModes[] = {
    {"normale", mnNormale, nullptr, mnNormale, 15, 15, false, false},
    {"voisine", mnVoisine, nullptr, mnVoisine, 14, 15, true, false},
    {"locale", mnLocale, nullptr, mnLocale, 15, 14, false, true},
    {"autre_valeur", 7, nullptr, 7, 15, 15, false, false},
    {"zones_voisines", mnNormale, [](TForm1& f) { return f.ZoneVoisine1; }, mnVoisine, 14, 15, true,
     false},
    {"zones_locales", mnVoisine, [](TForm1& f) { return f.ZoneLocale1; }, mnLocale, 15, 14, false,
     true},
    {"zones_normales", mnLocale, [](TForm1& f) { return f.ZoneNormales1; }, mnNormale, 15, 15,
     false, false},
};

class TableModes : public ListesLiens, public ::testing::WithParamInterface<CasMode> {};

// The marks of a repeater's lines follow the mode of each link row, as read when the lines are
// made and as the mode commands set it on the selected lines; the function line keeps its own.
TEST_P(TableModes, Table) {
  const CasMode& cas = GetParam();
  TForm1& f = Fenetre();
  for (TZone* zone : {z1, z2}) {
    static_cast<TAdresse*>(nemro)->FixerProprietes(zone, cas.Avant);
  }
  Choisir(nemro);
  if (cas.Element) {
    MarquerLignes(f.ListViewZoneNemro, {z1, z2});
    Commande(f.ListViewZoneNemro, cas.Element(f));
  }
  const auto verifier = [&](const char* quand) {
    SCOPED_TRACE(quand);
    for (TZone* zone : {z1, z2}) {
      EXPECT_EQ(LireProprietesLien(BaseConfig, nemro->Identifiant, zone->Identifiant), cas.Apres);
      const QTreeWidgetItem* ligne = LigneDe(f.ListViewZoneNemro, zone);
      ASSERT_NE(ligne, nullptr);
      EXPECT_EQ(IndexImageListe(ligne->icon(3)), cas.MarqueVoisine);
      EXPECT_EQ(IndexImageListe(ligne->icon(4)), cas.MarqueLocale);
    }
    const QTreeWidgetItem* fonction = LigneDe(f.ListViewFonctionNemro, a);
    ASSERT_NE(fonction, nullptr);
    EXPECT_EQ(IndexImageListe(fonction->icon(3)), 15);
    EXPECT_EQ(IndexImageListe(fonction->icon(4)), 15);
  };
  verifier("after the command");
  if (cas.Element) {
    const TFiltreCentrale* filtre = nemro->FiltreDe(z1);
    ASSERT_NE(filtre, nullptr);
    for (TZone* zone : {z1, z2}) {
      EXPECT_EQ(Contient(filtre->Voisines, zone), cas.Voisines);
      EXPECT_EQ(Contient(filtre->Locales, zone), cas.Locales);
    }
  }
  // The lines made again read the rows.
  Choisir(a);
  Choisir(nemro);
  verifier("when the repeater is chosen again");
}

INSTANTIATE_TEST_SUITE_P(Cas, TableModes, ::testing::ValuesIn(CasModes),
                         [](const auto& info) { return NomDeCas(info.param.Nom); });

// ---- The popup ----

struct CasPopup {
  std::string Nom;
  Objet Courant;
  std::function<QTreeWidget*()> Liste;
  std::vector<Objet> Choisis;
  // Visible items: Effacer, Editer, Selectionner, Vider la liste, Ajouter zones, then the three
  // modes, '1' for shown.
  std::string Visibles;
};

void PrintTo(const CasPopup& cas, std::ostream* sortie) { *sortie << cas.Nom; }

const CasPopup CasPopups[] = {
    {"entrees_vide", De(&ListesLiens::d), [] { return Form1->ListViewEntree; }, {}, "00011000"},
    {"zone_vide", De(&ListesLiens::z2), [] { return Form1->ListViewZone; }, {}, "00010000"},
    {"entrees_sans_choix", De(&ListesLiens::a), [] { return Form1->ListViewEntree; }, {},
     "00011000"},
    {"entrees_une_ligne", De(&ListesLiens::a), [] { return Form1->ListViewEntree; },
     {De(&ListesLiens::b)}, "10111000"},
    {"sorties_sans_choix", De(&ListesLiens::a), [] { return Form1->ListViewSortie; }, {},
     "00010000"},
    {"sorties_deux_lignes", De(&ListesLiens::a), [] { return Form1->ListViewSortie; },
     {De(&ListesLiens::c), De(&ListesLiens::sortie)}, "10010000"},
    {"zone_une_ligne", De(&ListesLiens::z1), [] { return Form1->ListViewZone; },
     {De(&ListesLiens::a)}, "10110000"},
    {"panneau_une_ligne", De(&ListesLiens::m1), [] { return Form1->ListViewBus[0]; },
     {De(&ListesLiens::a)}, "10110000"},
    {"nemro_zones_sans_choix", De(&ListesLiens::nemro), [] { return Form1->ListViewZoneNemro; },
     {}, "00010000"},
    {"nemro_zones_une_ligne", De(&ListesLiens::nemro), [] { return Form1->ListViewZoneNemro; },
     {De(&ListesLiens::z1)}, "10110111"},
    {"nemro_zones_deux_lignes", De(&ListesLiens::nemro),
     [] { return Form1->ListViewZoneNemro; }, {De(&ListesLiens::z1), De(&ListesLiens::z2)},
     "10010111"},
    {"nemro_fonctions_une_ligne", De(&ListesLiens::nemro),
     [] { return Form1->ListViewFonctionNemro; }, {De(&ListesLiens::a)}, "10110111"},
};

class TablePopups : public ListesLiens, public ::testing::WithParamInterface<CasPopup> {};

TEST_P(TablePopups, Table) {
  const CasPopup& cas = GetParam();
  TForm1& f = Fenetre();
  Choisir(cas.Courant(*this));
  std::vector<TAdresse*> choisis;
  for (const Objet& choisi : cas.Choisis) choisis.push_back(choisi(*this));
  MarquerLignes(cas.Liste(), choisis);
  OuvrirPopup(cas.Liste());
  EXPECT_TRUE(f.PopupMenuListe->isVisible());
  const QList<QAction*> elements = f.PopupMenuListe->actions();
  ASSERT_EQ(elements.size(), 8);
  const QStringList textes{"Effacer",       "Editer",         "Selectionner",  "Vider la liste",
                           "Ajouter zones", "Zones Voisines", "Zones Locales", "Zones Normales"};
  std::string visibles;
  for (int i = 0; i < elements.size(); ++i) {
    EXPECT_EQ(elements[i]->text(), textes[i]);
    visibles += elements[i]->isVisible() ? '1' : '0';
  }
  EXPECT_EQ(visibles, cas.Visibles);
  f.PopupMenuListe->hide();
}

INSTANTIATE_TEST_SUITE_P(Cas, TablePopups, ::testing::ValuesIn(CasPopups),
                         [](const auto& info) { return NomDeCas(info.param.Nom); });

// "Selectionner" chooses the line's object in the tree, as a double click does.
TEST_F(ListesLiens, SelectionnerChoisitLObjetDeLaLigne) {
  TForm1& f = Fenetre();
  Choisir(a);
  MarquerLignes(f.ListViewEntree, {z1});
  Commande(f.ListViewEntree, f.Selectionner1);
  EXPECT_EQ(f.ObjetCourant, z1);
  EXPECT_EQ(f.Selection, QList<QTreeWidgetItem*>{z1->Noeud});
  EXPECT_EQ(f.TreeMateriel->currentItem(), z1->Noeud);
}

// ---- Zones added as inputs ----

// The chooser lists the zones of every ECS, half the window's height across and half its width
// down; those chosen become inputs of the item shown, with their rows and lines.
TEST_F(ListesLiens, AjouterZonesLieLesZonesChoisies) {
  TForm1& f = Fenetre();
  TZone* z3 = AjouterZone(AjouterECS(2));
  Choisir(d);
  TChoixVu vu;
  Utilisateur().Dialogues.push_back(::ChoisirLignes({"ECS 1 Zone 2", "ECS 2 Zone 1"}, &vu));
  Commande(f.ListViewEntree, f.Ajouterzones);
  EXPECT_EQ(vu.Lignes,
            QStringList({TexteMulti(24), "ECS 1 Zone 1", "ECS 1 Zone 2", "ECS 2 Zone 1"}));
  EXPECT_EQ(vu.Coin, f.mapToGlobal(QPoint(f.height() / 2, f.width() / 2)));
  EXPECT_FALSE(Tient(d, z1));
  for (TZone* zone : {z2, z3}) {
    EXPECT_TRUE(Lie(d, zone));
    EXPECT_EQ(LireProprietesLien(BaseConfig, zone->Identifiant, d->Identifiant), lsSimple);
  }
  EXPECT_EQ(Objets(f.ListViewEntree), (std::vector<TAdresse*>{z2, z3}));
  EXPECT_TRUE(f.ListeChoix.isEmpty());
}

// While the chooser is open, the item's heading, the outputs' title and list stay in sight: the
// chooser lies over the inputs' list it fills, with the window at about its first size and
// across a screen 1280 pixels wide.
TEST_F(ListesLiens, LeChoixDesZonesLaisseVoirLaPage) {
  TForm1& f = Fenetre();
  for (int zone = 3; zone <= 12; ++zone) AjouterZone(ecs);
  Choisir(d);
  for (const QSize taille : {QSize(1029, 724), QSize(1280, 770)}) {
    SCOPED_TRACE(taille.width());
    f.resize(taille);
    QApplication::processEvents();
    TChoixVu vu;
    Utilisateur().Dialogues.push_back(
        ::Choisir([](TFormListe& choix) { CliquerLigne(choix, 0); }, &vu));
    Commande(f.ListViewEntree, f.Ajouterzones);
    ASSERT_FALSE(vu.Cadre.isEmpty());
    const auto surEcran = [](const QWidget* controle) {
      return QRect(controle->mapToGlobal(QPoint(0, 0)), controle->size());
    };
    for (const QWidget* controle : {static_cast<const QWidget*>(f.LabelFonction),
                                    static_cast<const QWidget*>(f.Label1),
                                    static_cast<const QWidget*>(f.Label2),
                                    static_cast<const QWidget*>(f.ListViewSortie)})
      EXPECT_FALSE(vu.Cadre.intersects(surEcran(controle)))
          << controle->metaObject()->className() << " " << vu.Cadre.x() << "," << vu.Cadre.y();
    EXPECT_TRUE(surEcran(f.ListViewEntree).contains(vu.Cadre.topLeft()));
  }
}

// A function that takes no zone as an input (type code 2) is given none, and nothing is said.
TEST_F(ListesLiens, AjouterZonesPasseLesZonesRefusees) {
  TForm1& f = Fenetre();
  FixerFacette(d, 2);
  Choisir(d);
  Utilisateur().Dialogues.push_back(::ChoisirLignes({"ECS 1 Zone 1", "ECS 1 Zone 2"}));
  Commande(f.ListViewEntree, f.Ajouterzones);
  EXPECT_FALSE(Lie(d, z1));
  EXPECT_FALSE(Lie(d, z2));
  EXPECT_EQ(f.ListViewEntree->topLevelItemCount(), 0);
}

// Without any zone, no chooser shows (the strict user would fail on it) and nothing is linked.
TEST_F(ListesLiens, AjouterZonesSansZone) {
  TForm1& f = Fenetre();
  for (int zone : {1, 2}) static_cast<TAdresse*>(ecs)->SupprimerEnfant(zone);
  ASSERT_TRUE(ecs->EnfantsDistincts().empty());
  Choisir(d);
  Commande(f.ListViewEntree, f.Ajouterzones);
  EXPECT_EQ(f.ListViewEntree->topLevelItemCount(), 0);
  EXPECT_EQ(LireEntier(BaseConfig, "SELECT COUNT(*) FROM matricage WHERE AdresseEsclave = " +
                                       std::to_string(d->Identifiant) + ";"),
            0);
}

}  // namespace
