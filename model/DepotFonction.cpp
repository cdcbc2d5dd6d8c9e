// What may be dropped on a function or a UGA (its input list, its output list or its picture),
// and what a drop on the picture does.
#include <initializer_list>

#include "database/FichierProjet.h"
#include "database/FireBEmbed.h"
#include "database/TInfoBase.h"
#include "model/VisiterNoeud.h"

namespace {

// Linear search of the short literal list; an empty list gives false.
bool Parmi(int valeur, std::initializer_list<int> valeurs) {
  for (int v : valeurs)
    if (v == valeur) return true;
  return false;
}

// Reads the database's info record on each call, so a change of mode counts at the next drop; only
// the value 1 means network mode.
bool ModeReseau() { return LireInfoBase(BaseConfig).ModeReseau == 1; }

bool AutreCentrale(const TAdresse* a, const TAdresse* b) {
  return a->LireCentrale() != b->LireCentrale();
}

// Items of racks 1 to 30 may be moved onto each other's slots.
bool DeuxRacksNumerotes(const TAdresse* a, const TAdresse* b) {
  // Both nodes must have a parent; an item of rack 0 has parent number 0 and so never takes part
  // in a swap.
  return a->Parent->Numero >= 1 && b->Parent->Numero >= 1;
}

// A channel that already carries a link refuses the facets that test this, so such an input feeds
// only one function.
bool SansLien(const TVoieTrans* voie) { return voie->Liens.empty(); }

}  // namespace

// Exactly one rule set applies: the input list when versEntree, else the output list when
// versSortie, else the picture; versEntree wins when both flags are set.
bool TFonction::AccepteDepot(TAdresse* objet, bool versEntree, bool versSortie) const {
  const int f = LireNumFacette();
  // A function of another panel of the same type may be linked on either side only in network
  // mode; otherwise the table of the side decides.
  const auto fonction = [this, f](const TFonction& autre, auto regle) {
    const int g = NumFacette(&autre);
    // A function of another panel with the same facet skips the side's table: for example, CatB
    // onto CatB across panels is accepted only in network mode. A different facet, or the same
    // panel, goes to the table.
    if (AutreCentrale(this, &autre) && g == f) return ModeReseau();
    return regle(g);
  };
  if (versEntree) {
    return VisiterNoeud(
        *objet,
        Cas{[f](TVoieTrans& voie) {
              // The channel's sub-type picks the facet it may feed; DM, input NS and technical
              // alarm inputs also need the channel to be free.
              switch (voie.SousType) {
                case stDM: return f == nfCatB && SansLien(&voie);
                case stCP:
                  return f == nfControlePosition || f == nfCommandeManuelle ||
                         (f == nfRepInf && SansLien(&voie));
                case stEntreeNS: return f == nfMasquee && SansLien(&voie);
                case stAlarmeTech: return f == nfAT && SansLien(&voie);
                default: return false;
              }
            },
            [&](TFonction& autre) {
              return fonction(autre, [f](int g) {
                switch (f) {
                  // These three facets accept no function on their input side, whatever its facet.
                  case nfCatB: case nfRepInf: case nfAT: return false;
                  case nfCommandeUGA:
                    return !Parmi(g, {nfCatB, nfCommandeUGA, nfUGAIGH, nfRepInf, nfAT});
                  case nfUGAIGH: return g == nfCatB;
                  case nfMasquee: return g != nfCommandeUGA && g != nfRepInf;
                  default: return !Parmi(g, {nfCommandeUGA, nfRepInf, nfAT});
                }
              });
            },
            [f](TUGA&) { return !Parmi(f, {nfCatB, nfCommandeUGA, nfUGAIGH, nfRepInf, nfAT}); },
            [f](TZone&) { return !Parmi(f, {nfCatB, nfCommandeUGA, nfRepInf, nfAT}); },
            Rendre<TCMSI, TECS, TBus, TKOVA, TRack, TNEMRO>(false)});
  }
  if (versSortie) {
    return VisiterNoeud(
        *objet,
        Cas{[f](TVoieTrans& voie) {
              // Only output channels go on the output list; sirens and auxiliary contacts are
              // refused by most facets, and a UGA-IGH takes only sirens, relays and auxiliary
              // contacts.
              if (voie.Genre != gvSortie) return false;
              if (Parmi(f, {nfControlePosition, nfRupture, nfMasquee, nfCommandeManuelle}))
                return voie.SousType != stSirene && voie.SousType != stContactAux;
              if (f == nfSansControlePosition) return voie.SousType != stSirene;
              if (f == nfUGAIGH) return Parmi(voie.SousType, {stSirene, stRelais, stContactAux});
              return false;
            },
            [&](TFonction& autre) {
              return fonction(autre, [f](int g) {
                switch (f) {
                  // A CatB output may drive any function except the excluded facets, for example a
                  // Masquee function (g = nfMasquee) is accepted.
                  case nfCatB: return !Parmi(g, {nfCatB, nfCommandeUGA, nfRepInf, nfAT});
                  case nfCommandeUGA: case nfRepInf: return false;
                  case nfUGAIGH:
                    return !Parmi(g, {nfCatB, nfCommandeUGA, nfUGAIGH, nfRepInf, nfAT});
                  case nfAT: return g == nfMasquee;
                  default: return !Parmi(g, {nfCatB, nfUGAIGH, nfRepInf, nfAT});
                }
              });
            },
            [f](TUGA&) { return f == nfCatB; },
            Rendre<TCMSI, TECS, TBus, TKOVA, TRack, TZone, TNEMRO>(false)});
  }
  // On the picture, a channel is accepted by its kind, an item only when it swaps slots within
  // numbered racks, and a zone unless this function is CatB.
  return VisiterNoeud(
      *objet, Cas{[f](TVoieTrans& voie) {
                    if (voie.Genre == gvEntree) return f != nfCommandeUGA && f != nfUGAIGH;
                    if (voie.Genre == gvSortie) return f != nfCatB && f != nfCommandeUGA;
                    return false;
                  },
                  Pour<TFonction, TUGA>([this](auto& item) { return DeuxRacksNumerotes(this, &item); }),
                  [f](TZone&) { return f != nfCatB; },
                  Rendre<TCMSI, TECS, TBus, TKOVA, TRack, TNEMRO>(false)});
}

bool TUGA::AccepteDepot(TAdresse* objet, bool versEntree, bool versSortie) const {
  if (versEntree) {
    // A UGA's input takes only CatB functions, UGAs of another panel and any zone.
    return VisiterNoeud(
        *objet, Cas{[](TFonction& fonction) { return NumFacette(&fonction) == nfCatB; },
                    [this](TUGA& autre) { return AutreCentrale(this, &autre); },
                    Rendre<TZone>(true),
                    Rendre<TCMSI, TECS, TBus, TKOVA, TVoieTrans, TRack, TNEMRO>(false)});
  }
  if (versSortie) {
    // On its output, a UGA of another panel also needs network mode.
    return VisiterNoeud(
        *objet, Cas{[](TVoieTrans& voie) {
                      return Parmi(voie.SousType, {stSirene, stRelais, stContactAux});
                    },
                    [](TFonction& fonction) {
                      return !Parmi(NumFacette(&fonction),
                                    {nfCatB, nfCommandeUGA, nfUGAIGH, nfRepInf, nfAT});
                    },
                    [this](TUGA& autre) { return AutreCentrale(this, &autre) && ModeReseau(); },
                    Rendre<TCMSI, TECS, TBus, TKOVA, TRack, TZone, TNEMRO>(false)});
  }
  return VisiterNoeud(
      *objet, Cas{[](TVoieTrans& voie) { return voie.Genre == gvSortie; },
                  Pour<TFonction, TUGA>([this](auto& item) { return DeuxRacksNumerotes(this, &item); }),
                  Rendre<TZone>(true),
                  Rendre<TCMSI, TECS, TBus, TKOVA, TRack, TNEMRO>(false)});
}

void TFonction::Deposer(TAdresse* objet) {
  // A dropped item moves into this function's slot; a UGA is aligned down to the start of its
  // group of four, for example Numero 7 gives 7 - (6 % 4) = 5.
  VisiterNoeud(
      *objet, Cas{[this](TVoieTrans& voie) {
                    if (voie.Genre == gvEntree) Lier(&voie, true);
                    // An output channel is linked with the flag set only when this function is
                    // RepInf; input channels always get it.
                    if (voie.Genre == gvSortie) Lier(&voie, LireNumFacette() == nfRepInf);
                  },
                  [this](TFonction& fonction) { fonction.InsererEnfant(Numero, Parent); },
                  [this](TUGA& uga) { uga.InsererEnfant(Numero - (Numero - 1) % 4, Parent); },
                  [this](TZone& zone) { Lier(&zone, true); },
                  Rien<TCMSI, TECS, TBus, TKOVA, TRack, TNEMRO>()});
}

void TUGA::Deposer(TAdresse* objet) {
  // Unlike a function, a UGA inserts a dropped UGA at its own number, with no alignment.
  VisiterNoeud(
      *objet, Cas{Pour<TFonction, TUGA>([this](auto& item) { item.InsererEnfant(Numero, Parent); }),
                  [this](TZone& zone) { Lier(&zone, true); },
                  [this](TVoieTrans& voie) {
                    if (voie.Genre == gvEntree) Lier(&voie, true);
                    // Output channels are always linked with the flag cleared, input channels with
                    // it set.
                    if (voie.Genre == gvSortie) Lier(&voie, false);
                  },
                  Rien<TCMSI, TECS, TBus, TKOVA, TRack, TNEMRO>()});
}
