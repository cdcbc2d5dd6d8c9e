/*
 * Milliseconds of the steady clock, cut to the width of unsigned, so the count wraps around.
 */
#include "platform/Horloge.h"

#include <chrono>

unsigned TickMillisecondes() {
  const auto ecoule = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<unsigned>(
      std::chrono::duration_cast<std::chrono::milliseconds>(ecoule).count());
}
