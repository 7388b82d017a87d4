// Options of tarvola-cli: defaults, every option, and the refusals that exit with status 2.
#include "app/cli_options.h"

#include <gtest/gtest.h>

namespace tarvola {
namespace {

// Only the command is given, so each input comes from the defaults; ASSERT ends the test before
// the inputs are read if no request came back.
TEST(CliOptionsTest, DefaultsAreTheFormsStartValues) {
  const auto parsed = ParseCliArguments({"compare"});
  ASSERT_TRUE(parsed.request);
  const ComparisonInputs& in = parsed.request->inputs;
  EXPECT_EQ(in.fareText, "");
  // The trip kind is held as an index: 1 by default, and -1 for the option value "none" in the
  // next test.
  EXPECT_EQ(in.tripKindIndex, 1);
  EXPECT_EQ(in.tripCount, 10);
  EXPECT_TRUE(in.faresMode);
  EXPECT_EQ(in.faresPerBook, 10);
  EXPECT_EQ(in.ticketsPerBook, 11);
  EXPECT_EQ(in.bookPriceText, "");
  EXPECT_EQ(in.passPriceText, "");
  EXPECT_FALSE(parsed.request->json);
}

// Each comparison option is given once with a value away from its default, so a dropped or misread
// option fails one check; the counts sit at the edges the refusals keep: 180 trips, 1 fare and 100
// tickets per book.
TEST(CliOptionsTest, ReadsEveryOption) {
  const auto parsed =
      ParseCliArguments({"compare", "--fare", "200", "--trip-kind", "none", "--trips", "180",
                         "--mode", "amount", "--fares-per-book", "1", "--tickets-per-book", "100",
                         "--book-price", "2000", "--pass", "4000", "--json"});
  // The error text is streamed only when the assertion fails.
  ASSERT_TRUE(parsed.request) << parsed.error;
  const ComparisonInputs& in = parsed.request->inputs;
  EXPECT_EQ(in.fareText, "200");
  EXPECT_EQ(in.tripKindIndex, -1);
  EXPECT_EQ(in.tripCount, 180);
  EXPECT_FALSE(in.faresMode);
  EXPECT_EQ(in.faresPerBook, 1);
  EXPECT_EQ(in.ticketsPerBook, 100);
  EXPECT_EQ(in.bookPriceText, "2000");
  EXPECT_EQ(in.passPriceText, "4000");
  EXPECT_TRUE(parsed.request->json);
}

// A name after the command is the data file; compare may take it with --json, but the refusals
// show it may not be combined with value options.
TEST(CliOptionsTest, ReadsTheDataFileCommands) {
  const auto compare = ParseCliArguments({"compare", "route.dat", "--json"});
  ASSERT_TRUE(compare.request) << compare.error;
  EXPECT_EQ(compare.request->dataFile, "route.dat");
  EXPECT_TRUE(compare.request->json);

  const auto report = ParseCliArguments({"report", "route.dat", "--encoding", "cp932"});
  ASSERT_TRUE(report.request) << report.error;
  EXPECT_EQ(report.request->command, CliCommand::Report);
  EXPECT_EQ(report.request->encoding, CliEncoding::Cp932);

  const auto csv = ParseCliArguments({"csv", "route.dat", "-o", "out.CSV"});
  ASSERT_TRUE(csv.request) << csv.error;
  EXPECT_EQ(csv.request->command, CliCommand::Csv);
  EXPECT_EQ(csv.request->outputFile, "out.CSV");
}

// Each list must give no request and a non-empty error: no command, a count out of range or not
// wholly digits, an unknown option or value, an option missing its value, a data file with value
// options, two data files, or an option the command does not take.
TEST(CliOptionsTest, RefusesWhatTheFormNeverHolds) {
  const std::vector<std::vector<std::string>> refused = {
      {},
      {"report"},
      {"compare", "--trips", "0"},
      {"compare", "--trips", "181"},
      {"compare", "--trips", "ten"},
      {"compare", "--trips", "10x"},
      {"compare", "--fares-per-book", "0"},
      {"compare", "--tickets-per-book", "101"},
      {"compare", "--trip-kind", "both"},
      {"compare", "--mode", "cash"},
      {"compare", "--colour", "red"},
      {"compare", "--fare"},
      {"compare", "a.dat", "--fare", "230"},
      {"compare", "a.dat", "b.dat"},
      {"compare", "-o", "out.txt"},
      {"report", "--encoding", "cp932"},
      {"report", "a.dat", "--encoding", "sjis"},
      {"report", "a.dat", "--json"},
      {"csv", "a.dat", "--encoding", "cp932"},
      {"csv", "a.dat", "--fare", "230"},
  };
  for (const auto& arguments : refused) {
    const auto parsed = ParseCliArguments(arguments);
    EXPECT_FALSE(parsed.request) << testing::PrintToString(arguments);
    EXPECT_FALSE(parsed.error.empty());
  }
}

}  // namespace
}  // namespace tarvola
