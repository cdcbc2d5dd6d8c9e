#pragma once
// The image list of the tree, the list views and the scenario viewer (listeImage), by index:
// 1 CMSI, 2 ECS, 3 bus, 4 bus module, 5 unused channel, 6 input channel, 7 output channel,
// 8 rack, 9 function, 10 UGA, 11 zone, 12 the element a scenario view is about, 13 repeater,
// 14 mark set, 15 mark clear. The pictures are drawn by the program.
#include <QIcon>
#include <QPixmap>

inline constexpr int NombreImagesListe = 16;

// A null icon for an index outside 1..15.
QIcon IconeListe(int index);
// The picture at the list's size (a null pixmap outside 1..15).
QPixmap ImageListe(int index);
