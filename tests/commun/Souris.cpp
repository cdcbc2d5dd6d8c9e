/*
 * Builds QMouseEvents carrying both the local and the global position and delivers each one
 * synchronously with sendEvent. Clicks, drags and clicks on tree nodes are short sequences of such
 * events.
 */
#include "tests/commun/Souris.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>

void EnvoyerSouris(QWidget* cible, QEvent::Type type, const QPoint& point, Qt::MouseButton bouton,
                   Qt::MouseButtons boutons, Qt::KeyboardModifiers touches) {
  QMouseEvent evenement(type, QPointF(point), QPointF(cible->mapToGlobal(point)), bouton, boutons,
                        touches);
  QApplication::sendEvent(cible, &evenement);
}

void Cliquer(QWidget* cible, Qt::MouseButton bouton, const QPoint& point) {
  EnvoyerSouris(cible, QEvent::MouseButtonPress, point, bouton, bouton);
  // The release reports no button still held, as after a real release.
  EnvoyerSouris(cible, QEvent::MouseButtonRelease, point, bouton, Qt::NoButton);
}

void Glisser(QWidget* cible, const QPoint& point) {
  EnvoyerSouris(cible, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
  // The move names no button of its own and only the left one as held. It lands one pixel off the
  // press, so there is movement between press and release.
  EnvoyerSouris(cible, QEvent::MouseMove, point + QPoint(1, 1), Qt::NoButton, Qt::LeftButton);
  EnvoyerSouris(cible, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
}

QPoint PointDuNoeud(QTreeWidgetItem* noeud) {
  QTreeWidget* arbre = noeud->treeWidget();
  arbre->scrollToItem(noeud);
  const QRect rangee = arbre->visualItemRect(noeud);
  // Ten pixels in from the row's left edge, at its vertical middle.
  return QPoint(rangee.left() + 10, rangee.center().y());
}

void CliquerNoeud(QTreeWidgetItem* noeud, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
  // Item views receive mouse events on their viewport, the same coordinates in which
  // visualItemRect gives the row.
  QWidget* vue = noeud->treeWidget()->viewport();
  const QPoint point = PointDuNoeud(noeud);
  EnvoyerSouris(vue, QEvent::MouseButtonPress, point, bouton, bouton, touches);
  EnvoyerSouris(vue, QEvent::MouseButtonRelease, point, bouton, Qt::NoButton, touches);
}
