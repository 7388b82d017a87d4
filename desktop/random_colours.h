// The pseudo-random bottom colours of the About box's background.
#pragma once

#include <cstdint>
#include <random>

namespace tarvola {

// Colour values in the form 00BBGGRR (red in the lowest byte), spread evenly over 0 to FFFFFE:
// every colour but pure white. Until it is seeded the generator gives the same sequence in
// every run.
class RandomColours {
 public:
  // The largest value drawn: one below white.
  static constexpr std::uint32_t kLargestValue = 0xFFFFFE;

  // Starts the sequence given by `seed`.
  void Seed(std::uint64_t seed);
  // Starts a sequence that differs from run to run, seeded from the high-resolution clock.
  void SeedFromClock();

  std::uint32_t Next();

 private:
  std::mt19937_64 generator_;
  std::uniform_int_distribution<std::uint32_t> distribution_{0, kLargestValue};
};

}  // namespace tarvola
