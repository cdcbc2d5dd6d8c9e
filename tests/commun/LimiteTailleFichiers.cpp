/*
 * Lowers only the soft file-size limit, keeping the hard one, and puts the saved limits back on
 * destruction.
 */
#include "tests/commun/LimiteTailleFichiers.h"

#include <gtest/gtest.h>

LimiteTailleFichiers::LimiteTailleFichiers(rlim_t octets) {
  getrlimit(RLIMIT_FSIZE, &Avant);
  rlimit limite = Avant;
  limite.rlim_cur = octets;
  EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
}

LimiteTailleFichiers::~LimiteTailleFichiers() {
  setrlimit(RLIMIT_FSIZE, &Avant);
}
