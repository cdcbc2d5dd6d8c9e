// The main window's layout, pane geometry, panes and start-up closings.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include "platform/Reglages.h"
#include "resources/TexteMulti.h"
#include "tests/ui/OutilsFenetre.h"
#include "ui/LumiereBase.h"
#include "ui/TMenuConfig.h"

namespace {

TEST(GeometrieVolets, ValeursDesTailleDeConception) {
  // GroupRack 701 x 286 and GroupBus 765 x 96 (the bus pane's 805 x 675 less its margins).
  const TIHM ihm(nullptr, QSize(701, 286), QSize(765, 96));
  const std::vector<std::pair<const char*, std::pair<int, int>>> valeurs = {
      {"HauteurCase", {ihm.HauteurCase, 35}},
      {"LargeurCase", {ihm.LargeurCase, 175}},
      {"HauteurUGA", {ihm.HauteurUGA, 143}},
      {"LargeurUGA", {ihm.LargeurUGA, 175}},
      {"LargeurLibelleFonction", {ihm.LargeurLibelleFonction, 76}},
      {"HautLibelleFonction", {ihm.HautLibelleFonction, 11}},
      {"GaucheLibelleFonction", {ihm.GaucheLibelleFonction, 99}},
      {"LargeurLibelleUGA", {ihm.LargeurLibelleUGA, 73}},
      {"HautLibelleUGA", {ihm.HautLibelleUGA, 115}},
      {"GaucheLibelleUGA", {ihm.GaucheLibelleUGA, 102}},
      {"HauteurModule", {ihm.HauteurModule, 32}},
      {"LargeurModule", {ihm.LargeurModule, 45}},
      {"LargeurLibelleModule", {ihm.LargeurLibelleModule, 45}},
      {"HautLibelleModule", {ihm.HautLibelleModule, 20}},
      {"GaucheLibelleModule", {ihm.GaucheLibelleModule, 0}},
      {"HauteurFond1", {ihm.HauteurFond1, 286}},
      {"LargeurFond1", {ihm.LargeurFond1, 350}},
      {"HautFond1", {ihm.HautFond1, 0}},
      {"GaucheFond1", {ihm.GaucheFond1, 0}},
      {"HauteurFond2", {ihm.HauteurFond2, 143}},
      {"LargeurFond2", {ihm.LargeurFond2, 175}},
      {"HautFond2", {ihm.HautFond2, 0}},
      {"GaucheFond2", {ihm.GaucheFond2, 350}},
      {"EcartModuleY", {ihm.EcartModuleY, 10}},
      {"EcartModuleX", {ihm.EcartModuleX, 2}},
  };
  for (const auto& [nom, valeur] : valeurs) EXPECT_EQ(valeur.first, valeur.second) << nom;
}

TEST_F(TestFenetre, LaFenetreCalculeSaGeometrieDuRackDeConception) {
  TForm1& fenetre = Fenetre();
  EXPECT_EQ(fenetre.GroupRack->size(), QSize(701, 286));
  EXPECT_EQ(fenetre.Ihm->Fenetre, &fenetre);
  EXPECT_EQ(fenetre.Ihm->GaucheLibelleFonction, 99);
  EXPECT_EQ(fenetre.Ihm->HautLibelleUGA, 115);
}

TEST_F(TestFenetre, UnePlusGrandeFenetreQueLEcranEstRameneeEtCentree) {
  const QRect ecran = QGuiApplication::primaryScreen()->geometry();
  // The whole test relies on the offscreen screen being narrower than the window's design width of
  // 997.
  ASSERT_LT(ecran.width(), 997) << "the offscreen screen is expected narrower than the window";
  TForm1& fenetre = Fenetre();
  // The width is clamped to the screen. With equal widths the centring formula on the next line
  // reduces to fenetre.x() == ecran.x().
  EXPECT_EQ(fenetre.width(), ecran.width());
  EXPECT_EQ(fenetre.x(), ecran.x() + (ecran.width() - fenetre.width()) / 2);
  EXPECT_EQ(fenetre.y(), ecran.y() + (ecran.height() - fenetre.height()) / 2);
  // Narrow window: the panes take what the tree panel and its border leave.
  fenetre.show();
  // mapTo gives the pane's left edge in window coordinates. It must equal the tree panel's width
  // plus the splitter handle, and the pane must then reach the window's right edge.
  const int gauche = fenetre.ScrollBox2->mapTo(&fenetre, QPoint(0, 0)).x();
  EXPECT_EQ(gauche, fenetre.Panel1->width() + fenetre.Separateur->handleWidth());
  EXPECT_EQ(gauche + fenetre.ScrollBox2->width(), fenetre.width());
}

// The window's sizes are outer sizes: its frame, title bar included, stays within the screen area
// the taskbar leaves, and the window is centred there.
struct TCasZone {
  // Names the instantiated case in the test output.
  const char* Nom;
  QRect Zone;
  QMargins Cadre;  // left, top (title bar), right, bottom
  QSize Client;
  QRect Attendu;   // client rectangle
};

class PlacementFenetre : public ::testing::TestWithParam<TCasZone> {};

TEST_P(PlacementFenetre, LeCadreTientDansLaZone) {
  const TCasZone& cas = GetParam();
  // The expected rectangles follow one rule, shown here for the first case. The outer width
  // 997+4+4=1005 fits in 1024, so left = (1024-1005)/2 + 4 = 13. The outer height 724+34 does not
  // fit in 600, so the client height becomes 600-34=566 with top = 30. In the second case the
  // height fits: (984-758)/2 = 113, and 40+113+30 gives 183.
  const QRect client = PlacerDansZone(cas.Zone, cas.Cadre, cas.Client);
  EXPECT_EQ(client, cas.Attendu);
  // marginsAdded turns the client rectangle back into the frame rectangle, which must lie entirely
  // in the zone.
  EXPECT_TRUE(cas.Zone.contains(client.marginsAdded(cas.Cadre)));
}

INSTANTIATE_TEST_SUITE_P(
    Fenetre, PlacementFenetre,
    ::testing::Values(
        // The status bar at the bottom stays on a 1024 x 600 screen with a 30-pixel title bar.
        TCasZone{"PetitEcranAvecBarreDeTitre", QRect(0, 0, 1024, 600), QMargins(4, 30, 4, 4),
                 QSize(997, 724), QRect(13, 30, 997, 566)},
        TCasZone{"BarreDesTachesEnHaut", QRect(0, 40, 1280, 984), QMargins(4, 30, 4, 4),
                 QSize(997, 724), QRect(141, 183, 997, 724)},
        TCasZone{"EcranEtroitSansCadre", QRect(0, 0, 800, 800), QMargins(), QSize(997, 724),
                 QRect(0, 38, 800, 724)},
        TCasZone{"SecondEcranADroite", QRect(1920, 0, 1024, 768), QMargins(1, 24, 1, 1),
                 QSize(997, 724), QRect(1933, 33, 997, 724)}),
    [](const ::testing::TestParamInfo<TCasZone>& info) { return info.param.Nom; });

// The whole window, frame and title bar included, stays on the screen's available area (the
// screen less its panels): shown, maximised, restored and made taller than the area.
TEST_F(TestFenetre, LaFenetreEntiereResteDansLaZoneDisponible) {
  // The offscreen screen has no taskbar.
  ASSERT_EQ(HauteurBarreTaches(), -1);
  TForm1& fenetre = Fenetre();
  fenetre.show();
  QCoreApplication::processEvents();
  const QRect zone = fenetre.screen()->availableGeometry();
  // Frame margins are measured from the shown window as the difference between frameGeometry and
  // geometry on each side.
  const QMargins cadre(fenetre.geometry().left() - fenetre.frameGeometry().left(),
                       fenetre.geometry().top() - fenetre.frameGeometry().top(),
                       fenetre.frameGeometry().right() - fenetre.geometry().right(),
                       fenetre.frameGeometry().bottom() - fenetre.geometry().bottom());
  EXPECT_TRUE(zone.contains(fenetre.frameGeometry()))
      << zone.x() << "," << zone.y() << " " << zone.width() << "x" << zone.height() << " frame "
      << fenetre.frameGeometry().x() << "," << fenetre.frameGeometry().y() << " "
      << fenetre.frameGeometry().width() << "x" << fenetre.frameGeometry().height();
  // The height limit leaves room for the title bar and bottom border, so a window at its maximum
  // height still has its frame inside the area.
  const int hauteurMaximale = zone.height() - cadre.top() - cadre.bottom();
  EXPECT_EQ(fenetre.maximumHeight(), hauteurMaximale);
  // Remembered so that restoring from maximised can be checked to return to exactly this
  // rectangle.
  const QRect normale = fenetre.geometry();

  fenetre.showMaximized();
  QCoreApplication::processEvents();
  EXPECT_TRUE(fenetre.isMaximized());
  EXPECT_TRUE(zone.contains(fenetre.frameGeometry()));
  // The window manager sizes a maximised window: its limit is left as it was.
  EXPECT_EQ(fenetre.maximumHeight(), hauteurMaximale);

  fenetre.showNormal();
  QCoreApplication::processEvents();
  EXPECT_EQ(fenetre.geometry(), normale);

  // Asks for twice the available height. The maximum height set earlier must clamp it so the frame
  // still fits.
  fenetre.resize(fenetre.width(), zone.height() * 2);
  QCoreApplication::processEvents();
  EXPECT_LE(fenetre.frameGeometry().height(), zone.height());
  fenetre.hide();
}

TEST_F(TestFenetre, UnSeulVoletVisible) {
  TForm1& fenetre = Fenetre();
  const std::array<QScrollArea*, 4> volets{fenetre.ScrollBox1, fenetre.ScrollBox2,
                                           fenetre.ScrollBox3, fenetre.ScrollBox4};
  // 0 and 5 lie outside the four panes; the check expects every box hidden for them.
  for (int volet : {1, 2, 3, 4, 0, 5}) {
    fenetre.AfficherVolet(volet);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(!volets[i]->isHidden(), volet == i + 1) << "pane " << volet << ", box " << i + 1;
  }
  fenetre.ListViewEntree->show();
  fenetre.LabelFonction->show();
  // Switching panes also hides the input list and the function label, shown just before.
  fenetre.AfficherVolet(2);
  EXPECT_TRUE(fenetre.ListViewEntree->isHidden());
  EXPECT_TRUE(fenetre.LabelFonction->isHidden());
}

TEST_F(TestFenetre, ColonnesDesListes) {
  TForm1& fenetre = Fenetre();
  const QStringList trois{QStringLiteral("Noms"), QStringLiteral(u"Détails"),
                          QStringLiteral(u"Propriétés")};
  const QStringList cinq = trois + QStringList{QStringLiteral("Option 1"),
                                               QStringLiteral("Option 2")};
  std::vector<std::pair<QTreeWidget*, const QStringList*>> listes = {
      {fenetre.ListViewEntree, &trois},     {fenetre.ListViewSortie, &trois},
      {fenetre.ListViewZone, &trois},       {fenetre.ListViewZoneNemro, &cinq},
      {fenetre.ListViewFonctionNemro, &cinq}};
  for (QTreeWidget* liste : fenetre.ListViewBus) listes.push_back({liste, &trois});
  for (const auto& [liste, colonnes] : listes) {
    QStringList entetes;
    for (int i = 0; i < liste->columnCount(); ++i) entetes << liste->headerItem()->text(i);
    EXPECT_EQ(entetes, *colonnes);
  }
  EXPECT_EQ(fenetre.ListViewZone->selectionMode(), QAbstractItemView::ExtendedSelection);
  EXPECT_EQ(fenetre.ListViewBus[0]->selectionMode(), QAbstractItemView::SingleSelection);
}

TEST_F(TestFenetre, LesPanneauxDeBusSontEmpilesSousLesModules) {
  TForm1& fenetre = Fenetre();
  // Starts at the bottom of the module group. Each bus panel must be hidden and sit strictly below
  // the one before, and the last must end within the scroll area's content widget.
  int bas = fenetre.GroupBus->geometry().bottom();
  for (QGroupBox* panneau : fenetre.GroupBoxBus) {
    EXPECT_TRUE(panneau->isHidden());
    EXPECT_GT(panneau->y(), bas);
    bas = panneau->geometry().bottom();
  }
  EXPECT_LE(bas, fenetre.ScrollBox1->widget()->height());
}

TEST_F(TestFenetre, SansBaseLaFenetreNeChargeRienEtSeFermeAuPremierDessin) {
  Session->BaseDonnees.reset();
  Session->Connecte = false;
  TForm1& fenetre = Fenetre();
  // Called once with a file and once with none; neither call may show a dialog while no database
  // is attached.
  fenetre.ChoisirConfigurationDeDepart({Chemin("plan 2.brn")});
  fenetre.ChoisirConfigurationDeDepart({});
  EXPECT_EQ(Utilisateur().DialoguesMontres, 0);
  fenetre.show();
  QCoreApplication::processEvents();
  // Closing is checked only after the status light has been repainted and the event queue run,
  // matching the first paint.
  fenetre.LumiereStatut->repaint();
  QCoreApplication::processEvents();
  EXPECT_FALSE(fenetre.isVisible());
}

TEST_F(TestFenetre, AvecLaBaseLaFenetreMontreeResteOuverte) {
  TForm1& fenetre = Fenetre();
  fenetre.show();
  QCoreApplication::processEvents();
  fenetre.LumiereStatut->repaint();
  QCoreApplication::processEvents();
  EXPECT_TRUE(fenetre.isVisible());
  fenetre.hide();
}

// The database lost during the session: one box, and the light turns red; the window stays with
// the user, a later command shows nothing more, and closing asks no save question (nothing could
// be saved).
TEST_F(TestFenetre, UneBasePerdueEnCoursDeSessionRougitLaLumiereSansAutreBoite) {
  TForm1& fenetre = Fenetre();
  // Marks a configuration as loaded, so losing the database mid-session differs from starting
  // without one.
  fenetre.ConfigChargee = true;
  fenetre.show();
  QCoreApplication::processEvents();
  ASSERT_EQ(LumiereBase::Couleur(), QColor(0, 255, 0));
  // Attached again, the engine holds none of the file's pages that the window has read.
  Session->BaseDonnees->Disconnect();
  Session->BaseDonnees->Connect();
  ProvoquerPanne(*Session, TPanneBase::FichierEcrase);

  for (const char* nom : {"premier", "second"}) {
    Utilisateur().Fichiers.push_back(Chemin(nom));
    EXPECT_FALSE(fenetre.Enregistrersous1Click()) << nom;
  }
  EXPECT_EQ(Utilisateur().Prendre().size(), 1u);
  EXPECT_EQ(LumiereBase::Couleur(), QColor(255, 0, 0));
  fenetre.LumiereStatut->repaint();
  QCoreApplication::processEvents();
  EXPECT_TRUE(fenetre.isVisible());

  EXPECT_TRUE(fenetre.close());
  EXPECT_TRUE(Utilisateur().Prendre().empty());
}

TEST_F(TestFenetre, UnMenuFermeSansChoixFermeLaFenetreAuPremierAffichage) {
  TForm1& fenetre = Fenetre();
  // Queues a handler that rejects the next dialog, the start-up menu, which is closed with no
  // choice made.
  Utilisateur().Dialogues.push_back([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
  fenetre.ChoisirConfigurationDeDepart({});
  ASSERT_TRUE(fenetre.FermerAuDemarrage);
  fenetre.show();
  QCoreApplication::processEvents();
  EXPECT_FALSE(fenetre.isVisible());
}

struct TCasMenu {
  const char* Nom;
  // Each flag says whether the matching setting is written before the menu is built.
  bool AvecFichier, AvecNomFichier, AvecNomConf, AvecVersion;
  int LongueurLibelle;  // of the whole caption, through the length of the name; 0: a short name
  bool Visible;
  bool Raccourci;
};

class BoutonDerniereConfiguration : public TestFenetre,
                                    public ::testing::WithParamInterface<TCasMenu> {};

TEST_P(BoutonDerniereConfiguration, MontreLaDerniereConfiguration) {
  const TCasMenu& cas = GetParam();
  // Around the name: text 63, a blank, three blanks and "(x.brn)".
  const int entourage = static_cast<int>(TexteMulti(63).size()) + 11;
  // Sizes the name so the whole caption has exactly LongueurLibelle characters. For 45 the name
  // has 45 - entourage letters.
  const QString nomConf(cas.LongueurLibelle == 0 ? 4 : cas.LongueurLibelle - entourage,
                        QLatin1Char('a'));
  if (cas.AvecFichier) EcrireReglage(QStringLiteral("LastFile"), Chemin("x.brn"));
  if (cas.AvecNomFichier) EcrireReglage(QStringLiteral("LastNameFile"), QStringLiteral("x.brn"));
  if (cas.AvecNomConf) EcrireReglage(QStringLiteral("LastNameConf"), nomConf);
  if (cas.AvecVersion) EcrireReglage(QStringLiteral("LastVersConf"), QStringLiteral("2"));
  const TMenuConfig menu(&Fenetre());
  // The cases expect the button hidden when either LastFile or LastVersConf is missing.
  EXPECT_EQ(!menu.BtnDernConf->isHidden(), cas.Visible);
  if (!cas.Visible) return;
  const QString entier =
      TexteMulti(63) + QStringLiteral(" ") + nomConf + QStringLiteral("   (x.brn)");
  // A long caption is cut to its first 41 characters plus "...". A 45-character caption shows
  // whole; a 46-character one is cut.
  EXPECT_EQ(menu.BtnDernConf->text(),
            cas.Raccourci ? entier.left(41) + QStringLiteral("...") : entier);
  // The menu keeps the LastFile path as the file to reopen.
  EXPECT_EQ(menu.DernierFichier, Chemin("x.brn"));
}

INSTANTIATE_TEST_SUITE_P(
    Fenetre, BoutonDerniereConfiguration,
    ::testing::Values(TCasMenu{"SansLastFile", false, true, true, true, 0, false, false},
                      TCasMenu{"SansLastVersConf", true, true, true, false, 0, false, false},
                      TCasMenu{"Complet", true, true, true, true, 0, true, false},
                      TCasMenu{"QuaranteCinq", true, true, true, true, 45, true, false},
                      TCasMenu{"QuaranteSix", true, true, true, true, 46, true, true}),
    [](const ::testing::TestParamInfo<TCasMenu>& info) { return info.param.Nom; });

}  // namespace
