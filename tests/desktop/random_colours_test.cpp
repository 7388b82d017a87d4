// The About box's colour generator: every colour but white, evenly spread, seeded per run.
#include "desktop/random_colours.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace tarvola {
namespace {

std::vector<std::uint32_t> Draw(RandomColours& colours, int count) {
  std::vector<std::uint32_t> values;
  for (int i = 0; i < count; ++i) values.push_back(colours.Next());
  return values;
}

TEST(RandomColoursTest, DrawsBelowWhiteOverTheWholeRange) {
  RandomColours colours;
  colours.Seed(7);
  const std::vector<std::uint32_t> values = Draw(colours, 20000);
  std::uint32_t smallest = 0xFFFFFFFF;
  std::uint32_t largest = 0;
  for (const std::uint32_t value : values) {
    smallest = std::min(smallest, value);
    largest = std::max(largest, value);
  }
  EXPECT_LE(largest, 0xFFFFFEu);
  EXPECT_GT(largest, 0xFF0000u);
  EXPECT_LT(smallest, 0x010000u);
  // Each eighth of the range gets close to its share of the draws.
  std::vector<int> eighths(8);
  for (const std::uint32_t value : values) ++eighths[value / 0x200000];
  for (const int count : eighths) EXPECT_NEAR(count, 2500, 250);
}

TEST(RandomColoursTest, SameSeedSameSequenceAndClockSeedsDiffer) {
  RandomColours first;
  RandomColours second;
  first.Seed(42);
  second.Seed(42);
  EXPECT_EQ(Draw(first, 5), Draw(second, 5));
  first.SeedFromClock();
  second.SeedFromClock();
  EXPECT_NE(Draw(first, 5), Draw(second, 5));
}

}  // namespace
}  // namespace tarvola
