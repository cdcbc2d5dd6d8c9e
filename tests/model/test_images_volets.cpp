// The pictures of the rack and bus panes: bitmaps and captions, places at the design size, the
// mouse on them, their frames, and how they follow renumberings and label edits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QDrag>
#include <QGroupBox>
#include <QTreeWidget>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <cstdlib>
#include <functional>

#include "database/EcrituresAdresse.h"
#include "database/FireBEmbed.h"
#include "platform/Ansi.h"
#include "resources/ImagesMateriel.h"
#include "resources/TexteMulti.h"
#include "tests/commun/Souris.h"
#include "model/Limites.h"
#include "tests/model/AvecInstallation.h"
#include "ui/LegendesImages.h"
#include "ui/ObjectLabel.h"

namespace {

using namespace Installation;

class ImagesVolets : public AvecInstallation {
 protected:
  static QColor Couleur(const ObjectLabel* image, QPoint point) {
    return image->pixmap().toImage().pixelColor(point);
  }
  static QImage Ressource(const char* nom) { return BitmapRessource(nom).toImage(); }
};

// A caption as its label paints it, over its picture: every pixel of the text inside the label's
// contents and on the face of the picture (the colour under the label's middle), never on its
// outline nor beyond it; a label with a background of its own lies on the face. The label's twin, wider by a border on each side and with its contents
// moved in by as much, paints the same text where nothing cuts it off; the label itself must show
// exactly the same pixels.
void VerifierPeinture(ObjectLabel* image, ObjectLabel* etiquette) {
  constexpr int Bord = 40;
  QLabel jumeau;
  jumeau.setFont(etiquette->font());
  jumeau.setPalette(etiquette->palette());
  jumeau.setAutoFillBackground(etiquette->autoFillBackground());
  jumeau.setFrameStyle(etiquette->frameStyle());
  jumeau.setLineWidth(etiquette->lineWidth());
  jumeau.setAlignment(etiquette->alignment());
  jumeau.setIndent(etiquette->indent());
  jumeau.setMargin(etiquette->margin());
  jumeau.setContentsMargins(etiquette->contentsMargins() + QMargins(Bord, Bord, Bord, Bord));
  jumeau.setText(etiquette->text());
  jumeau.resize(etiquette->size() + QSize(2 * Bord, 2 * Bord));
  const auto peindre = [](QWidget& controle) {
    QImage rendu(controle.size(), QImage::Format_ARGB32_Premultiplied);
    rendu.fill(Qt::transparent);
    controle.render(&rendu, QPoint(), QRegion(), QWidget::RenderFlags());
    return rendu;
  };
  const QImage entier = peindre(jumeau);
  const QImage vu = peindre(*etiquette);
  EXPECT_EQ(vu, entier.copy(QRect(QPoint(Bord, Bord), etiquette->size())))
      << "the label paints its text as its twin does";

  const QImage photo = image->grab().toImage();
  const QPoint versImage = etiquette->pos() - image->pos();
  const QColor face = photo.pixelColor(versImage + etiquette->rect().center());
  const auto surFace = [&](QPoint p) {
    if (!photo.rect().contains(p)) return false;
    const QColor c = photo.pixelColor(p);
    return std::abs(c.red() - face.red()) <= 8 && std::abs(c.green() - face.green()) <= 8 &&
           std::abs(c.blue() - face.blue()) <= 8;
  };
  const QRgb fond = entier.pixel(0, 0);
  int encre = 0;
  QStringList dehors;
  for (int y = 0; y < entier.height(); ++y)
    for (int x = 0; x < entier.width(); ++x) {
      if (entier.pixel(x, y) == fond) continue;
      ++encre;
      const QPoint p(x - Bord, y - Bord);
      if (!etiquette->contentsRect().contains(p) || !surFace(versImage + p))
        dehors.append(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()));
    }
  EXPECT_GT(encre, 0);
  EXPECT_TRUE(dehors.isEmpty()) << "text pixels off the label's contents or the picture's face: "
                                << dehors.join(' ').toStdString();
  // A label that fills its background covers the face only: the outline shows all around.
  if (!etiquette->autoFillBackground()) return;
  QStringList couverts;
  for (int y = 0; y < etiquette->height(); ++y)
    for (int x = 0; x < etiquette->width(); ++x)
      if (!surFace(versImage + QPoint(x, y)))
        couverts.append(QStringLiteral("(%1, %2)").arg(x).arg(y));
  EXPECT_TRUE(couverts.isEmpty()) << "the label's background covers the picture's outline at "
                                  << couverts.join(' ').toStdString();
}

// The picture of a function follows its type code, read again when it is refreshed; its
// description too.
TEST_F(ImagesVolets, BitmapEtDescriptionParNumFacette) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  TRack* rack = Rack(cmsi, 2);
  auto* fonction = AjouterFonction(rack);
  rack->AfficherVue();
  struct Cas {
    int NumFacette;
    const char* Image;
    int Texte;  // 0: no description
  };
  const Cas cas[] = {{0, "ImageFctCp", 144},     {1, "ImageFctSCp", 145},   {2, "ImageFctCatB", 146},
                     {3, "ImageFctRupt", 147},   {4, "ImageFctSBtn", 148},  {5, "ImageFctUGAIGH", 149},
                     {6, "ImageFctRepInf", 150}, {7, "ImageFctMask", 152},  {8, "ImageFctAT", 151},
                     {9, "ImageFctSBtn", 0}};
  for (const Cas& c : cas) {
    FixerFacette(fonction, c.NumFacette);
    fonction->RafraichirNoeud();
    EXPECT_EQ(fonction->Bitmap.toImage(), Ressource(c.Image)) << c.NumFacette;
    EXPECT_EQ(static_cast<TAdresse*>(fonction)->LireDescription(),
              c.Texte ? TexteMultiAnsi(c.Texte) : std::string())
        << c.NumFacette;
  }
  // Without its function row the type is unknown: no bitmap, no description; the picture is
  // still made and framed.
  ASSERT_TRUE(ExecuterSql(BaseConfig, "DELETE FROM fonction WHERE IDFonction = " +
                                          std::to_string(fonction->Identifiant) + ";"));
  rack->CacherVue();
  rack->AfficherVue();
  EXPECT_EQ(fonction->LireNumFacette(), -1);
  EXPECT_TRUE(fonction->Bitmap.isNull());
  EXPECT_EQ(static_cast<TAdresse*>(fonction)->LireDescription(), "");
  static_cast<TAdresse*>(fonction)->Selectionner(false);
  EXPECT_EQ(Couleur(fonction->Image, {2, 20}), QColor(Qt::red));
  // A UGA has its one picture.
  auto* uga = AjouterUGA(rack);
  EXPECT_EQ(uga->Bitmap.toImage(), Ressource("ImageUGA"));
}

// Places and captions with the rack group at its design size of 701 x 286 and the module strip
// at 765 x 96: slots of 175 x 35 in four columns of eight, rack 1's four slots in the lower half
// of its right column, a UGA 175 x 143, modules 45 x 32 sixteen to a row. The captions' labels
// stop where the pictures' outlines start: a card's last column, a module's first two and last two.
TEST_F(ImagesVolets, PlacesEtLegendesALaTailleDuPlan) {
  TCMSI* cmsi = NouvelleCMSI(1, 3);
  Remplir(Rack(cmsi, 1), "FFFF");
  Remplir(Rack(cmsi, 2), "F.......F......................F");
  Remplir(Rack(cmsi, 3), "....UUUU");
  {
    UneSeuleTransaction lot;
    for (int i = 0; i < 17; ++i) AjouterModule(cmsi, 1);
    for (int i = 0; i < 3; ++i) AjouterModule(cmsi, 2);
  }
  struct Cas {
    int Rack;
    int Emplacement;
    QRect Image;
    QPoint Etiquette;
    int LargeurEtiquette;
    QString Legende;
  };
  const Cas cas[] = {
      {2, 1, {0, 0, 175, 35}, {99, 11}, 75, QStringLiteral("Fonction2-1 ")},
      {2, 9, {175, 0, 175, 35}, {274, 11}, 75, QStringLiteral("Fonction2-2 ")},
      {2, 32, {525, 245, 175, 35}, {624, 256}, 75, QStringLiteral("Fonction2-3 ")},
      {1, 1, {350, 140, 175, 35}, {449, 151}, 75, QStringLiteral("Fonction1-1 ")},
      {1, 2, {350, 175, 175, 35}, {449, 186}, 75, QStringLiteral("Fonction1-2 ")},
      {1, 3, {350, 210, 175, 35}, {449, 221}, 75, QStringLiteral("Fonction1-3 ")},
      {1, 4, {350, 245, 175, 35}, {449, 256}, 75, QStringLiteral("Fonction1-4 ")},
      {3, 5, {0, 140, 175, 143}, {102, 255}, 72, QStringLiteral("UGA 3-1 ")},
  };
  for (const Cas& c : cas) {
    TRack* rack = Rack(cmsi, c.Rack);
    if (Form1->RackAffiche != rack) {
      if (Form1->RackAffiche) Form1->RackAffiche->CacherVue();
      rack->AfficherVue();
    }
    TAdresse* item = Item(rack, c.Emplacement);
    const ObjectLabel* image = item->Type == tnUGA ? static_cast<TUGA*>(item)->Image
                                                    : static_cast<TFonction*>(item)->Image;
    const ObjectLabel* etiquette = item->Type == tnUGA ? static_cast<TUGA*>(item)->Etiquette
                                                        : static_cast<TFonction*>(item)->Etiquette;
    ASSERT_NE(image, nullptr) << c.Rack << "-" << c.Emplacement;
    EXPECT_EQ(image->geometry(), c.Image) << c.Rack << "-" << c.Emplacement;
    EXPECT_EQ(etiquette->pos(), c.Etiquette) << c.Rack << "-" << c.Emplacement;
    EXPECT_EQ(etiquette->width(), c.LargeurEtiquette) << c.Rack << "-" << c.Emplacement;
    EXPECT_EQ(etiquette->text(), c.Legende) << c.Rack << "-" << c.Emplacement;
    EXPECT_EQ(image->parentWidget(), Form1->GroupRack);
  }

  static_cast<TAdresse*>(Bus(cmsi, 1))->Selectionner(false);
  const TKOVA* seizieme = Module(cmsi, 1, 16);
  const TKOVA* dixSeptieme = Module(cmsi, 1, 17);
  // The pictures start below the group's title ("Modules du bus 1"), in the design's area.
  const int titre = Form1->Ihm->HautModules;
  EXPECT_EQ(titre, Form1->GroupBus->contentsRect().top());
  EXPECT_GT(titre, 0);
  EXPECT_EQ(seizieme->Image->geometry(), QRect(707, titre + 10, 45, 32));
  EXPECT_EQ(dixSeptieme->Image->geometry(), QRect(2, titre + 52, 45, 32));
  EXPECT_EQ(dixSeptieme->Etiquette->pos(), QPoint(4, titre + 72));
  EXPECT_LE(dixSeptieme->Image->geometry().bottom(), Form1->GroupBus->contentsRect().bottom());
  EXPECT_EQ(dixSeptieme->Etiquette->width(), 41);
  EXPECT_EQ(dixSeptieme->Image->parentWidget(), Form1->GroupBus);
  // The longest caption fits the module.
  const ObjectLabel* legende = dixSeptieme->Etiquette;
  EXPECT_LE(legende->fontMetrics().horizontalAdvance(QStringLiteral(u"17 n°417")), legende->width());
  static_cast<TAdresse*>(Bus(cmsi, 2))->Selectionner(false);
  EXPECT_EQ(Module(cmsi, 2, 3)->Etiquette->text(), QStringLiteral(u"3 n°203"));
}

// The captions over the pictures show whole and distinct in the font in use, written on their
// picture's face, for the widest numbers the panels allow: functions 12-10 to 12-16 and 30-1 to
// 30-32, the UGAs 29-1 to 29-8, modules 1 to 32 of buses 1 and 4.
TEST_F(ImagesVolets, LesLegendesLesPlusLonguesTiennentEntieres) {
  TCMSI* cmsi = NouvelleCMSI(1, 1);
  {
    UneSeuleTransaction lot;
    AjouterRacksJusquA(cmsi, 30);
    Remplir(Rack(cmsi, 12), std::string(16, 'F'));
    Remplir(Rack(cmsi, 29), "UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU");
    Remplir(Rack(cmsi, 30), std::string(32, 'F'));
    for (int bus : {1, 4})
      for (int i = 0; i < 32; ++i) AjouterModule(cmsi, bus);
  }
  const auto verifier = [](ObjectLabel* image, ObjectLabel* etiquette,
                           const std::string& legende, QStringList& vues) {
    SCOPED_TRACE(legende);
    ASSERT_NE(etiquette, nullptr);
    EXPECT_EQ(etiquette->text(), DepuisAnsi(legende));
    EXPECT_LE(etiquette->fontMetrics().horizontalAdvance(etiquette->text()),
              etiquette->contentsRect().width());
    VerifierPeinture(image, etiquette);
    EXPECT_FALSE(vues.contains(etiquette->text()));
    vues.append(etiquette->text());
  };
  QStringList vues;
  for (int numero : {12, 29, 30}) {
    TRack* rack = Rack(cmsi, numero);
    if (Form1->RackAffiche) Form1->RackAffiche->CacherVue();
    rack->AfficherVue();
    for (int emplacement = 1; emplacement <= NbCasesRack; ++emplacement) {
      TAdresse* item = Item(rack, emplacement);
      // A UGA once, at its first slot.
      if (item == nullptr || item->Numero != emplacement) continue;
      if (item->Type == tnUGA) {
        auto* uga = static_cast<TUGA*>(item);
        verifier(uga->Image, uga->Etiquette, LegendeUGA(numero, item->NumeroAffiche), vues);
      } else {
        auto* fonction = static_cast<TFonction*>(item);
        verifier(fonction->Image, fonction->Etiquette,
                 LegendeFonction(numero, item->NumeroAffiche), vues);
      }
    }
  }
  for (int bus : {1, 4}) {
    static_cast<TAdresse*>(Bus(cmsi, bus))->Selectionner(false);
    for (int numero = 1; numero <= 32; ++numero) {
      TKOVA* module = Module(cmsi, bus, numero);
      verifier(module->Image, module->Etiquette, LegendeModule(numero, 100 * bus + numero), vues);
    }
  }
  EXPECT_EQ(vues.size(), 16 + 8 + 32 + 32 + 32);

  // Every caption the panels allow, in the font and width of its kind.
  const TIHM& g = *Form1->Ihm;
  const struct {
    std::vector<std::string> Legendes;
    const QFont& Police;
    int Largeur;
  } genres[] = {{LegendesFonctionsPossibles(), g.PoliceLibelleFonction, g.BandeFonction.Largeur},
                {LegendesUGAPossibles(), g.PoliceLibelleUGA, g.BandeUGA.Largeur},
                {LegendesModulesPossibles(), g.PoliceLibelleModule, g.BandeModule.Largeur}};
  for (const auto& genre : genres)
    for (const std::string& legende : genre.Legendes)
      EXPECT_EQ(LegendeAffichee(legende, genre.Police, genre.Largeur), DepuisAnsi(legende));
}

// A caption that no readable size fits is shortened in its middle: its start and its numbers
// stay.
TEST(LegendesImages, UneLegendeTropLongueSeRaccourcitEnSonMilieu) {
  QFont police = QApplication::font();
  police.setPixelSize(12);
  const std::string legende = LegendeFonction(12, 10);
  const QFont petite = PoliceLegendes(police, 30, {legende});
  EXPECT_EQ(QFontInfo(petite).pixelSize(), 7);
  const QString affichee = LegendeAffichee(legende, petite, 30);
  EXPECT_TRUE(affichee.contains(QChar(0x2026))) << affichee.toStdString();
  EXPECT_TRUE(affichee.startsWith(QStringLiteral("F"))) << affichee.toStdString();
  EXPECT_TRUE(affichee.endsWith(QStringLiteral("0 "))) << affichee.toStdString();
  EXPECT_LE(QFontMetrics(petite).horizontalAdvance(affichee), 30);
  // Room enough: the base size is kept.
  EXPECT_EQ(QFontInfo(PoliceLegendes(police, 500, {legende})).pixelSize(), 12);
}

// What the mouse does on each kind of picture: the left button drags (at once, at the first move
// with the button still down), a double click edits and keeps the next press from arming a drag,
// the middle button does nothing, the right button chooses the object and opens the tree's popup.
// The items of rack 0 are chosen and opened but never dragged, and take no drop.
TEST_F(ImagesVolets, LaSourisSurLesImages) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  TRack* rack = Rack(cmsi, 2);
  Remplir(rack, "FUUUU");
  TKOVA* module = AjouterModule(cmsi, 1);
  TRack* rack0 = CreerRack0(cmsi);
  struct Cas {
    const char* Nom;
    std::function<ObjectLabel*()> Montrer;  // shows the pane and gives the control
    TAdresse* Objet;
    TAdresse* Courant;  // the current object after a click
    bool Glisse;
  };
  auto* fonction = static_cast<TFonction*>(Item(rack, 1));
  auto* uga = static_cast<TUGA*>(Item(rack, 2));
  auto* fonction0 = static_cast<TFonction*>(Item(rack0, 7));
  const auto montrerRack = [](TRack* r) {
    if (Form1->RackAffiche != r) {
      if (Form1->RackAffiche) Form1->RackAffiche->CacherVue();
      r->AfficherVue();
    }
  };
  const Cas cas[] = {
      {"fonction", [&] { montrerRack(rack); return fonction->Image; }, fonction, fonction, true},
      {"etiquette d'une fonction", [&] { montrerRack(rack); return fonction->Etiquette; }, fonction,
       fonction, true},
      {"UGA", [&] { montrerRack(rack); return uga->Image; }, uga, uga, true},
      {"module", [&] {
         static_cast<TAdresse*>(Bus(cmsi, 1))->Selectionner(false);
         return module->Etiquette;
       },
       module, module, true},
      {"voie", [&] {
         static_cast<TAdresse*>(module)->Selectionner(false);
         return Form1->ImageBus[3];
       },
       Voie(module, 4), module, true},
      {"fonction du rack 0", [&] { montrerRack(rack0); return fonction0->Image; }, fonction0,
       fonction0, false},
  };
  int glisses = 0;
  for (const Cas& c : cas) {
    ObjectLabel* controle = c.Montrer();
    ASSERT_NE(controle, nullptr) << c.Nom;
    EXPECT_EQ(controle->Tag, c.Objet) << c.Nom;
    EXPECT_EQ(controle->acceptDrops(), c.Glisse) << c.Nom;

    // Each drag that starts is given up at once.
    if (c.Glisse) Utilisateur().Glisses.push_back([](QDrag&) {});
    Glisser(controle);
    if (c.Glisse) ++glisses;
    EXPECT_EQ(Utilisateur().GlissesLances, glisses) << c.Nom;

    // A double click (the object's dialog, but a module's, opens and is closed), then a press and
    // a move: no drag; the press after that arms again.
    if (c.Objet->Type != tnKOVA) {
      Utilisateur().Dialogues.push_back(
          [](QDialog&) { return static_cast<int>(QDialog::Rejected); });
    }
    const QPoint point(2, 2);
    controle = c.Montrer();
    EnvoyerSouris(controle, QEvent::MouseButtonDblClick, point, Qt::LeftButton, Qt::LeftButton);
    EnvoyerSouris(controle, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
    controle = c.Montrer();
    Glisser(controle);
    EXPECT_EQ(Utilisateur().GlissesLances, glisses) << c.Nom;
    controle = c.Montrer();
    if (c.Glisse) Utilisateur().Glisses.push_back([](QDrag&) {});
    Glisser(controle);
    if (c.Glisse) ++glisses;
    EXPECT_EQ(Utilisateur().GlissesLances, glisses) << c.Nom;

    // A move without the left button down ends the armed drag.
    controle = c.Montrer();
    EnvoyerSouris(controle, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
    EnvoyerSouris(controle, QEvent::MouseMove, point, Qt::NoButton, Qt::RightButton);
    EnvoyerSouris(controle, QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(Utilisateur().GlissesLances, glisses) << c.Nom;
    EnvoyerSouris(controle, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);

    // The middle button does nothing: no choice, no popup.
    SelectionnerNoeudArbre(cmsi->Noeud);
    Form1->SelectionnerNoeud(cmsi->Noeud);
    controle = c.Montrer();
    const TAdresse* avant = Form1->ObjetCourant;
    Cliquer(controle, Qt::MiddleButton);
    EXPECT_EQ(Form1->ObjetCourant, avant) << c.Nom;
    EXPECT_FALSE(Form1->PopupMenu1->isVisible()) << c.Nom;
    Form1->PopupMenu1->hide();

    // The right button: the object's node chosen, the popup open.
    Cliquer(c.Montrer(), Qt::RightButton);
    EXPECT_EQ(Form1->ObjetCourant, c.Courant) << c.Nom;
    EXPECT_EQ(Form1->TreeMateriel->currentItem(), c.Objet->Noeud) << c.Nom;
    EXPECT_TRUE(Form1->PopupMenu1->isVisible()) << c.Nom;
    Form1->PopupMenu1->hide();
  }
}

// A drag from a picture whose drop moves the object ends with the object chosen in its new place,
// as a drag from the tree does; a drag that moved nothing leaves the choice as it was.
TEST_F(ImagesVolets, UnDepotDepuisUneImageChoisitLObjetDeplace) {
  TCMSI* cmsi = NouvelleCMSI(1, 1);
  TKOVA* premier = AjouterModule(cmsi, 1);
  AjouterModule(cmsi, 1);
  TKOVA* troisieme = AjouterModule(cmsi, 1);
  SelectionnerNoeudArbre(premier->Noeud);
  Form1->SelectionnerNoeud(premier->Noeud);
  ASSERT_EQ(Form1->ObjetCourant, premier);

  Utilisateur().Glisses.push_back([&](QDrag&) {});
  Glisser(troisieme->Image);
  EXPECT_EQ(Form1->ObjetCourant, premier);
  EXPECT_EQ(Form1->TreeMateriel->selectedItems(), QList<QTreeWidgetItem*>{premier->Noeud});

  Utilisateur().Glisses.push_back([&](QDrag&) {
    premier->ObjetGlisse = troisieme;
    premier->Image->SurDeposer(premier->Image, nullptr);
  });
  Glisser(troisieme->Image);
  ASSERT_EQ(Utilisateur().GlissesLances, 2);
  EXPECT_EQ(troisieme->Numero, 1);
  EXPECT_EQ(premier->Numero, 2);
  EXPECT_FALSE(Form1->DepotEffectue);
  EXPECT_EQ(Form1->ObjetCourant, troisieme);
  EXPECT_EQ(Form1->Selection, QList<QTreeWidgetItem*>{troisieme->Noeud});
  EXPECT_EQ(Form1->TreeMateriel->selectedItems(), QList<QTreeWidgetItem*>{troisieme->Noeud});
  EXPECT_EQ(Form1->ImageBus[0]->Tag, Voie(troisieme, 1));
  EXPECT_EQ(Form1->GroupBoxBus[0]->title(),
            TexteMulti(52) + QStringLiteral("1") + TexteMulti(53) + QStringLiteral("1"));
}

// The channel panels of the module shown follow its new number after a renumbering.
TEST_F(ImagesVolets, LesPanneauxSuiventLeNumeroDuModuleAffiche) {
  TCMSI* cmsi = NouvelleCMSI(1, 1);
  AjouterModule(cmsi, 1);
  TKOVA* second = AjouterModule(cmsi, 1);
  static_cast<TAdresse*>(second)->Selectionner(false);
  ASSERT_EQ(Form1->GroupBoxBus[2]->title(),
            TexteMulti(52) + QStringLiteral("2") + TexteMulti(53) + QStringLiteral("3"));
  Utilisateur().Reponses.push_back(TReponse::Oui);
  static_cast<TAdresse*>(Bus(cmsi, 1))->SupprimerEnfant(1);
  ASSERT_EQ(second->Numero, 1);
  EXPECT_EQ(Form1->ModuleAffiche, second);
  EXPECT_EQ(Form1->GroupBoxBus[2]->title(),
            TexteMulti(52) + QStringLiteral("1") + TexteMulti(53) + QStringLiteral("3"));
  EXPECT_EQ(Form1->ImageBus[2]->Tag, Voie(second, 3));
}

// The selection frame is drawn on a copy of the bitmap, in the bitmap's own pixels: red with red
// bars when selected, black with white bars otherwise; the bitmap stays as loaded.
TEST_F(ImagesVolets, LeCadreEstDessineSurUneCopie) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  TRack* rack = Rack(cmsi, 2);
  Remplir(rack, "FUUUU");
  auto* fonction = static_cast<TFonction*>(Item(rack, 1));
  auto* uga = static_cast<TUGA*>(Item(rack, 2));
  FixerFacette(fonction, 0);
  rack->AfficherVue();
  struct Cas {
    TAdresse* Item;
    std::function<const ObjectLabel*()> Image;
    QImage Bitmap;
    QPoint Cadre, Barre1, Barre2;
  };
  const Cas cas[] = {
      {fonction, [&] { return fonction->Image; }, Ressource("ImageFctCp"), {2, 20}, {140, 6}, {140, 30}},
      {uga, [&] { return uga->Image; }, Ressource("ImageUGA"), {2, 130}, {150, 120}, {150, 143}},
  };
  for (const Cas& c : cas) {
    c.Item->Selectionner(false);
    EXPECT_EQ(Couleur(c.Image(), c.Cadre), QColor(Qt::red));
    EXPECT_EQ(Couleur(c.Image(), c.Barre1), QColor(Qt::red));
    EXPECT_EQ(Couleur(c.Image(), c.Barre2), QColor(Qt::red));
    c.Item->Deselectionner();
    EXPECT_EQ(Couleur(c.Image(), c.Cadre), QColor(Qt::black));
    EXPECT_EQ(Couleur(c.Image(), c.Barre1), QColor(Qt::white));
    EXPECT_EQ(Couleur(c.Image(), c.Barre2), QColor(Qt::white));
    EXPECT_EQ(c.Item->Type == tnUGA ? uga->Bitmap.toImage() : fonction->Bitmap.toImage(), c.Bitmap);
  }

  TKOVA* module = AjouterModule(cmsi, 1);
  static_cast<TAdresse*>(module)->Selectionner(false);
  // The module's frame runs along the edges of its bitmap.
  ASSERT_EQ(module->Bitmap.size(), QSize(49, 33));
  for (const QPoint bord : {QPoint(0, 16), QPoint(48, 16), QPoint(24, 0), QPoint(24, 32)})
    EXPECT_EQ(Couleur(module->Image, bord), QColor(255, 0, 0)) << bord.x() << "," << bord.y();
  EXPECT_EQ(module->Bitmap.toImage(), Ressource("ImageKOVA"));
  static_cast<TAdresse*>(module)->Deselectionner();
  EXPECT_EQ(Couleur(module->Image, {0, 16}), QColor(0, 128, 0));
  EXPECT_EQ(module->Bitmap.toImage(), Ressource("ImageKOVA"));
}

// A renumbering refreshes every item of the rack: only the item chosen is framed again; a function
// not chosen shows its bitmap as loaded, as a new picture does, even one framed in black by an
// earlier deselection; a UGA keeps its picture as it is.
TEST_F(ImagesVolets, UnRafraichissementNeCadreQueLItemChoisi) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  TRack* rack = Rack(cmsi, 2);
  Remplir(rack, "FFF.UUUU");
  auto* choisie = static_cast<TFonction*>(Item(rack, 1));
  auto* quittee = static_cast<TFonction*>(Item(rack, 2));
  auto* jamais = static_cast<TFonction*>(Item(rack, 3));
  auto* uga = static_cast<TUGA*>(Item(rack, 5));
  rack->AfficherVue();
  for (TAdresse* item : {static_cast<TAdresse*>(quittee), static_cast<TAdresse*>(uga)}) {
    item->Selectionner(false);
    item->Deselectionner();
  }
  static_cast<TAdresse*>(choisie)->Selectionner(false);
  const QImage ugaAvant = uga->Image->pixmap().toImage();
  ASSERT_EQ(Couleur(uga->Image, {2, 130}), QColor(Qt::black));

  // The third function moved to slot 1 moves the first two one slot on.
  static_cast<TAdresse*>(jamais)->InsererEnfant(1, rack);
  ASSERT_EQ(Plan(rack), "FFF.UUUU");
  ASSERT_EQ(choisie->Numero, 2);
  EXPECT_EQ(Couleur(choisie->Image, {2, 20}), QColor(Qt::red));
  for (TFonction* fonction : {quittee, jamais})
    EXPECT_EQ(fonction->Image->pixmap().toImage(), fonction->Bitmap.toImage()) << fonction->Numero;
  EXPECT_EQ(uga->Image->pixmap().toImage(), ugaAvant);
}

// A picture made again starts without the selection mark, so the next selection frames it and
// fills the lists again.
TEST_F(ImagesVolets, UneImageRefaiteSeChoisitDeNouveau) {
  TCMSI* cmsi = NouvelleCMSI(1, 3);
  TRack* rack = Rack(cmsi, 2);
  Remplir(rack, "FF");
  auto* fonction = static_cast<TFonction*>(Item(rack, 2));
  static_cast<TAdresse*>(fonction)->Selectionner(false);
  ASSERT_TRUE(fonction->Selectionne);
  rack->CacherVue();
  static_cast<TAdresse*>(Rack(cmsi, 3))->Selectionner(false);
  static_cast<TAdresse*>(rack)->Selectionner(false);
  ASSERT_TRUE(fonction->ImageConstruite);
  EXPECT_FALSE(fonction->Selectionne);
  EXPECT_EQ(fonction->Image->pixmap().toImage(), fonction->Bitmap.toImage());

  static_cast<TAdresse*>(fonction)->Selectionner(false);
  EXPECT_TRUE(fonction->Selectionne);
  EXPECT_EQ(Couleur(fonction->Image, {2, 20}), QColor(Qt::red));
  EXPECT_EQ(Form1->LabelFonction->text(), fonction->Noeud->text(0));
}

// A refresh (a renumbering, a move) brings the item's rack or the module's bus up only when that
// does not take the pane from the page of another current object.
TEST_F(ImagesVolets, UnRafraichissementNeQuittePasLaPageCourante) {
  TCMSI* cmsi = NouvelleCMSI(1, 3);
  TRack* rack = Rack(cmsi, 3);
  Remplir(rack, "FF");
  TKOVA* module = AjouterModule(cmsi, 2);
  TZone* zone = AjouterZone(AjouterECS(1));
  auto* fonction = static_cast<TFonction*>(Item(rack, 2));
  struct Cas {
    const char* Nom;
    TAdresse* Courant;
    bool RackMontre;
    bool BusMontre;
  };
  const Cas cas[] = {
      {"une zone courante", zone, false, false},
      {"un autre rack courant", Rack(cmsi, 2), false, false},
      {"le bus 1 courant", Bus(cmsi, 1), false, false},
      {"aucun objet courant", nullptr, true, true},
      {"le rack de l'item courant", rack, true, false},
      {"le bus du module courant", Bus(cmsi, 2), false, true},
  };
  for (const Cas& c : cas) {
    if (Form1->RackAffiche) Form1->RackAffiche->CacherVue();
    if (Form1->BusAffiche) Form1->BusAffiche->CacherModules();
    Form1->ObjetCourant = c.Courant;
    fonction->RafraichirNoeud();
    module->RafraichirNoeud();
    EXPECT_EQ(Form1->RackAffiche == rack, c.RackMontre) << c.Nom;
    EXPECT_EQ(fonction->ImageConstruite, c.RackMontre) << c.Nom;
    EXPECT_EQ(Form1->BusAffiche == Bus(cmsi, 2), c.BusMontre) << c.Nom;
    // The tree text follows in every case.
    EXPECT_EQ(fonction->Noeud->text(0),
              DepuisAnsi(fonction->Intitule + "2" + fonction->LireSuffixeNom()))
        << c.Nom;
  }
}

// An item dragged from the rack shown onto the node of a rack that is not shown, in its panel or
// in another: once chosen in its new place, its picture carries the caption of its new number,
// as its tree text and the pane's title do.
TEST_F(ImagesVolets, UnItemDeplaceVersUnRackNonAffichePrendSaNouvelleLegende) {
  NouvelleCMSI(1, 3);
  NouvelleCMSI(2, 2);
  Remplir(Rack(CMSI(1), 2), "FF..UUUUUUUU");
  struct {
    const char* Nom;
    int Emplacement;  // the second function, the second UGA: each the number 2 of its kind
    TRack* Cible;
  } const cas[] = {{"fonction, autre centrale", 2, Rack(CMSI(2), 2)},
                   {"UGA, autre centrale", 9, Rack(CMSI(2), 2)},
                   {"fonction, meme centrale", 2, Rack(CMSI(1), 3)},
                   {"UGA, meme centrale", 9, Rack(CMSI(1), 3)}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    TRack* depart = Rack(CMSI(1), 2);
    TAdresse* item = Item(depart, c.Emplacement);
    ASSERT_EQ(item->NumeroAffiche, 2);
    SelectionnerNoeudArbre(depart->Noeud);
    Form1->SelectionnerNoeud(depart->Noeud);
    const bool uga = item->Type == tnUGA;
    ObjectLabel* image =
        uga ? static_cast<TUGA*>(item)->Image : static_cast<TFonction*>(item)->Image;
    ASSERT_NE(image, nullptr);

    Utilisateur().Glisses.push_back([&](QDrag&) {
      Form1->TreeMaterielDragDrop(item, PointDuNoeud(c.Cible->Noeud));
    });
    Glisser(image);

    ASSERT_EQ(item->Parent, c.Cible);
    ASSERT_EQ(item->NumeroAffiche, 1);
    EXPECT_EQ(Form1->RackAffiche, c.Cible);
    const ObjectLabel* etiquette =
        uga ? static_cast<TUGA*>(item)->Etiquette : static_cast<TFonction*>(item)->Etiquette;
    ASSERT_NE(etiquette, nullptr);
    EXPECT_EQ(etiquette->text(), DepuisAnsi(uga ? LegendeUGA(c.Cible->Numero, 1)
                                                : LegendeFonction(c.Cible->Numero, 1)));
    EXPECT_FALSE(etiquette->isHidden());
    EXPECT_EQ(item->Noeud->text(0), DepuisAnsi(item->Intitule + "1" + item->LireSuffixeNom()));
    // The item goes back for the next case.
    item->InsererEnfant(c.Emplacement, depart);
    ASSERT_EQ(Plan(depart), "FF..UUUUUUUU");
  }
}

// The hint of an item's picture is its label, also after the label is edited.
TEST_F(ImagesVolets, LaBulleSuitLeLibelle) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  TRack* rack = Rack(cmsi, 2);
  Remplir(rack, "FUUUU");
  rack->AfficherVue();
  for (TAdresse* item : {Item(rack, 1), Item(rack, 2)}) {
    const ObjectLabel* image = item->Type == tnUGA ? static_cast<TUGA*>(item)->Image
                                                   : static_cast<TFonction*>(item)->Image;
    EXPECT_EQ(image->toolTip(), DepuisAnsi(item->LireNomBase()));
    ASSERT_TRUE(EcrireLibelleAdresse(BaseConfig, item->Identifiant, "Désenfumage hall"));
    item->RafraichirNoeud();
    EXPECT_EQ(image->toolTip(), QStringLiteral(u"Désenfumage hall"));
    EXPECT_TRUE(item->Noeud->text(0).endsWith(QStringLiteral(u" : Désenfumage hall")));
  }
}

}  // namespace
