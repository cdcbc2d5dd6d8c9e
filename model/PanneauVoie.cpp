// A channel on the bus pane: its picture and description by kind, and its panel (picture, label
// and link list) while its module is the one shown.
#include <QGroupBox>
#include <QMouseEvent>
#include <QTreeWidget>

#include "model/GlisserImages.h"
#include "model/LiensScenario.h"
#include "model/TKOVA.h"
#include "model/TVoieTrans.h"
#include "platform/Ansi.h"
#include "resources/ImagesMateriel.h"
#include "resources/TexteMulti.h"
#include "ui/ObjectLabel.h"
#include "ui/TForm1.h"

namespace {

struct TApparence {
  const char* Image;  // nullptr: the picture and description stay as they are
  int Texte;          // 0: the fixed text below
  bool AvecMode;      // the output-mode text follows
};

TApparence Apparence(TGenreVoie genre, int sousType) {
  switch (genre) {
    case gvEntree:
      switch (sousType) {
        case stDM:
          return {"ImageDM", 134, false};
        case stCP:
          return {"ImageCP", 135, false};
        case stEntreeNS:
          return {"ImageEntreeNS", 136, false};
        case stAlarmeTech:
          return {"ImageAlarmTech", 137, false};
        default:
          return {nullptr, 0, false};
      }
    case gvSortie:
      switch (sousType) {
        case stDAS:
          return {"ImageDas", 131, true};
        case stSirene:
          return {"ImageSirene", 132, false};
        case stRelais:
          return {"ImageRelais", 133, true};
        case stContactAux:
          return {"ImageRelais", 0, true};
        default:
          return {nullptr, 0, false};
      }
    case gvNonUtilisee:
      return {"ImageNonUtil", 130, false};
    case gvEntreeSysteme:
      return sousType == stAlim ? TApparence{"ImageAlim", 127, false}
                                : TApparence{"ImageEntreeSys", 128, false};
    case gvSortieSysteme:
      return {"ImageSortieSys", 129, false};
  }
  return {nullptr, 0, false};
}

}  // namespace

void TVoieTrans::ChoisirImage() {
  const TApparence apparence = Apparence(Genre, SousType);
  if (apparence.Image == nullptr) return;
  Bitmap = BitmapRessource(apparence.Image);
  Description = apparence.Texte ? TexteMultiAnsi(apparence.Texte) : std::string("Cont.Aux.");
  if (apparence.AvecMode) Description += LireTexteModeSortie();
}

void TVoieTrans::AfficherPanneau() {
  const int i = Numero - 1;
  Affiche = true;
  Form1->GroupBoxBus[i]->show();
  Form1->GroupBoxBus[i]->setTitle(TexteMulti(52) + QString::number(Parent->Numero) +
                                  TexteMulti(53) + QString::number(Numero));
  ChoisirImage();
  Form1->ImageBus[i]->setPixmap(Bitmap);
  for (ObjectLabel* controle : {Form1->ImageBus[i], Form1->LabelImageBus[i]}) {
    controle->Tag = this;
    controle->SurAppui = [this](ObjectLabel*, QMouseEvent* evenement) {
      if (evenement->button() == Qt::LeftButton && !DoubleClic) Glisse = true;
      DoubleClic = false;
    };
    controle->SurDeplacement = [this, i](ObjectLabel*, QMouseEvent*) {
      if (!Glisse) return;
      Glisse = false;
      GlisserImage(Form1->ImageBus[i]);
    };
    controle->SurRelache = [this](ObjectLabel*, QMouseEvent* evenement) {
      Glisse = false;
      if (evenement->button() == Qt::RightButton) OuvrirMenuDepuisImage(this);
    };
    controle->SurDoubleClic = [this](ObjectLabel*) {
      DoubleClic = true;
      Editer();
    };
    BrancherDepot(controle, this);
  }
  Form1->LabelImageBus[i]->setText(DepuisAnsi(Description));
  QTreeWidget* liste = Form1->ListViewBus[i];
  liste->clear();
  for (TAdresse* lien : Liens) {
    Form1->ObjetInsere = lien;
    AjouterLigneLien(liste, lien);
  }
}

void TVoieTrans::CacherPanneau() {
  const int i = Numero - 1;
  Affiche = false;
  Form1->GroupBoxBus[i]->hide();
  Form1->ListViewBus[i]->clear();
  // The panel's controls stop pointing at a channel that may go away.
  Form1->ImageBus[i]->Oublier();
  Form1->LabelImageBus[i]->Oublier();
}
