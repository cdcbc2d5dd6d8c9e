// Channels: kind, numbers, descriptions, the drop rule and the scenario links of a channel.
#include "model/TVoieTrans.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <algorithm>
#include <array>

#include "database/EcrituresAdresse.h"
#include "database/FireBEmbed.h"
#include "database/Liens.h"
#include "database/LecturesEnregistrements.h"
#include "database/TListe.h"
#include "model/LiensScenario.h"
#include "model/Limites.h"
#include "model/TFonction.h"
#include "model/TKOVA.h"
#include "model/VisiterNoeud.h"
#include "platform/Ansi.h"
#include "platform/Interaction.h"
#include "resources/TexteMulti.h"
#include "ui/TForm1.h"
#include "ui/TFormEditVoie.h"

namespace {

bool EstItem(const TAdresse* objet) {
  return objet && (objet->Type == tnFonction || objet->Type == tnUGA);
}

// A UGA or a function of type 5: the items that drive an output alone.
bool PiloteSeul(const TAdresse* objet) {
  // Called only with an object that is not null.
  return objet->Type == tnUGA || NumFacette(objet) == nfUGAIGH;
}

}  // namespace

// Tree image of a channel by its kind.
int ImageGenre(TGenreVoie genre) {
  // A kind not listed gives -1.
  switch (genre) {
    case gvEntree:
    case gvSortieSysteme:
      return 6;
    case gvSortie:
    case gvEntreeSysteme:
      return 7;
    case gvNonUtilisee:
      return 5;
  }
  return -1;
}

TVoieTrans::TVoieTrans(int numero, TAdresse* module) : TAdresse(numero, tnVoie, module) {
  FixerImage(ImageType(tnVoie));
}

// A channel that is not shown leaves the panels of the module shown alone.
TVoieTrans::~TVoieTrans() {
  if (Affiche) CacherPanneau();
}

TKOVA* TVoieTrans::Module() const { return static_cast<TKOVA*>(Parent); }

int TVoieTrans::NumeroGlobal() const {
  // Example: bus 2, module 3, channel 4 gives (2 - 1)*160 + (3 - 1)*5 + 4 = 174.
  const TAdresse* module = Parent;
  const TAdresse* bus = module->Parent;
  return (bus->Numero - 1) * 160 + (module->Numero - 1) * 5 + Numero;
}

std::string TVoieTrans::LireDescription() const {
  // SousType 0 to 9 picks a text after TexteVoieDAS; any other value gives an empty string.
  if (SousType < 0 || SousType > 9) return "";
  return TexteMultiAnsi(TexteVoieDAS + SousType);
}

std::string TexteModeSortie(int modeSortie) {
  // Modes 0 and 1 get a leading space; mode 2's suffix is used as it is; any other mode gives an
  // empty string.
  switch (modeSortie) {
    case 0:
      return " " + TexteMultiAnsi(TexteRupture);
    case 1:
      return " " + TexteMultiAnsi(TexteEmission);
    case 2:
      return TexteMultiAnsi(TexteSuffixeImpulsionnel);
    default:
      return "";
  }
}

std::string TVoieTrans::LireTexteModeSortie() const { return TexteModeSortie(ModeSortie); }

bool TVoieTrans::AccepteDepot(TAdresse* objet) const {
  // An input channel takes functions only, by facet. Its DM, non-standard input and technical
  // alarm subtypes, and a type-6 function on CP, require the channel to have no link yet.
  if (!EstItem(objet)) return false;
  const bool uga = objet->Type == tnUGA;
  const int f = NumFacette(objet);
  if (Genre == gvEntree) {
    if (uga) return false;
    switch (SousType) {
      case stDM:
        return f == nfCatB && Liens.empty();
      case stCP:
        return f == nfControlePosition || f == nfCommandeManuelle ||
               (f == nfRepInf && Liens.empty());
      case stEntreeNS:
        return f == nfMasquee && Liens.empty();
      case stAlarmeTech:
        return f == nfAT && Liens.empty();
      default:
        return false;
    }
  }
  if (Genre == gvSortie) {
    // A UGA or type-5 function goes only onto a siren, relay or auxiliary contact. Cat B, UGA
    // command and type-6 functions are refused. Any other function goes onto every output except a
    // siren or auxiliary contact.
    const bool sireneRelaisContact =
        SousType == stSirene || SousType == stRelais || SousType == stContactAux;
    if (uga || f == nfUGAIGH) return sireneRelaisContact;
    if (f == nfCatB || f == nfCommandeUGA || f == nfRepInf) return false;
    return SousType != stSirene && SousType != stContactAux;
  }
  return false;
}

void TVoieTrans::Deposer(TAdresse* objet) { Lier(objet); }

bool TVoieTrans::VerifierLien(TAdresse* objet) const {
  if (Genre != gvEntree && Genre != gvSortie) return true;
  // Every check runs and each refusal shows its own message, so several messages may appear for
  // one link.
  bool accepte = true;
  const auto refuser = [&accepte](const QString& message) {
    AfficherMessage(message);
    accepte = false;
  };
  const auto refuserFilDeLEau = [&accepte] {
    AfficherRefusFilDeLEau();
    accepte = false;
  };
  const TAdresse* premier = Liens.empty() ? nullptr : Liens.front();
  const bool fonction = objet->Type == tnFonction;
  if (Genre == gvSortie) {
    // An item that drives an output alone is refused when another item is already linked. Any
    // other item is refused when a linked item drives the output alone.
    if (PiloteSeul(objet)) {
      if (std::any_of(Liens.begin(), Liens.end(), [objet](TAdresse* l) { return l != objet; }))
        refuser(TexteMulti(TexteUGASeuleCommandeDepuisVoie));
    } else if (std::any_of(Liens.begin(), Liens.end(), PiloteSeul)) {
      refuser(TexteMulti(TexteVoieCommandeeParUGADepuisVoie));
    }
    if (fonction) {
      // A run-of-water function must be the first link. Any other function is refused when the
      // first link is a run-of-water function.
      if (EstFilDeLEau(objet)) {
        if (premier && premier != objet) refuserFilDeLEau();
      } else if (EstFilDeLEau(premier)) {
        refuserFilDeLEau();
      }
    }
    return accepte;
  }
  if (fonction && NumFacette(objet) == nfControlePosition &&
      std::any_of(Liens.begin(), Liens.end(),
                  [](TAdresse* l) { return NumFacette(l) == nfRepInf; }))
    refuser(TexteMulti(TexteControlePositionDejaReporte));
  if (fonction) {
    if (EstFilDeLEau(objet)) {
      const std::vector<TAdresse*>& entrees = Comme<TFonction>(objet)->Entrees;
      // On an input, a run-of-water function is refused when it already has a first input other
      // than this channel, or when another item is first here.
      if ((!entrees.empty() && entrees.front() != this) || (premier && premier != objet))
        refuserFilDeLEau();
    } else if (EstFilDeLEau(premier)) {
      refuserFilDeLEau();
    }
  }
  return accepte;
}

void TVoieTrans::Lier(TAdresse* objet) {
  if (!EstItem(objet) || !VerifierLien(objet)) return;
  Form1->ObjetInsere = objet;
  // ObjetInsere is set even when the item is already linked and nothing else happens.
  if (Contient(Liens, objet)) return;
  // An output drives nothing but a type-6 function, which reads it back as an input.
  const bool versSortie = Genre == gvSortie && NumFacette(objet) != nfRepInf;
  // Nothing is stored until the item has accepted its side too.
  if (!AccepteLien(objet, this, !versSortie)) return;
  AjouterTrie(Liens, objet);
  if (Module()->Selectionne) {
    AjouterLigneLien(Form1->ListViewBus[Numero - 1], objet);
  }
  if (versSortie) {
    // For an output, the channel writes the row with the item as the first key and tells the item
    // its output side. For an input, only the item's side is called.
    InsererLien(BaseConfig, objet->Identifiant, Identifiant, lsSimple);
    objet->Lier(this, false);
  } else {
    objet->Lier(this, true);
  }
}

// No checks, no database row and no duplicate test: for links read back when loading.
void TVoieTrans::LierChargement(TAdresse* objet) { AjouterTrie(Liens, objet); }

void TVoieTrans::RetirerLien(TAdresse* objet, bool avecBase) {
  const auto place = std::find(Liens.begin(), Liens.end(), objet);
  if (place == Liens.end()) return;
  Liens.erase(place);
  // avecBase false leaves the database row in place.
  if (avecBase) SupprimerLien(BaseConfig, objet->Identifiant, Identifiant);
}

void TVoieTrans::ViderScenario() {
  // The loop runs over a copy of Liens, so it is not affected by any change that Delier makes. For
  // an output, all of the channel's rows are deleted in one call.
  const std::vector<TAdresse*> liens = Liens;
  if (Genre == gvSortie) {
    SupprimerLiensEsclave(BaseConfig, Identifiant);
    for (TAdresse* item : liens) item->Delier(this, false);
  } else {
    for (TAdresse* item : liens) item->Delier(this, true);
  }
  Liens.clear();
  if (Affiche) Form1->ListViewBus[Numero - 1]->clear();
}

void TVoieTrans::Editer() {
  TFormEditVoie dialogue(Form1, this);
  EditeurVoie = &dialogue;
  Interaction().Montrer(dialogue);
  EditeurVoie = nullptr;
  RafraichirNoeud();
}

void TVoieTrans::RafraichirNoeud() {
  Glisse = false;
  ChoisirImage();
  const int i = Numero - 1;
  Form1->ImageBus[i]->setPixmap(Bitmap);
  Form1->LabelImageBus[i]->setText(DepuisAnsi(Description));
  RafraichirNom();
  // The tree image follows the kind only for kinds up to gvSortieSysteme.
  if (Genre <= gvSortieSysteme) FixerImage(ImageGenre(Genre));
}

void TVoieTrans::RenumeroterModbus(TListe* voies, TListe* sousAdresses) {
  // The channel takes the pool's first free address and reserves it at once. Each field module of
  // its address then takes and reserves the next free sub-address, so no two get the same number.
  const int adresse = voies->PremierLibre();
  EcrireModbusAdresse(BaseConfig, Identifiant, adresse);
  voies->InsererTrie(adresse);
  std::array<TEnfantAdresse, NbMaxRuna> enfants;
  const int nombre = LireEnfantsAdresse(BaseConfig, Identifiant, enfants);
  for (int i = 0; i < nombre; ++i) {
    const int sousAdresse = sousAdresses->PremierLibre();
    EcrireModbusAdresse(BaseConfig, enfants[i].IdAdresse, sousAdresse);
    sousAdresses->InsererTrie(sousAdresse);
  }
}
