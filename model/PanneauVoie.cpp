// A channel on the bus pane: its picture and description by kind, and its panel (picture, label
// and link list) while its module is the one shown.
#include <QGroupBox>
#include <QMouseEvent>
#include <QTreeWidget>
#include <algorithm>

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
  const char* Image;
  int Texte;          // 0: the fixed text
  const char* Fixe;   // the text when it has no number
  bool AvecMode;      // the output-mode text follows
};

// Every kind has its picture: an input or output of a sub-type without its own picture shows the
// plain input or output, so a channel never keeps the picture of its former kind.
TApparence Apparence(TGenreVoie genre, int sousType) {
  switch (genre) {
    case gvEntree:
      switch (sousType) {
        case stDM:
          return {"ImageDM", TexteImageDM, nullptr, false};
        case stCP:
          return {"ImageCP", TexteImageControlePosition, nullptr, false};
        case stEntreeNS:
          return {"ImageEntreeNS", TexteImageEntreeNonSurveillee, nullptr, false};
        case stAlarmeTech:
          return {"ImageAlarmTech", TexteImageAlarmeTechnique, nullptr, false};
        default:
          return {"ImageEntree", 0, "Entrée", false};
      }
    case gvSortie:
      switch (sousType) {
        case stDAS:
          return {"ImageDas", TexteImageDAS, nullptr, true};
        case stSirene:
          return {"ImageSirene", TexteImageSirene, nullptr, false};
        case stRelais:
          return {"ImageRelais", TexteImageRelais, nullptr, true};
        case stContactAux:
          return {"ImageRelais", 0, "Cont.Aux.", true};
        default:
          return {"ImageSortie", 0, "Sortie", true};
      }
    case gvEntreeSysteme:
      return sousType == stAlim
                 ? TApparence{"ImageAlim", TexteImageAlimentation, nullptr, false}
                 : TApparence{"ImageEntreeSys", TexteImageEntreeSysteme, nullptr, false};
    case gvSortieSysteme:
      return {"ImageSortieSys", TexteImageSortieSysteme, nullptr, false};
    case gvNonUtilisee:
      break;
  }
  return {"ImageNonUtil", TexteImageNonUtilisee, nullptr, false};
}

// texteMode: the output-mode text, for the kinds that show it.
std::string DescriptionDe(const TApparence& apparence, const std::string& texteMode) {
  std::string description =
      apparence.Texte ? TexteMultiAnsi(apparence.Texte) : std::string(apparence.Fixe);
  if (apparence.AvecMode) description += texteMode;
  return description;
}

}  // namespace

std::vector<std::string> DescriptionsVoie() {
  std::vector<std::string> descriptions;
  for (TGenreVoie genre : {gvEntree, gvSortie, gvNonUtilisee, gvEntreeSysteme, gvSortieSysteme})
    for (int sousType = stDAS; sousType <= stAlim + 1; ++sousType)
      // -1: a mode that has no text.
      for (int modeSortie = -1; modeSortie <= 2; ++modeSortie)
        descriptions.push_back(
            DescriptionDe(Apparence(genre, sousType), TexteModeSortie(modeSortie)));
  std::sort(descriptions.begin(), descriptions.end());
  descriptions.erase(std::unique(descriptions.begin(), descriptions.end()), descriptions.end());
  return descriptions;
}

void TVoieTrans::ChoisirImage() {
  const TApparence apparence = Apparence(Genre, SousType);
  Bitmap = BitmapRessource(apparence.Image);
  Description = DescriptionDe(apparence, LireTexteModeSortie());
}

void TVoieTrans::AfficherPanneau() {
  const int i = Numero - 1;
  Affiche = true;
  Form1->GroupBoxBus[i]->show();
  Form1->GroupBoxBus[i]->setTitle(TexteMulti(TexteTitreVoieModule) +
                                  QString::number(Parent->Numero) +
                                  TexteMulti(TexteTitreVoieNumero) + QString::number(Numero));
  ChoisirImage();
  Form1->ImageBus[i]->setPixmap(Bitmap);
  for (ObjectLabel* controle : {Form1->ImageBus[i], Form1->LabelImageBus[i]}) {
    controle->Tag = this;
    BrancherGlisser(controle, Form1->ImageBus[i], Glisse, DoubleClic);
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
