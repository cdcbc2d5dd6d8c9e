#pragma once
// The frame of a CMSI's configuration image: the 64-byte header, then the directory of 19
// entries (a 4-byte image offset and a 1-byte record size each), then the sections in the order
// "CompileConf.hex" (directory, panel blocks, record tables), "CompileLabel", "CompileFctDas",
// "CompileScenarioExterne", "CompileConfigReseau", "CompileScenario". The scenario section comes
// last in the image though its entry (16) stands before the entries of the two network sections.
#include <array>
#include <cstdint>

#include "model/EnregistrementsImage.h"

class TFichier;

inline constexpr int TailleEnteteImage = 64;
inline constexpr int NbEntreesRepertoire = 19;
inline constexpr int TailleEntreeRepertoire = 5;
inline constexpr int TailleRepertoire = NbEntreesRepertoire * TailleEntreeRepertoire;
inline constexpr int TailleBloc1 = 86;
inline constexpr int TailleBloc2 = 96;
inline constexpr int TailleEnregECS = 13;
inline constexpr int TailleEnregZone = 11;
inline constexpr int TailleIndexNemro = 13;
inline constexpr int TailleEnteteNemro = 78;
inline constexpr int TailleCentraleNemro = 428;
inline constexpr int TailleEnteteReseau = 10;
inline constexpr int TailleEnregReseau = 5;
inline constexpr int TailleLienDistant = 12;

// What the directory is computed from, all taken from the compiled panel's configuration.
struct TComptesImage {
  int F = 0;  // functions and UGAs of the compile list
  int V = 0;  // multi-link channels
  int M = 0;  // bus modules
  int R = 0;  // field-module sub-addresses
  int E = 0;  // ECS panels of the installation
  int Z = 0;  // zone slots of all ECS panels, empty slots included
  int N = 0;  // repeaters
  int B = 0;  // bytes of the repeater data blocks
  int L = 0;  // bytes of "CompileLabel"
  int D = 0;  // bytes of "CompileFctDas"
  int X = 0;  // remote links: entries of "CompileScenarioExterne"
  int P = 0;  // other panels of the network
};

struct TEntreeRepertoire {
  int Offset = 0;
  int TailleEnreg = 0;  // 0 for a block or section of its own layout
};

// Entry n in element n - 1.
using TRepertoireImage = std::array<TEntreeRepertoire, NbEntreesRepertoire>;

TRepertoireImage CalculerRepertoire(const TComptesImage& comptes);
// The directory as the image holds it: 95 bytes.
void EcrireRepertoire(const TRepertoireImage& repertoire, TFichier& fichier);
// The header: its own length, the image's total length, 56 zero bytes.
void EcrireEnteteImage(int tailleTotale, TFichier& fichier);

// The image offset of an entry (1-based, as the entries are numbered).
inline int OffsetEntree(const TRepertoireImage& repertoire, int entree) {
  return repertoire[static_cast<std::size_t>(entree - 1)].Offset;
}
