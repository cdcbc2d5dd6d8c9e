#pragma once
// A safety function in one rack slot: a scenario node driven by its inputs and driving its
// outputs.
#include <QPixmap>
#include <QPoint>
#include <array>
#include <string>
#include <vector>

#include "model/EnregistrementsImage.h"
#include "model/TAdresse.h"

class QLabel;
class QMouseEvent;
class TFormEditFonct;
class TNEMRO;
class TFichier;
class TListe;
class TListeCompil;
class ObjectLabel;

class TFonction : public TAdresse {
 public:
  TFonction(int numero, TAdresse* rack);
  ~TFonction();

  TFormEditFonct* EditeurFonction = nullptr;
  QPixmap Bitmap;
  bool ImageConstruite = false;
  bool Selectionne = false;
  bool DoubleClic = false;
  // Bars of the picture: left, top, right, bottom.
  std::array<int, 4> RectBarre1{102, 4, 184, 10};
  std::array<int, 4> RectBarre2{102, 28, 184, 34};
  ObjectLabel* Image = nullptr;
  ObjectLabel* Etiquette = nullptr;
  bool Glisse = false;
  // Sorted with ComparerAdresses; the objects are owned elsewhere.
  std::vector<TAdresse*> Entrees;
  std::vector<TAdresse*> Sorties;
  std::vector<TNEMRO*> LiensNemro;

  // The function's type code, read from the database; -1 without fonction row.
  int LireNumFacette() const;
  std::string LireDescription() const;
  bool EstFilDeLEau() const;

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
  // Opens the property dialog; the picture and the tree text follow what it wrote.
  void Editer();
  // The mirror partners of other panels (functions of another panel, each both an input and an
  // output of this item, tied to it by the mirror rows) counted and appended once to liste.
  int ListerLiensReseau(TListeCompil& liste);

  // Panel image: the function's 30-byte record (index: its place in the compile list; the three
  // offsets: its channel list and link tables, 0 for none), its MODBUS entry and its checks; the
  // label offset moves past its name. Returns the file's counter.
  int EcrireEnregistrement(TFichier& fichier, int index, int& offsetLibelle, int offsetVoies,
                           int offsetSortie, int offsetEntree, TTableJbusFonctions& table,
                           const TLecturesImage& lectures, TMessagesCompil& messages);
  // The global numbers of the channels it drives, then of those that drive it, multi-link
  // channels left out, and an end word; nothing when no channel is listed. Returns the size;
  // with compteSeul nothing is written (fichier may then be null).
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

// The type codes of functions (NUMFACETTE of their typefonction row), by which their pictures,
// rules and records are chosen. Unscoped so that they compare with the codes the reads return.
enum TNumFacette : int {
  nfControlePosition = 0,      // DAS with position control
  nfSansControlePosition = 1,  // DAS without position control
  nfCatB = 2,                  // category B
  nfRupture = 3,               // command by break
  nfCommandeUGA = 4,           // UGA command, without manual command
  nfUGAIGH = 5,                // UGA IGH, and the UGAs' own type
  nfRepInf = 6,                // information report: reads output channels back
  nfMasquee = 7,               // hidden, on rack 0; "fil de l'eau" when its FDO is set
  nfAT = 8,                    // technical alarm
  nfCommandeManuelle = 9,      // manual command
};

// NUMFACETTE of an object: a function's type code, -1 for anything else.
int NumFacette(const TAdresse* objet);
// A function in "fil de l'eau" mode (type code nfMasquee with FDO set).
bool EstFilDeLEau(const TAdresse* objet);
// The message of every link that the "fil de l'eau" mode refuses.
void AfficherRefusFilDeLEau();
