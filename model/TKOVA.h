#pragma once
// A bus module: five channels, channel n in slot n - 1, and its picture on the bus pane.
#include <QPixmap>
#include <QPoint>
#include <string>

#include "model/EnregistrementsImage.h"
#include "model/TAdresse.h"

class ObjectLabel;
class QColor;
class TFichier;
class TListe;

class TKOVA : public TAdresse {
 public:
  TKOVA(int numero, TAdresse* bus);
  // Gives the selection back to the bus when the module was the one shown; frees the picture.
  ~TKOVA();

  QPixmap Bitmap;
  bool DoubleClic = false;
  bool ImageConstruite = false;
  ObjectLabel* Image = nullptr;
  ObjectLabel* Etiquette = nullptr;
  bool Glisse = false;
  // The module whose channels the bus pane shows.
  bool Selectionne = false;

  // The five channels of a new module, with their rows and channel addresses.
  void CreerVoies();
  bool AccepteDepot(TAdresse* objet) const;
  void Deposer(TAdresse* objet);
  void Selectionner(bool multiple);
  void Deselectionner();
  void RafraichirNoeud();
  void RenumeroterModbus(TListe* voies, TListe* sousAdresses);

  // Panel image: the module's 41-byte record (its five channel blocks and their CRC) into
  // fichierModule, a 10-byte record per channel into fichierVoies, one per field module of a
  // channel in use into fichierSousAdresses; the channel entries of the table. position is the
  // module's 0-based place in the module list, nbFonctions the length of the compile list; the
  // label and sub-address offsets move past what the records point at. Returns fichierModule's
  // counter.
  int EcrireEnregistrement(int position, TFichier& fichierModule, TFichier& fichierSousAdresses,
                           TFichier& fichierVoies, int& offsetLibelle, int& offsetSousAdresse,
                           int nbFonctions, const TListeCompil& multiLiens,
                           const TListeCompil& compil, TTableJbusVoies& table,
                           const TLecturesImage& lectures, TMessagesCompil& messages);

  // Its section of the text report and its element of the XML export, appended to sortie.
  void RapportTexte(std::string& sortie) const;
  void RapportXml(std::string& sortie) const;

  // Picture on the bus pane.
  QPoint PositionImage(int numero) const;
  void ConstruireImage();
  // The frame of the picture in that colour.
  void DessinerCadre(const QColor& couleur);
  // True when the module is not the selected one.
  bool DetruireImage();
  bool CacherImage();
  void AfficherVoies();
  void CacherVoies();
};
