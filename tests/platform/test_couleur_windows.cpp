/*
 * Checks that CouleurWindows unpacks an integer with red in its low byte, green next, blue third.
 */
#include <gtest/gtest.h>

#include "platform/CouleurWindows.h"

TEST(CouleurWindows, LeRougeEstDansLOctetBas) {
  struct Cas {
    unsigned Valeur;
    QColor Attendue;
  };
  // 32768 is 0x8000, so green is 0x80.
  for (const Cas& cas : {Cas{255, QColor(255, 0, 0)}, Cas{32768, QColor(0, 128, 0)},
                         Cas{0xFF0000, QColor(0, 0, 255)}, Cas{0, QColor(0, 0, 0)},
                         Cas{0x123456, QColor(0x56, 0x34, 0x12)}})
    EXPECT_EQ(CouleurWindows(cas.Valeur), cas.Attendue) << cas.Valeur;
}
