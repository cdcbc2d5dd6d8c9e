// The texts of the main window and its dialogs are never cut nor covered in the font in use: each
// control is at least as wide as its text needs (measured with the font's metrics), and the tree
// panel, which starts at its design width, widens when the user drags its border.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include "database/Affectations.h"
#include "database/EcrituresAdresse.h"
#include "database/EcrituresEntites.h"
#include "database/FireBEmbed.h"
#include "platform/Ansi.h"
#include "resources/TexteMulti.h"
#include "tests/commun/Installation.h"
#include "tests/commun/Souris.h"
#include "tests/ui/OutilsChoix.h"
#include "tests/ui/OutilsFenetre.h"
#include "ui/ObjectLabel.h"
#include "ui/Placement.h"
#include "ui/TEditZone.h"
#include "ui/TFormListe.h"
#include "ui/TNewConf.h"

namespace {

using namespace Installation;

// The width the control's font gives the text.
int Largeur(const QWidget* controle, const QString& texte) {
  return controle->fontMetrics().horizontalAdvance(texte);
}

// A button shows its caption whole: the caption fits the room its style leaves inside it.
void VerifierBouton(const QPushButton* bouton) {
  QStyleOptionButton option;
  option.initFrom(bouton);
  option.text = bouton->text();
  const QRect contenu =
      bouton->style()->subElementRect(QStyle::SE_PushButtonContents, &option, bouton);
  EXPECT_LE(Largeur(bouton, bouton->text()), contenu.width()) << bouton->text().toStdString();
}

// A label shows its text whole.
void VerifierLibelle(const QLabel* libelle) {
  EXPECT_LE(Largeur(libelle, libelle->text()), libelle->contentsRect().width())
      << libelle->text().toStdString();
}

// CMSI 1 with a long label, racks 1 and 2 (rack 2 labelled as a mirror, with a function), a module on bus 1 whose
// channels are a safety device in pulse mode, an auxiliary contact and a manual call point, and
// a repeater showing a zone and the function; ECS 1 with zone 1.
class TextesEntiers : public TestFenetreMontree {
 protected:
  void SetUp() override {
    TestFenetreMontree::SetUp();
    cmsi = AjouterCMSI(1);
    ASSERT_TRUE(EcrireLibelleAdresse(BaseConfig, cmsi->Identifiant,
                                     "Centrale du b\xE2timent principal nord-est"));
    rack2 = AjouterRack(cmsi);
    ASSERT_TRUE(EcrireLibelleAdresse(BaseConfig, rack2->Identifiant, "Miroir de CMSI 2 Rack 30"));
    Remplir(rack2, "F");
    module = AjouterModule(cmsi, 1);
    FixerModeVoie(Voie(module, 1), 1);
    ASSERT_TRUE(EcrireChampsVoie(BaseConfig, Voie(module, 1)->Identifiant,
                                 TAffectations().Texte("ModeSortie", "impulsionnel")));
    FixerModeVoie(Voie(module, 2), 4);
    FixerModeVoie(Voie(module, 5), 9);
    nemro = AjouterNemro(cmsi);
    ecs = AjouterECS(1);
    zone = AjouterZone(ecs);
    static_cast<TAdresse*>(nemro)->Lier(zone, true);
    static_cast<TAdresse*>(nemro)->Lier(Item(rack2, 1), true);
    Reconstruire();
    cmsi = CMSI(1);
    rack2 = Rack(cmsi, 2);
    module = Module(cmsi, 1, 1);
    nemro = Nemro(cmsi, 1);
    ecs = ECS(1);
    zone = Zone(ecs, 1);
    Fenetre().TreeMateriel->expandAll();
  }

  TCMSI* cmsi = nullptr;
  TRack* rack2 = nullptr;
  TKOVA* module = nullptr;
  TNEMRO* nemro = nullptr;
  TECS* ecs = nullptr;
  TZone* zone = nullptr;
};

// "Ajouter un module", "Ajouter une fonction" and every caption the add buttons take, page by page,
// and the delete button beside them; the rack's heading with a panel's long label.
TEST_F(TextesEntiers, LesBoutonsDAjoutEtLeTitreDuRack) {
  TForm1& f = Fenetre();
  for (TAdresse* objet : {static_cast<TAdresse*>(cmsi), static_cast<TAdresse*>(ecs),
                          static_cast<TAdresse*>(Bus(cmsi, 1)), static_cast<TAdresse*>(rack2),
                          static_cast<TAdresse*>(module), static_cast<TAdresse*>(zone)}) {
    SCOPED_TRACE(objet->TexteNoeud());
    CliquerNoeud(objet->Noeud);
    ASSERT_EQ(f.ObjetCourant, objet);
    for (QPushButton* bouton : {f.BtnAjouter, f.BtnAjouter2, f.BtnAjouter3, f.BtnSupprimer})
      if (bouton->isVisible()) VerifierBouton(bouton);
  }
  CliquerNoeud(rack2->Noeud);
  EXPECT_EQ(f.BtnAjouter->text(), TexteMulti(54));
  EXPECT_EQ(f.LabelNumRack->text(),
            QStringLiteral(u"Centrale du bâtiment principal nord-est Miroir de CMSI 2 Rack 30"));
  VerifierLibelle(f.LabelNumRack);
  EXPECT_LE(f.LabelNumRack->geometry().right(), f.BtnRackImprim->x());
}

// "DAS Impulsionnel" and every other description a channel lays over its picture.
TEST_F(TextesEntiers, LaLegendeDUneVoieTientSurSonImage) {
  TForm1& f = Fenetre();
  CliquerNoeud(module->Noeud);
  ASSERT_EQ(f.ModuleAffiche, module);
  EXPECT_EQ(f.LabelImageBus[0]->text(), QStringLiteral("DAS Impulsionnel"));
  EXPECT_EQ(f.LabelImageBus[1]->text(), QStringLiteral("Cont.Aux. Impulsionnel"));
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const ObjectLabel* legende = f.LabelImageBus[i];
    VerifierLibelle(legende);
    // Laid over the picture, as wide as it, and left of the panel's list.
    EXPECT_EQ(legende->geometry().left(), f.ImageBus[i]->geometry().left());
    EXPECT_EQ(legende->width(), f.ImageBus[i]->width());
    EXPECT_LT(f.ImageBus[i]->geometry().right(), f.ListViewBus[i]->x());
    for (const std::string& description : DescriptionsVoie())
      EXPECT_LE(Largeur(legende, DepuisAnsi(description)), legende->contentsRect().width())
          << description;
  }
}

// The zone's heading follows a rename to a label of the longest length the dialog takes (40).
TEST_F(TextesEntiers, LeTitreDUneZoneRenommee) {
  TForm1& f = Fenetre();
  CliquerNoeud(zone->Noeud);
  const QString libelle = QStringLiteral(u"Entrée côté été € (temps de pose longue)");
  Utilisateur().Dialogues.push_back([&libelle](QDialog& dialogue) {
    auto* edition = dynamic_cast<TEditZone*>(&dialogue);
    EXPECT_NE(edition, nullptr);
    if (edition == nullptr) return static_cast<int>(QDialog::Rejected);
    edition->Edit1->setText(libelle);
    edition->BtnValider->click();
    return dialogue.result();
  });
  f.TreeMaterielDblClick();
  EXPECT_TRUE(f.LabelZone->text().contains(libelle));
  VerifierLibelle(f.LabelZone);
  EXPECT_GE(f.LabelZone->x(), 0);
}

// The repeater lists: "Option 1" and "Option 2" as wide as their titles and their "Voisine" and
// "Locale" with their marks; every other column as wide as its title.
TEST_F(TextesEntiers, LesColonnesDesListesDuNemro) {
  TForm1& f = Fenetre();
  CliquerNoeud(nemro->Noeud);
  ASSERT_EQ(f.ListViewZoneNemro->topLevelItemCount(), 1);
  ASSERT_EQ(f.ListViewFonctionNemro->topLevelItemCount(), 1);
  EXPECT_EQ(f.ListViewZoneNemro->topLevelItem(0)->text(3), QStringLiteral("Voisine"));
  for (QTreeWidget* liste : f.ListesDeLiens()) {
    for (int colonne = 0; colonne < liste->columnCount(); ++colonne) {
      SCOPED_TRACE(liste->headerItem()->text(colonne).toStdString());
      EXPECT_LE(liste->header()->sectionSizeHint(colonne), liste->columnWidth(colonne));
    }
  }
  // The width the lines' cells ask of the column (the view's own measure of its lines).
  for (QTreeWidget* liste : {f.ListViewZoneNemro, f.ListViewFonctionNemro})
    for (int colonne : {3, 4})
      EXPECT_LE(static_cast<const QAbstractItemView*>(liste)->sizeHintForColumn(colonne),
                liste->columnWidth(colonne));
}

// The module pictures lie below the group's title "Modules du bus 1", which shows whole.
TEST_F(TextesEntiers, LesModulesSousLeTitreDuBus) {
  TForm1& f = Fenetre();
  CliquerNoeud(Bus(cmsi, 1)->Noeud);
  EXPECT_EQ(f.GroupBus->title(), TexteMulti(51) + QStringLiteral("1"));
  QStyleOptionGroupBox option;
  option.initFrom(f.GroupBus);
  option.text = f.GroupBus->title();
  option.lineWidth = 1;
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  option.textAlignment = f.GroupBus->alignment();
  const QRect titre =
      f.GroupBus->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                          f.GroupBus);
  EXPECT_LE(Largeur(f.GroupBus, f.GroupBus->title()), titre.width());
  ASSERT_TRUE(module->ImageConstruite);
  EXPECT_GT(module->Image->y(), titre.bottom());
  EXPECT_GT(module->Etiquette->y(), titre.bottom());
}

// The title bars of the dialogs: the new configuration's, a zone's, a chooser's.
TEST_F(TextesEntiers, LesTitresDesDialogues) {
  const auto verifier = [](const QWidget& fenetre) {
    SCOPED_TRACE(fenetre.windowTitle().toStdString());
    QFont gras = fenetre.font();
    gras.setBold(true);
    const int titre = QFontMetrics(gras).horizontalAdvance(fenetre.windowTitle());
    EXPECT_GT(LargeurTitre(&fenetre), titre);
    EXPECT_GE(fenetre.width(), LargeurTitre(&fenetre));
  };
  TNewConf configuration(&Fenetre(), 0);
  EXPECT_EQ(configuration.windowTitle(), TexteMulti(56));
  verifier(configuration);
  TEditZone edition(&Fenetre(), zone);
  verifier(edition);
  CliquerNoeud(rack2->Noeud);
  TFormListe emplacements(&Fenetre(), TFormListe::Plusieurs);
  EXPECT_EQ(emplacements.windowTitle(), TexteMulti(69));
  verifier(emplacements);
}

// The rack pane's controls are laid out for the width the pane shows, as the design places them
// at its own width: the print button ends above the frame's right end or at the margin, the lists
// share the width, and nothing goes under the pane's edge.
void VerifierVoletRack(TForm1& f) {
  QApplication::processEvents();
  QScrollArea* volet = f.ScrollBox2;
  ASSERT_EQ(volet->horizontalScrollBar()->value(), 0);
  const int W = volet->viewport()->width();
  SCOPED_TRACE(W);
  const int gauche = W / 40;
  const QRect vue(0, 0, W, volet->widget()->height());
  EXPECT_TRUE(vue.contains(f.BtnRackImprim->geometry()));
  VerifierBouton(f.BtnRackImprim);
  EXPECT_LE(f.LabelNumRack->geometry().right(), f.BtnRackImprim->x());
  const int largeur = (W - 3 * gauche) / 2;
  EXPECT_EQ(f.ListViewEntree->geometry(),
            QRect(gauche, f.Label1->geometry().bottom() + 1, largeur, f.ListViewEntree->height()));
  EXPECT_EQ(f.ListViewSortie->x(), gauche + largeur + gauche);
  EXPECT_EQ(f.ListViewSortie->width(), largeur);
  EXPECT_TRUE(vue.contains(f.ListViewSortie->geometry()));
  EXPECT_EQ(f.LabelFonction->x(), (volet->widget()->width() - f.LabelFonction->width()) / 2);
}

// The tree panel starts at its design width of 194 pixels, or at what its buttons need when they
// need more; dragging its border widens it, and the panes move over and give way.
TEST_F(TextesEntiers, LArbreSElargitEnTirantSaBordure) {
  TForm1& f = Fenetre();
  const int depart = f.Panel1->width();
  EXPECT_EQ(depart, std::max(194, f.Panel1->minimumSizeHint().width()));
  QWidget* poignee = f.Separateur->handle(1);
  ASSERT_TRUE(poignee->isVisible());
  const int gaucheVolets = f.ZoneVolets->mapTo(&f, QPoint(0, 0)).x();
  const int arbre = f.TreeMateriel->width();
  CliquerNoeud(Item(rack2, 1)->Noeud);
  ASSERT_TRUE(f.ListViewSortie->isVisible());
  VerifierVoletRack(f);
  const int largeurVolet = f.ScrollBox2->viewport()->width();

  const QPoint milieu = poignee->rect().center();
  EnvoyerSouris(poignee, QEvent::MouseButtonPress, milieu, Qt::LeftButton, Qt::LeftButton);
  EnvoyerSouris(poignee, QEvent::MouseMove, milieu + QPoint(120, 0), Qt::NoButton, Qt::LeftButton);
  EnvoyerSouris(poignee, QEvent::MouseButtonRelease, milieu + QPoint(120, 0), Qt::LeftButton,
                Qt::NoButton);
  QApplication::processEvents();

  EXPECT_EQ(f.Panel1->width(), depart + 120);
  EXPECT_EQ(f.TreeMateriel->width(), arbre + 120);
  EXPECT_EQ(f.ZoneVolets->mapTo(&f, QPoint(0, 0)).x(), gaucheVolets + 120);
  EXPECT_EQ(f.ScrollBox2->mapTo(&f, QPoint(0, 0)).x(), gaucheVolets + 120);
  EXPECT_EQ(f.ScrollBox2->width(), f.ZoneVolets->width());
  EXPECT_LT(f.ScrollBox2->viewport()->width(), largeurVolet);
  VerifierVoletRack(f);
  // The other panes' lists follow too.
  const int W = f.ScrollBox2->viewport()->width();
  for (QTreeWidget* liste : {f.ListViewZone, f.ListViewZoneNemro, f.ListViewFonctionNemro})
    EXPECT_LE(liste->geometry().right(), W);
  for (QGroupBox* panneau : f.GroupBoxBus) EXPECT_LE(panneau->geometry().right(), W);
}

}  // namespace
