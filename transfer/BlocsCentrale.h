#pragma once
// The two panel blocks at the head of a CMSI's image: block 1 (86 bytes) the panel's counts,
// options, access codes and logo; block 2 (96 bytes) the configuration's names, dates and
// versions.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/ListeCompil.h"

class TCMSI;
class TFichier;
struct TInfoBase;

// What block 1 carries of the compile beyond the panel's own counts.
struct TComptesBloc1 {
  int E = 0;             // ECS panels
  int Enregistrements = 0;  // records at directory entry 3: functions, UGAs, multi-link channels
  int Zones = 0;         // zones of all ECS panels (empty slots left out)
  int N = 0;             // repeaters
  int X = 0;             // remote links
  int Aleatoire = 0;     // 0 to 32767
};

// Block 1. The panel's network-mode option (bit 4 of OctetOptions) follows the configuration's
// network mode first. A stored logo that cannot be read is reported and sent blank.
void EcrireBloc1(TCMSI& cmsi, const TInfoBase& info, const TComptesBloc1& comptes,
                 TFichier& fichier, TMessagesCompil& messages);
void EcrireBloc2(const TInfoBase& info, TFichier& fichier);

// The 48 bytes of an imported logo from its stored text: 48 decimal numbers from 0 to 255, each
// followed by "-" (what follows the last "-" is ignored). Nothing for any other text.
std::optional<std::array<std::uint8_t, 48>> LireLogo(const std::string& texte);
// A text of decimal digits (an optional sign before them) as its value; 0 for any other text.
int ValeurDecimale(const std::string& texte);
