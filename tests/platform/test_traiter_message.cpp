// The program's message pump inside long waits.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include "platform/TraiterMessage.h"

namespace {

class TCompteur : public QObject {
 public:
  int Recus = 0;
  // Counts only QEvent::User events and reports them handled; any other type goes on to
  // QObject::event, so the object's usual handling is kept.
  bool event(QEvent* evenement) override {
    if (evenement->type() != QEvent::User) return QObject::event(evenement);
    ++Recus;
    return true;
  }
};

TEST(TraiterMessage, DistribueCeQuiAttend) {
  TCompteur compteur;
  QCoreApplication::postEvent(&compteur, new QEvent(QEvent::User));
  QCoreApplication::postEvent(&compteur, new QEvent(QEvent::User));
  // postEvent only queues the events; nothing is delivered until the pump runs.
  EXPECT_EQ(compteur.Recus, 0);
  TraiterMessage();
  EXPECT_EQ(compteur.Recus, 2);
  TraiterMessage();  // nothing pending: returns without waiting
  EXPECT_EQ(compteur.Recus, 2);
}

}  // namespace
