// Bus modules and channels on a real database and a real main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMouseEvent>
#include <QImage>
#include <QTreeWidget>
#include <array>

#include "database/FireBEmbed.h"
#include "database/InsertionsNoeuds.h"
#include "database/Lectures.h"
#include "model/ModesVoie.h"
#include "platform/Ansi.h"
#include "model/TBus.h"
#include "model/TCMSI.h"
#include "model/TFonction.h"
#include "model/TKOVA.h"
#include "model/TNEMRO.h"
#include "model/TRack.h"
#include "model/TUGA.h"
#include "model/TVoieTrans.h"
#include "resources/ImagesMateriel.h"
#include "resources/TexteMulti.h"
#include "tests/commun/Souris.h"
#include "tests/model/AvecInstallation.h"
#include "ui/ComparerAdresses.h"
#include "ui/ObjectLabel.h"
#include "ui/TForm1.h"

using namespace Installation;

namespace {

class Voies : public AvecInstallation {};

void Regler(TVoieTrans* voie, TGenreVoie genre, int sousType) {
  voie->FixerGenre(genre);
  voie->FixerSousType(static_cast<TSousTypeVoie>(sousType));
}

}  // namespace

// The program's mode table and the mode rows of the database say the same for every mode.
TEST_F(Voies, TableDesModesConformeALaBase) {
  for (int id = 1; id <= 30; ++id) {
    const TModeVoie* mode = ModeVoie(id);
    ASSERT_NE(mode, nullptr) << id;
    const std::string ou = " FROM modedas WHERE IDModeDas = " + std::to_string(id) + ";";
    EXPECT_EQ(LireTexte(BaseConfig, "SELECT NomMode" + ou), mode->Libelle) << id;
    EXPECT_EQ(LireTexte(BaseConfig, "SELECT ENTREESORTIE" + ou), mode->Sorte) << id;
    EXPECT_EQ(LireEntier(BaseConfig, "SELECT SousType" + ou), mode->SousType) << id;
  }
  EXPECT_EQ(ModeVoie(0), nullptr);
  EXPECT_EQ(ModeVoie(31), nullptr);
  EXPECT_EQ(GenreDeSorte("entree"), gvEntree);
  EXPECT_EQ(GenreDeSorte("sortie"), gvSortie);
  EXPECT_EQ(GenreDeSorte("commande"), gvEntreeSysteme);
  EXPECT_EQ(GenreDeSorte("systeme"), gvSortieSysteme);
  EXPECT_EQ(GenreDeSorte(""), gvNonUtilisee);
}

// A new module's five channels take the next five channel addresses of the panel and get rows.
TEST_F(Voies, UnModuleNeufCreeCinqVoiesAdressees) {
  TCMSI* cmsi = AjouterCMSI(1);
  TKOVA* premier = AjouterModule(cmsi, 1);
  TKOVA* second = AjouterModule(cmsi, 2);
  ASSERT_EQ(premier->LireNbEnfants(), 5);
  const int base = LireEntier(BaseConfig, "SELECT BaseModbusVoie FROM infobase;");
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(Voie(premier, i)->LireModbus(), base + i - 1);
    EXPECT_EQ(Voie(second, i)->LireModbus(), base + 4 + i);
    EXPECT_EQ(LireNumeroAdresse(BaseConfig, Voie(second, i)->Identifiant), i);
    EXPECT_EQ(Voie(second, i)->LireGenre(), gvNonUtilisee);
  }
  EXPECT_EQ(cmsi->ModbusVoies.PremierLibre(), base + 10);
}

TEST_F(Voies, NumeroGlobalDeLaPremiereEtDeLaDerniereVoie) {
  TCMSI* cmsi = AjouterCMSI(1);
  TKOVA* module = AjouterModule(cmsi, 1);
  EXPECT_EQ(Voie(module, 1)->NumeroGlobal(), 1);
  EXPECT_EQ(Voie(module, 5)->NumeroGlobal(), 5);
  TKOVA* dernier = nullptr;
  {
    UneSeuleTransaction lot;
    for (int i = 0; i < 32; ++i) dernier = AjouterModule(cmsi, 4);
  }
  ASSERT_EQ(dernier->Numero, 32);
  EXPECT_EQ(Voie(dernier, 5)->NumeroGlobal(), 640);
  EXPECT_EQ(Voie(dernier, 1)->NumeroGlobal(), 636);
}

namespace {

constexpr int UGA = -1;  // the dropped object is a UGA

struct CasDepot {
  TGenreVoie Genre;
  int SousType;
  bool DejaLiee;
  int Facette;  // of the dropped function, or UGA
  bool Accepte;
};

}  // namespace

TEST_F(Voies, TableDesDepotsSurUneVoie) {
  TCMSI* cmsi = NouvelleCMSI(1, 3);
  TRack* rack = Rack(cmsi, 2);
  std::array<TAdresse*, 10> fonctions{};
  for (int f = 0; f <= 9; ++f) fonctions[f] = FonctionDeType(rack, f + 1, f);
  TAdresse* autre = FonctionDeType(rack, 11, 3);
  TAdresse* uga = AjouterUGA(Rack(cmsi, 3), 1);
  TVoieTrans* voie = Voie(AjouterModule(cmsi, 1), 1);

  const CasDepot cas[] = {
      {gvEntree, stDM, false, 2, true},        {gvEntree, stDM, true, 2, false},
      {gvEntree, stDM, false, 0, false},       {gvEntree, stDM, false, UGA, false},
      {gvEntree, stCP, true, 0, true},         {gvEntree, stCP, true, 9, true},
      {gvEntree, stCP, false, 6, true},        {gvEntree, stCP, true, 6, false},
      {gvEntree, stCP, false, 3, false},       {gvEntree, stEntreeNS, false, 7, true},
      {gvEntree, stEntreeNS, true, 7, false},  {gvEntree, stAlarmeTech, false, 8, true},
      {gvEntree, stAlarmeTech, true, 8, false}, {gvEntree, stAlarmeTech, false, 7, false},
      {gvEntree, stDAS, false, 3, false},      {gvSortie, stSirene, false, 5, true},
      {gvSortie, stRelais, false, 5, true},    {gvSortie, stContactAux, false, 5, true},
      {gvSortie, stDAS, false, 5, false},      {gvSortie, stRelais, false, 2, false},
      {gvSortie, stRelais, false, 4, false},   {gvSortie, stRelais, false, 6, false},
      {gvSortie, stDAS, true, 3, true},        {gvSortie, stRelais, false, 0, true},
      {gvSortie, stSirene, false, 3, false},   {gvSortie, stContactAux, false, 0, false},
      {gvSortie, stSirene, false, UGA, true},  {gvSortie, stRelais, false, UGA, true},
      {gvSortie, stContactAux, false, UGA, true}, {gvSortie, stDAS, false, UGA, false},
      {gvNonUtilisee, stDAS, false, 3, false}, {gvEntreeSysteme, stAlim, false, 3, false},
      {gvSortieSysteme, stDAS, false, UGA, false},
  };
  for (const CasDepot& c : cas) {
    Regler(voie, c.Genre, c.SousType);
    voie->Liens.clear();
    if (c.DejaLiee) voie->LierChargement(autre);
    TAdresse* depose = c.Facette == UGA ? uga : fonctions[c.Facette];
    EXPECT_EQ(voie->AccepteDepot(depose), c.Accepte)
        << "genre " << c.Genre << " sous-type " << c.SousType << " liee " << c.DejaLiee
        << " facette " << c.Facette;
    EXPECT_EQ(static_cast<TAdresse*>(voie)->AccepteDepot(depose, false, false), c.Accepte);
  }
  voie->Liens.clear();
  EXPECT_FALSE(voie->AccepteDepot(cmsi));
}

// An output driven by a UGA takes nothing else (text 174), and a UGA does not join an output that
// already has a link (text 173); a link refused leaves no trace on either side.
TEST_F(Voies, UneSortiePiloteeParUneUGAResteSeule) {
  TCMSI* cmsi = NouvelleCMSI(1, 3);
  TAdresse* fonction = FonctionDeType(Rack(cmsi, 2), 1, 3);
  auto* uga = AjouterUGA(Rack(cmsi, 3), 1);
  TKOVA* module = AjouterModule(cmsi, 1);
  TVoieTrans* voie = Voie(module, 1);
  Regler(voie, gvSortie, stRelais);

  voie->Deposer(uga);
  EXPECT_EQ(Proprietes(uga, voie), 0);
  EXPECT_EQ(Lignes(-1, voie->Identifiant), 1);
  EXPECT_EQ(uga->Sorties, std::vector<TAdresse*>{voie});
  EXPECT_EQ(voie->Liens, std::vector<TAdresse*>{uga});

  voie->Lier(fonction);
  EXPECT_EQ(Utilisateur().PrendreTextes(), std::vector<QString>{TexteMulti(174)});
  EXPECT_EQ(Lignes(-1, voie->Identifiant), 1);
  EXPECT_TRUE(static_cast<TFonction*>(fonction)->Sorties.empty());

  TVoieTrans* autre = Voie(module, 2);
  Regler(autre, gvSortie, stRelais);
  autre->Lier(fonction);
  EXPECT_EQ(Proprietes(fonction, autre), 0);
  autre->Lier(uga);
  EXPECT_EQ(Utilisateur().PrendreTextes(), std::vector<QString>{TexteMulti(173)});
  EXPECT_EQ(autre->Liens, std::vector<TAdresse*>{fonction});
  EXPECT_EQ(Lignes(uga->Identifiant, autre->Identifiant), 0);

  // The same link again changes nothing.
  autre->Lier(fonction);
  EXPECT_EQ(Lignes(-1, autre->Identifiant), 1);
}

// A type-6 function reads an output back: the row goes from the channel to the function, and
// emptying the channel's links takes it away on both sides.
TEST_F(Voies, UneSortieRelueParUneFonctionDeType6) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  auto* report = FonctionDeType(Rack(cmsi, 2), 1, 6);
  TVoieTrans* voie = Voie(AjouterModule(cmsi, 1), 3);
  Regler(voie, gvSortie, stDAS);
  voie->Lier(report);
  EXPECT_EQ(Proprietes(voie, report), 0);
  EXPECT_EQ(Lignes(report->Identifiant, voie->Identifiant), 0);
  EXPECT_EQ(report->Entrees, std::vector<TAdresse*>{voie});

  voie->ViderScenario();
  EXPECT_EQ(LignesNommant(voie), 0);
  EXPECT_TRUE(report->Entrees.empty());
  EXPECT_TRUE(voie->Liens.empty());
}

TEST_F(Voies, ViderUneSortieSupprimeToutesSesLignes) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  TRack* rack = Rack(cmsi, 2);
  auto* f1 = FonctionDeType(rack, 1, 3);
  auto* f2 = FonctionDeType(rack, 2, 0);
  TVoieTrans* voie = Voie(AjouterModule(cmsi, 2), 1);
  Regler(voie, gvSortie, stDAS);
  voie->Lier(f2);
  voie->Lier(f1);
  EXPECT_EQ(voie->Liens, (std::vector<TAdresse*>{f1, f2}));  // sorted by slot
  EXPECT_EQ(Lignes(-1, voie->Identifiant), 2);

  voie->ViderScenario();
  EXPECT_EQ(LignesNommant(voie), 0);
  EXPECT_TRUE(f1->Sorties.empty());
  EXPECT_TRUE(f2->Sorties.empty());
}

// A channel without checks of its own (a system input) still waits for the function's consent: a
// "fil de l'eau" function that already has an input refuses it, and nothing is stored.
TEST_F(Voies, UnLienNEstGardeQuAccepteDesDeuxCotes) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  TFonction* masque = AjouterFonction(Rack(cmsi, 2), 1);
  FixerFilDeLEau(masque);
  TKOVA* module = AjouterModule(cmsi, 1);
  TVoieTrans* entree = Voie(module, 1);
  Regler(entree, gvEntree, stEntreeNS);
  entree->Lier(masque);
  ASSERT_EQ(masque->Entrees, std::vector<TAdresse*>{entree});

  TVoieTrans* systeme = Voie(module, 2);
  Regler(systeme, gvEntreeSysteme, stAlim);
  systeme->Lier(masque);
  EXPECT_EQ(Utilisateur().PrendreTextes(),
            std::vector<QString>{QStringLiteral("Choix incompatible avec le mode fil de l'eau")});
  EXPECT_TRUE(systeme->Liens.empty());
  EXPECT_EQ(masque->Entrees, std::vector<TAdresse*>{entree});
  EXPECT_EQ(LignesNommant(systeme), 0);
}

// After a renumbering each channel takes the next channel address and its field modules, in
// their number order, the next sub-addresses.
TEST_F(Voies, RenumerotationVoieParVoiePuisSesSousAdresses) {
  TCMSI* cmsi = AjouterCMSI(1);
  TKOVA* premier = AjouterModule(cmsi, 1);
  TKOVA* second = AjouterModule(cmsi, 1);
  const int runa2 = InsererRuna(BaseConfig, 2, Voie(premier, 1)->Identifiant, "R2", 90);
  const int runa1 = InsererRuna(BaseConfig, 1, Voie(premier, 1)->Identifiant, "R1", 91);
  const int runa3 = InsererRuna(BaseConfig, 1, Voie(second, 4)->Identifiant, "R3", 92);
  TListe voies;
  TListe sousAdresses;
  voies.Ajouter(-1);
  sousAdresses.Ajouter(-1);
  premier->RenumeroterModbus(&voies, &sousAdresses);
  second->RenumeroterModbus(&voies, &sousAdresses);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(Voie(premier, i)->LireModbus(), i - 1);
    EXPECT_EQ(Voie(second, i)->LireModbus(), i + 4);
  }
  EXPECT_EQ(LireModbusAdresse(BaseConfig, runa1), 0);
  EXPECT_EQ(LireModbusAdresse(BaseConfig, runa2), 1);
  EXPECT_EQ(LireModbusAdresse(BaseConfig, runa3), 2);
}

namespace {

QColor Cadre(const TKOVA* module) { return module->Image->pixmap().toImage().pixelColor(0, 16); }

}  // namespace

// Selecting a module frames it in red and fills the five channel panels; selecting another one
// frames the first in green and hands the panels over.
TEST_F(Voies, SelectionDUnModuleSurLeVoletDuBus) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  TAdresse* fonction = FonctionDeType(Rack(cmsi, 2), 1, 3);
  TKOVA* premier = AjouterModule(cmsi, 2);
  TKOVA* second = AjouterModule(cmsi, 2);
  Regler(Voie(second, 2), gvSortie, stDAS);
  Voie(second, 2)->Lier(fonction);

  static_cast<TAdresse*>(premier)->Selectionner(false);
  ASSERT_TRUE(premier->ImageConstruite);
  EXPECT_EQ(Cadre(premier), QColor(255, 0, 0));
  EXPECT_EQ(Form1->ModuleAffiche, premier);
  EXPECT_EQ(premier->Etiquette->text(), QStringLiteral(u"1 n°201"));
  EXPECT_EQ(Form1->GroupBoxBus[4]->title(),
            TexteMulti(52) + QStringLiteral("1") + TexteMulti(53) + QStringLiteral("5"));
  EXPECT_EQ(Form1->ImageBus[0]->Tag, Voie(premier, 1));
  EXPECT_EQ(Form1->LabelImageBus[0]->text(), TexteMulti(130));

  static_cast<TAdresse*>(second)->Selectionner(false);
  EXPECT_EQ(Cadre(premier), QColor(0, 128, 0));
  EXPECT_FALSE(premier->Selectionne);
  EXPECT_EQ(Form1->ModuleAffiche, second);
  EXPECT_EQ(Form1->ImageBus[1]->Tag, Voie(second, 2));
  ASSERT_EQ(Form1->ListViewBus[1]->topLevelItemCount(), 1);
  EXPECT_EQ(ObjetDuNoeud(static_cast<QTreeWidgetItem*>(
                Form1->ListViewBus[1]->topLevelItem(0)->data(0, Qt::UserRole).value<void*>())),
            fonction);
  EXPECT_EQ(Form1->ListViewBus[0]->topLevelItemCount(), 0);
}

// The bus pane never keeps a module that was deleted: the next module selected starts clean.
TEST_F(Voies, SupprimerLeModuleAfficheLibereLeVolet) {
  TCMSI* cmsi = AjouterCMSI(1);
  TAdresse* bus = cmsi->Enfants[0];
  AjouterModule(cmsi, 1);
  TKOVA* affiche = AjouterModule(cmsi, 1);
  TKOVA* dernier = AjouterModule(cmsi, 1);
  static_cast<TAdresse*>(affiche)->Selectionner(false);
  ASSERT_EQ(Form1->ModuleAffiche, affiche);
  Form1->ObjetCourant = bus;  // the delete command runs on the bus
  Utilisateur().Reponses.push_back(TReponse::Oui);
  bus->SupprimerEnfant(2);
  EXPECT_EQ(Form1->ModuleAffiche, nullptr);
  ASSERT_EQ(bus->LireNbEnfants(), 2);
  EXPECT_EQ(dernier->Numero, 2);
  EXPECT_EQ(dernier->Image->pos(), dernier->PositionImage(2));
  EXPECT_EQ(dernier->Noeud->text(0), DepuisAnsi(dernier->Intitule + "2"));
  static_cast<TAdresse*>(dernier)->Selectionner(false);
  EXPECT_EQ(Form1->ModuleAffiche, dernier);
  EXPECT_EQ(Form1->ImageBus[0]->Tag, Voie(dernier, 1));
}

// Link lists are ordered by panel, then rack or bus, then number, whatever the order of linking.
TEST_F(Voies, OrdreDesObjetsDansLesListes) {
  TCMSI* cmsi1 = AjouterCMSI(1);
  TCMSI* cmsi2 = AjouterCMSI(2);
  TKOVA* m21 = AjouterModule(cmsi1, 2);
  TKOVA* m11 = AjouterModule(cmsi2, 1);
  EXPECT_LT(ComparerAdresses(m21, m11), 0);
  EXPECT_GT(ComparerAdresses(Voie(m21, 2), Voie(m21, 1)), 0);
  EXPECT_EQ(ComparerAdresses(Voie(m21, 1), m21), tnVoie - tnKOVA);
  EXPECT_EQ(ComparerAdresses(cmsi1, cmsi1->Enfants[0]), tnCMSI - tnBus);
  ASSERT_TRUE(cmsi1->AjouterNemro());
  ASSERT_TRUE(cmsi2->AjouterNemro());
  EXPECT_EQ(ComparerAdresses(cmsi1->Nemros[0], cmsi2->Nemros[0]), 0);
}

// What a channel shows on its panel, by kind, sub-type and output mode: every kind has its own
// picture, so a channel that changes kind never keeps the picture of the former one.
TEST_F(Voies, DescriptionsDesVoies) {
  TCMSI* cmsi = AjouterCMSI(1);
  TVoieTrans* voie = Voie(AjouterModule(cmsi, 1), 1);
  struct Cas {
    TGenreVoie Genre;
    int SousType;
    int ModeSortie;
    const char* Image;
    std::string Description;
  };
  const Cas cas[] = {
      {gvNonUtilisee, stDAS, 2, "ImageNonUtil", TexteMultiAnsi(130)},
      {gvNonUtilisee, stCP, 0, "ImageNonUtil", TexteMultiAnsi(130)},
      {gvEntree, stDM, 0, "ImageDM", TexteMultiAnsi(134)},
      {gvEntree, stCP, 2, "ImageCP", TexteMultiAnsi(135)},
      {gvEntree, stEntreeNS, 2, "ImageEntreeNS", TexteMultiAnsi(136)},
      {gvEntree, stAlarmeTech, 2, "ImageAlarmTech", TexteMultiAnsi(137)},
      {gvEntree, stDAS, 2, "ImageEntree", "Entrée"},
      {gvEntree, stAlim, 0, "ImageEntree", "Entrée"},
      {gvSortie, stDAS, 0, "ImageDas", TexteMultiAnsi(131) + " " + TexteMultiAnsi(122)},
      {gvSortie, stSirene, 0, "ImageSirene", TexteMultiAnsi(132)},
      {gvSortie, stRelais, 1, "ImageRelais", TexteMultiAnsi(133) + " " + TexteMultiAnsi(120)},
      {gvSortie, stContactAux, 2, "ImageRelais", "Cont.Aux." + TexteMultiAnsi(138)},
      {gvSortie, stCP, 1, "ImageSortie", "Sortie " + TexteMultiAnsi(120)},
      {gvEntreeSysteme, stAlim, 2, "ImageAlim", TexteMultiAnsi(127)},
      {gvEntreeSysteme, 9, 2, "ImageEntreeSys", TexteMultiAnsi(128)},
      {gvSortieSysteme, 9, 2, "ImageSortieSys", TexteMultiAnsi(129)},
      {gvSortieSysteme, stDAS, 0, "ImageSortieSys", TexteMultiAnsi(129)},
  };
  for (const Cas& c : cas) {
    // From a kind with another picture each time.
    Regler(voie, c.Genre == gvSortie ? gvEntree : gvSortie, stDM);
    voie->ChoisirImage();
    Regler(voie, c.Genre, c.SousType);
    voie->FixerModeSortie(c.ModeSortie);
    voie->ChoisirImage();
    EXPECT_EQ(voie->Description, c.Description) << c.Genre << " " << c.SousType;
    EXPECT_EQ(voie->Bitmap.toImage(), BitmapRessource(c.Image).toImage())
        << c.Genre << " " << c.SousType << " " << c.Image;
  }
  for (int sousType = 0; sousType <= 9; ++sousType) {
    voie->FixerSousType(static_cast<TSousTypeVoie>(sousType));
    EXPECT_EQ(static_cast<TAdresse*>(voie)->LireDescription(), TexteMultiAnsi(163 + sousType));
  }
  voie->FixerSousType(static_cast<TSousTypeVoie>(10));
  EXPECT_EQ(voie->LireDescription(), "");
}

namespace {

int ImagesDuVolet() { return static_cast<int>(Form1->GroupBus->findChildren<ObjectLabel*>().size()); }

}  // namespace

// A click on a module's picture selects it as the tree would; the right button opens the popup.
TEST_F(Voies, ClicsSurLImageDUnModule) {
  TCMSI* cmsi = AjouterCMSI(1);
  TKOVA* premier = AjouterModule(cmsi, 1);
  TKOVA* second = AjouterModule(cmsi, 1);
  static_cast<TAdresse*>(cmsi->Enfants[0])->Selectionner(false);
  ASSERT_TRUE(second->ImageConstruite);

  Cliquer(second->Image, Qt::LeftButton);
  EXPECT_EQ(Form1->ObjetCourant, second);
  EXPECT_EQ(Form1->ModuleAffiche, second);
  EXPECT_EQ(Form1->TreeMateriel->currentItem(), second->Noeud);

  Cliquer(premier->Etiquette, Qt::RightButton);
  EXPECT_EQ(Form1->ModuleAffiche, premier);
  EXPECT_TRUE(Form1->PopupMenu1->isVisible());
  Form1->PopupMenu1->hide();
}

// A module added to a bus whose pane is not shown gets its picture when that bus is shown, not
// on the pane of the bus shown.
TEST_F(Voies, UnModuleAjouteNApparaitQueSurLeVoletDeSonBus) {
  TCMSI* cmsi = AjouterCMSI(1);
  AjouterModule(cmsi, 2);
  static_cast<TAdresse*>(cmsi->Enfants[1])->Selectionner(false);
  ASSERT_EQ(ImagesDuVolet(), 2);  // picture and label
  TKOVA* ailleurs = AjouterModule(cmsi, 1);
  EXPECT_FALSE(ailleurs->ImageConstruite);
  EXPECT_EQ(ImagesDuVolet(), 2);
  TKOVA* ici = AjouterModule(cmsi, 2);
  EXPECT_TRUE(ici->ImageConstruite);
  EXPECT_EQ(ici->Image->pos(), ici->PositionImage(2));

  static_cast<TAdresse*>(cmsi->Enfants[0])->Selectionner(false);
  EXPECT_TRUE(ailleurs->ImageConstruite);
  EXPECT_EQ(ImagesDuVolet(), 2);
}
