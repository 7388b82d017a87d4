// The About box's colour generator on a Mersenne twister.
#include "desktop/random_colours.h"

#include <chrono>

namespace tarvola {

void RandomColours::Seed(std::uint64_t seed) {
  generator_.seed(seed);
  distribution_.reset();
}

void RandomColours::SeedFromClock() {
  Seed(static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

std::uint32_t RandomColours::Next() {
  return distribution_(generator_);
}

}  // namespace tarvola
