#pragma once
// A channel of a bus module: an input, an output, a system input or output, or not in use. It
// takes part in scenarios through its links to functions and UGAs; field modules addressed on it
// live in the database only.
#include <QPixmap>
#include <cstdint>
#include <string>
#include <vector>

#include "model/EnregistrementsImage.h"
#include "model/TAdresse.h"

class TFichier;
class TFormEditVoie;
class TKOVA;
class TListe;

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
  TVoieTrans(int numero, TAdresse* module);
  // Leaves the bus pane's panel; never writes the database.
  ~TVoieTrans();

  TFormEditVoie* EditeurVoie = nullptr;
  QPixmap Bitmap;
  bool Affiche = false;
  bool Reboucle = false;
  bool DoubleClic = false;
  TGenreVoie Genre = gvNonUtilisee;
  // 0 rupture, 1 emission, 2 impulsionnel.
  int ModeSortie = 2;
  // A TSousTypeVoie, or 9 for a system mode without sub-type.
  TSousTypeVoie SousType = stDAS;
  std::string Description;
  bool Glisse = false;
  // The linked functions and UGAs, sorted with ComparerAdresses (not owned).
  std::vector<TAdresse*> Liens;

  TGenreVoie LireGenre() const { return Genre; }
  TSousTypeVoie LireSousType() const { return SousType; }
  void FixerGenre(TGenreVoie genre) { Genre = genre; }
  void FixerReboucle(bool reboucle) { Reboucle = reboucle; }
  void FixerModeSortie(int mode) { ModeSortie = mode; }
  void FixerSousType(TSousTypeVoie sousType) { SousType = sousType; }
  bool EstCP() const { return SousType == stCP; }
  TKOVA* Module() const;

  // (bus - 1) x 160 + (module - 1) x 5 + channel: 1 to 640.
  int NumeroGlobal() const;
  std::string LireDescription() const;
  std::string LireTexteModeSortie() const;

  bool AccepteDepot(TAdresse* objet) const;
  void Deposer(TAdresse* objet);
  // Links a function or UGA once both sides accepted it.
  void Lier(TAdresse* objet);
  // The channel's own checks of a link; a refusal shows its messages.
  bool VerifierLien(TAdresse* objet) const;
  void LierChargement(TAdresse* objet);
  void RetirerLien(TAdresse* objet, bool avecBase);
  void ViderScenario();
  // Opens the property dialog; the picture and the tree text follow what it wrote.
  void Editer();
  void RafraichirNoeud();
  void RenumeroterModbus(TListe* voies, TListe* sousAdresses);

  // Panel image. The channel's block of the module record, at (Numero - 1) x 8 of blocs (the
  // bytes after the module number): 8 bytes, 6 for channel 5; indexCompil is its number as a
  // multi-link channel, -1 for any other. Returns the block's size.
  int EcrireBloc(std::uint8_t* blocs, int indexCompil, const TListeCompil& compil,
                 const TLecturesImage& lectures, TMessagesCompil& messages) const;
  // The type code of the channel from its row (mode, N: normally closed input, k: field-module
  // kind, A: field modules present, filtering).
  int CodeType(int idMode, bool n, int k, bool a, int filtrage) const;
  // A record per field module, in number order; the label offset moves past their labels.
  // Returns the number of records.
  int EcrireSousAdresses(TFichier& fichier, int& offsetLibelle,
                         const TLecturesImage& lectures) const;
  // "Voie n", as the findings name the channel, and " (BUS b  KOVA m)", where it stands.
  std::string NomCompil() const;
  std::string LieuCompil() const;

  // Its section of the text report and its element of the XML export, appended to sortie.
  void RapportTexte(std::string& sortie) const;
  void RapportXml(std::string& sortie) const;

  // The channel's panel of the bus pane (index Numero - 1).
  void ChoisirImage();
  void AfficherPanneau();
  void CacherPanneau();
};

// Tree image of a channel by its kind.
int ImageGenre(TGenreVoie genre);

// The output-mode text that follows an output's description: 0 "Rupture", 1 "Émission",
// 2 "Impulsionnel", none for any other mode.
std::string TexteModeSortie(int modeSortie);

// Every description a channel picture can carry, each kind with each output mode (Windows-1252):
// the bus panels make the pictures wide enough for the longest.
std::vector<std::string> DescriptionsVoie();
