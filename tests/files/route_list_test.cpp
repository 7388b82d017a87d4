// Route lists from outside bytes: encodings, CSV quoting, line ends, line numbers, refused rows
// and headers that make the whole file unusable.
#include "files/route_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvola {
namespace {

struct ReadList {
  RouteListResult result;
  std::vector<RouteRow> rows;
};

// The refusal's message, or "" when there is none.
std::string MessageOf(const std::optional<Refusal>& refusal) {
  return refusal ? refusal->message : std::string();
}

ReadList Read(std::string_view bytes) {
  ReadList list;
  list.result = ReadRouteList(bytes, [&](const RouteRow& row) { list.rows.push_back(row); });
  return list;
}

TEST(RouteListTest, ReadsEveryEncodingAndLineEnd) {
  // 往復 and 片道 in UTF-8 (with and without a byte-order mark) and in CP932.
  struct Case {
    const char* what;
    std::string_view bytes;
  };
  const Case lists[] = {
      {"UTF-8, CR LF",
       "name,trip-kind,fare\r\nA,\xE5\xBE\x80\xE5\xBE\xA9,230\r\nB,\xE7\x89\x87\xE9\x81\x93,"
       "200\r\n"},
      {"UTF-8 with a byte-order mark, LF, no last line end",
       "\xEF\xBB\xBFname,trip-kind,fare\nA,\xE5\xBE\x80\xE5\xBE\xA9,230\nB,"
       "\xE7\x89\x87\xE9\x81\x93,"
       "200"},
      {"CP932, CR", "name,trip-kind,fare\rA,\x89\x9D\x95\x9C,230\rB,\x95\xD0\x93\xB9,200\r"},
  };
  for (const Case& c : lists) {
    SCOPED_TRACE(c.what);
    const ReadList list = Read(c.bytes);
    ASSERT_FALSE(list.result.refusal) << list.result.refusal->message;
    ASSERT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.rows[0].name, "A");
    EXPECT_EQ(list.rows[0].inputs.tripKind, TripKind::RoundTrip);
    EXPECT_EQ(list.rows[0].inputs.fareText, "230");
    EXPECT_EQ(list.rows[1].inputs.tripKind, TripKind::OneWay);
    EXPECT_EQ(list.rows[1].line, 3);
    EXPECT_FALSE(list.rows[1].refusal) << list.rows[1].refusal->message;
  }
}

TEST(RouteListTest, QuotedCellsBlanksAndDefaults) {
  const ReadList list = Read(
      " Name , TRIPS ,pass,\n"
      "\"Home, \"\"north\"\"\nexit\", 40 ,\"9430\",ignored\n"
      "\n"
      " , ,\n"
      "  spaced name  \n"
      "x\"y,,\"\"\n");
  ASSERT_FALSE(list.result.refusal) << list.result.refusal->message;
  ASSERT_EQ(list.rows.size(), 3u);
  EXPECT_EQ(list.rows[0].name, "Home, \"north\"\nexit");
  EXPECT_EQ(list.rows[0].inputs.tripCount, 40);
  EXPECT_EQ(list.rows[0].inputs.passPriceText, "9430");
  EXPECT_EQ(list.rows[1].line, 6) << "the quoted line end counts, blank lines are skipped";
  EXPECT_EQ(list.rows[1].name, "  spaced name  ");
  EXPECT_EQ(list.rows[1].inputs.tripCount, 10) << "a missing cell keeps the start value";
  EXPECT_EQ(list.rows[2].name, "x\"y");
  EXPECT_EQ(list.rows[2].inputs.passPriceText, "");
}

TEST(RouteListTest, RefusedRowsCarryTheirLineAndTheOthersGoOn) {
  const std::string overlong =
      "name,fare\nlong," + std::string(kMaxRouteRecordBytes, '1') + "\nafter,230\n";
  const ReadList longList = Read(overlong);
  ASSERT_EQ(longList.rows.size(), 2u);
  EXPECT_EQ(MessageOf(longList.rows[0].refusal), "line 2: longer than 65536 bytes");
  EXPECT_EQ(longList.rows[1].name, "after");
  EXPECT_EQ(longList.rows[1].line, 3);

  // Over the limit inside quotes: the record runs on to its closing quote and line end, and no
  // line of the quoted cell becomes a route.
  std::string quotedLines;
  while (quotedLines.size() <= kMaxRouteRecordBytes) quotedLines += "inside,999\r\n";
  const ReadList quotedList =
      Read("name,fare\nfirst,100\nlong,\"" + quotedLines + "\"\"end\"\r\nnext,230\nlast,240\n");
  ASSERT_EQ(quotedList.rows.size(), 4u);
  EXPECT_EQ(MessageOf(quotedList.rows[1].refusal), "line 3: longer than 65536 bytes");
  const int cellLines = static_cast<int>(quotedLines.size() / 12);
  EXPECT_EQ(quotedList.rows[2].name, "next");
  EXPECT_EQ(quotedList.rows[2].inputs.fareText, "230");
  EXPECT_EQ(quotedList.rows[2].line, 4 + cellLines);
  EXPECT_EQ(quotedList.rows[3].name, "last");

  const ReadList list = Read(
      "name,trips,trip-kind,mode\n"
      "a,181\n"
      "b,10,both\n"
      "c,10,1,cash\n"
      "d,10,1,fares,extra\n"
      "\"e,10\n");  // a quote that never closes runs to the end
  ASSERT_EQ(list.rows.size(), 5u);
  EXPECT_EQ(MessageOf(list.rows[0].refusal),
            "line 2: trips must be a whole number from 1 to 180, not \"181\"");
  EXPECT_EQ(MessageOf(list.rows[1].refusal).rfind("line 3: trip-kind must be", 0), 0u);
  EXPECT_EQ(MessageOf(list.rows[2].refusal), "line 4: mode must be fares or amount, not \"cash\"");
  EXPECT_EQ(MessageOf(list.rows[3].refusal), "line 5: 5 cells, but the header names 4 columns");
  EXPECT_EQ(list.rows[4].name, "e,10\n");
  EXPECT_FALSE(list.rows[4].refusal);
}

// A row's cells go into the input model as a data file's values do: fares per book above the
// tickets come down to them, in either mode.
TEST(RouteListTest, RowsHoldTheInputsTheWindowWouldTakeFromThem) {
  const ReadList list = Read(
      "mode,fares-per-book,tickets-per-book\n"
      "fares,20,11\n"
      "amount,20,11\n"
      "fares,50,60\n");
  ASSERT_EQ(list.rows.size(), 3u);
  for (const RouteRow& row : list.rows) EXPECT_FALSE(row.refusal) << row.refusal->message;
  EXPECT_EQ(list.rows[0].inputs.faresPerBook, 11);
  EXPECT_EQ(list.rows[0].inputs.ticketsPerBook, 11);
  EXPECT_EQ(list.rows[1].inputs.faresPerBook, 11);
  EXPECT_FALSE(list.rows[1].inputs.faresMode);
  EXPECT_EQ(list.rows[2].inputs.faresPerBook, 50);
  EXPECT_EQ(list.rows[2].inputs.ticketsPerBook, 60);
}

// A list over the limit is refused as it is read, before any route is handed over to be
// computed. The refusal names the first route beyond the limit: blank lines do not count.
TEST(RouteListTest, RefusesAListOfTooManyRoutesBeforeHandingOverAny) {
  std::string list = "fare\n\n";
  for (std::size_t i = 0; i < kMaxRouteListRoutes; ++i) list += "1\n";
  list += " , \n2\n3\n";
  std::size_t handedOver = 0;
  const RouteListResult result = ReadRouteList(list, [&](const RouteRow&) { ++handedOver; });
  EXPECT_EQ(MessageOf(result.refusal), "line 1000004: more than 1000000 routes; split the list");
  EXPECT_EQ(handedOver, 0u);
  EXPECT_EQ(result.rows, 0u);
}

TEST(RouteListTest, RefusesFilesWithoutAUsableHeader) {
  const struct {
    std::string_view bytes;
    std::string_view error;
  } cases[] = {
      {"", "the file has no header row naming the columns"},
      {"\r\n \r\n,,\r\n", "the file has no header row naming the columns"},
      {"\n\nfare,colour\n230,red\n",
       "line 3: unknown column \"colour\"; the columns are name, "
       "fare, trip-kind, trips, mode, fares-per-book, "
       "tickets-per-book, book-price, pass"},
      {"fare,FARE\n", "line 1: column \"fare\" appears twice"},
  };
  for (const auto& c : cases) {
    const ReadList list = Read(c.bytes);
    EXPECT_EQ(MessageOf(list.result.refusal), c.error);
    EXPECT_TRUE(list.rows.empty());
  }
}

}  // namespace
}  // namespace tarvola
