// The closing period of the error box.
#include "platform/qt/error_box_text.h"

#include <gtest/gtest.h>

namespace tarvola {
namespace {

struct ErrorTextCase {
  const char* message;
  const char* shown;
};

class ErrorBoxTextTest : public testing::TestWithParam<ErrorTextCase> {};

TEST_P(ErrorBoxTextTest, AppendsPeriodUnlessLastCharacterSortsAtOrBeforeIt) {
  EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorBoxTextTest,
    testing::Values(
        // Characters after "." in code point order get one.
        ErrorTextCase{"C:\\data\\a.dat に書き込めません", "C:\\data\\a.dat に書き込めません."},
        ErrorTextCase{"Permission denied", "Permission denied."},
        ErrorTextCase{"ends in a digit 7", "ends in a digit 7."},
        ErrorTextCase{"slash/", "slash/."},  // "/" is U+002F, just after "."
        // Japanese full stop U+3002 sorts after ".", as every character beyond ASCII does.
        ErrorTextCase{"作成できません。", "作成できません。."},
        ErrorTextCase{"末尾が全角！", "末尾が全角！."},
        // At or before ".": no period added.
        ErrorTextCase{"already.", "already."}, ErrorTextCase{"dash-", "dash-"},
        ErrorTextCase{"exclaimed!", "exclaimed!"},
        ErrorTextCase{"closing paren)", "closing paren)"},
        ErrorTextCase{"trailing blank ", "trailing blank "},
        ErrorTextCase{"line end\n", "line end\n"},
        // Nothing to end in: the message gets its period like any other.
        ErrorTextCase{"", "."}));

TEST(ErrorBoxTextTest, CutOffMultiByteSequenceCountsAsCharacterAfterPeriod) {
  // The first two bytes of "。" (E3 80 82).
  EXPECT_EQ(ErrorBoxText("broken \xE3\x80"), "broken \xE3\x80.");
}

}  // namespace
}  // namespace tarvola
