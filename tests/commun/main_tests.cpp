// Entry of every test program: one offscreen application for the widgets, and a scripted user
// installed from the start so that nothing can open a real modal box. Each test program keeps the
// database engine's lock files in a folder of its own: its databases are its own, and a process
// killed while holding a lock (a test cut short) cannot stall every later one on the machine.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>

#include "platform/Application.h"
#include "tests/commun/InteractionScriptee.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QTemporaryDir verrous;
  if (verrous.isValid()) setenv("FIREBIRD_LOCK", verrous.path().toLocal8Bit().constData(), 0);
  TApplication application(argc, argv);
  ReinitialiserUtilisateur();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
