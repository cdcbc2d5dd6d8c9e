// Functions: type code, description, links and numbers.
#include "model/TFonction.h"

#include <algorithm>

#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "model/ItemRack.h"
#include "model/LiensScenario.h"
#include "model/TRack.h"
#include "model/TVoieTrans.h"
#include "model/VisiterNoeud.h"
#include "platform/Interaction.h"
#include "resources/TexteMulti.h"
#include "ui/TForm1.h"
#include "ui/TFormEditFonct.h"

// Each function takes one slot in the panel's count and marks its row of eight: function 9 marks
// row 1.
TFonction::TFonction(int numero, TAdresse* rack) : TAdresse(numero, tnFonction, rack) {
  FixerImage(9);
  CompterCases(this, 1);
  static_cast<TRack*>(rack)->CompterRangee((numero - 1) / 8);
}

// Undoes the slot count; a selected function hands the tree selection to its rack before its
// picture goes.
TFonction::~TFonction() {
  CompterCases(this, -1);
  if (Selectionne) SelectionnerNoeudArbre(Parent->Noeud);
  DetruireImage();
}

// Null or any object that is neither a function nor a UGA gives -1 with no database read.
int NumFacette(const TAdresse* objet) {
  if (!objet || (objet->Type != tnFonction && objet->Type != tnUGA)) return -1;
  return LireNumFacette(BaseConfig, objet->Identifiant);
}

bool EstFilDeLEau(const TAdresse* objet) {
  // Both tests must hold: type code nfMasquee and a nonzero FDO; the type check comes first so
  // other objects cost no FDO read.
  if (!objet || objet->Type != tnFonction || NumFacette(objet) != nfMasquee) return false;
  return LireInfoFonct(BaseConfig, objet->Identifiant).FDO != 0;
}

int TFonction::LireNumFacette() const { return NumFacette(this); }

std::string TFonction::LireDescription() const {
  // Indexed by type code 0 to 8; code 9 and -1 fall outside and give an empty description.
  static constexpr int Textes[] = {
      TexteFonctionAvecControlePosition, TexteFonctionSansControlePosition,
      TexteFonctionCategorieB,           TexteFonctionCommandeParRupture,
      TexteFonctionSansCommandeManuelle, TexteFonctionUGAIGH,
      TexteFonctionReportInformation,    TexteFonctionMasquee,
      TexteFonctionAlarmeTechnique};
  const int f = LireNumFacette();
  if (f < 0 || f > 8) return "";
  return TexteMultiAnsi(Textes[f]);
}

bool TFonction::EstFilDeLEau() const { return ::EstFilDeLEau(this); }

int TFonction::NumeroGlobal() const { return NumeroGlobalItem(this); }

int TFonction::RenumeroterModbus(TListe* pool) { return RenumeroterModbusItem(this, pool); }

QPoint TFonction::PositionImage(int numero, bool rackUn) const {
  return PositionImageItem(numero, rackUn, Form1->Ihm->LargeurCase);
}

void TFonction::QuitterNemros() { QuitterNemrosItem(this, LiensNemro); }

void TFonction::Editer() {
  TFormEditFonct dialogue(Form1, this);
  EditeurFonction = &dialogue;
  Interaction().Montrer(dialogue);
  EditeurFonction = nullptr;
  RafraichirNoeud();
}

// ---- Links ----

void AfficherRefusFilDeLEau() {
  AfficherMessage(std::string("Choix incompatible avec le mode fil de l'eau"));
}

static void RefuserFilDeLEau(bool& accepte) {
  AfficherRefusFilDeLEau();
  accepte = false;
}

bool TFonction::VerifierLien(TAdresse* objet, bool entree) const {
  const int f = LireNumFacette();
  const bool filDeLEau = EstFilDeLEau();
  // Every check runs even after a refusal, so one link can show several messages before false is
  // returned.
  bool accepte = true;
  if (const auto* voie = Comme<TVoieTrans>(objet)) {
    const std::vector<TAdresse*>& liens = voie->Liens;
    const TAdresse* premier = liens.empty() ? nullptr : liens.front();
    const auto lieA = [&](auto condition) { return std::any_of(liens.begin(), liens.end(), condition); };
    if (entree) {
      // A position-control function refuses an input channel already linked to an
      // information-report function.
      if (f == nfControlePosition && lieA([](TAdresse* l) { return NumFacette(l) == nfRepInf; })) {
        AfficherMessage(TexteMulti(TexteControlePositionDejaReporte));
        accepte = false;
      }
      if (filDeLEau) {
        // A fil de l'eau function takes only this channel as its input, and only when the channel
        // has no link or its first link is this function.
        if ((!Entrees.empty() && Entrees.front() != objet) || (premier && premier != this))
          RefuserFilDeLEau(accepte);
      } else if (::EstFilDeLEau(premier)) {
        RefuserFilDeLEau(accepte);
      }
    } else {
      // A UGA IGH output channel must link to nothing but this function; other types refuse a
      // channel already driven by a UGA or a UGA IGH function.
      if (f == nfUGAIGH) {
        if (lieA([this](TAdresse* l) { return l != this; })) {
          AfficherMessage(TexteMulti(TexteVoieDejaCommandee));
          accepte = false;
        }
      } else if (lieA([](TAdresse* l) { return l->Type == tnUGA || NumFacette(l) == nfUGAIGH; })) {
        AfficherMessage(TexteMulti(TexteVoieCommandeeParUGA));
        accepte = false;
      }
      if (filDeLEau) {
        if (premier && premier != this) RefuserFilDeLEau(accepte);
      } else if (::EstFilDeLEau(premier)) {
        RefuserFilDeLEau(accepte);
      }
    }
  } else if (entree) {
    // Off channels, a fil de l'eau function refuses functions and zones as inputs.
    if (filDeLEau && (objet->Type == tnFonction || objet->Type == tnZone)) RefuserFilDeLEau(accepte);
  } else if (objet->Type == tnFonction && (filDeLEau || ::EstFilDeLEau(objet))) {
    RefuserFilDeLEau(accepte);
  }
  return accepte;
}

void TFonction::Lier(TAdresse* objet, bool entree) { LierItem(this, objet, entree); }

// A type-6 function keeps the output channels it reads back among its inputs: when the other
// side asks to leave its outputs, the partner is looked for there unless it is a true output.
void TFonction::RetirerLien(TAdresse* objet, bool entree) {
  // Example: a type-6 function asked to drop an output that is not in Sorties removes it from
  // Entrees instead.
  const bool dansEntrees = entree || (LireNumFacette() == nfRepInf && !Contient(Sorties, objet));
  RetirerDeListe(this, objet, dansEntrees);
}

void TFonction::ViderScenario() { ViderScenarioItem(this); }

void TFonction::LierChargement(TAdresse* objet, bool entree) {
  LierChargementItem(this, objet, entree);
}
