#pragma once
// A rack of a CMSI: functions and UGAs in numbered slots (4 for rack 1, 32 otherwise), seen as
// rows of eight. A rack may be declared the mirror of a rack of another CMSI: it then holds the
// same items, each linked to its source item.
#include <QPixmap>
#include <array>
#include <string>

#include "model/TAdresse.h"

class QLabel;
class TCMSI;
class TListe;

class TRack : public TAdresse {
 public:
  TRack(int numero, TAdresse* cmsi);
  ~TRack();

  // Rack 1 only: the two background pictures.
  QPixmap BitmapFond1;
  QPixmap BitmapFond2;
  bool VueConstruite = false;
  // Filled entries per row of eight slots (a function counts 1, a UGA 4). Always the count of
  // the entries themselves: every change ends by recounting, so no sequence of adds, moves,
  // deletes or rebuilds lets it drift.
  std::array<int, 8> NbOccupesRangee{};
  QLabel* ImageFond1 = nullptr;
  QLabel* ImageFond2 = nullptr;

  bool LireVueConstruite() const { return VueConstruite; }
  TCMSI* LireCMSI() const;

  // New item at a slot (0: the next place). False when nothing was created.
  bool AjouterFonction(int numero);
  bool AjouterUGA(int numero);

  // Row counters.
  void CompterRangee(int rangee);
  void DecompterUGA(int rangee);
  void DecompterRangee(int rangee);
  int NbRangeesOccupees() const;
  void RecompterRangees();

  void RenumeroterFonctions();
  // Numbers the functions and UGAs in slot order (functions and UGAs apart) and recounts the
  // rows; the items whose number changed, their tree text left as it was.
  std::vector<TAdresse*> NumeroterItems();
  bool AccepteDepot(TAdresse* objet) const;
  void Deposer(TAdresse* objet);
  void RenumeroterModbus(TListe* pool);

  // Its section of the text report and its element of the XML export, appended to sortie.
  void RapportTexte(std::string& sortie) const;
  void RapportXml(std::string& sortie) const;

  // The rack page and pane.
  void Selectionner();
  void Deselectionner();
  void AfficherVue();
  void CacherVue();

  // Mirror racks.
  void SynchroniserMiroir(TAdresse* objet, bool lier);
  void DelierMiroir(TAdresse* autre, bool sens);
  void SupprimerMiroirs();
  void ActualiserMiroir();

 private:
  // First slot of a UGA placed after the current entries (the next 4k + 1).
  int DebutUGASuivant() const;
  // The slot for a new function, 0 when there is none.
  int PlaceFonction(int numero);
  // The first slot for a new UGA, 0 when there is none; empties and grows the slots it takes.
  int PlaceUGA(int numero);
  void FermerRangee(int rangee);
  // The item of slot (1-based), nullptr when empty or out of range.
  TAdresse* Item(int emplacement) const;
};

// Every rack 1 to 30 of every CMSI whose database key is id; nullptr when none.
TRack* ChercherRack(int id);
