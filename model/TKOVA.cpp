// Bus modules: their five channels, their drop rule, their selection on the bus pane and their
// picture there.
#include "model/TKOVA.h"

#include <QMouseEvent>
#include <QPainter>

#include "database/FireBEmbed.h"
#include "database/InsertionsNoeuds.h"
#include "model/GlisserImages.h"
#include "model/TBus.h"
#include "model/TCMSI.h"
#include "model/TVoieTrans.h"
#include "platform/Ansi.h"
#include "platform/CouleurWindows.h"
#include "resources/ImagesMateriel.h"
#include "ui/LegendesImages.h"
#include "ui/ObjectLabel.h"
#include "ui/TForm1.h"

namespace {

// Passed through CouleurWindows: Rouge frames a selected module, Vert a deselected one.
constexpr unsigned Rouge = 255;
constexpr unsigned Vert = 32768;

// The constructor places each module under its bus, so the parent is read as a TBus.
TBus* BusDe(const TKOVA& module) { return static_cast<TBus*>(module.Parent); }

// The caption built from the module's number and displayed number, fitted to the label band width
// in the module label font.
QString Legende(const TKOVA& module) {
  const TIHM& g = *Form1->Ihm;
  return LegendeAffichee(LegendeModule(module.Numero, module.NumeroAffiche),
                         g.PoliceLibelleModule, g.BandeModule.Largeur);
}

}  // namespace

TKOVA::TKOVA(int numero, TAdresse* bus) : TAdresse(numero, tnKOVA, bus) {
  FixerImage(ImageType(tnKOVA));
}

TKOVA::~TKOVA() {
  // A selected module being freed hands the tree selection to its bus.
  if (Selectionne) SelectionnerNoeudArbre(Parent->Noeud);
  // The bus pane must not keep showing a freed module.
  if (Form1 && Form1->ModuleAffiche == this) Form1->ModuleAffiche = nullptr;
  DetruireImage();
}

void TKOVA::CreerVoies() {
  // Channel addresses come from the panel's ModbusVoies pool. Five free addresses are taken at
  // once, then each is entered in the pool as its channel row is made, so later modules skip them.
  TListe& pool = static_cast<TCMSI*>(LireCentrale())->ModbusVoies;
  int adresses[NbVoiesModule];
  pool.RemplirLibres(NbVoiesModule, adresses, 0);
  for (int i = 1; i <= NbVoiesModule; ++i) {
    auto* voie = new TVoieTrans(i, this);
    Enfants.push_back(voie);
    voie->FixerIdentifiant(InsererVoie(BaseConfig, i, Identifiant, adresses[i - 1]));
    pool.InsererTrie(adresses[i - 1]);
  }
}

bool TKOVA::AccepteDepot(TAdresse* objet) const {
  // Only another module can be dropped on a module.
  return objet && objet->Type == tnKOVA && objet != this;
}

// The dropped module takes this module's number under this module's bus.
void TKOVA::Deposer(TAdresse* objet) { objet->InsererEnfant(Numero, Parent); }

// Another bus's pane is hidden and another selected module deselected before this bus's pictures
// are made sure to exist.
void TKOVA::Selectionner(bool multiple) {
  if (Form1->BusAffiche && Form1->BusAffiche != Parent) Form1->BusAffiche->CacherModules();
  if (Form1->ModuleAffiche && Form1->ModuleAffiche != this) Form1->ModuleAffiche->Deselectionner();
  BusDe(*this)->AfficherModules();
  // Stops here without a picture or when already selected, though the bus pane is still shown.
  if (!ImageConstruite || Selectionne) return;
  DessinerCadre(CouleurWindows(Rouge));
  Selectionne = true;
  // Channel panels are shown only for a single selection.
  if (!multiple) AfficherVoies();
  Form1->ModuleAffiche = this;
}

void TKOVA::Deselectionner() {
  // Does nothing unless the picture exists and the module is selected.
  if (!ImageConstruite || !Selectionne) return;
  Selectionne = false;
  DessinerCadre(CouleurWindows(Vert));
  Form1->ModuleAffiche = nullptr;
  CacherVoies();
}

void TKOVA::RafraichirNoeud() {
  Glisse = false;
  // The module's bus comes up unless the pane shows the page of another current object.
  const TAdresse* courant = Form1->ObjetCourant;
  // The bus pane is switched only when no other object's page is current.
  const bool pageLibre = courant == nullptr || courant == this || courant == Parent;
  if (Parent != Form1->BusAffiche && pageLibre) {
    if (Form1->BusAffiche) Form1->BusAffiche->CacherModules();
    BusDe(*this)->AfficherModules();
  }
  if (ImageConstruite) {
    // The picture and caption follow the module's number, which may have changed.
    const QPoint place = PositionImage(Numero);
    Image->move(place);
    Etiquette->move(place.x() + Form1->Ihm->BandeModule.Gauche,
                    place.y() + Form1->Ihm->HautLibelleModule);
    Etiquette->setText(Legende(*this));
  } else if (BusDe(*this)->LireModulesAffiches()) {
    ConstruireImage();
  }
  Noeud->setText(0, DepuisAnsi(Intitule + std::to_string(Numero)));
  // The panels of the module shown carry its number in their titles.
  if (Selectionne) AfficherVoies();
}

void TKOVA::RenumeroterModbus(TListe* voies, TListe* sousAdresses) {
  for (TAdresse* voie : Enfants)
    if (voie) static_cast<TVoieTrans*>(voie)->RenumeroterModbus(voies, sousAdresses);
}

QPoint TKOVA::PositionImage(int numero) const {
  const TIHM& g = *Form1->Ihm;
  // Sixteen modules per row: module 17 is in column 0 of row 1, at x = EcartModuleX and y =
  // HautModules + 2·EcartModuleY + HauteurModule.
  return {g.EcartModuleX + (g.EcartModuleX + g.LargeurModule) * ((numero - 1) % 16),
          g.HautModules + g.EcartModuleY +
              (g.HauteurModule + g.EcartModuleY) * ((numero - 1) / 16)};
}

void TKOVA::ConstruireImage() {
  // A picture hidden by CacherImage is shown again, not rebuilt.
  if (ImageConstruite) {
    Image->show();
    Etiquette->show();
    return;
  }
  const TIHM& g = *Form1->Ihm;
  const QPoint place = PositionImage(Numero);
  Image = new ObjectLabel(Form1->GroupBus);
  Etiquette = new ObjectLabel(Form1->GroupBus);
  Bitmap = BitmapRessource("ImageKOVA");
  Image->setScaledContents(true);
  Image->setPixmap(Bitmap);
  Image->setGeometry(place.x(), place.y(), g.LargeurModule, g.HauteurModule);
  Etiquette->setFont(g.PoliceLibelleModule);
  Etiquette->setGeometry(place.x() + g.BandeModule.Gauche, place.y() + g.HautLibelleModule,
                         g.BandeModule.Largeur, Etiquette->sizeHint().height());
  // Both labels share the tag and the drag, release, double-click and drop handlers, so a click on
  // either acts on the module.
  for (ObjectLabel* controle : {Image, Etiquette}) {
    controle->Tag = this;
    BrancherGlisser(controle, Image, Glisse, DoubleClic);
    controle->SurRelache = [this](ObjectLabel*, QMouseEvent* evenement) {
      Glisse = false;
      // The right button opens the popup; the middle one does nothing.
      if (evenement->button() == Qt::RightButton)
        OuvrirMenuDepuisImage(this);
      else if (evenement->button() == Qt::LeftButton && !Selectionne)
        SelectionnerDepuisImage(this);
    };
    controle->SurDoubleClic = [this](ObjectLabel*) { DoubleClic = true; };
    BrancherDepot(controle, this);
  }
  // A fresh picture starts unselected: Selectionner must run again to frame it in red.
  Glisse = false;
  Selectionne = false;
  Etiquette->setText(Legende(*this));
  ImageConstruite = true;
  Image->show();
  Etiquette->show();
  Etiquette->raise();
}

// On a copy of the module's bitmap, in its own pixels: the bitmap stays as loaded.
void TKOVA::DessinerCadre(const QColor& couleur) {
  // Without a bitmap no frame is drawn and the shown picture is left as it is.
  if (Bitmap.isNull()) return;
  QPixmap image = Bitmap;
  QPainter peintre(&image);
  peintre.setPen(couleur);
  peintre.drawPolyline(
      QPolygon({QPoint(0, 0), QPoint(0, 32), QPoint(48, 32), QPoint(48, 0), QPoint(0, 0)}));
  peintre.end();
  Image->setPixmap(image);
}

// Returns false while the module is selected; the picture is destroyed either way.
bool TKOVA::DetruireImage() {
  if (ImageConstruite) {
    delete Image;
    delete Etiquette;
    Image = nullptr;
    Etiquette = nullptr;
    ImageConstruite = false;
  }
  return !Selectionne;
}

bool TKOVA::CacherImage() {
  if (ImageConstruite) {
    Image->hide();
    Etiquette->hide();
  }
  return !Selectionne;
}

// Each channel shows its own panel; CacherVoies below hides them the same way.
void TKOVA::AfficherVoies() {
  for (TAdresse* voie : Enfants)
    if (voie) static_cast<TVoieTrans*>(voie)->AfficherPanneau();
}

void TKOVA::CacherVoies() {
  for (TAdresse* voie : Enfants)
    if (voie) static_cast<TVoieTrans*>(voie)->CacherPanneau();
}
