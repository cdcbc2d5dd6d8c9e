#pragma once
// Geometry of the pictures of the bus and rack panes, computed once from the sizes of GroupRack
// and GroupBus when the main window is built; resizing the window later changes nothing.
#include <QFont>
#include <QSize>

class TForm1;

class TIHM {
 public:
  // From the sizes of the window's GroupRack and of the area of GroupBus that holds the module
  // pictures, which starts hautModules below the group's top (under its title).
  TIHM(TForm1* fenetre, QSize groupRack, QSize groupBus, int hautModules = 0);

  TForm1* Fenetre;
  int HauteurCase;
  int LargeurCase;
  int HauteurUGA;
  int LargeurUGA;
  int LargeurLibelleFonction;
  int HautLibelleFonction;
  int GaucheLibelleFonction;
  int LargeurLibelleUGA;
  int HautLibelleUGA;
  int GaucheLibelleUGA;
  int HauteurModule;
  int LargeurModule;
  int LargeurLibelleModule;
  int HautLibelleModule;
  int GaucheLibelleModule;
  int HauteurFond1;
  int LargeurFond1;
  int HautFond1;
  int GaucheFond1;
  int HauteurFond2;
  int LargeurFond2;
  int HautFond2;
  int GaucheFond2;
  int EcartModuleY;
  int EcartModuleX;
  // Top of the module pictures' area in GroupBus.
  int HautModules;
  // The part of a picture's width that its caption's label takes (from the picture's left): the
  // label's offset and width above, kept on the picture's face so that no caption is written on
  // the outline.
  struct TBande {
    int Gauche;
    int Largeur;
  };
  TBande BandeFonction;
  TBande BandeUGA;
  TBande BandeModule;
  // The fonts of the captions over the function, UGA and module pictures: the panes' own, made
  // smaller where the longest caption of the kind would not fit its label.
  QFont PoliceLibelleFonction;
  QFont PoliceLibelleUGA;
  QFont PoliceLibelleModule;

  // Chooses the three fonts from the fonts of GroupRack and GroupBus.
  void AjusterPolices(const QFont& rack, const QFont& bus);
};
