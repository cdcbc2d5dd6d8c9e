/*
 * Sets the override wait cursor while the object lives, and restores it only if it was set.
 */
#include "platform/CurseurAttente.h"

#include <QCursor>
#include <QGuiApplication>

CurseurAttente::CurseurAttente() {
  // Without a GUI application nothing is set, so the destructor restores nothing.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return;
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  Montre = true;
}

CurseurAttente::~CurseurAttente() {
  if (Montre) QGuiApplication::restoreOverrideCursor();
}
