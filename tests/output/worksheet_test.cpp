// Tests of the CSV worksheet: its cells in both coupon modes, the quoting of fields and the lines.
#include "output/worksheet.h"
#include "resources/project_info.h"

#include "tests/output/form_fixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tarvola {
namespace {

using CellMap = std::map<std::string, std::string>;  // "E3" -> text

// Every cell the worksheet writes for the example comparison in the fares mode.
const CellMap kFaresModeCells = {
    {"A1", "2008/03/05(水) 09:07"},
    {"C2", "("},
    {"D2", "2"},
    {"E2", "←片道は1,往復は2)"},
    {"A3", "毎回切符を買うと"},
    {"B3", "200"},
    {"C3", "円区間を、"},
    {"E3", R"x(=if(d2=1,"片道",(if(d2=2,"往復","？"))))x"},
    {"F3", "10"},
    {"G3", "回通うと、"},
    {"H3", R"x(=if((d2=1)+(d2=2),b3*d2*f3,"？"))x"},
    {"I3", "円。"},
    {"A5", "回数券を買うと"},
    {"B5", "10"},
    {"C5", "枚分の金額で、"},
    {"D5", "11"},
    {"E5", "枚買えるので、"},
    {"B6", "=d2*f3"},
    {"C6", "枚分は、回数券"},
    {"D6", "=int(b6/d5)"},
    {"E6", "冊("},
    {"F6", "=d5*d6"},
    {"G6", "枚)で"},
    {"H6", "=b3*b5*d6"},
    {"I6", "円、"},
    {"E7", "残りが"},
    {"F7", "=b6-f6"},
    {"G7", "枚で"},
    {"H7", "=b3*f7"},
    {"I7", "円、"},
    {"G8", "合計"},
    {"H8", "=h6+h7"},
    {"I8", "円。"},
    {"G9", "節約分は"},
    {"H9", "=h3-h8"},
    {"I9", "円。"},
    {"A11", "定期券を買うと"},
    {"B11", "3000"},
    {"C11", "円は、片道"},
    {"D11", "=round(b11/b3,1)"},
    {"E11", "回分、往復"},
    {"F11", "=round(b11/(b3*2),1)"},
    {"G11", "回分の、"},
    {"H11", "=b11"},
    {"I11", "円。"},
    {"G12", "節約分は"},
    {"H12", "=h3-h11"},
    {"I12", "円。"},
    {"A13",
     R"x(=if(h8=h11,"回数券も定期券も、どちらも同じ金額です。",if(h8<h11,"回数券のほうが、定期券より","定期券のほうが、回数券より")))x"},
    {"B13", R"x(=if(h8=h11,"",abs(h8-h11)))x"},
    {"C13", R"x(=if(b13="","","円お得です。"))x"},
    {"A15", "by『Tarvola』" + std::string(AppVersion)},
};

// Every non-empty cell by its spreadsheet name.
CellMap FilledCells(const Worksheet& sheet) {
  // Cell names are built from 'A' plus the column offset and a row number counted from 1, so they
  // only match spreadsheet names for columns within A to Z.
  CellMap cells;
  for (int row = 0; row < kWorksheetRows; ++row) {
    for (int column = 0; column < kWorksheetColumns; ++column) {
      const std::string& text = sheet[row][column];
      // Empty cells are left out, so equality with the expected map also proves that no other cell
      // is written.
      if (!text.empty()) cells[std::string(1, char('A' + column)) + std::to_string(row + 1)] = text;
    }
  }
  return cells;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Lines are split only at CR LF, so a bare LF inside a field stays within its line.
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  // Fails when the text does not end with CR LF.
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

class WorksheetTest : public ::testing::Test {
 protected:
  void SetUp() override { EnterExampleComparison(form); }
  Worksheet Build() const { return BuildWorksheet(form, FormatTimestamp(kExampleTime)); }

  ComparisonForm form;
};

TEST_F(WorksheetTest, FaresModeFillsExactlyTheListedCells) {
  // The arithmetic is left to the spreadsheet formulas. With the example they give H3 = 200 × 2 ×
  // 10 = 4,000, D6 = int(20/11) = 1, H6 = 200 × 10 × 1 = 2,000, H7 = 200 × 9 = 1,800 and H8 =
  // 3,800.
  EXPECT_EQ(FilledCells(Build()), kFaresModeCells);
}

TEST_F(WorksheetTest, AmountModeTakesTheBookAmountAndPricesBooksByIt) {
  UseAmountMode(form, "1900");
  CellMap expected = kFaresModeCells;
  // In the amount mode B5 holds the book's price instead of a count of fares, and H6 multiplies
  // only B5 by the number of books.
  expected["B5"] = "1900";
  expected["C5"] = "円で、";
  expected["H6"] = "=b5*d6";
  EXPECT_EQ(FilledCells(Build()), expected);

  // An empty book amount leaves B5 empty.
  form.SetEditText(EditId::LabeledEdit6, "");
  // Only B5 disappears; every other cell stays as it was.
  expected.erase("B5");
  EXPECT_EQ(FilledCells(Build()), expected);
}

TEST_F(WorksheetTest, TripKindNumberFollowsTheSelection) {
  form.SetTripKind(TripKind::None);
  // Row 1, column 3 is D2, the number the E3 and H3 formulas test: None is written as 0 and OneWay
  // as 1.
  EXPECT_EQ(Build()[1][3], "0");
  form.SetTripKind(TripKind::OneWay);
  EXPECT_EQ(Build()[1][3], "1");
}

TEST(CsvFieldTest, QuotesOnlyForControlsBlanksQuotesAndCommas) {
  using namespace std::string_literals;
  struct Case {
    std::string cell;
    std::string field;
  };
  // A field is quoted for a blank, tab, comma, quote or control character, and each quote inside
  // it is doubled; full-width characters never cause quoting.
  const Case cases[] = {
      {"", ""},
      {"=int(b6/d5)", "=int(b6/d5)"},
      {"枚分は、回数券", "枚分は、回数券"},  // Japanese punctuation never quotes
      {"　", "　"},                          // nor does the ideographic space
      {"a b", "\"a b\""},
      {"a,b", "\"a,b\""},
      {"a\tb", "\"a\tb\""},
      {"\x1f", "\"\x1f\""},
      {"1\0"s, "\"1\0\""s},  // NUL is a control character like the others
      {R"x(=if(h8=h11,"",abs(h8-h11)))x", R"x("=if(h8=h11,"""",abs(h8-h11))")x"},
      {"\"", "\"\"\"\""},
  };
  for (const Case& c : cases) EXPECT_EQ(CsvField(c.cell), c.field) << c.cell;
}

TEST_F(WorksheetTest, LinesQuoteTheCellsThatNeedIt) {
  const std::vector<std::string> lines = Lines(WorksheetText(Build()));
  ASSERT_EQ(lines.size(), 15u);
  // The first line is quoted because of the blank between date and time, and E2 on the second line
  // because of its comma; each line has 11 fields.
  EXPECT_EQ(lines[0], "\"2008/03/05(水) 09:07\",,,,,,,,,,");
  EXPECT_EQ(lines[1], ",,(,2,\"←片道は1,往復は2)\",,,,,,");
  // The empty rows 4, 10 and 14 still carry all 11 fields.
  for (int emptyRow : {3, 9, 13}) EXPECT_EQ(lines[emptyRow], ",,,,,,,,,,") << emptyRow + 1;
  // E3 with each of its six quotes doubled.
  EXPECT_THAT(lines[2],
              ::testing::HasSubstr(R"x(,"=if(d2=1,""片道"",(if(d2=2,""往復"",""？"")))",10,)x"));
  // Formulas with no blank, comma or quote are written without quotes.
  EXPECT_EQ(lines[5], ",=d2*f3,枚分は、回数券,=int(b6/d5),冊(,=d5*d6,枚)で,=b3*b5*d6,円、,,");
  // The two round formulas are quoted only because of their commas.
  EXPECT_EQ(
      lines[10],
      R"x(定期券を買うと,3000,円は、片道,"=round(b11/b3,1)",回分、往復,"=round(b11/(b3*2),1)",回分の、,=b11,円。,,)x");
  // B13's two quotes become four inside the enclosing pair.
  EXPECT_THAT(lines[12], ::testing::HasSubstr(R"x(,"=if(h8=h11,"""",abs(h8-h11))",)x"));
  EXPECT_EQ(lines[14], "by『Tarvola』" + std::string(AppVersion) + ",,,,,,,,,,");
}

TEST(ValueCellTest, TextThatWouldRunAsAFormulaStaysText) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    std::string cell;
  };
  // An apostrophe goes in front of text starting with =, +, -, @ or a control character, unless
  // the whole text reads as a plain number. A trailing blank or an exponent without digits stops
  // it from reading as a number.
  const Case cases[] = {
      {"", ""},
      {"230", "230"},
      {"-5", "-5"},
      {"+1.5", "+1.5"},
      {"-2e3", "-2e3"},
      {"1=1", "1=1"},
      {"abc", "abc"},
      {"=1+1", "'=1+1"},
      {"+cmd|' /C calc'!A0", "'+cmd|' /C calc'!A0"},
      {"-2+3", "'-2+3"},
      {"-", "'-"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\t=1", "'\t=1"},
      {"\r=1", "'\r=1"},
      {"\0=1+2"s, "'\0=1+2"s},
      // A spreadsheet reads no blanks around a number nor an exponent without digits.
      {"-5 ", "'-5 "},
      {"-2e", "'-2e"},
      {"-1e999", "-1e999"},
  };
  for (const Case& c : cases) EXPECT_EQ(ValueCell(c.text), c.cell) << c.text;
}

TEST_F(WorksheetTest, EveryValueCellIsGuardedButFormulaCellsAreNot) {
  const char* const formula = R"x(=HYPERLINK("http://example.com","x"))x";
  for (EditId edit : {EditId::LabeledEdit1, EditId::LabeledEdit2, EditId::LabeledEdit3,
                      EditId::LabeledEdit4, EditId::LabeledEdit5}) {
    form.SetEditText(edit, formula);
  }
  const Worksheet sheet = Build();
  // Positions are given in spreadsheet names, so B3 becomes index [2][1].
  for (auto [row, column] : {std::pair{3, 'B'}, {3, 'F'}, {5, 'B'}, {5, 'D'}, {11, 'B'}}) {
    EXPECT_EQ(sheet[row - 1][column - 'A'], std::string("'") + formula) << column << row;
  }
  // B6 is a formula the worksheet writes itself, so it gets no apostrophe.
  EXPECT_EQ(sheet[5][1], "=d2*f3");
  // In the CSV line the guarded cell is also quoted because of its quotes and comma, with each
  // inner quote doubled.
  EXPECT_THAT(WorksheetText(sheet),
              ::testing::HasSubstr(R"x(,"'=HYPERLINK(""http://example.com"",""x"")",)x"));
}

// A spreadsheet skips a leading NUL and would run the rest as a formula.
TEST_F(WorksheetTest, ValueCellStartingWithNulIsGuardedAndQuoted) {
  using namespace std::string_literals;
  form.SetEditText(EditId::LabeledEdit1, "\0=1+2"s);
  // The NUL makes the field quoted, and the apostrophe comes before the NUL, so the cell's first
  // character is the apostrophe.
  EXPECT_THAT(WorksheetText(Build()),
              ::testing::HasSubstr("\n毎回切符を買うと,\"'\0=1+2\",円区間を、"s));
}

}  // namespace
}  // namespace tarvola
