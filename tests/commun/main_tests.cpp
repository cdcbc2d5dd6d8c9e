// Entry of every test program: one offscreen application for the widgets, and a scripted user
// installed from the start so that nothing can open a real modal box: a fresh one before each
// test, checked after it (fixture teardown included) for anything the test did not script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Application.h"
#include "platform/Demarrage.h"
#include "tests/commun/InteractionScriptee.h"

namespace {

// Test end events reach the listeners in reverse order: this one's failures are recorded before
// the result printer reports the test.
class UtilisateurStrict : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { ReinitialiserUtilisateur(); }
  void OnTestEnd(const ::testing::TestInfo&) override { VerifierUtilisateur(); }
};

}  // namespace

int main(int argc, char** argv) {
  // As the program starts: the tests that stand a file-size limit for a full disk rely on it.
  PreparerProcessus();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The embedded engine's lock files of this test program only: a process killed elsewhere on
  // the machine while holding a shared engine lock cannot stall it.
  char verrous[] = "/tmp/brenlow-verrous-XXXXXX";
  const bool verrousPropres = std::getenv("FIREBIRD_LOCK") == nullptr && mkdtemp(verrous) != nullptr;
  if (verrousPropres) setenv("FIREBIRD_LOCK", verrous, 1);
  TApplication application(argc, argv);
  ReinitialiserUtilisateur();
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new UtilisateurStrict);
  const int resultat = RUN_ALL_TESTS();
  if (verrousPropres) {
    std::error_code ignoree;
    std::filesystem::remove_all(verrous, ignoree);
  }
  return resultat;
}
