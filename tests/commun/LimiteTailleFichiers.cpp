#include "tests/commun/LimiteTailleFichiers.h"

#include <gtest/gtest.h>

#include <csignal>

LimiteTailleFichiers::LimiteTailleFichiers(rlim_t octets) {
  getrlimit(RLIMIT_FSIZE, &Avant);
  // The refusal comes as an error, not as the signal that would end the process.
  SignalAvant = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limite = Avant;
  limite.rlim_cur = octets;
  EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
}

LimiteTailleFichiers::~LimiteTailleFichiers() {
  setrlimit(RLIMIT_FSIZE, &Avant);
  std::signal(SIGXFSZ, SignalAvant);
}
