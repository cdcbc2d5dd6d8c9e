#pragma once
// A channel of a bus module.
#include <QPixmap>
#include <string>
#include <vector>

#include "model/TAdresse.h"

class TFormEditVoie;

enum TGenreVoie { gvEntree = 0, gvSortie = 1, gvNonUtilisee = 2, gvEntreeSysteme = 3, gvSortieSysteme = 4 };
enum TSousTypeVoie {
  stDAS = 0,
  stSirene = 1,
  stRelais = 2,
  stContactAux = 3,
  stDM = 4,
  stCP = 5,
  stEntreeNS = 6,
  stAlarmeTech = 7,
  stAlim = 8
};

class TVoieTrans : public TAdresse {
 public:
  TFormEditVoie* EditeurVoie = nullptr;
  QPixmap Bitmap;
  bool Affiche = false;
  bool Reboucle = false;
  bool DoubleClic = false;
  TGenreVoie Genre = gvNonUtilisee;
  // 0 rupture, 1 emission, 2 impulsionnel.
  int ModeSortie = 0;
  TSousTypeVoie SousType = stDAS;
  std::string Description;
  bool Glisse = false;
  // The linked functions and UGAs, sorted with ComparerAdresses (not owned).
  std::vector<TAdresse*> Liens;
};
