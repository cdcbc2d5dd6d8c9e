#pragma once
// The shapes that several of the program's pictures draw, each drawn one way: the hardware
// pictures of the panes, the start menu's picture and the image list of the tree and the lists.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>

// The pictures' font, in pixels.
QFont Police(int pixels, bool gras = true);
// An arrow from de to a, its head at a.
void Fleche(QPainter& p, QPointF de, QPointF a, const QColor& couleur, qreal epaisseur = 3);
// An alarm bell over the zone's width, its clapper under it at the zone's bottom, yellow,
// outlined with the painter's pen.
void Cloche(QPainter& p, const QRectF& zone);
// A panel's display: a green screen outlined with the painter's pen, with lignes lines of text
// of that thickness, each shorter than the one above.
void Afficheur(QPainter& p, const QRectF& ecran, int lignes, qreal epaisseur);
// A panel's front within the zone, outlined with the painter's pen: its display with three lines
// on top, a row of voyants lights (green, yellow, then red) and rangs rows of colonnes keys below.
void FacePanneau(QPainter& p, const QRectF& zone, int voyants, int rangs, int colonnes);
