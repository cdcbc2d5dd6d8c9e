#pragma once
// A repeater display of a CMSI, showing functions, UGAs and zones of any panel, each as a normal,
// neighbouring or local item, with what it shows kept per panel for the panel image.
#include <array>
#include <cstdint>
#include <vector>

#include "model/TAdresse.h"

class QTreeWidget;
struct TInfoNemro;

// What a repeater shows of one panel.
struct TFiltreCentrale {
  TAdresse* Centrale = nullptr;
  int NbElements = 0;
  std::vector<TAdresse*> Elements;
  std::vector<TAdresse*> Voisines;
  std::vector<TAdresse*> Locales;
  std::array<std::uint8_t, 128> Masque;
  std::array<std::uint8_t, 128> BitsVoisines{};
  std::array<std::uint8_t, 128> BitsLocales{};
  TFiltreCentrale() { Masque.fill(0xFF); }
};

class TNEMRO : public TAdresse {
 public:
  TNEMRO(int numero, TAdresse* cmsi);
  // Gives the selection back to the panel when the pane showed this repeater; never writes the
  // database.
  ~TNEMRO();

  // Sorted with ComparerAdresses; the objects are owned elsewhere.
  std::vector<TAdresse*> Fonctions;
  std::vector<TAdresse*> UGAs;
  std::vector<TAdresse*> Zones;
  std::vector<TFiltreCentrale*> Filtres;
  bool Affiche = false;

  bool AccepteDepot(TAdresse* objet) const;
  void Deposer(TAdresse* objet);
  // A panel, ECS or rack brings every item it holds.
  void Lier(TAdresse* objet);
  void LierChargement(TAdresse* objet);
  // The same with the link's mode already known (the rebuild reads every link row at once).
  void LierChargement(TAdresse* objet, int mode);
  bool RetirerLien(TAdresse* objet);
  void ViderLiens();
  bool AjouterLien(TAdresse* objet, std::vector<TAdresse*>& liste, QTreeWidget* vue);
  bool RetirerDeListe(TAdresse* objet, std::vector<TAdresse*>& liste);
  void MettreAJourFiltres(TAdresse* objet, bool retrait);
  void ChangerModeLien(TAdresse* objet, int mode);
  // The record whose items hold objet; nullptr when none does.
  TFiltreCentrale* FiltreDe(const TAdresse* objet) const;
  // An item shown that went to another panel moves to that panel's record, with its mode.
  void SuivreCentrale(TAdresse* objet);

  void Selectionner();
  void Deselectionner();
  // The repeater's property dialog; the tree text, and the pane's title while the repeater is
  // shown, follow the label it leaves.
  void Editer();

  // The repeater's records in the panel image.
  int LireNbCentrales() const { return static_cast<int>(Filtres.size()); }
  // Its settings as the panel reads them: byte 0 the sound-stop, re-arming and buzzer flags,
  // byte 1 the two local-zone flags and 0x08 (attached to a CMSI), byte 2 zero.
  std::array<std::uint8_t, 3> LireOctetsOptions() const;
  // The same from its row already read.
  std::array<std::uint8_t, 3> LireOctetsOptions(const TInfoNemro& info) const;
  // The three bitmaps of every per-panel record from the items shown: the mask clears the bit of
  // each item, the two sets hold the neighbouring and the local ones. An item's number is its
  // index in its own panel's compile list, made again here for every CMSI; a zone's is its
  // number.
  void ConstruireFiltres();
  // Sets (effacer: clears) the bit of item b: byte (b - 1) / 8, bit (b - 1) % 8 counted from the
  // least significant. A b outside 1 to 1024 changes nothing.
  static void MettreBit(std::array<std::uint8_t, 128>& bits, int b, bool effacer);
};
