#include "model/TNEMRO.h"

TNEMRO::TNEMRO(int numero, TAdresse* cmsi) : TAdresse(numero, tnNemro, cmsi) {
  FixerImage(ImageType(tnNemro));
}

TNEMRO::~TNEMRO() {
  if (Affiche) SelectionnerNoeudArbre(Parent->Noeud);
  for (TFiltreCentrale* filtre : Filtres) delete filtre;
}
