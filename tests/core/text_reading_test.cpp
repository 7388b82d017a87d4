// The strict grammars of the two number readers.
#include "core/text_reading.h"

#include <gtest/gtest.h>

namespace tarvola {
namespace {

// One row: the text to read and the int32 expected back.
struct IntegerCase {
  const char* text;
  std::int32_t value;
};

class TextToIntegerTest : public testing::TestWithParam<IntegerCase> {};

// Any text outside the grammar gives 0, so a result of 0 cannot tell failure from the number zero.
TEST_P(TextToIntegerTest, ReadsOrGivesZero) {
  EXPECT_EQ(TextToInteger(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Leading spaces are allowed, but trailing spaces, tabs, commas, decimals and full-width digits
// are not. Decimal values must fit int32. A hexadecimal prefix ($, x, X, 0x, 0X) reads up to 32
// bits, so "$FFFFFFFF" is −1 and extra leading zeros are harmless, while "$100000000" needs 33
// bits and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Grammar, TextToIntegerTest,
    testing::Values(IntegerCase{"", 0}, IntegerCase{" 230", 230}, IntegerCase{"   230", 230},
                    IntegerCase{"230 ", 0}, IntegerCase{"\t230", 0}, IntegerCase{"0230", 230},
                    IntegerCase{"+5", 5}, IntegerCase{"-5", -5}, IntegerCase{"1,000", 0},
                    IntegerCase{"1.5", 0}, IntegerCase{"2147483647", 2147483647},
                    IntegerCase{"2147483648", 0}, IntegerCase{"-2147483648", -2147483647 - 1},
                    IntegerCase{"-2147483649", 0}, IntegerCase{"99999999999999999999", 0},
                    IntegerCase{"$1F", 31}, IntegerCase{"x10", 16}, IntegerCase{"X10", 16},
                    IntegerCase{"0x1", 1}, IntegerCase{"0Xff", 255}, IntegerCase{"-$1F", -31},
                    IntegerCase{"$FFFFFFFF", -1}, IntegerCase{"$000000001", 1},
                    IntegerCase{"$100000000", 0}, IntegerCase{"$", 0}, IntegerCase{"0x", 0},
                    IntegerCase{"$1G", 0}, IntegerCase{"-", 0}, IntegerCase{"+", 0},
                    IntegerCase{"abc", 0}, IntegerCase{"１２", 0}, IntegerCase{"12a", 0}));

// The spin edits take decimal numbers only; a text that is no number at all gives nothing,
// which TextToInteger turns into 0.
TEST(ParseIntegerTest, TellsNoNumberFromZeroAndCanRefuseHexadecimal) {
  // For each text, the expected result with hexadecimal allowed and with decimal only. An empty
  // optional means no number was read.
  const struct {
    const char* text;
    std::optional<std::int32_t> withHexadecimal;
    std::optional<std::int32_t> decimalOnly;
  } cases[] = {
      {" 12", 12, 12},
      {"-0", 0, 0},
      {"0", 0, 0},
      {"", std::nullopt, std::nullopt},
      {"$1F", 31, std::nullopt},
      {"0x10", 16, std::nullopt},
      {"x1", 1, std::nullopt},
      {"2147483648", std::nullopt, std::nullopt},
  };
  // Each text is read twice, to check that DecimalOnly refuses every prefixed form while decimal
  // results stay the same.
  for (const auto& entry : cases) {
    EXPECT_EQ(ParseInteger(entry.text), entry.withHexadecimal) << entry.text;
    EXPECT_EQ(ParseInteger(entry.text, IntegerForms::DecimalOnly), entry.decimalOnly) << entry.text;
  }
}

// One row: the text to read and the double expected back.
struct RealCase {
  const char* text;
  double value;
};

class TextToRealTest : public testing::TestWithParam<RealCase> {};

// Doubles are compared exactly, so 0.1 and 4370.4 pass only if the reader yields the same double
// as the literal.
TEST_P(TextToRealTest, ReadsOrGivesZero) {
  EXPECT_EQ(TextToReal(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Blanks are allowed on both sides, but a tab is not. A dangling exponent is ignored ("1e+" → 1),
// while trailing letters reject the whole text. An exponent too small to represent also reads as
// 0.
INSTANTIATE_TEST_SUITE_P(
    Grammar, TextToRealTest,
    testing::Values(RealCase{"", 0}, RealCase{" 9430 ", 9430}, RealCase{"9430.5", 9430.5},
                    RealCase{"1.5e3", 1500}, RealCase{"1.5E+3", 1500}, RealCase{"15e-1", 1.5},
                    RealCase{"+.5", 0.5}, RealCase{"5.", 5}, RealCase{"-2", -2}, RealCase{".", 0},
                    RealCase{"1,000", 0}, RealCase{"abc", 0}, RealCase{"1e", 1}, RealCase{"1e+", 1},
                    RealCase{"e5", 0}, RealCase{"1e5x", 0}, RealCase{"\t1", 0},
                    RealCase{"0.1", 0.1}, RealCase{"4370.4", 4370.4},
                    // Beyond the range of a double: read as 0 rather than infinity.
                    RealCase{"1e400", 0}, RealCase{"-1e400", 0},
                    RealCase{"1e99999999999999999999", 0}, RealCase{"1e-99999999999999999", 0}));

// Written numbers are the typed ones without blanks around them nor a bare exponent letter;
// the size of the value plays no part.
TEST(IsRealNumberTextTest, WrittenFormsAreTheStricterOnes) {
  // One row: the text, and whether it counts as a number in the typed form and in the written
  // form.
  struct Case {
    std::string_view text;
    bool typed;
    bool written;
  };
  const Case cases[] = {
      {"-2e3", true, true}, {"+.5", true, true},  {"5.", true, true},     {"1e400", true, true},
      {" 5", true, false},  {"-5 ", true, false}, {"1e", true, false},    {"1e+", true, false},
      {".", false, false},  {"", false, false},   {"-2+3", false, false}, {"1,000", false, false},
  };
  // Both forms are checked for every text. "1e400" passes both, even though reading it gives 0.
  for (const Case& c : cases) {
    EXPECT_EQ(IsRealNumberText(c.text, RealForms::Typed), c.typed) << '"' << c.text << '"';
    EXPECT_EQ(IsRealNumberText(c.text, RealForms::Written), c.written) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace tarvola
