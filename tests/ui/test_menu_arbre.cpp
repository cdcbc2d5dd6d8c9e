// The tree popup by kind of node, and its mirror-rack command (rack 0 partners included).
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <string>

#include "database/EcrituresAdresse.h"
#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "database/TListe.h"
#include "platform/Ansi.h"
#include "resources/TexteMulti.h"
#include "tests/commun/Installation.h"
#include "tests/commun/Souris.h"
#include "tests/ui/OutilsChoix.h"
#include "tests/ui/OutilsFenetre.h"

using namespace Installation;

namespace {

const QString Definir = QStringLiteral(u"Définir comme miroir");
const QString Annuler = QStringLiteral("Annuler miroir");
const QString DejaMiroir = QStringLiteral(
    u"Le rack est déjà défini comme miroir. Poursuivre supprimera le lien. Continuer ?");
const QString DejaSource =
    QStringLiteral(u"Le rack a déjà un rack miroir. Poursuivre supprimera le lien. Continuer ?");
const QString Occupe = QStringLiteral(
    u"Le rack a une ou plusieurs fonctions. Poursuivre supprimera sa configuration. Continuer ?");

class MenuArbre : public TestFenetreMontree {
 protected:
  // The popup opened on the node (chosen first by a click; with Ctrl: added to the selection):
  // the digits of its visible items.
  std::string Popup(TAdresse* objet, Qt::KeyboardModifiers touches = Qt::NoModifier) {
    Fenetre().PopupMenu1->hide();
    CliquerNoeud(objet->Noeud, Qt::LeftButton, touches);
    CliquerNoeud(objet->Noeud, Qt::RightButton);
    EXPECT_TRUE(Fenetre().PopupMenu1->isVisible());
    std::string visibles;
    for (int i = 0; i < 7; ++i)
      if (Fenetre().ElementsPopupMenu1[i]->isVisible()) visibles += char('0' + i);
    return visibles;
  }
  QString Texte(int element) const { return Form1->ElementsPopupMenu1[element]->text(); }

  // The ids of the racks the rack mirrors.
  static std::vector<int> Sources(const TRack* rack) {
    TListe ids;
    LireMaitres(BaseConfig, rack->Identifiant, &ids, -1);
    std::vector<int> sources;
    for (int i = 0; i < ids.Nombre(); ++i) sources.push_back(ids.Lire(i));
    return sources;
  }
  // The user opens the popup on the rack and takes its mirror item.
  void Miroir(TRack* rack) {
    Popup(rack);
    Fenetre().ElementsPopupMenu1[6]->trigger();
    Fenetre().PopupMenu1->hide();
  }
};

}  // namespace

TEST_F(MenuArbre, ElementsSelonLeNoeud) {
  TCMSI* cmsi = AjouterCMSI(1);
  TRack* rack2 = AjouterRack(cmsi);
  Remplir(rack2, "FUUUU");
  TRack* rack0 = CreerRack0(cmsi);
  TKOVA* module = AjouterModule(cmsi, 1);
  TNEMRO* nemro = AjouterNemro(cmsi);
  TKOVA* module2 = AjouterModule(cmsi, 1);
  TECS* ecs = AjouterECS(1);
  TZone* zone = AjouterZone(ecs);
  TZone* zone2 = AjouterZone(ecs);
  const struct {
    const char* Nom;
    TAdresse* Objet;
    std::string Visibles;
  } cas[] = {
      {"CMSI", cmsi, "01234"},
      {"ECS", ecs, "0124"},
      {"Bus", Bus(cmsi, 1), "02"},
      {"Module", module, "0"},
      {"Voie", Voie(module, 3), "15"},
      {"Rack", rack2, "0236"},
      {"Rack1", Rack(cmsi, 1), "0236"},
      {"Rack0", rack0, "023"},
      {"Fonction", Item(rack2, 1), "015"},
      {"UGA", Item(rack2, 2), "015"},
      {"Zone", zone, "015"},
      {"Nemro", nemro, "01"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Popup(c.Objet), c.Visibles);
    EXPECT_EQ(Fenetre().ObjetManipule, c.Objet);
    EXPECT_EQ(Texte(0), TexteMulti(11));
    if (c.Visibles.find('1') != std::string::npos) {
      EXPECT_EQ(Texte(1), TexteMulti(25));
    }
    if (c.Visibles.find('2') != std::string::npos) {
      EXPECT_EQ(Texte(2), Fenetre().BtnAjouter->text());
    }
    if (c.Visibles.find('3') != std::string::npos) {
      EXPECT_EQ(Texte(3), Fenetre().BtnAjouter2->text());
    }
    if (c.Visibles.find('5') != std::string::npos) {
      EXPECT_EQ(Texte(5), TexteMulti(142));
    }
    if (c.Visibles.find('6') != std::string::npos) {
      EXPECT_EQ(Texte(6), Definir);
    }
  }
  // Two nodes: only the delete item (and the scenario of the node clicked).
  Popup(zone);
  EXPECT_EQ(Popup(zone2, Qt::ControlModifier), "05");
  Popup(module);
  EXPECT_EQ(Popup(module2, Qt::ControlModifier), "0");
}

// The popup's commands run on the node it opened on.
TEST_F(MenuArbre, LesCommandesDuPopup) {
  TCMSI* cmsi = AjouterCMSI(1);
  TBus* bus = Bus(cmsi, 2);
  Popup(bus);
  Fenetre().ElementsPopupMenu1[2]->trigger();
  EXPECT_EQ(bus->LireNbEnfants(), 1);
  Popup(cmsi);
  Fenetre().ElementsPopupMenu1[3]->trigger();
  EXPECT_NE(Nemro(cmsi, 1), nullptr);
  Popup(Module(cmsi, 2, 1));
  Utilisateur().Reponses.push_back(TReponse::Oui);
  Fenetre().ElementsPopupMenu1[0]->trigger();
  EXPECT_EQ(Utilisateur().PrendreTextes(), std::vector<QString>{TexteMulti(253)});
  EXPECT_EQ(bus->LireNbEnfants(), 0);
}

// A rack becomes the mirror of a rack of another CMSI (racks 0 are not offered), then stops.
TEST_F(MenuArbre, DefinirPuisAnnulerUnMiroir) {
  TCMSI* cmsi1 = AjouterCMSI(1);
  CreerRack0(cmsi1);
  TRack* source = AjouterRack(cmsi1);
  Remplir(source, "FFUUUU");
  TRack* rack = AjouterRack(AjouterCMSI(2));
  AjouterRack(CMSI(2));

  TChoixVu vu;
  Utilisateur().Dialogues.push_back(ChoisirLignes({"CMSI 1 Rack 2"}, &vu));
  Miroir(rack);
  EXPECT_EQ(vu.Lignes, (QStringList{TexteMulti(24), "CMSI 1 Rack 1", "CMSI 1 Rack 2"}));
  EXPECT_EQ(Sources(rack), std::vector<int>{source->Identifiant});
  EXPECT_EQ(Plan(rack), "FFUUUU");
  EXPECT_EQ(LireLibelleAdresse(BaseConfig, rack->Identifiant), "Miroir de CMSI 1 Rack 2");
  EXPECT_EQ(rack->Noeud->text(0), QStringLiteral("Miroir de CMSI 1 Rack 2"));

  EXPECT_EQ(Popup(rack), "0236");
  EXPECT_EQ(Texte(6), Annuler);
  Utilisateur().Dialogues.push_back(ChoisirLignes({"CMSI 1 Rack 2"}, &vu));
  Miroir(rack);
  EXPECT_EQ(vu.Lignes, (QStringList{TexteMulti(24), "CMSI 1 Rack 2"}));
  EXPECT_TRUE(Sources(rack).empty());
  EXPECT_EQ(LireLibelleAdresse(BaseConfig, rack->Identifiant), "Rack n°2");
  EXPECT_EQ(rack->Noeud->text(0), QStringLiteral(u"Rack n°2"));
  Popup(rack);
  EXPECT_EQ(Texte(6), Definir);
}

// A rack that mirrors a rack 0 (as an older configuration may hold it): that link is found and
// undone like any other, never through a missing rack; and a new mirror changes nothing before
// every question is answered Yes.
TEST_F(MenuArbre, UnMiroirDeRack0) {
  TRack* rack0 = CreerRack0(AjouterCMSI(1));
  TRack* rack = AjouterRack(AjouterCMSI(2));
  Remplir(rack, "F");
  TRack* source = AjouterRack(AjouterCMSI(3));
  const auto lierAuRack0 = [&] {
    source->SynchroniserMiroir(rack0, true);
    ASSERT_EQ(Sources(source), std::vector<int>{rack0->Identifiant});
    ASSERT_EQ(source->LireNbEnfants(), 32);
  };
  lierAuRack0();

  // Annulled from the popup.
  EXPECT_EQ(Popup(source), "0236");
  EXPECT_EQ(Texte(6), Annuler);
  TChoixVu vu;
  Utilisateur().Dialogues.push_back(ChoisirLignes({"CMSI 1 Rack 0"}, &vu));
  Miroir(source);
  EXPECT_EQ(vu.Lignes, (QStringList{TexteMulti(24), "CMSI 1 Rack 0"}));
  EXPECT_TRUE(Sources(source).empty());
  lierAuRack0();

  // The rack is to mirror the source, itself a mirror of rack 0: a No to either question leaves
  // everything as it was.
  for (int non = 0; non < 2; ++non) {
    SCOPED_TRACE(non);
    Utilisateur().Dialogues.push_back(ChoisirLignes({"CMSI 3 Rack 2"}, &vu));
    if (non == 1) Utilisateur().Reponses.push_back(TReponse::Oui);
    Utilisateur().Reponses.push_back(TReponse::Non);
    Miroir(rack);
    EXPECT_EQ(vu.Lignes,
              (QStringList{TexteMulti(24), "CMSI 1 Rack 1", "CMSI 3 Rack 1", "CMSI 3 Rack 2"}));
    const std::vector<QString> questions =
        non == 0 ? std::vector<QString>{DejaMiroir} : std::vector<QString>{DejaMiroir, Occupe};
    EXPECT_EQ(Utilisateur().PrendreTextes(), questions);
    EXPECT_EQ(Sources(source), std::vector<int>{rack0->Identifiant});
    EXPECT_TRUE(Sources(rack).empty());
    EXPECT_EQ(Plan(rack), "F");
  }
  // All Yes: the source leaves rack 0, the rack is emptied and mirrors the source.
  Utilisateur().Dialogues.push_back(ChoisirLignes({"CMSI 3 Rack 2"}));
  Utilisateur().Reponses = {TReponse::Oui, TReponse::Oui};
  Miroir(rack);
  EXPECT_EQ(Utilisateur().PrendreTextes(), (std::vector<QString>{DejaMiroir, Occupe}));
  EXPECT_TRUE(Sources(source).empty());
  EXPECT_EQ(Sources(rack), std::vector<int>{source->Identifiant});
  EXPECT_EQ(Plan(rack), Plan(source));
  EXPECT_EQ(LireEntier(BaseConfig, "SELECT COUNT(*) FROM matricage WHERE AdresseMaitre = " +
                                       std::to_string(rack0->Identifiant) + ";"),
            0);
}

// The source already has a mirror and the rack already has one: both links are asked about
// before anything changes, then undone.
TEST_F(MenuArbre, LesLiensDejaPrisSontDefaits) {
  TRack* a = AjouterRack(AjouterCMSI(1));
  TRack* b = AjouterRack(AjouterCMSI(2));
  TRack* c = AjouterRack(AjouterCMSI(3));
  AjouterRack(CMSI(3));
  TRack* d = Rack(CMSI(3), 3);
  b->SynchroniserMiroir(a, true);  // a has a mirror: b
  d->SynchroniserMiroir(c, true);  // c has a mirror: d
  // c is to mirror a.
  Utilisateur().Dialogues.push_back(ChoisirLignes({"CMSI 1 Rack 2"}));
  Utilisateur().Reponses = {TReponse::Oui, TReponse::Oui};
  Miroir(c);
  EXPECT_EQ(Utilisateur().PrendreTextes(), (std::vector<QString>{DejaSource, DejaSource}));
  EXPECT_EQ(Sources(c), std::vector<int>{a->Identifiant});
  EXPECT_TRUE(Sources(b).empty());
  EXPECT_TRUE(Sources(d).empty());
}
