/*
 * Drops five capabilities from the calling thread's effective set on construction through raw
 * capget/capset calls, and writes the saved effective words back on destruction, but only when the
 * drop succeeded; the permitted and inheritable sets are passed back as they were read.
 */
#include "tests/commun/DroitsOrdinaires.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <initializer_list>

namespace {

// pid 0: the calling thread only.
__user_cap_header_struct Entete() { return {_LINUX_CAPABILITY_VERSION_3, 0}; }

bool Lire(__user_cap_data_struct (&donnees)[2]) {
  __user_cap_header_struct entete = Entete();
  return syscall(SYS_capget, &entete, donnees) == 0;
}

bool Ecrire(__user_cap_data_struct (&donnees)[2]) {
  __user_cap_header_struct entete = Entete();
  return syscall(SYS_capset, &entete, donnees) == 0;
}

}  // namespace

TDroitsOrdinaires::TDroitsOrdinaires() {
  __user_cap_data_struct donnees[2] = {};
  if (!Lire(donnees)) return;
  Effectifs[0] = donnees[0].effective;
  Effectifs[1] = donnees[1].effective;
  // Each number selects a word and a bit of the two 32-bit words: CAP_KILL (5) is bit 5 of word 0,
  // and a number from 32 up would go to word 1.
  for (const int pouvoir : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_CHOWN, CAP_FOWNER, CAP_KILL})
    donnees[pouvoir / 32].effective &= ~(1u << (pouvoir % 32));
  Reduits = Ecrire(donnees);
}

TDroitsOrdinaires::~TDroitsOrdinaires() {
  // Restoring re-reads the current sets and replaces only the effective words, so the other sets
  // keep any change made during the lifetime.
  if (!Reduits) return;
  __user_cap_data_struct donnees[2] = {};
  if (!Lire(donnees)) return;
  donnees[0].effective = Effectifs[0];
  donnees[1].effective = Effectifs[1];
  Ecrire(donnees);
}
