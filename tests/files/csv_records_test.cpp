// CSV records: quoting, line ends and line numbers, blank records and overlong ones.
#include "files/csv_records.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvola {
namespace {

std::vector<CsvRecord> ReadAll(std::string_view text, std::size_t maxRecordBytes = 1000) {
  CsvRecordReader reader(text, maxRecordBytes);
  std::vector<CsvRecord> records;
  CsvRecord record;
  while (reader.Next(record)) records.push_back(record);
  return records;
}

using Cells = std::vector<std::string>;

TEST(CsvRecordsTest, QuotedCellsKeepCommasQuotesAndLineEnds) {
  const std::vector<CsvRecord> records =
      ReadAll("a,\"b,c\",\"say \"\"hi\"\"\"\r\n\"two\r\nlines\",x\"y\"z,\n\rlast");
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].cells, (Cells{"a", "b,c", "say \"hi\""}));
  EXPECT_EQ(records[0].line, 1);
  // A quote only opens a quoted cell at its start; text after a closing quote joins the cell.
  EXPECT_EQ(records[1].cells, (Cells{"two\r\nlines", "x\"y\"z", ""}));
  EXPECT_EQ(records[1].line, 2);
  EXPECT_EQ(records[2].cells, (Cells{""}));
  EXPECT_TRUE(records[2].IsBlank());
  EXPECT_EQ(records[3].cells, (Cells{"last"}));
  EXPECT_EQ(records[3].line, 5);
}

TEST(CsvRecordsTest, OverlongRecordsAreSkippedToTheirTrueEnd) {
  const std::vector<CsvRecord> records =
      ReadAll("short\n\"0123456789\n0123456789\",more\nnext", 12);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_FALSE(records[0].overlong);
  EXPECT_TRUE(records[1].overlong);
  EXPECT_TRUE(records[1].cells.empty());
  EXPECT_FALSE(records[1].IsBlank());
  EXPECT_EQ(records[2].cells, (Cells{"next"}));
  EXPECT_EQ(records[2].line, 4);
}

TEST(CsvRecordsTest, BlanksAroundATextAreSpacesAndTabs) {
  EXPECT_EQ(WithoutBlanks(" \t a b\t "), "a b");
  EXPECT_EQ(WithoutBlanks("\r\n"), "\r\n");
  EXPECT_TRUE((CsvRecord{1, {" ", "\t"}, false}).IsBlank());
}

}  // namespace
}  // namespace tarvola
