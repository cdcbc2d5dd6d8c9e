/*
 * Dispatches pending events once; does nothing before the application object exists.
 */
#include "platform/TraiterMessage.h"

#include <QCoreApplication>

void TraiterMessage() {
  if (QCoreApplication::instance() != nullptr)
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
