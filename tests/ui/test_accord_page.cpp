// What the window shows of the choice: the nodes chosen in the tree, the current object, its page
// and the add commands agree after a start, after a rebuild, and after a click that chooses
// nothing, whatever the window's size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidgetItemIterator>
#include <initializer_list>
#include <functional>
#include <string>
#include <vector>

#include "database/FichierProjet.h"
#include "platform/Ansi.h"
#include "platform/Fichiers.h"
#include "platform/Reglages.h"
#include "resources/TexteMulti.h"
#include "tests/commun/Installation.h"
#include "tests/commun/Souris.h"
#include "tests/ui/OutilsFenetre.h"
#include "ui/TEditCMSI.h"
#include "ui/TMenuConfig.h"

using namespace Installation;

namespace {

// What the window shows with the panel chosen alone (nullptr: nothing chosen).
std::string VueAttendue(const TAdresse* panneau) {
  const std::string cmsi = "[" + VersAnsi(TexteMulti(TexteAjouterUnRack)) +
                           "] [Ajouter Nemro] [" + VersAnsi(TexteMulti(TexteTransfert)) + "]";
  const std::string ecs = "[" + VersAnsi(TexteMulti(TexteAjouterUneZone)) + "] [-] [" +
                          VersAnsi(TexteMulti(TexteTransfert)) + "]";
  if (panneau == nullptr)
    return "arbre: | cadre: - | choix: | courant: - | volets: | commandes: [" +
           VersAnsi(TexteMulti(TexteAjouter)) + " inactif] [-] [-]";
  const std::string nom = panneau->TexteNoeud();
  const bool estCMSI = panneau->Type == tnCMSI;
  return "arbre: " + nom + " | cadre: " + nom + " | choix: " + nom + " | courant: " + nom +
         " | volets: " +
         (estCMSI ? "2" : "3") + " | commandes: " + (estCMSI ? cmsi : ecs);
}

// How the configuration comes on screen.
enum class TOuverture {
  LigneDeCommande,
  Reprendre,
  OuvrirDuMenuDeDepart,
  // Started from the command line, a zone chosen, then the file opened again from the menu.
  MenuOuvrir,
  // Started from the command line, then a new configuration from the menu (nothing to choose)
  // where a panel is added.
  MenuNouveau
};

struct TCasAccord {
  const char* Nom;
  TOuverture Ouverture;
  bool ECSEnDernier;  // the ECS built last (else CMSI 2), so it is the one chosen at the end
};

class AccordPage : public TestFenetre, public ::testing::WithParamInterface<TCasAccord> {};

// A configuration (CMSI 1 with a module, ECS 1 with a zone, CMSI 2) comes on screen at both sizes:
// the panel built last is chosen with its page and commands. A click on no node of the tree (the
// click that brings the window to the front may fall there) chooses nothing: no page stays of a
// panel no longer chosen, and the commands rest. A click on the panel brings them all back.
TEST_P(AccordPage, LaPageEtLesCommandesSuiventLeChoix) {
  const TCasAccord& cas = GetParam();
  Fenetre();
  {
    TCMSI* cmsi = AjouterCMSI(1);
    AjouterModule(cmsi, 1);
    if (cas.ECSEnDernier) AjouterCMSI(2);
    AjouterZone(AjouterECS(1));
    if (!cas.ECSEnDernier) AjouterCMSI(2);
  }
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, AnsiDepuisChemin(Dossier() / "site.brn")));
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, AnsiDepuisChemin(Dossier() / "000.sql"), false,
                                   "1.04"));
  EcrireReglage(QStringLiteral("LastFile"), Chemin("site.brn"));
  EcrireReglage(QStringLiteral("LastNameFile"), QStringLiteral("site.brn"));
  EcrireReglage(QStringLiteral("LastNameConf"), QStringLiteral("Site"));
  EcrireReglage(QStringLiteral("LastVersConf"), QStringLiteral("0"));

  for (const QSize taille : {QSize(1024, 768), QSize(1280, 800)}) {
    SCOPED_TRACE(taille.width());
    DetruireFenetre();
    TForm1& f = Fenetre();
    f.resize(taille);
    const auto menu = [&cas](QDialog& dialogue) {
      auto& depart = dynamic_cast<TMenuConfig&>(dialogue);
      (cas.Ouverture == TOuverture::Reprendre ? depart.BtnDernConf : depart.BtnOpen)->click();
      return depart.result();
    };
    switch (cas.Ouverture) {
      case TOuverture::LigneDeCommande:
        f.ChoisirConfigurationDeDepart({Chemin("site.brn")});
        break;
      case TOuverture::OuvrirDuMenuDeDepart:
        Utilisateur().Fichiers.push_back(Chemin("site.brn"));
        [[fallthrough]];
      case TOuverture::Reprendre:
        Utilisateur().Dialogues.push_back(menu);
        f.ChoisirConfigurationDeDepart({});
        break;
      case TOuverture::MenuOuvrir:
      case TOuverture::MenuNouveau:
        f.ChoisirConfigurationDeDepart({Chemin("site.brn")});
        f.show();
        CliquerNoeud(Zone(ECS(1), 1)->Noeud);
        ASSERT_TRUE(f.ScrollBox3->isVisible());
        if (cas.Ouverture == TOuverture::MenuOuvrir) {
          Utilisateur().Fichiers.push_back(Chemin("site.brn"));
          f.Ouvrir1Click();
        } else {
          Utilisateur().Dialogues.push_back([](QDialog&) { return 1; });
          f.Nouveau1Click();
        }
        break;
    }
    f.show();
    QApplication::processEvents();
    const TAdresse* dernier = nullptr;
    if (cas.Ouverture == TOuverture::MenuNouveau) {
      // Nothing to choose in the new configuration; then a panel added from the toolbar.
      EXPECT_EQ(Vue(f), VueAttendue(nullptr));
      dernier = f.CreerCMSI(1);
      ASSERT_NE(dernier, nullptr);
    } else {
      dernier = cas.ECSEnDernier ? static_cast<TAdresse*>(ECS(1)) : CMSI(2);
    }
    EXPECT_EQ(Vue(f), VueAttendue(dernier));

    QWidget* arbre = f.TreeMateriel->viewport();
    const QPoint vide(5, arbre->height() - 3);
    ASSERT_EQ(f.TreeMateriel->itemAt(vide), nullptr);
    Cliquer(arbre, Qt::LeftButton, vide);
    EXPECT_EQ(Vue(f), VueAttendue(nullptr));

    CliquerNoeud(dernier->Noeud);
    EXPECT_EQ(Vue(f), VueAttendue(dernier));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fenetre, AccordPage,
    ::testing::Values(
        TCasAccord{"LigneDeCommandeECS", TOuverture::LigneDeCommande, true},
        TCasAccord{"LigneDeCommandeCMSI", TOuverture::LigneDeCommande, false},
        TCasAccord{"ReprendreECS", TOuverture::Reprendre, true},
        TCasAccord{"ReprendreCMSI", TOuverture::Reprendre, false},
        TCasAccord{"OuvrirDuMenuDeDepartCMSI", TOuverture::OuvrirDuMenuDeDepart, false},
        TCasAccord{"MenuOuvrirECS", TOuverture::MenuOuvrir, true},
        TCasAccord{"MenuOuvrirCMSI", TOuverture::MenuOuvrir, false},
        TCasAccord{"MenuNouveau", TOuverture::MenuNouveau, false}),
    [](const ::testing::TestParamInfo<TCasAccord>& info) { return info.param.Nom; });


// A click on no node of the tree lets go of what was chosen, whatever its kind: no page and no
// command stay for it; a click on it again shows its page as the first click did, titles, lists
// and framed pictures included.
TEST_F(TestFenetreMontree, UnClicSurRienLaisseLeChoixEtUnClicLeRend) {
  TForm1& f = Fenetre();
  TCMSI* cmsi = AjouterCMSI(1);
  TKOVA* module = AjouterModule(cmsi, 1);
  TRack* rack = AjouterRack(cmsi);
  TFonction* fonction = AjouterFonction(rack);
  TUGA* uga = AjouterUGA(rack);
  TNEMRO* nemro = AjouterNemro(cmsi);
  TECS* ecs = AjouterECS(1);
  TZone* zone = AjouterZone(ecs);
  f.TreeMateriel->expandAll();
  QWidget* arbre = f.TreeMateriel->viewport();
  const QPoint vide(5, arbre->height() - 3);
  for (TAdresse* objet : std::initializer_list<TAdresse*>{
           cmsi, Bus(cmsi, 1), module, Voie(module, 2), rack, fonction, uga, nemro, ecs, zone,
           fonction}) {
    SCOPED_TRACE(objet->TexteNoeud());
    CliquerNoeud(objet->Noeud);
    const std::string page = Page(f);
    ASSERT_EQ(f.TreeMateriel->itemAt(vide), nullptr);
    Cliquer(arbre, Qt::LeftButton, vide);
    EXPECT_EQ(Vue(f), VueAttendue(nullptr));
    CliquerNoeud(objet->Noeud);
    EXPECT_EQ(Page(f), page);
  }
}

// The panel dialog opened from the panel's node leaves the window as a click would show it: a new
// label is in the heading of the panel's page at once, and when the dialog took rack 0 away, rack 1
// is chosen in the tree and in the window alike, so the Delete key acts on the rack the tree
// shows (which stays) and never asks to delete the whole panel.
struct TCasDialogueCMSI {
  const char* Nom;
  std::function<void(TEditCMSI&)> Changer;
  int Rack;  // the rack chosen afterwards, as a click on it chooses it; -1: the panel
};

class AccordDialogueCMSI : public TestFenetreMontree,
                           public ::testing::WithParamInterface<TCasDialogueCMSI> {};

TEST_P(AccordDialogueCMSI, LaFenetreMontreCeQuUnClicMontrerait) {
  const TCasDialogueCMSI& cas = GetParam();
  TForm1& f = Fenetre();
  TCMSI* cmsi = AjouterCMSI(1);
  CreerRack0(cmsi);
  AjouterRack(cmsi);
  TECS* ecs = AjouterECS(1);
  const auto page = [&f] { return Vue(f) + " | titre: " + VersAnsi(f.LabelNumRack->text()); };

  // The double click on the panel's node opens the dialog; its release comes while the dialog is
  // up, and so never reaches the tree.
  QWidget* vue = f.TreeMateriel->viewport();
  const auto editer = [&](const std::function<void(TEditCMSI&)>& changer) {
    CliquerNoeud(ecs->Noeud);
    CliquerNoeud(cmsi->Noeud);
    Utilisateur().Dialogues.push_back([changer](QDialog& dialogue) {
      auto& d = dynamic_cast<TEditCMSI&>(dialogue);
      changer(d);
      d.BtnValid->click();
      return d.result();
    });
    EnvoyerSouris(vue, QEvent::MouseButtonDblClick, PointDuNoeud(cmsi->Noeud), Qt::LeftButton,
                  Qt::LeftButton);
    Utilisateur().PrendreTextes();
  };
  editer(cas.Changer);
  ASSERT_EQ(Utilisateur().DialoguesMontres, 1);
  const std::string apres = page();

  CliquerNoeud(ecs->Noeud);
  TAdresse* choisi = cas.Rack < 0 ? static_cast<TAdresse*>(cmsi) : Rack(cmsi, cas.Rack);
  CliquerNoeud(choisi->Noeud);
  EXPECT_EQ(apres, page());

  // The Delete key acts on what the tree shows chosen: rack 1 stays, and nothing is asked.
  if (cas.Rack == 1) {
    editer([](TEditCMSI& d) { d.CheckFonction->setChecked(true); });
    editer(cas.Changer);
    QKeyEvent suppr(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(f.TreeMateriel, &suppr);
    for (const QString& texte : Utilisateur().PrendreTextes()) ADD_FAILURE() << VersAnsi(texte);
    EXPECT_EQ(CMSI(1), cmsi);
    EXPECT_NE(Rack(cmsi, 1), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fenetre, AccordDialogueCMSI,
    ::testing::Values(
        TCasDialogueCMSI{"NouveauLibelle",
                         [](TEditCMSI& d) { d.Edit1->setText(QStringLiteral("Batiment A")); }, -1},
        TCasDialogueCMSI{"SansRack0",
                         [](TEditCMSI& d) {
                           d.CheckFonction->setChecked(false);
                           Utilisateur().Reponses.push_back(TReponse::Oui);
                         },
                         1}),
    [](const ::testing::TestParamInfo<TCasDialogueCMSI>& info) { return info.param.Nom; });

}  // namespace
