#pragma once
// A repeater display of a CMSI, showing functions, UGAs and zones of any panel.
#include <array>
#include <cstdint>
#include <vector>

#include "model/TAdresse.h"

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
  ~TNEMRO();

  // Sorted with ComparerAdresses; the objects are owned elsewhere.
  std::vector<TAdresse*> Fonctions;
  std::vector<TAdresse*> UGAs;
  std::vector<TAdresse*> Zones;
  std::vector<TFiltreCentrale*> Filtres;
  bool Affiche = false;
};
