// The chooser of numbers, slots, zones and racks, played with the mouse and the keyboard.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "resources/TexteMulti.h"
#include "tests/commun/Installation.h"
#include "tests/commun/NomDeCas.h"
#include "tests/ui/OutilsChoix.h"
#include "tests/ui/OutilsFenetre.h"
#include "ui/TFormListe.h"

using namespace Installation;

namespace {

// Adds nothing to TestFenetreMontree and only groups the chooser tests under one suite name.
class Choix : public TestFenetreMontree {};

// One row of the table: the flags given to the chooser, the gestures replayed on it, whether it
// must end hidden, and the numbers or texts the window must have received.
struct TCasChoix {
  const char* Nom;
  int Drapeaux;
  std::function<void(TFormListe&)> Gestes;
  bool Ferme;
  std::vector<int> Numeros;
  QStringList Textes;
};

// Copies the entries in index order, from 0 to Nombre()-1, so gtest can compare them with a
// std::vector<int> and print both sides on failure.
std::vector<int> Numeros(const TListe& liste) {
  std::vector<int> numeros;
  for (int i = 0; i < liste.Nombre(); ++i) numeros.push_back(liste.Lire(i));
  return numeros;
}

}  // namespace

// Lines 1 to 4 hold "1" to "4" (or "CMSI 2 Rack 1" to "CMSI 2 Rack 4" when texts are returned).
TEST_F(Choix, ClicsEtTouches) {
  // The flags given to the chooser; the Textes bit also decides, when lines are added, whether
  // each line reads as a rack text or as a bare number.
  constexpr int N = TFormListe::Plusieurs;
  constexpr int T = TFormListe::Textes;
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
  const TCasChoix cas[] = {
      {"UnClicChoisitSaLigne", N, [](TFormListe& f) { CliquerLigne(f, 3); }, true, {3}, {}},
      {"LaPremiereLigneNeChoisitRien", N, [](TFormListe& f) { CliquerLigne(f, 0); }, true, {}, {}},
      {"UnCtrlClicGardeOuvert", N,
       [&](TFormListe& f) {
         CliquerLigne(f, 2, ctrl);
         CliquerLigne(f, 4, ctrl);
       },
       false, {}, {}},
      {"RelacherCtrlFermeAvecLesLignes", N,
       [&](TFormListe& f) {
         CliquerLigne(f, 2, ctrl);
         CliquerLigne(f, 4, ctrl);
         RelacherTouche(f, Qt::Key_Control);
       },
       true, {2, 4}, {}},
      {"CtrlSurLaPremiereLigneNeChoisitRien", N,
       [&](TFormListe& f) {
         CliquerLigne(f, 2, ctrl);
         CliquerLigne(f, 0, ctrl);
         RelacherTouche(f, Qt::Key_Control);
       },
       true, {}, {}},
      {"UnPremierShiftClicGardeOuvert", N, [&](TFormListe& f) { CliquerLigne(f, 2, shift); },
       false, {}, {}},
      {"LeSecondShiftClicChoisitLaPlage", N,
       [&](TFormListe& f) {
         CliquerLigne(f, 2, shift);
         CliquerLigne(f, 3, shift);
       },
       true, {1, 2, 3}, {}},
      {"CtrlPuisShiftChoisitDepuisLaLigneCtrl", N,
       [&](TFormListe& f) {
         CliquerLigne(f, 2, ctrl);
         CliquerLigne(f, 4, shift);
       },
       true, {2, 3, 4}, {}},
      {"UneFlecheGardeOuvert", N,
       [&](TFormListe& f) {
         CliquerLigne(f, 2, ctrl);
         // Down and Shift are released with Ctrl never released, and neither closes the chooser.
         RelacherTouche(f, Qt::Key_Down);
         RelacherTouche(f, Qt::Key_Shift);
       },
       false, {}, {}},
      {"EntreeFermeAvecLesLignes", N,
       [&](TFormListe& f) {
         CliquerLigne(f, 1, ctrl);
         CliquerLigne(f, 3, ctrl);
         RelacherTouche(f, Qt::Key_Return);
       },
       true, {1, 3}, {}},
      {"EchapFermeSansRien", N,
       [&](TFormListe& f) {
         CliquerLigne(f, 1, ctrl);
         RelacherTouche(f, Qt::Key_Escape);
       },
       true, {}, {}},
      {"UneSeuleLigneEnTexte", T, [](TFormListe& f) { CliquerLigne(f, 3); }, true, {},
       {QStringLiteral("CMSI 2 Rack 3")}},
      {"UneSeuleLigneMemeAvecCtrl", T,
       [&](TFormListe& f) {
         CliquerLigne(f, 1, ctrl);
         CliquerLigne(f, 4, ctrl);
         RelacherTouche(f, Qt::Key_Control);
       },
       true, {}, {QStringLiteral("CMSI 2 Rack 4")}},
  };
  for (const TCasChoix& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Both outputs are emptied before each row, so its expectations see only what its own chooser
    // produced.
    Fenetre().ListeNumeros->Vider();
    Fenetre().ListeChoix.clear();
    TFormListe choix(&Fenetre(), c.Drapeaux);
    for (int i = 1; i <= 4; ++i)
      choix.AjouterLigne((c.Drapeaux & TFormListe::Textes) ? QStringLiteral("CMSI 2 Rack %1").arg(i)
                                                           : QString::number(i));
    choix.show();
    c.Gestes(choix);
    // Ferme is compared with visibility, so "closed" here means hidden, not destroyed.
    EXPECT_EQ(!choix.isVisible(), c.Ferme);
    EXPECT_EQ(Numeros(*Fenetre().ListeNumeros), c.Numeros);
    EXPECT_EQ(Fenetre().ListeChoix, c.Textes);
  }
  // Emptied again after the last row, so the window does not keep that row's output.
  Fenetre().ListeNumeros->Vider();
  Fenetre().ListeChoix.clear();
}

// The lines offered and the height, which follows the largest number offered (the lines
// listed for the chooser of zones).
TEST_F(Choix, LignesEtHauteurs) {
  const QString annuler = TexteMulti(24);
  AjouterCMSI(1);
  AjouterCMSI(3);
  TECS* ecs = AjouterECS(2);
  // With zones 1, 2 and 512 taken under a largest number of 512, the zone chooser offers 3 to 511.
  for (int numero : {1, 2, 512}) AjouterZone(ecs, numero);
  TECS* ecs4 = AjouterECS(4);
  AjouterZone(ecs4, 7);
  TRack* rack2 = AjouterRack(CMSI(1));
  Remplir(rack2, "F...F");
  TRack* rack3 = AjouterRack(CMSI(1));
  Remplir(rack3, "FF.FFFFF....FFFFFFFF");

  // Panels 1 and 3 exist, so a largest number of 5 leaves 2, 4 and 5. ECS 2 and 4 exist, so 10
  // leaves 1, 3 and 5 to 10.
  QStringList cmsi{annuler, "2", "4", "5"};
  QStringList ecsLibres{annuler, "1", "3"};
  for (int n = 5; n <= 10; ++n) ecsLibres << QString::number(n);
  QStringList zones{annuler};
  for (int n = 3; n <= 511; ++n) zones << QString::number(n);
  const struct {
    const char* Nom;
    std::function<void(const QPoint&)> Ouvrir;
    QStringList Lignes;
    // This count follows the largest number passed, not the lines listed. 5 gives 6, while 10, 16,
    // 32 and 512 all give 11, so the three-line UGA chooser is as tall as the zone chooser of 510
    // lines.
    int Lignes_hauteur;  // item heights before the 35
  } cas[] = {
      {"NumerosDeCMSI", [&](const QPoint& p) { Fenetre().ChoisirNumerosLibres(5, nullptr, 0, p); },
       cmsi, 6},
      {"NumerosDECS", [&](const QPoint& p) { Fenetre().ChoisirNumerosLibres(10, nullptr, 1, p); },
       ecsLibres, 11},
      {"ZonesDUnECS", [&](const QPoint& p) { Fenetre().ChoisirNumerosLibres(512, ecs, 9, p); },
       zones, 11},
      {"FonctionsDUnRackDeCinqEntrees",
       [&](const QPoint& p) {
         // The rack's largest number comes from EmplacementsOfferts. For "F...F" that is 16, with
         // entries 1 and 5 filled.
         Fenetre().ChoisirNumerosLibres(EmplacementsOfferts(*rack2), rack2, 7, p);
       },
       QStringList{annuler, "2", "3", "4", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
                   "16"},
       11},
      {"UGADUnRackDeCinqEntrees",
       [&](const QPoint& p) {
         Fenetre().ChoisirNumerosLibres(EmplacementsOfferts(*rack2), rack2, 8, p);
       },
       QStringList{annuler, "9", "13"}, 11},
      {"FonctionsDUnRackDeVingtEntrees",
       [&](const QPoint& p) {
         Fenetre().ChoisirNumerosLibres(EmplacementsOfferts(*rack3), rack3, 7, p);
       },
       QStringList{annuler, "3", "9", "10", "11", "12", "21", "22", "23", "24", "25", "26", "27",
                   "28", "29", "30", "31", "32"},
       11},
      {"UGADUnRackDeVingtEntrees",
       [&](const QPoint& p) {
         Fenetre().ChoisirNumerosLibres(EmplacementsOfferts(*rack3), rack3, 8, p);
       },
       QStringList{annuler, "9", "21", "25", "29"}, 11},
      {"ZonesDeTousLesECS", [&](const QPoint& p) { Fenetre().ChoisirZonesNemro(p); },
       QStringList{annuler, "ECS 2 Zone 1", "ECS 2 Zone 2", "ECS 2 Zone 512", "ECS 4 Zone 7"}, 5},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    TChoixVu vu;
    Utilisateur().Dialogues.push_back(Choisir([](TFormListe& f) { CliquerLigne(f, 0); }, &vu));
    c.Ouvrir(QPoint(40, 30));
    EXPECT_EQ(vu.Lignes, c.Lignes);
    EXPECT_EQ(vu.Hauteur, vu.HauteurLigne * c.Lignes_hauteur + 35);
    EXPECT_GT(vu.HauteurLigne, 0);
    // Placed at the point given, x for its left and y for its top.
    EXPECT_EQ(vu.Coin, Fenetre().mapToGlobal(QPoint(40, 30)));
    EXPECT_EQ(Fenetre().ListeNumeros->Nombre(), 0);
  }
}

TEST_F(Choix, EmplacementsOffertsDUnRack) {
  TCMSI* cmsi = AjouterCMSI(1);
  TRack* rack = AjouterRack(cmsi);
  // The offer grows with the plan's length, and each plan's last entry is filled. Empty gives 8, 1
  // to 8 gives 16, 9 to 16 gives 24, and 17 or more gives 32. For example, 9 entries give 24.
  const struct {
    const char* Plan;
    int Offerts;
  } cas[] = {{"", 8}, {"F", 16}, {"....F", 16}, {"FFFFFFFF", 16}, {"........F", 24},
             {"...............F", 24}, {"................F", 32}, {"FFFFFFFFFFFFFFFFFFFF", 32}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Plan);
    // The rack's children are removed before each plan, so one plan's entries do not add to the
    // next one.
    rack->SupprimerEnfants();
    Remplir(rack, c.Plan);
    EXPECT_EQ(EmplacementsOfferts(*rack), c.Offerts);
  }
  EXPECT_EQ(EmplacementsOfferts(*Rack(cmsi, 1)), 4);
}

// No zone in any ECS: the zone chooser is not shown.
TEST_F(Choix, SansZoneLeChoixDesZonesNApparaitPas) {
  // An ECS exists but holds no zone. No dialog answer is queued, and DialoguesMontres must stay 0.
  AjouterECS(1);
  Fenetre().ChoisirZonesNemro(QPoint(10, 10));
  EXPECT_EQ(Utilisateur().DialoguesMontres, 0);
}

// No number left to offer: the chooser still opens, with only its first line, and adds nothing.
TEST_F(Choix, SansNumeroLibreLeChoixNOffreQueSaPremiereLigne) {
  for (int n = 1; n <= 5; ++n) AjouterCMSI(n);
  TChoixVu vu;
  Utilisateur().Dialogues.push_back(Choisir([](TFormListe& f) { CliquerLigne(f, 0); }, &vu));
  Fenetre().ChoisirNumerosLibres(5, nullptr, 0, QPoint(10, 10));
  EXPECT_EQ(vu.Lignes, QStringList{TexteMulti(24)});
  EXPECT_EQ(Fenetre().ListeNumeros->Nombre(), 0);
}
