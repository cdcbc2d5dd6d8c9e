// Pictures of the functions and UGAs on the rack pane: made, framed when selected, moved after a
// renumbering, freed with the pane. One template serves both classes, which have the same
// picture fields.
#include <QDropEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <string>

#include "model/GlisserImages.h"
#include "model/ItemRack.h"
#include "model/LiensScenario.h"
#include "model/TFonction.h"
#include "model/TRack.h"
#include "model/TUGA.h"
#include "platform/Ansi.h"
#include "resources/ImagesMateriel.h"
#include "resources/TexteMulti.h"
#include "ui/LegendesImages.h"
#include "ui/TForm1.h"

namespace {

constexpr bool EstUGA(const TFonction&) { return false; }
constexpr bool EstUGA(const TUGA&) { return true; }

TRack* Rack(const TAdresse& item) { return static_cast<TRack*>(item.Parent); }

// A function's picture by its type code; none outside 0-9.
QPixmap BitmapItem(const TFonction& fonction) {
  static constexpr const char* Noms[] = {"ImageFctCp",     "ImageFctSCp",    "ImageFctCatB",
                                         "ImageFctRupt",   "ImageFctSBtn",   "ImageFctUGAIGH",
                                         "ImageFctRepInf", "ImageFctMask",   "ImageFctAT",
                                         "ImageFctSBtn"};
  const int f = fonction.LireNumFacette();
  return f >= 0 && f <= 9 ? BitmapRessource(Noms[f]) : QPixmap();
}
QPixmap BitmapItem(const TUGA&) { return BitmapRessource("ImageUGA"); }

// The caption as the label shows it, in the font of its kind.
template <class T>
void Legender(T& item) {
  const TIHM& g = *Form1->Ihm;
  const bool uga = EstUGA(item);
  const std::string legende = uga ? LegendeUGA(Rack(item)->Numero, item.NumeroAffiche)
                                  : LegendeFonction(Rack(item)->Numero, item.NumeroAffiche);
  const QFont& police = uga ? g.PoliceLibelleUGA : g.PoliceLibelleFonction;
  item.Etiquette->setFont(police);
  item.Etiquette->setText(
      LegendeAffichee(legende, police, (uga ? g.BandeUGA : g.BandeFonction).Largeur));
}

// A refresh brings the item's rack up only when the pane does not show another current object's
// page: with no current object, or when it is the item or the item's rack.
bool PageLibre(const TAdresse& item) {
  const TAdresse* courant = Form1->ObjetCourant;
  return courant == nullptr || courant == &item || courant == item.Parent;
}

// The item's rack becomes the rack shown, its pane brought up: the rack stays the one shown while
// another page (a zone's, a bus's) takes the place of its pane.
void MontrerRack(const TAdresse& item) {
  TRack* rack = Rack(item);
  if (Form1->RackAffiche == rack) {
    if (Form1->ScrollBox2->isHidden()) Form1->AfficherVolet(2);
    return;
  }
  if (Form1->RackAffiche) Form1->RackAffiche->CacherVue();
  rack->AfficherVue();
}

template <class T>
void Placer(T& item) {
  const TIHM& g = *Form1->Ihm;
  const QPoint p = item.PositionImage(item.Numero, Rack(item)->Numero == 1);
  const bool uga = EstUGA(item);
  item.Image->setGeometry(p.x(), p.y(), uga ? g.LargeurUGA : g.LargeurCase,
                          uga ? g.HauteurUGA : g.HauteurCase);
  const TIHM::TBande& bande = uga ? g.BandeUGA : g.BandeFonction;
  item.Etiquette->setGeometry(p.x() + bande.Gauche,
                              p.y() + (uga ? g.HautLibelleUGA : g.HautLibelleFonction),
                              bande.Largeur, item.Etiquette->sizeHint().height());
}

template <class T>
void Construire(T& item) {
  if (item.ImageConstruite) {
    item.Image->show();
    item.Etiquette->show();
    return;
  }
  if (Form1->RackAffiche != Rack(item)) return;
  item.Image = new ObjectLabel(Form1->GroupRack);
  item.Etiquette = new ObjectLabel(Form1->GroupRack);
  item.Bitmap = BitmapItem(item);
  item.Image->setScaledContents(true);
  item.Image->setPixmap(item.Bitmap);
  item.Etiquette->setAutoFillBackground(true);
  QPalette fond = item.Etiquette->palette();
  fond.setColor(QPalette::Window, Qt::white);
  item.Etiquette->setPalette(fond);
  for (ObjectLabel* controle : {item.Image, item.Etiquette}) {
    controle->Tag = &item;
    controle->SurClic = [&item](ObjectLabel*) {
      item.Glisse = false;
      if (!item.Selectionne) SelectionnerDepuisImage(&item);
    };
    controle->SurDoubleClic = [&item](ObjectLabel*) {
      item.DoubleClic = true;
      item.Editer();
    };
    controle->SurRelache = [&item](ObjectLabel*, QMouseEvent* evenement) {
      if (evenement->button() == Qt::RightButton) OuvrirMenuDepuisImage(&item);
    };
    // The items of rack 0 neither move nor take drops.
    if (Rack(item)->Numero == 0) continue;
    BrancherGlisser(controle, item.Image, item.Glisse, item.DoubleClic);
    controle->FixerGestionGlisser(
        [&item](ObjectLabel*, QDragMoveEvent* evenement) {
          if (EstUGA(item)) item.Image->update();
          item.ObjetGlisse = ObjetGlisseDe(evenement);
          const bool accepte =
              item.ObjetGlisse && static_cast<TAdresse&>(item).AccepteDepot(item.ObjetGlisse, false, false);
          evenement->setAccepted(accepte);
        },
        [&item](ObjectLabel*, QDropEvent*) {
          if (item.ObjetGlisse) static_cast<TAdresse&>(item).Deposer(item.ObjetGlisse);
        });
  }
  item.Image->setToolTip(DepuisAnsi(item.LireNomBase()));
  item.Glisse = false;
  // A new picture carries no selection mark: the next selection draws it.
  item.Selectionne = false;
  Legender(item);
  Placer(item);
  item.ImageConstruite = true;
  item.Image->show();
  item.Etiquette->show();
  item.Etiquette->raise();
}

// The frame and the two bars, red on the item selected, black and white otherwise.
template <class T>
void Cadre(T& item) {
  if (!item.ImageConstruite) return;
  QPixmap image = item.Bitmap.isNull() ? QPixmap(190, EstUGA(item) ? 151 : 38) : item.Bitmap;
  if (item.Bitmap.isNull()) image.fill(Qt::white);
  const QColor trait = item.Selectionne ? Qt::red : Qt::black;
  const QColor fond = item.Selectionne ? Qt::red : Qt::white;
  QPainter peintre(&image);
  peintre.setPen(QPen(trait, 2));
  const int bas = EstUGA(item) ? 149 : 36;
  peintre.drawPolyline(QPolygon({QPoint(2, 2), QPoint(188, 2), QPoint(188, bas), QPoint(2, bas),
                                 QPoint(2, EstUGA(item) ? 2 : 1)}));
  for (const auto& r : {item.RectBarre1, item.RectBarre2})
    peintre.fillRect(QRect(QPoint(r[0], r[1]), QPoint(r[2] - 1, r[3] - 1)), fond);
  peintre.end();
  item.Image->setPixmap(image);
}

void MontrerListes(bool visibles) {
  for (QWidget* w : std::initializer_list<QWidget*>{Form1->Label1, Form1->Label2,
                                                    Form1->ListViewEntree, Form1->ListViewSortie})
    w->setVisible(visibles);
}

template <class T>
void Selectionner(T& item, bool multiple) {
  MontrerRack(item);
  if (!item.ImageConstruite || item.Selectionne) return;
  item.Selectionne = true;
  item.DessinerCadre();
  if (multiple) {
    MontrerListes(false);
    Form1->LabelFonction->clear();
    return;
  }
  MontrerListes(true);
  Form1->LabelFonction->show();
  NommerItemAffiche(&item);
  Form1->ListViewEntree->clear();
  Form1->ListViewSortie->clear();
  for (TAdresse* entree : item.Entrees) {
    Form1->ObjetInsere = entree;
    AjouterLigneLien(Form1->ListViewEntree, entree);
  }
  for (TAdresse* sortie : item.Sorties) {
    Form1->ObjetInsere = sortie;
    AjouterLigneLien(Form1->ListViewSortie, sortie);
  }
}

template <class T>
void Deselectionner(T& item) {
  if (!item.ImageConstruite || !item.Selectionne) return;
  item.Selectionne = false;
  item.DessinerCadre();
  Form1->ListViewEntree->clear();
  Form1->ListViewSortie->clear();
  MontrerListes(false);
  Form1->LabelFonction->clear();
}

template <class T>
void Rafraichir(T& item) {
  if (PageLibre(item)) MontrerRack(item);
  TRack* rack = Rack(item);
  if (!item.ImageConstruite) {
    if (rack->VueConstruite) item.ConstruireImage();
  } else if (!rack->VueConstruite) {
    // A picture brought from the rack the item left, into a rack not shown: it goes, so that the
    // rack's next view makes it with the number the item has then.
    item.DetruireImage();
  } else {
    // A function shows its bitmap loaded again; a UGA keeps its picture. Only the item chosen
    // is framed again: the others look as a new picture does.
    if (!EstUGA(item)) {
      item.Bitmap = BitmapItem(item);
      item.Image->setPixmap(item.Bitmap);
    }
    item.Glisse = false;
    if (item.Selectionne) item.DessinerCadre();
    Legender(item);
    Placer(item);
    item.Image->setToolTip(DepuisAnsi(item.LireNomBase()));
  }
  item.Intitule = TexteMultiAnsi(EstUGA(item) ? TexteIntituleUGA : TexteIntituleFonction) +
                  std::to_string(rack->Numero) + "-";
  item.Noeud->setText(
      0, DepuisAnsi(item.Intitule + std::to_string(item.NumeroAffiche) + item.LireSuffixeNom()));
  if (item.ImageConstruite && item.Selectionne) NommerItemAffiche(&item);
}

template <class T>
bool Detruire(T& item) {
  if (item.ImageConstruite) {
    delete item.Image;
    delete item.Etiquette;
    item.Image = item.Etiquette = nullptr;
    item.ImageConstruite = false;
  }
  return !item.Selectionne;
}

template <class T>
bool Cacher(T& item) {
  if (item.ImageConstruite) {
    item.Image->hide();
    item.Etiquette->hide();
  }
  return !item.Selectionne;
}

}  // namespace

void TFonction::ConstruireImage() { Construire(*this); }
bool TFonction::DetruireImage() { return Detruire(*this); }
bool TFonction::CacherImage() { return Cacher(*this); }
void TFonction::DessinerCadre() { Cadre(*this); }
void TFonction::Selectionner(bool multiple) { ::Selectionner(*this, multiple); }
void TFonction::Deselectionner() { ::Deselectionner(*this); }
void TFonction::RafraichirNoeud() { Rafraichir(*this); }

void TUGA::ConstruireImage() { Construire(*this); }
bool TUGA::DetruireImage() { return Detruire(*this); }
bool TUGA::CacherImage() { return Cacher(*this); }
void TUGA::DessinerCadre() { Cadre(*this); }
void TUGA::Selectionner(bool multiple) { ::Selectionner(*this, multiple); }
void TUGA::Deselectionner() { ::Deselectionner(*this); }
void TUGA::RafraichirNoeud() { Rafraichir(*this); }

void NommerItemAffiche(const TAdresse* item) {
  Form1->CentrerTitre(Form1->LabelFonction, item->Noeud->text(0));
}
