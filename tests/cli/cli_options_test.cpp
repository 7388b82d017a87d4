// Options of tarvola-cli: defaults, every option, and the refusals that exit with status 2.
#include "cli/cli_options.h"

#include "files/comparison_data.h"
#include "platform/system/cp932.h"
#include "resources/project_info.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace tarvola {
namespace {

// Only the command is given, so every input comes from the defaults; the trip kind is read through
// TripKindIndex, where 1 is the default.
TEST(CliOptionsTest, DefaultsAreTheFormsStartValues) {
  const auto parsed = ParseCliArguments({"compare"});
  ASSERT_TRUE(parsed.request);
  const ComparisonInputs& in = parsed.request->inputs;
  EXPECT_EQ(in.fareText, "");
  EXPECT_EQ(TripKindIndex(in.tripKind), 1);
  EXPECT_EQ(in.tripCount, 10);
  EXPECT_TRUE(in.faresMode);
  EXPECT_EQ(in.faresPerBook, 10);
  EXPECT_EQ(in.ticketsPerBook, 11);
  EXPECT_EQ(in.bookPriceText, "");
  EXPECT_EQ(in.passPriceText, "");
  EXPECT_FALSE(parsed.request->json);
}

// Each comparison option is given once, with a value away from its default and, for the counts, at
// the edge the refusals keep: 180 trips where 181 is refused, 1 fare per book where 0 is, and 100
// tickets where 101 is.
TEST(CliOptionsTest, ReadsEveryOption) {
  const auto parsed =
      ParseCliArguments({"compare", "--fare", "200", "--trip-kind", "none", "--trips", "180",
                         "--mode", "amount", "--fares-per-book", "1", "--tickets-per-book", "100",
                         "--book-price", "2000", "--pass", "4000", "--json"});
  // The message after << is built only when the assertion fails, so refusal is read only when
  // there is no request.
  ASSERT_TRUE(parsed.request) << parsed.refusal->message;
  const ComparisonInputs& in = parsed.request->inputs;
  EXPECT_EQ(in.fareText, "200");
  EXPECT_EQ(TripKindIndex(in.tripKind), -1);
  EXPECT_EQ(in.tripCount, 180);
  EXPECT_FALSE(in.faresMode);
  EXPECT_EQ(in.faresPerBook, 1);
  EXPECT_EQ(in.ticketsPerBook, 100);
  EXPECT_EQ(in.bookPriceText, "2000");
  EXPECT_EQ(in.passPriceText, "4000");
  EXPECT_TRUE(parsed.request->json);
}

// The options go into the input model as a data file's values do, so the inputs are the ones a
// data file holding the same values gives: fares per book above the tickets come down to them.
TEST(CliOptionsTest, InputsAreTakenAsADataFileWithTheSameValuesIsLoaded) {
  // Each case holds the options, the same values as data-file lines, and the per-book figures both
  // paths must give. 20 fares over 11 tickets comes down to 11 in either mode, 50 under 60 stays,
  // and with neither option the defaults 10 and 11 remain, while the pass text keeps its spaces.
  const struct {
    std::vector<std::string> options;
    std::string dataLines;
    std::int16_t faresPerBook;
    std::int16_t ticketsPerBook;
  } cases[] = {
      {{"--fares-per-book", "20", "--tickets-per-book", "11"},
       "回数券金額換算=20\r\n回数券枚数換算=11\r\n",
       11,
       11},
      {{"--fares-per-book=50", "--tickets-per-book=60"},
       "回数券金額換算=50\r\n回数券枚数換算=60\r\n",
       50,
       60},
      {{"--mode", "amount", "--fares-per-book", "20", "--tickets-per-book", "11"},
       "回数券区分=0\r\n回数券金額換算=20\r\n回数券枚数換算=11\r\n",
       11,
       11},
      {{"--trip-kind", "none", "--trips", "7", "--pass", " 9430 "},
       "行程区分=-1\r\n回数=7\r\n定期券金額=\" 9430 \"\r\n",
       10,
       11},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"compare"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const auto parsed = ParseCliArguments(arguments);
    ASSERT_TRUE(parsed.request) << parsed.refusal->message;
    const ComparisonInputs& in = parsed.request->inputs;
    EXPECT_EQ(in.faresPerBook, c.faresPerBook) << c.dataLines;
    EXPECT_EQ(in.ticketsPerBook, c.ticketsPerBook) << c.dataLines;

    // The file path: the lines go under a [DATA] header and are turned into CP932 bytes. They are
    // read as a profile document, the section's keys are applied to a fresh form, and its current
    // inputs are taken.
    ComparisonForm loaded;
    const ProfileDocument document =
        ProfileDocument::FromBytes(Utf8ToCp932("[DATA]\r\n" + c.dataLines));
    ApplyComparisonData(document.ReadSection(kDataSection, kComparisonDataKeys), loaded);
    const ComparisonInputs fromFile = loaded.CurrentInputs();
    // std::tie compares all eight inputs at once, so any field in which the option path and the
    // file path part fails the case.
    EXPECT_EQ(std::tie(in.fareText, in.tripKind, in.tripCount, in.faresMode, in.faresPerBook,
                       in.ticketsPerBook, in.bookPriceText, in.passPriceText),
              std::tie(fromFile.fareText, fromFile.tripKind, fromFile.tripCount, fromFile.faresMode,
                       fromFile.faresPerBook, fromFile.ticketsPerBook, fromFile.bookPriceText,
                       fromFile.passPriceText))
        << c.dataLines;
  }
}

// A name after the command is the input file; the refusals show that report and csv need one, and
// that compare takes it only in place of value options.
TEST(CliOptionsTest, ReadsTheDataFileCommands) {
  const auto compare = ParseCliArguments({"compare", "route.dat", "--json"});
  ASSERT_TRUE(compare.request) << compare.refusal->message;
  EXPECT_EQ(compare.request->inputFile, "route.dat");
  EXPECT_TRUE(compare.request->json);

  const auto report = ParseCliArguments({"report", "route.dat", "--encoding", "cp932"});
  ASSERT_TRUE(report.request) << report.refusal->message;
  EXPECT_EQ(report.request->command, CliCommand::Report);
  // cp932 is the encoding name report accepts; sjis is refused below, and csv takes no encoding at
  // all.
  EXPECT_EQ(report.request->encoding, CliEncoding::Cp932);

  const auto csv = ParseCliArguments({"csv", "route.dat", "-o", "out.CSV"});
  ASSERT_TRUE(csv.request) << csv.refusal->message;
  EXPECT_EQ(csv.request->command, CliCommand::Csv);
  EXPECT_EQ(csv.request->outputFile, "out.CSV");
}

// A value option also takes its value after an equals sign. An empty value is kept for the pass
// price, while "--trips=" is refused below. The trip kind is also taken by its Japanese name,
// giving index 0.
TEST(CliOptionsTest, TakesValuesAfterAnEqualsSignAndFilesAfterTwoDashes) {
  const auto parsed =
      ParseCliArguments({"compare", "--fare=230", "--trip-kind=片道", "--trips=40", "--pass="});
  ASSERT_TRUE(parsed.request) << parsed.refusal->message;
  EXPECT_EQ(parsed.request->inputs.fareText, "230");
  EXPECT_EQ(TripKindIndex(parsed.request->inputs.tripKind), 0);
  EXPECT_EQ(parsed.request->inputs.tripCount, 40);
  EXPECT_EQ(parsed.request->inputs.passPriceText, "");

  // "--" ends the options, so a following argument that starts with a dash is the input file;
  // without it "-x.dat" is refused, and a --json before "--" still counts.
  const auto file = ParseCliArguments({"compare", "--json", "--", "-x.dat"});
  ASSERT_TRUE(file.request) << file.refusal->message;
  EXPECT_EQ(file.request->inputFile, "-x.dat");
  EXPECT_TRUE(file.request->json);
  EXPECT_FALSE(ParseCliArguments({"compare", "-x.dat"}).request);

  // A value may itself begin with a dash or hold an equals sign.
  const auto values = ParseCliArguments({"chart", "--output", "-a=b.svg", "--max-trips=30"});
  // The value after --output is taken whole, dash and equals sign included, while --max-trips=30
  // is still split at its sign.
  ASSERT_TRUE(values.request) << values.refusal->message;
  EXPECT_EQ(values.request->outputFile, "-a=b.svg");
  EXPECT_EQ(values.request->maxTrips, 30);
}

TEST(CliOptionsTest, ReadsTheNewCommands) {
  // breakeven takes the comparison's value options and --json, but the refusals show it takes
  // neither -o nor --max-trips.
  const auto breakEven = ParseCliArguments({"breakeven", "--fare", "230", "--json"});
  ASSERT_TRUE(breakEven.request) << breakEven.refusal->message;
  EXPECT_EQ(breakEven.request->command, CliCommand::BreakEven);
  EXPECT_TRUE(breakEven.request->json);

  const auto chart = ParseCliArguments({"chart", "route.dat", "-o", "cost.svg"});
  ASSERT_TRUE(chart.request) << chart.refusal->message;
  EXPECT_EQ(chart.request->command, CliCommand::Chart);
  // Without --max-trips the limit stays empty rather than taking a default number.
  EXPECT_EQ(chart.request->maxTrips, std::nullopt);

  // batch takes its list as the input file, and its output through --output= as well as -o.
  const auto batch = ParseCliArguments({"batch", "routes.csv", "--json", "--output=out.json"});
  ASSERT_TRUE(batch.request) << batch.refusal->message;
  EXPECT_EQ(batch.request->command, CliCommand::Batch);
  EXPECT_EQ(batch.request->inputFile, "routes.csv");
  EXPECT_EQ(batch.request->outputFile, "out.json");
}

TEST(CliOptionsTest, ReadsTheYearOfHolidays) {
  // The year is the one positional argument: 2027 and 2099 are taken, 1999 and 2100 are refused
  // below, and "--" may stand before the year.
  const auto holidays = ParseCliArguments({"holidays", "2027"});
  ASSERT_TRUE(holidays.request) << holidays.refusal->message;
  EXPECT_EQ(holidays.request->command, CliCommand::Holidays);
  EXPECT_EQ(holidays.request->holidayYear, 2027);
  const auto last = ParseCliArguments({"holidays", "--", "2099"});
  ASSERT_TRUE(last.request) << last.refusal->message;
  EXPECT_EQ(last.request->holidayYear, 2099);
}

TEST(CliOptionsTest, ReadsThePlansOptions) {
  // Every plan option is given once, the dates in both the spaced and the equals-sign form, with
  // comma lists for --weekdays and --extra.
  const auto parsed = ParseCliArguments({"plan",
                                         "--first",
                                         "2027-04-01",
                                         "--last=2027-07-31",
                                         "--weekdays",
                                         "mon,wed",
                                         "--holidays",
                                         "off",
                                         "--off",
                                         "2027-04-05",
                                         "--extra",
                                         "2027-04-03,2027-04-04",
                                         "--rides-per-day",
                                         "1",
                                         "--ic-fare",
                                         "208",
                                         "--points",
                                         "10:0:15",
                                         "--ticket-fare",
                                         "210",
                                         "--tickets-per-book",
                                         "11",
                                         "--fares-per-book",
                                         "10",
                                         "--book-months",
                                         "0",
                                         "--pass-1m",
                                         "7460",
                                         "--pass-3m",
                                         "21270",
                                         "--pass-6m",
                                         "40280",
                                         "--json"});
  ASSERT_TRUE(parsed.request) << parsed.refusal->message;
  CliRequest request = *parsed.request;
  EXPECT_EQ(request.command, CliCommand::Plan);
  EXPECT_TRUE(request.json);
  const PlanInputs& plan = request.plan;
  // Each weekday name becomes one bit, and the bits are joined into a mask.
  EXPECT_EQ(plan.weekdays, WeekdayBit(Weekday::Monday) | WeekdayBit(Weekday::Wednesday));
  EXPECT_FALSE(plan.holidaysOff);
  EXPECT_EQ(plan.extraDays.size(), 2u);
  EXPECT_EQ(plan.ridesPerDay, 1);
  // The points text splits at its colons into three numbers, kept in the order given.
  EXPECT_EQ(plan.points, (RidePoints{10, 0, 15}));
  EXPECT_EQ(plan.ticketsPerBook, 11);
  EXPECT_EQ(plan.faresPerBook, 10);
  // A book life of 0 months is taken; 13 is refused below.
  EXPECT_EQ(plan.bookMonths, 0);
  EXPECT_EQ(plan.pass6Months, 40280);
  // The dates given stay, whatever the day.
  EXPECT_FALSE(CompletePlanInputs(request, {2030, 1, 1}));
  // CompletePlanInputs gives no refusal, and the day passed to it, 2030-01-01, replaces neither
  // date here because both were given.
  EXPECT_EQ(request.plan.first, (CivilDate{2027, 4, 1}));
  EXPECT_EQ(request.plan.last, (CivilDate{2027, 7, 31}));

  // The comparison's options of the same name are not set by the plan's.
  EXPECT_EQ(request.inputs.ticketsPerBook, 11);
  EXPECT_EQ(request.inputs.faresPerBook, 10);
}

// Run on 2027-03-15, the plan covers 2027-04-01 to 2027-09-30, and run on 2027-12-31 it moves into
// 2028. A first of 2027-08-31 ends on 2028-02-29, the last day of a leap-year February. A given
// last leaves the first to come from the day.
TEST(CliOptionsTest, ThePlanStartsOnTheFirstOfNextMonthForSixMonths) {
  const struct {
    std::vector<std::string> arguments;
    CivilDate today, first, last;
  } cases[] = {
      {{"plan", "--ic-fare", "208"}, {2027, 3, 15}, {2027, 4, 1}, {2027, 9, 30}},
      {{"plan", "--ic-fare", "208"}, {2027, 12, 31}, {2028, 1, 1}, {2028, 6, 30}},
      {{"plan", "--ic-fare", "208", "--first", "2027-08-31"},
       {2027, 1, 1},
       {2027, 8, 31},
       {2028, 2, 29}},
      {{"plan", "--ic-fare", "208", "--last", "2027-05-31"},
       {2027, 3, 15},
       {2027, 4, 1},
       {2027, 5, 31}},
  };
  for (const auto& c : cases) {
    auto parsed = ParseCliArguments(c.arguments);
    ASSERT_TRUE(parsed.request) << parsed.refusal->message;
    // A falsy result means no refusal; the dates are checked after it has filled them in.
    EXPECT_FALSE(CompletePlanInputs(*parsed.request, c.today));
    EXPECT_EQ(parsed.request->plan.first, c.first);
    EXPECT_EQ(parsed.request->plan.last, c.last);
  }
  // The rules across the inputs name the options.
  auto parsed = ParseCliArguments({"plan", "--ic-fare", "208", "--last", "2027-03-31"});
  ASSERT_TRUE(parsed.request);
  // The last date, 2027-03-31, lies before the first that the day gives, 2027-04-01, so the
  // refusal comes from completing the inputs rather than from parsing, and its message names both
  // options.
  const std::optional<Refusal> refusal = CompletePlanInputs(*parsed.request, {2027, 3, 15});
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->message, "--last must not be before --first");
}

// --help and -h set help, and --version sets version, even after a command and beside options that
// alone would be refused, such as report with no input file.
TEST(CliOptionsTest, HelpAndVersionWinOverEverythingElse) {
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--help"}, {"-h"}, {"chart", "--help"}, {"report", "-h", "--fare", "230"}}) {
    const auto parsed = ParseCliArguments(arguments);
    ASSERT_TRUE(parsed.request) << parsed.refusal->message;
    EXPECT_TRUE(parsed.request->help);
  }
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--version"}, {"batch", "--version"}}) {
    const auto parsed = ParseCliArguments(arguments);
    ASSERT_TRUE(parsed.request) << parsed.refusal->message;
    EXPECT_TRUE(parsed.request->version);
  }
  // The version line is the program name, then the application name in brackets, then AppVersion,
  // ending in a line break.
  EXPECT_EQ(CliVersionLine(), "tarvola-cli (Tarvola) " + std::string(AppVersion) + "\n");
}

// Each list must give no request and a refusal with a message. Flags take no equals-sign value,
// and there is at most one input file, even after "--". Each command refuses options it does not
// use, and holidays needs exactly one year. Plan dates must be real days written with dashes, and
// plan refuses 100 tickets per book, which compare takes.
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
      {"compare", "--json=yes"},
      {"compare", "--help=1"},
      {"compare", "--trips="},
      {"compare", "--", "a.dat", "b.dat"},
      {"breakeven", "-o", "out.txt"},
      {"breakeven", "--max-trips", "50"},
      {"chart", "--fare", "230"},
      {"chart", "a.dat", "-o", "a.svg", "--max-trips", "0"},
      {"chart", "a.dat", "-o", "a.svg", "--max-trips=181"},
      {"chart", "a.dat", "-o", "a.svg", "--json"},
      {"batch"},
      {"batch", "routes.csv", "--fare", "230"},
      {"batch", "routes.csv", "--encoding", "cp932"},
      {"frobnicate"},
      {"holidays"},
      {"holidays", "1999"},
      {"holidays", "2100"},
      {"holidays", "20x7"},
      {"holidays", "2027", "2028"},
      {"holidays", "2027", "--json"},
      {"holidays", "2027", "--fare", "230"},
      {"plan", "plan.dat"},
      {"plan", "--fare", "230"},
      {"plan", "--first", "2027-02-30"},
      {"plan", "--last", "2100-01-01"},
      {"plan", "--weekdays", "weekdays"},
      {"plan", "--holidays", "1"},
      {"plan", "--off", "2027/05/06"},
      {"plan", "--extra", "today"},
      {"plan", "--rides-per-day", "5"},
      {"plan", "--ic-fare", "1000000"},
      {"plan", "--points", "10%"},
      {"plan", "--ticket-fare", "0"},
      {"plan", "--tickets-per-book", "100"},
      {"plan", "--fares-per-book", "100"},
      {"plan", "--book-price", "-1"},
      {"plan", "--book-months", "13"},
      {"plan", "--pass-1m", "7,460"},
      {"plan", "--pass-3m", "x"},
      {"plan", "--pass-6m", "1e5"},
      {"plan", "--pass"},
      {"plan", "-o", "plan.txt"},
      {"compare", "--first", "2027-04-01"},
      {"breakeven", "--pass-1m", "7460"},
  };
  // ASSERT on the refusal ends the case before its message is read if there is none.
  for (const auto& arguments : refused) {
    const auto parsed = ParseCliArguments(arguments);
    EXPECT_FALSE(parsed.request) << testing::PrintToString(arguments);
    ASSERT_TRUE(parsed.refusal);
    EXPECT_FALSE(parsed.refusal->message.empty());
  }
}

}  // namespace
}  // namespace tarvola
