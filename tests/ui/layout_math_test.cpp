// The arithmetic of the resize rule and of the layout grid's rows.
#include "ui/grid_panel.h"
#include "ui/scaling.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace tarvola {
namespace {

// For example, 9 * 500 / 473 = 9.51 rounds to 10, and 5 / 2 = 2.5 rounds away from zero to 3.
TEST(MulDivTest, RoundsHalvesAwayFromZero) {
  struct Case {
    int a, m, d, expected;
  } cases[] = {
      {9, 500, 473, 10},     // 9.51
      {9, 474, 473, 9},      // 9.02: many small steps keep the size
      {42, 500, 473, 44},    // 44.40
      {114, 500, 473, 121},  // 120.51
      {5, 1, 2, 3},          // 2.5 away from zero
      {-5, 1, 2, -3},        // -2.5 away from zero
      {5, -1, 2, -3},       {-5, -1, -2, -3}, {3, 1, 2, 2}, {7, 1, 3, 2},  // 2.33
      {0, 123, 7, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MulDiv(c.a, c.m, c.d), c.expected) << c.a << " * " << c.m << " / " << c.d;
  }
}

// The product is formed wider than int, so only a quotient outside int's range yields -1.
TEST(MulDivTest, ZeroDivisorAndOverflowGiveMinusOne) {
  EXPECT_EQ(MulDiv(9, 500, 0), -1);
  EXPECT_EQ(MulDiv(std::numeric_limits<int>::max(), 2, 1), -1);
  // The product may exceed 32 bits as long as the quotient fits.
  EXPECT_EQ(MulDiv(std::numeric_limits<int>::max(), 1000, 1000), std::numeric_limits<int>::max());
}

// The height is width * baseHeight / baseWidth. For example, 500 * 344 / 473 = 363.64 gives 364,
// while exact halves go to the even neighbour.
TEST(FollowingClientHeightTest, HeightFollowsWidthRoundingHalvesToEven) {
  struct Case {
    int width, baseWidth, baseHeight, expected;
  } cases[] = {
      {500, 473, 344, 364},                    // 363.64
      {473, 473, 344, 344}, {1, 473, 344, 1},  // 0.73
      {1, 2, 1, 0},                            // 0.5 goes to the even 0
      {3, 2, 1, 2},                            // 1.5 goes to the even 2
      {5, 2, 1, 2},                            // 2.5 goes to the even 2
      {946, 473, 344, 688},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FollowingClientHeight(c.width, c.baseWidth, c.baseHeight), c.expected)
        << c.width << " / " << c.baseWidth << " * " << c.baseHeight;
  }
}

// A width of zero or less, or a result too large for int, gives no value.
TEST(FollowingClientHeightTest, NoBaseWidthGivesNothing) {
  EXPECT_FALSE(FollowingClientHeight(500, 0, 344).has_value());
  EXPECT_FALSE(FollowingClientHeight(500, -1, 344).has_value());
  EXPECT_FALSE(FollowingClientHeight(std::numeric_limits<int>::max(), 1, 344).has_value());
}

// The near and far edges are scaled separately and the width is their difference. For 500/473: x
// 42 becomes 44, the far edge 114 becomes 121, and y 24 to 44 becomes 25 to 47, giving (44, 25,
// 77, 22).
TEST(ScaledGeometryTest, ScalesFarEdgesSoNeighboursKeepTouching) {
  // LabeledEdit2 and UpDown2 touch at x = 273 and still touch after any scaling.
  for (int width : {474, 500, 600, 200, 130}) {
    const QRect edit = ScaledGeometry(QRect(232, 24, 41, 20), width, 473);
    const QRect spin = ScaledGeometry(QRect(273, 24, 15, 20), width, 473);
    EXPECT_EQ(edit.x() + edit.width(), spin.x()) << width;
  }
  EXPECT_EQ(ScaledGeometry(QRect(42, 24, 72, 20), 500, 473), QRect(44, 25, 77, 22));
}

// At width 1 both edges round to the same value, so a non-empty control is held at one pixel,
// while an empty one stays empty.
TEST(ScaledGeometryTest, ControlWithASizeKeepsAtLeastOnePixel) {
  const QRect tiny = ScaledGeometry(QRect(273, 24, 15, 20), 1, 473);
  EXPECT_EQ(tiny.width(), 1);
  EXPECT_EQ(tiny.height(), 1);
  EXPECT_EQ(ScaledGeometry(QRect(10, 10, 0, 0), 2, 1).size(), QSize(0, 0));
}

// Each row is truncated. For 344: 63.5, 146.4 and 87.6 become 63, 146 and 87, and the last row
// takes the remainder 344 - 296 = 48.
TEST(DivideByPercentagesTest, TruncatesRowsAndGivesTheRestToTheLast) {
  const std::vector<double> percentages = {18.463859683049094, 42.54738843322246,
                                           25.478497228550665, 13.510254655177794};
  EXPECT_EQ(DivideByPercentages(344, percentages), (std::vector<int>{63, 146, 87, 48}));
  EXPECT_EQ(DivideByPercentages(364, percentages), (std::vector<int>{67, 154, 92, 51}));
  EXPECT_EQ(DivideByPercentages(100, percentages), (std::vector<int>{18, 42, 25, 15}));
  EXPECT_EQ(DivideByPercentages(1, percentages), (std::vector<int>{0, 0, 0, 1}));
  EXPECT_EQ(DivideByPercentages(0, percentages), (std::vector<int>{0, 0, 0, 0}));
}

// Two equal shares of 9 give a truncated 4 and a remaining 5. All-zero shares leave the whole
// height to the last row, and no shares give no rows.
TEST(DivideByPercentagesTest, SharesAreRelativeToTheirSum) {
  const std::vector<double> halves = {1.0, 1.0};
  EXPECT_EQ(DivideByPercentages(9, halves), (std::vector<int>{4, 5}));
  const std::vector<double> zeros = {0.0, 0.0};
  EXPECT_EQ(DivideByPercentages(9, zeros), (std::vector<int>{0, 9}));
  EXPECT_TRUE(DivideByPercentages(9, std::vector<double>{}).empty());
}

}  // namespace
}  // namespace tarvola
