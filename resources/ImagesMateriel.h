#pragma once
// The program's named pictures of the hardware, drawn by the program: function cards by type
// ("ImageFctCp", "ImageFctSCp", "ImageFctCatB", "ImageFctRupt", "ImageFctSBtn", "ImageFctUGAIGH",
// "ImageFctRepInf", "ImageFctMask", "ImageFctAT"), "ImageUGA", "ImageKOVA", the channel kinds
// ("ImageDM", "ImageCP", "ImageEntreeNS", "ImageAlarmTech", "ImageDas", "ImageSirene",
// "ImageRelais", "ImageNonUtil", "ImageAlim", "ImageEntreeSys", "ImageSortieSys", and
// "ImageEntree", "ImageSortie" for the inputs and outputs of no particular kind), rack 1's
// backgrounds "Fond1" and "Fond2", the panel's default logo "LogoKel" (18 x 16, one bit) and the
// start menu's picture "ImageMenu" (201 x 201).
//
// Each is drawn at its own size, for the coordinates the code that draws over it uses: a function
// card 190 x 38, an alarm unit 190 x 151, a module 49 x 33, a channel 96 x 64, "Fond1" 350 x 286,
// "Fond2" 175 x 143. The panes stretch them to their places.
#include <QPixmap>
#include <QRectF>
#include <string_view>

// A null pixmap for a name the program does not have.
QPixmap BitmapRessource(std::string_view nom);

// The face of a function card, an alarm unit or a module, where its caption is written: what lies
// inside its outline, as fractions of the picture's width and height, which stretching keeps. The
// whole picture for the other names.
QRectF FaceImage(std::string_view nom);
