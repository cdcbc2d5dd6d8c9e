// What may be dropped on a function or a UGA (its input list, its output list or its picture),
// and what a drop on the picture does.
#include <initializer_list>

#include "database/FichierProjet.h"
#include "database/FireBEmbed.h"
#include "database/TInfoBase.h"
#include "model/TFonction.h"
#include "model/TUGA.h"
#include "model/TVoieTrans.h"

namespace {

bool Parmi(int valeur, std::initializer_list<int> valeurs) {
  for (int v : valeurs)
    if (v == valeur) return true;
  return false;
}

bool ModeReseau() { return LireInfoBase(BaseConfig).ModeReseau == 1; }

bool AutreCentrale(const TAdresse* a, const TAdresse* b) {
  return a->LireCentrale() != b->LireCentrale();
}

// Items of racks 1 to 30 may be moved onto each other's slots.
bool DeuxRacksNumerotes(const TAdresse* a, const TAdresse* b) {
  return a->Parent->Numero >= 1 && b->Parent->Numero >= 1;
}

bool SansLien(const TVoieTrans* voie) { return voie->Liens.empty(); }

}  // namespace

bool TFonction::AccepteDepot(TAdresse* objet, bool versEntree, bool versSortie) const {
  const int f = LireNumFacette();
  if (versEntree) {
    switch (objet->Type) {
      case tnVoie: {
        const auto* voie = static_cast<TVoieTrans*>(objet);
        switch (voie->SousType) {
          case stDM: return f == 2 && SansLien(voie);
          case stCP: return f == 0 || f == 9 || (f == 6 && SansLien(voie));
          case stEntreeNS: return f == 7 && SansLien(voie);
          case stAlarmeTech: return f == 8 && SansLien(voie);
          default: return false;
        }
      }
      case tnFonction: {
        const int g = NumFacette(objet);
        if (AutreCentrale(this, objet) && g == f) return ModeReseau();
        switch (f) {
          case 2: case 6: case 8: return false;
          case 4: return !Parmi(g, {2, 4, 5, 6, 8});
          case 5: return g == 2;
          case 7: return g != 4 && g != 6;
          default: return !Parmi(g, {4, 6, 8});
        }
      }
      case tnUGA: return !Parmi(f, {2, 4, 5, 6, 8});
      case tnZone: return !Parmi(f, {2, 4, 6, 8});
      default: return false;
    }
  }
  if (versSortie) {
    switch (objet->Type) {
      case tnVoie: {
        const auto* voie = static_cast<TVoieTrans*>(objet);
        if (voie->Genre != gvSortie) return false;
        if (Parmi(f, {0, 3, 7, 9})) return voie->SousType != stSirene && voie->SousType != stContactAux;
        if (f == 1) return voie->SousType != stSirene;
        if (f == 5) return Parmi(voie->SousType, {stSirene, stRelais, stContactAux});
        return false;
      }
      case tnFonction: {
        const int g = NumFacette(objet);
        if (AutreCentrale(this, objet) && g == f) return ModeReseau();
        switch (f) {
          case 2: return !Parmi(g, {2, 4, 6, 8});
          case 4: case 6: return false;
          case 5: return !Parmi(g, {2, 4, 5, 6, 8});
          case 8: return g == 7;
          default: return !Parmi(g, {2, 5, 6, 8});
        }
      }
      case tnUGA: return f == 2;
      default: return false;
    }
  }
  switch (objet->Type) {
    case tnVoie: {
      const TGenreVoie genre = static_cast<TVoieTrans*>(objet)->Genre;
      if (genre == gvEntree) return f != 4 && f != 5;
      if (genre == gvSortie) return f != 2 && f != 4;
      return false;
    }
    case tnFonction:
    case tnUGA: return DeuxRacksNumerotes(this, objet);
    case tnZone: return f != 2;
    default: return false;
  }
}

bool TUGA::AccepteDepot(TAdresse* objet, bool versEntree, bool versSortie) const {
  if (versEntree) {
    switch (objet->Type) {
      case tnFonction: return NumFacette(objet) == 2;
      case tnUGA: return AutreCentrale(this, objet);
      case tnZone: return true;
      default: return false;
    }
  }
  if (versSortie) {
    switch (objet->Type) {
      case tnVoie:
        return Parmi(static_cast<TVoieTrans*>(objet)->SousType, {stSirene, stRelais, stContactAux});
      case tnFonction: return !Parmi(NumFacette(objet), {2, 4, 5, 6, 8});
      case tnUGA: return AutreCentrale(this, objet) && ModeReseau();
      default: return false;
    }
  }
  switch (objet->Type) {
    case tnVoie: return static_cast<TVoieTrans*>(objet)->Genre == gvSortie;
    case tnFonction:
    case tnUGA: return DeuxRacksNumerotes(this, objet);
    case tnZone: return true;
    default: return false;
  }
}

void TFonction::Deposer(TAdresse* objet) {
  switch (objet->Type) {
    case tnVoie: {
      const TGenreVoie genre = static_cast<TVoieTrans*>(objet)->Genre;
      if (genre == gvEntree) Lier(objet, true);
      if (genre == gvSortie) Lier(objet, LireNumFacette() == 6);
      break;
    }
    case tnFonction: objet->InsererEnfant(Numero, Parent); break;
    case tnUGA: objet->InsererEnfant(Numero - (Numero - 1) % 4, Parent); break;
    case tnZone: Lier(objet, true); break;
    default: break;
  }
}

void TUGA::Deposer(TAdresse* objet) {
  switch (objet->Type) {
    case tnFonction:
    case tnUGA: objet->InsererEnfant(Numero, Parent); break;
    case tnZone: Lier(objet, true); break;
    case tnVoie: {
      const TGenreVoie genre = static_cast<TVoieTrans*>(objet)->Genre;
      if (genre == gvEntree) Lier(objet, true);
      if (genre == gvSortie) Lier(objet, false);
      break;
    }
    default: break;
  }
}
