#pragma once
// The mouse as the user works it, in tests: events sent to the real widgets.
#include <QEvent>
#include <QPoint>

class QTreeWidgetItem;
class QWidget;

// One mouse event, sent to the widget (to a view's viewport for a view).
void EnvoyerSouris(QWidget* cible, QEvent::Type type, const QPoint& point, Qt::MouseButton bouton,
                   Qt::MouseButtons boutons, Qt::KeyboardModifiers touches = Qt::NoModifier);
// A press and a release of the button at the point of the widget.
void Cliquer(QWidget* cible, Qt::MouseButton bouton = Qt::LeftButton,
             const QPoint& point = QPoint(2, 2));
// A press, a move with the left button down (the drag starts there) and a release.
void Glisser(QWidget* cible, const QPoint& point = QPoint(2, 2));
// The middle of a tree node's row in its view's viewport, the node scrolled into view first.
QPoint PointDuNoeud(QTreeWidgetItem* noeud);
// A press and a release on a tree node.
void CliquerNoeud(QTreeWidgetItem* noeud, Qt::MouseButton bouton = Qt::LeftButton,
                  Qt::KeyboardModifiers touches = Qt::NoModifier);
