/*
 * Ignores SIGXFSZ, so an oversized write fails with EFBIG instead.
 */
#include "platform/Demarrage.h"

#include <csignal>

void PreparerProcessus() { std::signal(SIGXFSZ, SIG_IGN); }
