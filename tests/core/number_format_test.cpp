// The display patterns, their rounding and the minus-sign rules.
#include "core/number_format.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvola {
namespace {

// One row: a display pattern, the value to format, and the exact text expected.
struct PatternCase {
  const char* pattern;
  double value;
  const char* text;
};

class FormatByPatternTest : public testing::TestWithParam<PatternCase> {};

// Streams the pattern and value alongside a failure, so a mismatch shows which row broke.
TEST_P(FormatByPatternTest, WritesTheExpectedText) {
  const auto& c = GetParam();
  EXPECT_EQ(FormatByPattern(c.pattern, c.value), c.text) << c.pattern << " " << c.value;
}

// Halves round away from zero (2.5 → 3, −0.5 → −1), and a value that rounds to 0 loses its minus
// sign. The minus goes before the whole pattern, literal text included ("- 500"). In one-decimal
// patterns 0.15 gives 0.1, since the double is just below 0.15, and "##0.0" writes no grouping
// (1234.6). From 1e18 upward, general notation replaces the pattern.
INSTANTIATE_TEST_SUITE_P(
    DisplayPatterns, FormatByPatternTest,
    testing::Values(
        PatternCase{"#,##0", 0, "0"}, PatternCase{"#,##0", 4600, "4,600"},
        PatternCase{"#,##0", 1234567, "1,234,567"}, PatternCase{"#,##0", -4830, "-4,830"},
        PatternCase{"#,##0", 2.5, "3"}, PatternCase{"#,##0", -2.5, "-3"},
        PatternCase{"#,##0", 999.5, "1,000"}, PatternCase{"#,##0", 0.4, "0"},
        PatternCase{"#,##0", -0.4, "0"}, PatternCase{"#,##0", -0.5, "-1"},
        PatternCase{"#,##0", -0.0, "0"}, PatternCase{"#,##0", 123, "123"},
        PatternCase{"#,##0", 3599996400.0, "3,599,996,400"}, PatternCase{" #,##0", 2300, " 2,300"},
        PatternCase{" #,##0", 0, " 0"}, PatternCase{" #,##0", -500, "- 500"},
        PatternCase{"合計 #,##0", 4370, "合計 4,370"},
        PatternCase{"合計 #,##0", -1500, "-合計 1,500"},
        PatternCase{" #,###0円。", 9430, " 9,430円。"}, PatternCase{" #,###0円。", 0, " 0円。"},
        PatternCase{" #,###0円。", 12345678, " 12,345,678円。"},
        PatternCase{" #,###0円。", 9430.5, " 9,431円。"},
        PatternCase{"片道 ##0.0回分、", 41, "片道 41.0回分、"},
        PatternCase{"片道 ##0.0回分、", 0, "片道 0.0回分、"},
        PatternCase{"片道 ##0.0回分、", 0.04, "片道 0.0回分、"},
        PatternCase{"片道 ##0.0回分、", 0.05, "片道 0.1回分、"},
        PatternCase{"片道 ##0.0回分、", 0.15, "片道 0.1回分、"},
        PatternCase{"片道 ##0.0回分、", 20.25, "片道 20.3回分、"},
        PatternCase{"片道 ##0.0回分、", 10000.0 / 300, "片道 33.3回分、"},
        PatternCase{"往復 ##0.0回分の、", 10000.0 / 600, "往復 16.7回分の、"},
        PatternCase{"往復 ##0.0回分の、", 10.125, "往復 10.1回分の、"},
        PatternCase{"片道 ##0.0回分、", 1234.56, "片道 1234.6回分、"},
        PatternCase{"片道 ##0.0回分、", 99.96, "片道 100.0回分、"},
        PatternCase{"片道 ##0.0回分、", -2, "-片道 2.0回分、"},
        PatternCase{"片道 ##0.0回分、", -0.04, "片道 0.0回分、"},
        PatternCase{"片道 ##0.0回分、", 1e-300, "片道 0.0回分、"},
        PatternCase{"定期券のほうが、回数券より #,##0円 お得です。", 370,
                    "定期券のほうが、回数券より 370円 お得です。"},
        PatternCase{"回数券のほうが、定期券より #,##0円 お得です。", 5060,
                    "回数券のほうが、定期券より 5,060円 お得です。"},
        PatternCase{"回数券のほうが、定期券より #,##0円 お得です。", 0.4,
                    "回数券のほうが、定期券より 0円 お得です。"},
        // Just under and at the limit of the pattern, then general notation.
        PatternCase{"#,##0", 999999999999999872.0, "999,999,999,999,999,872"},
        PatternCase{"#,##0", 1e18, "1E18"}, PatternCase{"合計 #,##0", -2.5e20, "-2.5E20"},
        PatternCase{"#,##0", 1.234567890123456e300, "1.23456789012346E300"},
        PatternCase{"片道 ##0.0回分、", 1e100, "1E100"}));

// Infinities and NaN come out as fixed words rather than digits.
TEST(FormatByPatternTest, NonFiniteValuesDoNotCrash) {
  EXPECT_EQ(FormatByPattern("#,##0", INFINITY), "INF");
  EXPECT_EQ(FormatByPattern("#,##0", -INFINITY), "-INF");
  EXPECT_EQ(FormatByPattern("#,##0", NAN), "NAN");
}

// No grouping commas. The smallest int32 is written as −2147483647 − 1, because the literal
// 2147483648 does not fit an int.
TEST(IntegerToTextTest, WritesPlainDecimal) {
  EXPECT_EQ(IntegerToText(20), "20");
  EXPECT_EQ(IntegerToText(0), "0");
  EXPECT_EQ(IntegerToText(-5), "-5");
  EXPECT_EQ(IntegerToText(12345), "12345");
  EXPECT_EQ(IntegerToText(-2147483647 - 1), "-2147483648");
}

// Gives the shortest text that reads back as the same double, switching to exponent form by 1e21.
// AppendReal adds that text after what the string already holds.
TEST(RealToTextTest, ShortestTextReadsBackExactly) {
  EXPECT_EQ(RealToText(12), "12");
  EXPECT_EQ(RealToText(0.1), "0.1");
  EXPECT_EQ(RealToText(2530.5), "2530.5");
  EXPECT_EQ(RealToText(1e21), "1e+21");
  std::string out = "x=";
  AppendReal(out, -0.25);
  EXPECT_EQ(out, "x=-0.25");
}

// A value with zero tenths is written as a whole number (12.96 → 13), and −0.04 rounds to a plain
// 0.
TEST(RealToTenthsTextTest, RoundsToOneDecimalAndDropsZeroTenthsAndNegativeZero) {
  EXPECT_EQ(RealToTenthsText(12.25), "12.2");  // 12.25 is exact: ties go to even
  EXPECT_EQ(RealToTenthsText(12.96), "13");
  EXPECT_EQ(RealToTenthsText(640), "640");
  EXPECT_EQ(RealToTenthsText(-0.04), "0");
  EXPECT_EQ(RealToTenthsText(-3.5), "-3.5");
}

}  // namespace
}  // namespace tarvola
