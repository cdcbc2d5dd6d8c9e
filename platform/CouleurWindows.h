#pragma once
// Colours given as Windows colour values: blue in the high byte, then green, red in the low byte
// (255 is red, 32768 is the darker green).
#include <QColor>

QColor CouleurWindows(unsigned valeur);
