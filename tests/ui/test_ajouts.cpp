// Adding and deleting from the main window: the panel buttons, the add buttons held or clicked,
// the delete command with its questions, the tree popup and the mirror-rack command, on a real
// window over a real database.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <string>
#include <vector>

#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "database/LecturesEnregistrements.h"
#include "database/TIdTypeAdresse.h"
#include "database/TListe.h"
#include "platform/Ansi.h"
#include "resources/TexteMulti.h"
#include "tests/commun/Installation.h"
#include "tests/commun/Souris.h"
#include "tests/ui/OutilsChoix.h"
#include "tests/ui/OutilsFenetre.h"

using namespace Installation;

namespace {

class Ajouts : public TestFenetreMontree {
 protected:
  // The rows of the adresse table of that type.
  static int Lignes(TIdTypeAdresse type) {
    return LireEntier(BaseConfig,
                      "SELECT COUNT(*) FROM adresse WHERE IdType = " + std::to_string(type) + ";");
  }
  // The user chooses the node in the tree.
  void Designer(TAdresse* objet) { CliquerNoeud(objet->Noeud); }
  static void Appuyer(QPushButton* bouton) {
    EnvoyerSouris(bouton, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton,
                  Qt::LeftButton);
  }
  static void Relacher(QPushButton* bouton) {
    EnvoyerSouris(bouton, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton,
                  Qt::NoButton);
  }
  // The tree, node by node in tree order: its depth, then its kind and number as its own text
  // names them (the label a node may show besides depends on what was chosen).
  std::string Arbre() {
    std::string lignes;
    for (QTreeWidgetItemIterator i(Fenetre().TreeMateriel); *i; ++i) {
      const TAdresse* objet = ObjetDuNoeud(*i);
      int profondeur = 0;
      for (const QTreeWidgetItem* p = (*i)->parent(); p; p = p->parent()) ++profondeur;
      lignes += std::string(profondeur * 2, ' ') + (objet ? objet->TexteNoeud() : "?") + "\n";
    }
    return lignes;
  }
  // Starts again with CMSI 1 alone, holding two modules on bus 1 and a repeater.
  TCMSI* RepartirAvecUneCMSI() {
    Repartir();
    TCMSI* cmsi = AjouterCMSI(1);
    AjouterModule(cmsi, 1);
    AjouterModule(cmsi, 1);
    AjouterNemro(cmsi);
    return cmsi;
  }
  static std::vector<int> Numeros(const TAdresse* parent) {
    std::vector<int> numeros;
    for (const TAdresse* enfant : parent->EnfantsDistincts()) numeros.push_back(enfant->Numero);
    return numeros;
  }
};

}  // namespace

// ---- Panels ----

TEST_F(Ajouts, LesBoutonsDePanneauAjoutentLesNumerosChoisis) {
  TChoixVu vu;
  Utilisateur().Dialogues.push_back(ChoisirLignes({"2", "4"}, &vu));
  Cliquer(Fenetre().BtnCMSI, Qt::LeftButton, QPoint(30, 20));
  EXPECT_EQ(vu.Lignes, (QStringList{TexteMulti(24), "1", "2", "3", "4", "5"}));
  EXPECT_EQ(vu.Titre, TexteMulti(70));
  for (int n : {2, 4}) {
    TCMSI* cmsi = CMSI(n);
    ASSERT_NE(cmsi, nullptr) << n;
    EXPECT_GT(cmsi->Identifiant, 0);
    // Four buses, the place of rack 0, rack 1.
    ASSERT_EQ(cmsi->LireNbEnfants(), 6);
    EXPECT_EQ(cmsi->Enfants[4], nullptr);
    EXPECT_NE(Rack(cmsi, 1), nullptr);
    // The panel's default access codes are in its row as well.
    const TInfoCMSI ligne = LireInfoCMSI(BaseConfig, cmsi->Identifiant);
    EXPECT_EQ(ligne.CodNiv2, "DACB");
    EXPECT_EQ(ligne.CodNiv3, "BDAC");
  }
  EXPECT_EQ(Fenetre().CompteurCMSI, 3);
  EXPECT_EQ(Lignes(itaCMSI), 2);
  EXPECT_EQ(Lignes(itaBus), 8);
  EXPECT_EQ(Lignes(itaRack), 2);
  // Slave addresses from 2, in the order chosen.
  EXPECT_EQ(LireEntier(BaseConfig, "SELECT MODBUS FROM adresse WHERE IDAdresse = " +
                                       std::to_string(CMSI(4)->Identifiant) + ";"),
            3);
  EXPECT_EQ(Fenetre().NoeudChoisi(), CMSI(4)->Noeud);
  EXPECT_FALSE(Fenetre().IgnorerChangement);

  Utilisateur().Dialogues.push_back(ChoisirLignes({"1", "3", "10"}));
  Cliquer(Fenetre().BtnECS);
  for (int n : {1, 3, 10}) ASSERT_NE(ECS(n), nullptr) << n;
  EXPECT_EQ(Fenetre().CompteurECS, 4);
  EXPECT_EQ(Lignes(itaECS), 3);
  EXPECT_EQ(Fenetre().NoeudChoisi(), ECS(10)->Noeud);

  // A chooser left without a choice adds nothing.
  Utilisateur().Dialogues.push_back(Choisir([](TFormListe& f) { CliquerLigne(f, 0); }));
  Cliquer(Fenetre().BtnECS);
  EXPECT_EQ(Lignes(itaECS), 3);
}

// At five CMSIs and ten ECS the buttons do nothing, silently.
TEST_F(Ajouts, PasDeSixiemeCMSINiDOnziemeECS) {
  for (int n = 1; n <= 5; ++n) AjouterCMSI(n);
  for (int n = 1; n <= 10; ++n) AjouterECS(n);
  Cliquer(Fenetre().BtnCMSI);
  Cliquer(Fenetre().BtnECS);
  EXPECT_EQ(Utilisateur().DialoguesMontres, 0);
  EXPECT_EQ(Lignes(itaCMSI), 5);
  EXPECT_EQ(Lignes(itaECS), 10);
}

// The database refuses a panel's row, a bus of a CMSI or its access codes: nothing of the panel
// stays, in memory or in the database, the database's message says so, and the next numbers
// chosen are not added.
TEST_F(Ajouts, UnPanneauRefuseNeLaisseRien) {
  ASSERT_TRUE(ExecuterSql(BaseConfig, "CREATE EXCEPTION REFUS 'refus';"));
  const struct {
    const char* Nom;
    const char* Condition;
  } cas[] = {{"LaCentrale", "NEW.IdType = 2"},
             {"SonBus3", "NEW.IdType = 5 AND NEW.Adresse = 3"},
             {"SonRack1", "NEW.IdType = 4"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    ASSERT_TRUE(ExecuterSql(BaseConfig,
                            std::string("CREATE OR ALTER TRIGGER REFUS FOR adresse BEFORE INSERT AS "
                                        "BEGIN IF (") +
                                c.Condition + ") THEN EXCEPTION REFUS; END"));
    Utilisateur().Dialogues.push_back(ChoisirLignes({"2", "3"}));
    Cliquer(Fenetre().BtnCMSI);
    EXPECT_EQ(Utilisateur().Prendre().size(), 1u);  // the database's message
    EXPECT_EQ(Fenetre().TabCMSI, (std::array<TCMSI*, 5>{}));
    EXPECT_EQ(Fenetre().CompteurCMSI, 1);
    EXPECT_EQ(Fenetre().TreeMateriel->topLevelItemCount(), 0);
    EXPECT_EQ(LireEntier(BaseConfig, "SELECT COUNT(*) FROM adresse;"), 0);
    EXPECT_EQ(LireEntier(BaseConfig, "SELECT COUNT(*) FROM cmsi;"), 0);
  }
  // Its row takes the rows but not its access codes.
  ASSERT_TRUE(ExecuterSql(BaseConfig, "DROP TRIGGER REFUS;"));
  ASSERT_TRUE(ExecuterSql(BaseConfig, "CREATE TRIGGER REFUS_CODES FOR cmsi BEFORE UPDATE AS "
                                      "BEGIN EXCEPTION REFUS; END"));
  Utilisateur().Dialogues.push_back(ChoisirLignes({"2", "3"}));
  Cliquer(Fenetre().BtnCMSI);
  EXPECT_EQ(Utilisateur().Prendre().size(), 1u);
  EXPECT_EQ(Fenetre().TabCMSI, (std::array<TCMSI*, 5>{}));
  EXPECT_EQ(Fenetre().TreeMateriel->topLevelItemCount(), 0);
  EXPECT_EQ(LireEntier(BaseConfig, "SELECT COUNT(*) FROM adresse;"), 0);
  EXPECT_EQ(LireEntier(BaseConfig, "SELECT COUNT(*) FROM cmsi;"), 0);
  ASSERT_TRUE(ExecuterSql(BaseConfig, "DROP TRIGGER REFUS_CODES;"));

  ASSERT_TRUE(ExecuterSql(BaseConfig,
                          "CREATE OR ALTER TRIGGER REFUS FOR adresse BEFORE INSERT AS "
                          "BEGIN IF (NEW.IdType = 3) THEN EXCEPTION REFUS; END"));
  Utilisateur().Dialogues.push_back(ChoisirLignes({"1"}));
  Cliquer(Fenetre().BtnECS);
  EXPECT_EQ(Utilisateur().Prendre().size(), 1u);
  EXPECT_EQ(Fenetre().TabECS, (std::array<TECS*, 10>{}));
  EXPECT_EQ(Fenetre().CompteurECS, 1);
  EXPECT_EQ(Fenetre().TreeMateriel->topLevelItemCount(), 0);

  // A zone refused is not kept either.
  ASSERT_TRUE(ExecuterSql(BaseConfig, "DROP TRIGGER REFUS;"));
  TECS* ecs = AjouterECS(1);
  ASSERT_TRUE(ExecuterSql(BaseConfig,
                          "CREATE OR ALTER TRIGGER REFUS FOR adresse BEFORE INSERT AS "
                          "BEGIN IF (NEW.IdType = 9 AND NEW.Adresse = 2) THEN EXCEPTION REFUS; END"));
  Designer(ecs);
  Utilisateur().Dialogues.push_back(ChoisirLignes({"1", "2", "3"}));
  Cliquer(Fenetre().BtnAjouter);
  EXPECT_EQ(Utilisateur().Prendre().size(), 1u);
  EXPECT_EQ(Numeros(ecs), (std::vector<int>{1, 3}));
  EXPECT_EQ(ecs->LireNbEnfants(), 3);
  EXPECT_EQ(ecs->Noeud->childCount(), 2);
  EXPECT_EQ(Lignes(itaZone), 2);
}

// ---- The add buttons ----

// The add button of a bus held for a while, with the clock of the test: a first add after one
// second, then one every 100 ms; the release adds one only when the hold added nothing.
TEST_F(Ajouts, UnBoutonTenuAjouteParRepetition) {
  TBus* bus = Bus(AjouterCMSI(1), 1);
  unsigned maintenant = 0xFFFFFF00u;  // the tick wraps around during a hold
  Fenetre().Horloge = [&maintenant] { return maintenant; };
  const struct {
    const char* Nom;
    unsigned Duree;
    std::vector<unsigned> Instants;  // of the repeated adds, from the press
    int Ajouts;
  } cas[] = {
      {"UnClicCourtAjouteUneFois", 400, {}, 1},
      {"UneSecondeTout juste", 1000, {}, 1},
      {"UneSecondeEtQuart", 1250, {1010, 1110, 1210}, 3},
      {"UneSecondeEtDemi", 1500, {1010, 1110, 1210, 1310, 1410}, 5},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    Designer(bus);
    const int avant = bus->LireNbEnfants();
    Appuyer(Fenetre().BtnAjouter);
    EXPECT_TRUE(Fenetre().TimerAjout->isActive());
    const unsigned appui = maintenant;
    std::vector<unsigned> instants;
    while (maintenant - appui < c.Duree) {
      maintenant += 10;
      const int n = bus->LireNbEnfants();
      Fenetre().TimerAjoutTimer();
      if (bus->LireNbEnfants() != n) instants.push_back(maintenant - appui);
    }
    EXPECT_EQ(instants, c.Instants);
    Relacher(Fenetre().BtnAjouter);
    EXPECT_FALSE(Fenetre().TimerAjout->isActive());
    EXPECT_EQ(bus->LireNbEnfants() - avant, c.Ajouts);
    EXPECT_EQ(LireEntier(BaseConfig, "SELECT COUNT(*) FROM adresse WHERE Parent = " +
                                         std::to_string(bus->Identifiant) + ";"),
              bus->LireNbEnfants());
    // Once released, time adds nothing more.
    maintenant += 5000;
    Fenetre().TimerAjoutTimer();
    EXPECT_EQ(bus->LireNbEnfants() - avant, c.Ajouts);
  }
}

// Without a node chosen the add buttons do nothing.
TEST_F(Ajouts, SansNoeudChoisiRienNEstAjoute) {
  TCMSI* cmsi = AjouterCMSI(1);
  Designer(Bus(cmsi, 1));
  Fenetre().TreeMateriel->clearSelection();
  Cliquer(Fenetre().BtnAjouter);
  EXPECT_FALSE(Fenetre().TimerAjout->isActive());
  EXPECT_EQ(Bus(cmsi, 1)->LireNbEnfants(), 0);
}

// The next place of a rack refused (here by the database): the chooser offers the free slots of
// the rows in use and one more, and each slot chosen is added.
TEST_F(Ajouts, UnAjoutRefuseDansUnRackOffreSesEmplacementsLibres) {
  TRack* rack = AjouterRack(AjouterCMSI(1));
  Remplir(rack, "FFFFFFFFFFFFFFFF");
  ASSERT_TRUE(ExecuterSql(BaseConfig, "CREATE EXCEPTION REFUS 'refus';"));
  ASSERT_TRUE(ExecuterSql(BaseConfig,
                          "CREATE TRIGGER REFUS FOR adresse BEFORE INSERT AS BEGIN IF (NEW.IdType "
                          "= 8 AND NEW.Adresse = 17) THEN EXCEPTION REFUS; END"));
  Designer(rack);
  TChoixVu vu;
  Utilisateur().Dialogues.push_back(ChoisirLignes({"20", "24"}, &vu));
  Cliquer(Fenetre().BtnAjouter);
  EXPECT_EQ(Utilisateur().Prendre().size(), 1u);  // the database's message
  EXPECT_EQ(vu.Lignes, (QStringList{TexteMulti(24), "17", "18", "19", "20", "21", "22", "23",
                                    "24"}));
  EXPECT_EQ(vu.Titre, TexteMulti(69));
  EXPECT_EQ(Plan(rack), "FFFFFFFFFFFFFFFF...F...F");
  EXPECT_EQ(Lignes(itaFonction), 18);
}

// The third add command of a panel opens its transfer window.
TEST_F(Ajouts, LaTroisiemeCommandeOuvreLaFenetreDeTransfert) {
  std::vector<TAdresse*> vus;
  Fenetre().CreerFenetreTransfert = [&vus](QWidget* proprietaire, TAdresse* centrale) {
    vus.push_back(centrale);
    return std::make_unique<QDialog>(proprietaire);
  };
  TCMSI* cmsi = AjouterCMSI(1);
  TECS* ecs = AjouterECS(1);
  for (TAdresse* panneau : {static_cast<TAdresse*>(cmsi), static_cast<TAdresse*>(ecs)}) {
    Designer(panneau);
    Utilisateur().Dialogues.push_back([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
    Cliquer(Fenetre().BtnAjouter3);
  }
  EXPECT_EQ(vus, (std::vector<TAdresse*>{cmsi, ecs}));
}

// ---- Delete ----

TEST_F(Ajouts, SupprimerTroisZonesLaisseLECSChoisi) {
  TECS* ecs = AjouterECS(2);
  for (int n = 1; n <= 5; ++n) AjouterZone(ecs);
  Designer(Zone(ecs, 2));
  CliquerNoeud(Zone(ecs, 3)->Noeud, Qt::LeftButton, Qt::ControlModifier);
  CliquerNoeud(Zone(ecs, 5)->Noeud, Qt::LeftButton, Qt::ControlModifier);
  Cliquer(Fenetre().BtnSupprimer);
  EXPECT_EQ(Numeros(ecs), (std::vector<int>{1, 4}));
  EXPECT_EQ(Lignes(itaZone), 2);
  EXPECT_EQ(Fenetre().NoeudChoisi(), ecs->Noeud);
  EXPECT_EQ(Fenetre().ObjetCourant, ecs);
  EXPECT_TRUE(Fenetre().CopieSelection.isEmpty());
}

// Racks and modules are renumbered as each one goes: every node of the selection is deleted by
// the number it holds when its turn comes, so the two chosen go and the others stay, renumbered.
TEST_F(Ajouts, SupprimerDeuxRacksOuDeuxModulesQuiSeRenumerotent) {
  const struct {
    const char* Nom;
    int Nombre;  // children made, numbered from 1
    int Choisi;  // the first of the two chosen, the next one with it
    QString Question;
    std::function<void(TCMSI*)> Ajouter;
    std::function<TAdresse*(TCMSI*, int)> Enfant;  // by number; nullptr when there is none
  } cas[] = {
      {"LesRacks2Et3Sur4", 4, 2, TexteMulti(252), [](TCMSI* cmsi) { AjouterRack(cmsi); },
       [](TCMSI* cmsi, int n) -> TAdresse* { return Rack(cmsi, n); }},
      {"LesModules1Et2Sur3", 3, 1, TexteMulti(253), [](TCMSI* cmsi) { AjouterModule(cmsi, 1); },
       [](TCMSI* cmsi, int n) -> TAdresse* { return Module(cmsi, 1, n); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    ASSERT_NO_FATAL_FAILURE(Repartir());
    TCMSI* cmsi = AjouterCMSI(1);
    while (c.Enfant(cmsi, c.Nombre) == nullptr) c.Ajouter(cmsi);
    std::vector<int> avant;
    for (int n = 1; n <= c.Nombre; ++n) avant.push_back(c.Enfant(cmsi, n)->Identifiant);

    Designer(c.Enfant(cmsi, c.Choisi));
    CliquerNoeud(c.Enfant(cmsi, c.Choisi + 1)->Noeud, Qt::LeftButton, Qt::ControlModifier);
    Utilisateur().Reponses = {TReponse::Oui, TReponse::Oui};
    Cliquer(Fenetre().BtnSupprimer);
    EXPECT_EQ(Utilisateur().PrendreTextes(), (std::vector<QString>{c.Question, c.Question}));

    // The others, in their order, numbered from 1 again; the two chosen gone with their rows.
    std::vector<int> attendus = avant;
    attendus.erase(attendus.begin() + c.Choisi - 1, attendus.begin() + c.Choisi + 1);
    std::vector<int> apres;
    for (int n = 1; c.Enfant(cmsi, n) != nullptr; ++n) {
      EXPECT_EQ(c.Enfant(cmsi, n)->Numero, n);
      apres.push_back(c.Enfant(cmsi, n)->Identifiant);
    }
    EXPECT_EQ(apres, attendus);
    for (int i = 0; i < c.Nombre; ++i) {
      const bool choisi = i + 1 == c.Choisi || i + 1 == c.Choisi + 1;
      EXPECT_EQ(LireEntier(BaseConfig, "SELECT COUNT(*) FROM adresse WHERE IDAdresse = " +
                                           std::to_string(avant[i]) + ";"),
                choisi ? 0 : 1)
          << "child " << i + 1;
    }
  }
}

// Each deletion that asks, answered Yes or No; the Delete key of the tree runs the same command.
TEST_F(Ajouts, QuestionsDeSuppression) {
  const QString nemro = QStringLiteral("ATTENTION, Toute la configuration de l'NEMRO sera perdue!");
  const struct {
    const char* Nom;
    std::function<TAdresse*()> Objet;
    TReponse Reponse;
    QString Question;
    std::function<void()> Verifier;
  } cas[] = {
      {"UnBusApresOui", [] { return Bus(CMSI(1), 1); }, TReponse::Oui, TexteMulti(254),
       [this] {
         ASSERT_NE(Bus(CMSI(1), 1), nullptr);
         EXPECT_EQ(Bus(CMSI(1), 1)->LireNbEnfants(), 0);
         EXPECT_EQ(Lignes(itaKOVA), 0);
         EXPECT_EQ(Lignes(itaBus), 4);
       }},
      {"UnPanneauApresNon", [] { return CMSI(1); }, TReponse::Non, TexteMulti(23),
       [this] {
         EXPECT_NE(CMSI(1), nullptr);
         EXPECT_EQ(Lignes(itaKOVA), 2);
         EXPECT_EQ(Lignes(itaCMSI), 1);
         EXPECT_EQ(Fenetre().CompteurCMSI, 2);
       }},
      {"UnBusApresNon", [] { return Bus(CMSI(1), 1); }, TReponse::Non, TexteMulti(254),
       [this] { EXPECT_EQ(Lignes(itaKOVA), 2); }},
      {"UnNemroApresOui", [] { return Nemro(CMSI(1), 1); }, TReponse::Oui, nemro,
       [this] {
         EXPECT_EQ(Nemro(CMSI(1), 1), nullptr);
         EXPECT_EQ(Lignes(itaNemro), 0);
       }},
      {"UnPanneauApresOui", [] { return CMSI(1); }, TReponse::Oui, TexteMulti(23),
       [this] {
         EXPECT_EQ(CMSI(1), nullptr);
         EXPECT_EQ(Fenetre().CompteurCMSI, 1);
         EXPECT_EQ(LireEntier(BaseConfig, "SELECT COUNT(*) FROM adresse;"), 0);
         EXPECT_EQ(Fenetre().TreeMateriel->selectedItems().size(), 0);
       }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    ASSERT_NO_FATAL_FAILURE(RepartirAvecUneCMSI());
    TAdresse* objet = c.Objet();
    Designer(objet);
    Utilisateur().Reponses.push_back(c.Reponse);
    Fenetre().TreeMaterielKeyDown(Qt::Key_Delete);
    const std::vector<TBoiteVue> boites = Utilisateur().Prendre();
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].Texte, c.Question);
    EXPECT_EQ(boites[0].Boutons, TBoutons::OuiNon);
    EXPECT_EQ(boites[0].Icone, TIcone::Avertissement);
    c.Verifier();
  }
}

// A deletion answered No leaves the window as it was before the key: the nodes chosen, the
// current object, its page and its commands; the next click shows only the page of what it
// chooses. When something went, the parent of the last node handled is chosen (nothing after a
// panel), as a click would choose it, and what was kept is let go. Each case on CMSI 1 (two
// modules on bus 1, a repeater, rack 0 and rack 2), CMSI 2 and ECS 1 with a zone.
TEST_F(Ajouts, UnNonLaisseLaFenetreCommeAvantLaTouche) {
  TForm1& f = Fenetre();
  const QString nemro = QStringLiteral("ATTENTION, Toute la configuration de l'NEMRO sera perdue!");
  const auto nom = [](const QTreeWidgetItem* noeud) {
    std::string chemin;
    for (const QTreeWidgetItem* n = noeud; n; n = n->parent()) {
      const TAdresse* objet = ObjetDuNoeud(n);
      chemin = (objet ? objet->TexteNoeud() : "?") + (chemin.empty() ? "" : "/") + chemin;
    }
    return chemin;
  };
  // What the window shows of the choice.
  const auto vue = [&] {
    std::string texte = "arbre:";
    for (const QTreeWidgetItem* n : f.TreeMateriel->selectedItems()) texte += " " + nom(n);
    texte += " | choix:";
    for (const QTreeWidgetItem* n : f.Selection) texte += " " + nom(n);
    texte += " | courant: " + (f.ObjetCourant ? nom(f.ObjetCourant->Noeud) : "-");
    texte += " | volets:";
    const QScrollArea* volets[] = {f.ScrollBox1, f.ScrollBox2, f.ScrollBox3, f.ScrollBox4};
    for (int i = 0; i < 4; ++i)
      if (volets[i]->isVisible()) texte += " " + std::to_string(i + 1);
    texte += " | commandes:";
    for (const QPushButton* bouton : {f.BtnAjouter, f.BtnAjouter2, f.BtnAjouter3}) {
      const std::string etat = bouton->isEnabled() ? "" : " inactif";
      texte += " [" + (bouton->isHidden() ? "-" : VersAnsi(bouton->text()) + etat) + "]";
    }
    // The pictures framed as chosen.
    texte += " | cadres:";
    for (QTreeWidgetItemIterator i(f.TreeMateriel); *i; ++i) {
      const TAdresse* objet = ObjetDuNoeud(*i);
      const auto* module =
          objet && objet->Type == tnKOVA ? static_cast<const TKOVA*>(objet) : nullptr;
      const auto* fonction =
          objet && objet->Type == tnFonction ? static_cast<const TFonction*>(objet) : nullptr;
      if ((module && module->Selectionne) || (fonction && fonction->Selectionne))
        texte += " " + nom(*i);
    }
    return texte;
  };
  const struct {
    const char* Nom;
    std::function<std::vector<TAdresse*>()> Choisis;  // clicked, the next ones with Ctrl
    std::vector<TReponse> Reponses;
    std::vector<QString> Questions;
    // Clicks that show what the window shows after the key; none: as before the key.
    std::function<void()> Reference;
  } cas[] = {
      {"LaCMSI2ApresNon", [] { return std::vector<TAdresse*>{CMSI(2)}; }, {TReponse::Non},
       {TexteMulti(23)}, nullptr},
      {"LesModulesDuBusApresNon", [] { return std::vector<TAdresse*>{Bus(CMSI(1), 1)}; },
       {TReponse::Non}, {TexteMulti(254)}, nullptr},
      {"UnNemroApresNon", [] { return std::vector<TAdresse*>{Nemro(CMSI(1), 1)}; },
       {TReponse::Non}, {nemro}, nullptr},
      {"UnRackApresNon", [] { return std::vector<TAdresse*>{Rack(CMSI(1), 2)}; }, {TReponse::Non},
       {TexteMulti(252)}, nullptr},
      {"UnModuleApresNon", [] { return std::vector<TAdresse*>{Module(CMSI(1), 1, 2)}; },
       {TReponse::Non}, {TexteMulti(253)}, nullptr},
      {"LeRack1QuiNeSeSupprimePas", [] { return std::vector<TAdresse*>{Rack(CMSI(1), 1)}; }, {},
       {}, nullptr},
      {"DeuxModulesApresNonEtNon",
       [] { return std::vector<TAdresse*>{Module(CMSI(1), 1, 1), Module(CMSI(1), 1, 2)}; },
       {TReponse::Non, TReponse::Non}, {TexteMulti(253), TexteMulti(253)}, nullptr},
      {"DeuxCMSIApresNonEtNon", [] { return std::vector<TAdresse*>{CMSI(1), CMSI(2)}; },
       {TReponse::Non, TReponse::Non}, {TexteMulti(23), TexteMulti(23)}, nullptr},
      {"DeuxModulesApresOuiPuisNon",
       [] { return std::vector<TAdresse*>{Module(CMSI(1), 1, 1), Module(CMSI(1), 1, 2)}; },
       {TReponse::Oui, TReponse::Non}, {TexteMulti(253), TexteMulti(253)},
       [] { CliquerNoeud(Bus(CMSI(1), 1)->Noeud); }},
      {"DeuxModulesApresNonPuisOui",
       [] { return std::vector<TAdresse*>{Module(CMSI(1), 1, 1), Module(CMSI(1), 1, 2)}; },
       {TReponse::Non, TReponse::Oui}, {TexteMulti(253), TexteMulti(253)},
       [] { CliquerNoeud(Bus(CMSI(1), 1)->Noeud); }},
      {"DeuxCMSIApresOuiPuisNon", [] { return std::vector<TAdresse*>{CMSI(1), CMSI(2)}; },
       {TReponse::Oui, TReponse::Non}, {TexteMulti(23), TexteMulti(23)},
       [&f] {
         CliquerNoeud(CMSI(2)->Noeud);
         // A click below the last node chooses nothing.
         QWidget* arbre = f.TreeMateriel->viewport();
         const QPoint vide(5, arbre->height() - 3);
         ASSERT_EQ(f.TreeMateriel->itemAt(vide), nullptr);
         Cliquer(arbre, Qt::LeftButton, vide);
       }},
      // No question: the model only lets the function go, and its rack is chosen.
      {"UneFonctionDuRack0", [] { return std::vector<TAdresse*>{Item(Rack(CMSI(1), 0), 3)}; }, {},
       {}, [] { CliquerNoeud(Rack(CMSI(1), 0)->Noeud); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    TCMSI* cmsi = nullptr;
    ASSERT_NO_FATAL_FAILURE(cmsi = RepartirAvecUneCMSI());
    CreerRack0(cmsi);
    AjouterRack(cmsi);
    AjouterCMSI(2);
    AjouterZone(AjouterECS(1));
    std::string attendue;
    if (c.Reference) {
      c.Reference();
      attendue = vue();
    }
    const std::vector<TAdresse*> choisis = c.Choisis();
    for (std::size_t i = 0; i < choisis.size(); ++i)
      CliquerNoeud(choisis[i]->Noeud, Qt::LeftButton,
                   i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    ASSERT_EQ(f.Selection.size(), static_cast<qsizetype>(choisis.size()));
    const std::string avant = vue();
    const int lignes = LireEntier(BaseConfig, "SELECT COUNT(*) FROM adresse;");

    Utilisateur().Reponses.assign(c.Reponses.begin(), c.Reponses.end());
    QKeyEvent suppr(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(f.TreeMateriel, &suppr);
    EXPECT_EQ(Utilisateur().PrendreTextes(), c.Questions);
    if (c.Reference) {
      EXPECT_EQ(vue(), attendue);
    } else {
      EXPECT_EQ(vue(), avant);
      EXPECT_EQ(LireEntier(BaseConfig, "SELECT COUNT(*) FROM adresse;"), lignes);
    }
    EXPECT_TRUE(f.CopieSelection.isEmpty());

    // The next clicks show the page of what they choose and its commands only.
    CliquerNoeud(Zone(ECS(1), 1)->Noeud);
    EXPECT_EQ(f.ObjetCourant, Zone(ECS(1), 1));
    EXPECT_TRUE(f.ScrollBox3->isVisible());
    EXPECT_TRUE(f.BtnAjouter2->isHidden());
    EXPECT_TRUE(f.BtnAjouter3->isHidden());
    EXPECT_FALSE(f.BtnAjouter->isEnabled());
    CliquerNoeud(Bus(CMSI(2), 1)->Noeud);
    EXPECT_EQ(f.ObjetCourant, Bus(CMSI(2), 1));
    EXPECT_TRUE(f.ScrollBox1->isVisible());
    EXPECT_EQ(f.BtnAjouter->text(), TexteMulti(TexteAjouterUnModule));
    EXPECT_TRUE(f.BtnAjouter2->isHidden());
    EXPECT_TRUE(f.BtnAjouter3->isHidden());
    EXPECT_EQ(f.Selection, QList<QTreeWidgetItem*>{Bus(CMSI(2), 1)->Noeud});
  }
}

// A panel deleted with Yes can be added again in its number.
TEST_F(Ajouts, UnPanneauSupprimeSeRajoute) {
  AjouterECS(3);
  Designer(ECS(3));
  Utilisateur().Reponses.push_back(TReponse::Oui);
  Cliquer(Fenetre().BtnSupprimer);
  EXPECT_EQ(ECS(3), nullptr);
  EXPECT_EQ(Fenetre().CompteurECS, 1);
  TChoixVu vu;
  Utilisateur().Dialogues.push_back(ChoisirLignes({"3"}, &vu));
  Cliquer(Fenetre().BtnECS);
  EXPECT_TRUE(vu.Lignes.contains("3"));
  EXPECT_NE(ECS(3), nullptr);
  EXPECT_EQ(Lignes(itaECS), 1);
}

// ---- A whole installation ----

// An installation built only through the commands of the window (panel buttons, add buttons,
// choosers, the delete key and the popup), saved, then opened again: the same tree.
TEST_F(Ajouts, UneInstallationConstruiteALaSourisSeRouvreALIdentique) {
  TForm1& f = Fenetre();
  Utilisateur().Dialogues.push_back(ChoisirLignes({"1", "2"}));
  Cliquer(f.BtnCMSI);
  Utilisateur().Dialogues.push_back(ChoisirLignes({"3"}));
  Cliquer(f.BtnECS);
  TCMSI* cmsi = CMSI(1);
  ASSERT_NE(cmsi, nullptr);
  ASSERT_NE(ECS(3), nullptr);

  Designer(cmsi);
  Cliquer(f.BtnAjouter);   // rack 2
  Cliquer(f.BtnAjouter2);  // repeater 1
  Designer(Bus(cmsi, 1));
  Cliquer(f.BtnAjouter);
  Cliquer(f.BtnAjouter);
  Designer(Bus(cmsi, 3));
  Cliquer(f.BtnAjouter);
  TRack* rack = Rack(cmsi, 2);
  ASSERT_NE(rack, nullptr);
  Designer(rack);
  Cliquer(f.BtnAjouter);
  Cliquer(f.BtnAjouter2);
  Cliquer(f.BtnAjouter);
  Designer(ECS(3));
  Utilisateur().Dialogues.push_back(ChoisirLignes({"1", "2", "5"}));
  Cliquer(f.BtnAjouter);
  // The popup adds a rack to CMSI 2, and deletes a zone; the Delete key a module.
  CliquerNoeud(CMSI(2)->Noeud, Qt::RightButton);
  f.ElementsPopupMenu1[2]->trigger();
  f.PopupMenu1->hide();
  CliquerNoeud(Zone(ECS(3), 2)->Noeud, Qt::RightButton);
  f.ElementsPopupMenu1[0]->trigger();
  f.PopupMenu1->hide();
  Designer(Module(cmsi, 1, 2));
  Utilisateur().Reponses.push_back(TReponse::Oui);
  f.TreeMaterielKeyDown(Qt::Key_Delete);
  EXPECT_EQ(Utilisateur().PrendreTextes(), std::vector<QString>{TexteMulti(253)});

  EXPECT_EQ(Plan(rack), "F...UUUUF");
  EXPECT_EQ(Numeros(ECS(3)), (std::vector<int>{1, 5}));
  EXPECT_NE(Rack(CMSI(2), 2), nullptr);
  EXPECT_NE(Nemro(cmsi, 1), nullptr);
  EXPECT_EQ(Bus(cmsi, 1)->LireNbEnfants(), 1);
  EXPECT_EQ(Bus(cmsi, 3)->LireNbEnfants(), 1);
  for (TAdresse* panneau : {static_cast<TAdresse*>(cmsi), static_cast<TAdresse*>(CMSI(2)),
                            static_cast<TAdresse*>(ECS(3))})
    panneau->Noeud->setExpanded(true);
  const std::string avant = Arbre();

  Utilisateur().Fichiers.push_back(Chemin("maison.brn"));
  ASSERT_TRUE(f.Enregistrersous1Click());
  ASSERT_TRUE(f.ChargerConfigurationVide());
  ASSERT_TRUE(f.ReconstruireDepuisBase());
  ASSERT_TRUE(Arbre().empty());
  Utilisateur().Fichiers.push_back(Chemin("maison.brn"));
  f.Ouvrir1Click();
  EXPECT_TRUE(Utilisateur().PrendreTextes().empty());
  ASSERT_NE(CMSI(1), nullptr);
  EXPECT_EQ(Plan(Rack(CMSI(1), 2)), "F...UUUUF");
  EXPECT_EQ(Arbre(), avant);
  for (int numero : {1, 2}) {
    EXPECT_EQ(CMSI(numero)->CodeNiveau2, "DACB");
    EXPECT_EQ(CMSI(numero)->CodeNiveau3, "BDAC");
  }
}
