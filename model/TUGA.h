#pragma once
// An alarm management unit: four consecutive rack slots, the first on 4k + 1.
#include <QPixmap>
#include <QPoint>
#include <array>
#include <string>
#include <vector>

#include "model/EnregistrementsImage.h"
#include "model/TAdresse.h"

class TFormEditFonct;
class TNEMRO;
class TFichier;
class TListe;
class TListeCompil;
class ObjectLabel;

class TUGA : public TAdresse {
 public:
  TUGA(int numero, TAdresse* rack);
  ~TUGA();

  QPixmap Bitmap;
  TFormEditFonct* EditeurFonction = nullptr;
  bool ImageConstruite = false;
  bool Selectionne = false;
  bool DoubleClic = false;
  std::array<int, 4> RectBarre1{112, 118, 184, 125};
  std::array<int, 4> RectBarre2{112, 140, 184, 147};
  ObjectLabel* Image = nullptr;
  ObjectLabel* Etiquette = nullptr;
  bool Glisse = false;
  std::vector<TAdresse*> Entrees;
  std::vector<TAdresse*> Sorties;
  std::vector<TNEMRO*> LiensNemro;
  // The restricted-alarm delay is beyond the conformity limit.
  bool NonConforme = false;

  std::string LireDescription() const { return "UGA"; }
  bool AccepteDepot(TAdresse* objet, bool versEntree, bool versSortie) const;
  void Deposer(TAdresse* objet);
  void Lier(TAdresse* objet, bool entree);
  // The checks of this side of a link; a refusal shows its messages.
  bool VerifierLien(TAdresse* objet, bool entree) const;
  void RetirerLien(TAdresse* objet, bool entree);
  void ViderScenario();
  void LierChargement(TAdresse* objet, bool entree);
  int NumeroGlobal() const;
  int RenumeroterModbus(TListe* pool);
  QPoint PositionImage(int numero, bool rackUn) const;
  void QuitterNemros();
  // Opens the property dialog; the tree text follows what it wrote.
  void Editer();
  // The mirror partners of other panels (UGAs of another panel, each both an input and an
  // output of this item, tied to it by the mirror rows) counted and appended once to liste.
  int ListerLiensReseau(TListeCompil& liste);

  // Panel image: as a function's record (type 9, no input table); the non-conformity is taken
  // from the stored delay, so a reopened configuration still reports it.
  int EcrireEnregistrement(TFichier& fichier, int index, int& offsetLibelle, int offsetVoies,
                           int offsetSortie, TTableJbusFonctions& table,
                           const TLecturesImage& lectures, TMessagesCompil& messages);
  int EcrireVoiesScenario(TFichier* fichier, const TListeCompil& multiLiens, bool compteSeul) const;

  // Its section of the text report and its element of the XML export, appended to sortie.
  void RapportTexte(std::string& sortie) const;
  void RapportXml(std::string& sortie) const;

  // Picture on the rack pane.
  void ConstruireImage();
  bool DetruireImage();
  bool CacherImage();
  void DessinerCadre();
  void Selectionner(bool multiple);
  void Deselectionner();
  void RafraichirNoeud();
};
