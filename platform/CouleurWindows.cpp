/*
 * Unpacks red from the low byte, then green, then blue: 32768 gives (0, 128, 0).
 */
#include "platform/CouleurWindows.h"

QColor CouleurWindows(unsigned valeur) {
  return QColor(static_cast<int>(valeur & 0xFF), static_cast<int>((valeur >> 8) & 0xFF),
                static_cast<int>((valeur >> 16) & 0xFF));
}
