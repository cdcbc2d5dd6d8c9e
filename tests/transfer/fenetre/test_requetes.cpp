// The requests of a download and the check of a reply against its request.
#include <gtest/gtest.h>

#include "tests/commun/NomDeCas.h"
#include "transfer/RequetesCentrale.h"

// For each day, RequeteMiseAHeure must give 0x10, 0xFF, 0xF8, 0, 4, 8, then the year in two bytes
// (tm_year 124 + 1900 = 0x07E8), the month plus one (2 becomes 3), the day of the month, the
// weekday, and hour, minute, second.
TEST(RequetesCentrale, LeJourDeLaSemaineCompteDuLundi) {
  // 4 to 10 March 2024, Monday to Sunday (tm_wday 1 to 6, then 0).
  for (int jour = 0; jour < 7; ++jour) {
    std::tm heure{};
    heure.tm_year = 124;
    heure.tm_mon = 2;
    heure.tm_mday = 4 + jour;
    // (jour + 1) % 7 turns jour 6 into tm_wday 0. The request must still carry jour, from Monday 0
    // to Sunday 6.
    heure.tm_wday = (jour + 1) % 7;
    heure.tm_hour = 23;
    heure.tm_min = 59;
    heure.tm_sec = 58;
    const TRequete attendue = {0x10,
                               0xFF,
                               0xF8,
                               0,
                               4,
                               8,
                               0x07,
                               0xE8,
                               3,
                               static_cast<std::uint8_t>(4 + jour),
                               static_cast<std::uint8_t>(jour),
                               23,
                               59,
                               58};
    EXPECT_EQ(RequeteMiseAHeure(heure), attendue) << jour;
  }
}

// The write request multiplies its first argument by 32 for the address. 0x12345 × 32 = 0x2468A0,
// sent after 0x65 as 00 24 68 A0, then the 32 data bytes, 37 bytes in all.
TEST(RequetesCentrale, LesAutresRequetes) {
  std::uint8_t bloc[32];
  for (int i = 0; i < 32; ++i) bloc[i] = static_cast<std::uint8_t>(i);
  const TRequete ecriture = RequeteEcriture(0x12345, bloc);
  ASSERT_EQ(ecriture.size(), 37u);
  EXPECT_EQ(TRequete(ecriture.begin(), ecriture.begin() + 5),
            (TRequete{0x65, 0x00, 0x24, 0x68, 0xA0}));
  EXPECT_EQ(TRequete(ecriture.begin() + 5, ecriture.end()), TRequete(bloc, bloc + 32));
  EXPECT_EQ(RequeteLecture(0x01020304, 32), (TRequete{0x64, 1, 2, 3, 4, 0, 32}));
  EXPECT_EQ(RequeteIdentification(), TRequete{0x11});
  // The end request carries the CRC high byte then low byte, then only the low byte of its second
  // argument: 0x1F2 gives 0xF2.
  EXPECT_EQ(RequeteFinTelechargement(0x64BF, 0x1F2), (TRequete{0x66, 0x64, 0xBF, 0xF2}));
}

// NombreBlocs rounds the size up to a multiple of 256 bytes, which is 8 blocks of 32. So 1 and 256
// give 8, 257 gives 512 bytes and 16 blocks, 1 << 20 gives 32768, and 0 gives none.
TEST(RequetesCentrale, BlocsDUneImage) {
  const std::pair<int, int> cas[] = {{0, 0},   {1, 8},   {32, 8},   {33, 8},
                                     {100, 8}, {256, 8}, {257, 16}, {1 << 20, 32768}};
  for (const auto& [taille, blocs] : cas) EXPECT_EQ(NombreBlocs(taille), blocs) << taille;
}

// The replies are laid out as address, function, then for reads a count and that many bytes, then
// two CRC bytes. A count of 2 with 7 bytes fits, while 1 or 3 with the same length does not. An
// exception carries the function plus 0x80 (0x65 becomes 0xE5), a code and the CRC: 5 bytes.
// CodeException gives that code, or -1 when the reply is not a fitting exception.
TEST(RequetesCentrale, UneReponseConvientASaRequete) {
  const TRequete identification = RequeteIdentification();
  const TRequete lecture = RequeteLecture(0, 4);
  const TRequete ecriture = RequeteEcriture(0, TRequete(32, 0).data());
  const struct {
    const char* Cas;
    TRequete Requete;
    TRequete Reponse;  // address and CRC included (their values do not matter here)
    bool Convient;
    int Exception;
  } cas[] = {
      {"identification", identification, {0xFF, 0x11, 2, 7, 8, 0, 0}, true, -1},
      {"identification trop longue", identification, {0xFF, 0x11, 1, 7, 8, 0, 0}, false, -1},
      {"identification trop courte", identification, {0xFF, 0x11, 3, 7, 8, 0, 0}, false, -1},
      {"lecture", lecture, {0xFF, 0x64, 4, 1, 2, 3, 4, 0, 0}, true, -1},
      {"lecture courte", lecture, {0xFF, 0x64, 3, 1, 2, 3, 0, 0}, false, -1},
      {"reponse a une autre requete", lecture, {0xFF, 0x65, 0, 0, 0, 0, 0, 0, 0}, false, -1},
      {"ecriture", ecriture, {0xFF, 0x65, 0, 0, 0, 0, 0, 0}, true, -1},
      {"ecriture sans donnees", ecriture, {0xFF, 0x65, 0, 0}, true, -1},
      {"rien qu'une adresse", ecriture, {0xFF, 0, 0}, false, -1},
      {"exception", ecriture, {0xFF, 0xE5, 3, 0, 0}, true, 3},
      {"exception d'une autre requete", ecriture, {0xFF, 0xE4, 3, 0, 0}, false, -1},
      {"exception trop longue", lecture, {0xFF, 0xE4, 2, 0, 0, 0}, false, -1},
  };
  // The length is passed as an int alongside the raw bytes, as both functions take it.
  for (const auto& c : cas) {
    const int n = static_cast<int>(c.Reponse.size());
    EXPECT_EQ(ReponseConvient(c.Requete, c.Reponse.data(), n), c.Convient) << c.Cas;
    EXPECT_EQ(CodeException(c.Requete, c.Reponse.data(), n), c.Exception) << c.Cas;
  }
}
