// Entry of every test program: one offscreen application for the widgets, and a scripted user
// installed from the start so that nothing can open a real modal box.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Application.h"
#include "tests/commun/InteractionScriptee.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  TApplication application(argc, argv);
  ReinitialiserUtilisateur();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
