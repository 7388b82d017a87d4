// Tests of the comparison report: its lines, its text and its mail address.
#include "output/report.h"
#include "resources/project_info.h"

#include "tests/output/form_fixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace tarvola {
namespace {

// The expected lines are compared by index in later tests, so each line's place matters. Worked:
// 200 × 2 × 10 = 4,000; 20 rides take one book of 11 for 10 fares at 2,000 plus 9 tickets at
// 1,800, which is 3,800; the pass at 3,000 equals 15.0 one-way fares of 200 or 7.5 round trips of
// 400.
const ReportLines kExampleLines = {
    "2008/03/05(水) 09:07",
    "",
    "毎回切符を買うと、",
    "　200円区間を、往復10回通うと、4,000円。",
    "",
    "回数券を買うと、",
    "　10枚分の金額で、11枚買えるので、",
    "　20枚分は、回数券 1冊(11枚)で 2,000円、残りが 9枚で 1,800円、合計 3,800円。",
    "　回数券で節約になるのは、200円。",
    "",
    "定期券を買うと、",
    "　往復 7.5回分、片道 15.0回分の、 3,000円。",
    "　定期券で節約になるのは、1,000円。",
    "",
    "定期券のほうが、回数券より 800円 お得です。",
    "",
    "by『Tarvola』" + std::string(AppVersion),
};

// Overlapping matches count too, because each new search starts one byte after the previous hit
// rather than after the whole match.
int Occurrences(std::string_view text, std::string_view part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override { EnterExampleComparison(form); }
  // The fixed timestamp keeps the first line the same on every run.
  ReportLines Build() const { return BuildReport(form, FormatTimestamp(kExampleTime)); }

  ComparisonForm form;
};

TEST_F(ReportTest, ReadsTheExampleLineByLine) {
  const ReportLines lines = Build();
  for (int i = 0; i < kReportLineCount; ++i) {
    EXPECT_EQ(lines[i], kExampleLines[i]) << "line " << i + 1;
  }
}

TEST_F(ReportTest, TextEndsEveryLineWithCrLfTheLastOneIncluded) {
  const std::string text = ReportText(Build());
  std::string expected;
  for (const std::string& line : kExampleLines) expected += line + "\r\n";
  EXPECT_EQ(text, expected);
  // Seventeen line feeds for seventeen lines means the last line also ends with CR LF.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 17);
  EXPECT_TRUE(text.ends_with("by『Tarvola』" + std::string(AppVersion) + "\r\n"));
}

TEST_F(ReportTest, AmountModeChangesOnlyTheBookLineAndItsFigures) {
  UseAmountMode(form, "1900");
  const ReportLines lines = Build();
  // Worked: a book at 1,900 plus 9 tickets at 1,800 is 3,700, which saves 300 against 4,000, and
  // the pass at 3,000 is 700 cheaper than the books.
  EXPECT_EQ(lines[6], "　1900円で、11枚買えるので、");
  EXPECT_EQ(lines[7],
            "　20枚分は、回数券 1冊(11枚)で 1,900円、残りが 9枚で 1,800円、合計 3,700円。");
  EXPECT_EQ(lines[8], "　回数券で節約になるのは、300円。");
  EXPECT_EQ(lines[14], "定期券のほうが、回数券より 700円 お得です。");
  // Every line not listed above must stay exactly as it is in the fares mode.
  for (int i : {0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 15, 16}) {
    EXPECT_EQ(lines[i], kExampleLines[i]) << "line " << i + 1;
  }
}

TEST_F(ReportTest, EmptyEditsContributeNothing) {
  UseAmountMode(form, "");
  // An empty book price leaves nothing at all before 円.
  EXPECT_EQ(Build()[6], "　円で、11枚買えるので、");

  form.SetEditText(EditId::LabeledEdit2, "");
  // With the trip count empty, the line ends in Label1's caption where the amount would stand.
  EXPECT_EQ(Build()[3], "　200円区間を、往復回通うと、" + form.Label(LabelId::Label1).caption);
}

TEST_F(ReportTest, TheOneWayTripKindNamesItselfInLineFour) {
  // In this form, trip kind index 0 is the one-way kind.
  form.PickTripKind(0);
  EXPECT_THAT(Build()[3], ::testing::StartsWith("　200円区間を、片道"));
}

TEST_F(ReportTest, MailAddressIsTheSubjectAndSeventeenLinesWithEncodedLineEnds) {
  std::string expected = "mailto:?subject=【Tarvola】&body=";
  for (const std::string& line : kExampleLines) expected += line + "%0D%0A";
  const std::string address = ReportMailAddress(Build());
  // The subject and the body are joined by the only ampersand, and every line end, the last one
  // included, becomes %0D%0A.
  EXPECT_EQ(address, expected);
  // The empty second line is a line end alone.
  EXPECT_NE(address.find("body=2008/03/05(水) 09:07%0D%0A%0D%0A毎回切符を買うと、%0D%0A"),
            std::string::npos);
}

TEST_F(ReportTest, LoadedTextCannotAddHeadersOrCutTheMailBody) {
  // Texts loaded from a data file are not filtered like typed ones.
  form.SetEditText(EditId::LabeledEdit1, "200&cc=boss@example.com#top");
  form.SetEditText(EditId::LabeledEdit4, "1\r\n5%");
  const std::string address = ReportMailAddress(Build());

  // "&" and "#" inside an entered text are percent encoded, so the text can neither start another
  // query field nor a fragment.
  EXPECT_NE(address.find("200%26cc=boss@example.com%23top円区間を、"), std::string::npos);
  // The CR LF in the count becomes two blanks, and "%" becomes %25 so it cannot be read as the
  // start of an escape.
  EXPECT_NE(address.find("1  5%25枚買えるので、"), std::string::npos);
  // The only "&" is the one that starts the body; no "#", no raw line break.
  EXPECT_EQ(std::count(address.begin(), address.end(), '&'), 1);
  EXPECT_EQ(address.find_first_of("#\r\n"), std::string::npos);
}

// A text from a data file may hold line breaks, NUL and other controls; every outlet still gets
// 17 lines, each control in place of a blank.
TEST_F(ReportTest, ControlCharactersInTextsBecomeBlanks) {
  using namespace std::string_literals;
  const struct {
    std::string fare;
    std::string line4Start;
  } cases[] = {
      {"2\r\n00", "　2  00円区間を、"},
      {"\0"
       "200"s,
       "　 200円区間を、"},
      {"2\r0\n0\v\f\x1e", "　2 0 0   円区間を、"},
      {"2\u2028"
       "0\u2029"
       "0\u0085",
       "　2 0 0 円区間を、"},
  };
  for (const auto& entry : cases) {
    form.SetEditText(EditId::LabeledEdit1, entry.fare);
    const ReportLines lines = Build();
    EXPECT_THAT(lines[3], ::testing::StartsWith(entry.line4Start)) << entry.line4Start;
    const std::string text = ReportText(lines);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 17);
    // Apart from CR and LF, no byte below 0x20 may remain anywhere in the text.
    EXPECT_EQ(std::count_if(text.begin(), text.end(),
                            [](char c) {
                              return c != '\r' && c != '\n' && static_cast<unsigned char>(c) < 0x20;
                            }),
              0);
    // The mail body: 17 encoded line ends and nothing that would cut it.
    const std::string address = ReportMailAddress(lines);
    EXPECT_EQ(Occurrences(address, "%0D"), 17);
    EXPECT_EQ(Occurrences(address, "%0A"), 17);
    // A NUL in the fare must not reach the mail address, not even in encoded form.
    EXPECT_EQ(address.find('\0'), std::string::npos);
  }
}

}  // namespace
}  // namespace tarvola
