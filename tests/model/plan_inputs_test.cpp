// The plan's inputs: each read by its name and written back, each refused outside its range with
// its name first, the rules across inputs, the list of ways of paying, and the start values taken
// from the main window.
#include "model/plan_inputs.h"

#include "tests/core/civil_date_printer.h"

#include <gtest/gtest.h>

#include <map>

namespace tarvola {
namespace {

// Sets every named value, or fails the test naming the input.
PlanInputs Inputs(std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
  // Each pair is applied in the order given to one default-constructed PlanInputs, so a name given
  // twice keeps its last value. The message is streamed only when the expectation fails, which is
  // when `refusal` holds a value, so `refusal->message` is reached only then.
  PlanInputs in;
  for (const auto& [name, value] : values) {
    const std::optional<Refusal> refusal = SetPlanInput(name, value, in);
    EXPECT_FALSE(refusal) << name << ": " << refusal->message;
  }
  return in;
}

TEST(PlanInputsTest, ReadsEveryInputAndWritesItBack) {
  const PlanInputs in = Inputs({{"first", "2027-04-01"},
                                {"last", "2027-09-30"},
                                {"weekdays", "tue, thu,sat"},
                                {"holidays", "off"},
                                {"off", "2027-05-06,2027-05-07"},
                                {"extra", "2027-04-03"},
                                {"rides-per-day", "4"},
                                {"ic-fare", "208"},
                                {"points", "10:100:10"},
                                {"ticket-fare", "210"},
                                {"tickets-per-book", "11"},
                                {"fares-per-book", "10"},
                                {"book-months", "0"},
                                {"pass-1m", "7460"},
                                {"pass-3m", "21270"},
                                {"pass-6m", "40280"}});
  EXPECT_EQ(in.first, (CivilDate{2027, 4, 1}));
  // A space after a comma is accepted here, while "Mon" and "mon,,tue" are refused further down:
  // the day names must be lower case and no item may be empty.
  EXPECT_EQ(in.weekdays, WeekdayBit(Weekday::Tuesday) | WeekdayBit(Weekday::Thursday) |
                             WeekdayBit(Weekday::Saturday));
  // The text "off" for holidays leaves `holidaysOff` false; the start values from the main window
  // set it true.
  EXPECT_FALSE(in.holidaysOff);
  // Listed dates are kept in the order they were written.
  EXPECT_EQ(in.daysOff, (std::vector<CivilDate>{{2027, 5, 6}, {2027, 5, 7}}));
  EXPECT_EQ(in.ridesPerDay, 4);
  EXPECT_EQ(in.points, (RidePoints{10, 100, 10}));
  EXPECT_EQ(in.bookMonths, 0);
  EXPECT_EQ(in.pass6Months, 40280);

  // The exact texts expected for some inputs: the weekdays lose the space they were read with, and
  // `book-price`, never set, writes as the empty text.
  const std::map<std::string_view, std::string> written = {
      {"weekdays", "tue,thu,sat"}, {"holidays", "off"}, {"off", "2027-05-06,2027-05-07"},
      {"points", "10:100:10"},     {"book-price", ""},  {"pass-3m", "21270"}};
  PlanInputs again;
  // Round trip for every input name: the text written from `in` is read into a fresh PlanInputs
  // and written again. So every text the writer produces, including an empty one, must be accepted
  // by the reader and must come back unchanged.
  for (const std::string_view name : kPlanInputNames) {
    const std::string text = PlanInputText(name, in);
    if (written.count(name)) {
      EXPECT_EQ(text, written.at(name)) << name;
    }
    // SetPlanInput returns an empty optional when it accepts the value and a Refusal when it does
    // not.
    EXPECT_FALSE(SetPlanInput(name, text, again)) << name << " " << text;
    EXPECT_EQ(PlanInputText(name, again), text) << name;
  }
}

TEST(PlanInputsTest, EmptyMeansNoneWhereNoneIsAllowed) {
  for (const char* name : {"ic-fare", "ticket-fare", "tickets-per-book", "fares-per-book",
                           "book-price", "pass-1m", "pass-3m", "pass-6m", "points", "off"}) {
    // The set is rebuilt on each pass, so clearing one name cannot affect the next. It presets
    // `ic-fare`, `points` and `pass-1m`, so clearing those actually empties something.
    PlanInputs set = Inputs({{"ic-fare", "208"}, {"points", "1:0:5"}, {"pass-1m", "7460"}});
    EXPECT_FALSE(SetPlanInput(name, "", set)) << name;
    EXPECT_EQ(PlanInputText(name, set), "") << name;
  }
  PlanInputs points = Inputs({{"points", "1:0:5"}});
  // "none" clears the points as well as the empty text does.
  EXPECT_FALSE(SetPlanInput("points", "none", points));
  EXPECT_FALSE(points.points);
}

TEST(PlanInputsTest, RefusesEachValueOutsideItsRangeNamingTheInput) {
  // The bounds are shown by the values accepted elsewhere. Dates need zero-padded parts and a real
  // day: 2027 has no February 29. Rides per day 4 is accepted but 0 and 5 are not. Book months 0
  // is accepted but 13 and the empty text are not. Amounts must be whole positive numbers without
  // separators.
  const std::pair<const char*, const char*> refused[] = {
      {"first", "2027-4-1"},
      {"first", "1999-12-31"},
      {"last", "2100-01-01"},
      {"last", "2027-02-29"},
      {"weekdays", ""},
      {"weekdays", "mon,funday"},
      {"weekdays", "mon,,tue"},
      {"weekdays", "Mon"},
      {"holidays", "yes"},
      {"off", "2027-05-06,"},
      {"extra", "2027-05-32"},
      {"rides-per-day", "0"},
      {"rides-per-day", "5"},
      {"ic-fare", "0"},
      {"ic-fare", "1000000"},
      {"ic-fare", "208.5"},
      {"ticket-fare", "-210"},
      {"points", "10:100"},
      {"points", "0:100:10"},
      {"points", "100:0:0"},
      {"points", "10:101:10"},
      {"points", "10:100:-1"},
      {"points", "10:100:10:1"},
      {"points", "10: 100:10"},
      {"tickets-per-book", "100"},
      {"fares-per-book", "0"},
      {"book-price", "100000000"},
      {"book-months", "13"},
      {"book-months", ""},
      {"pass-1m", "7,460"},
      {"pass-3m", "0"},
      {"pass-6m", "x"},
  };
  for (const auto& [name, value] : refused) {
    PlanInputs in;
    // The text before the attempt is captured so that a refused value can be shown to leave the
    // input unchanged.
    const std::string before = PlanInputText(name, in);
    const std::optional<Refusal> refusal = SetPlanInput(name, value, in);
    ASSERT_TRUE(refusal) << name << " " << value;
    // `rfind(name, 0) == 0` holds only when the message starts with the input's name.
    EXPECT_EQ(refusal->message.rfind(name, 0), 0u) << refusal->message;
    // The refused value must appear in the message inside double quotes.
    EXPECT_NE(refusal->message.find(std::string("\"") + value + "\""), std::string::npos)
        << refusal->message;
    EXPECT_EQ(PlanInputText(name, in), before) << name;
  }
  PlanInputs in;
  // An unknown input name is refused as well.
  EXPECT_TRUE(SetPlanInput("colour", "red", in));

  std::string many;
  // Day runs from 0 to kMaxListedDates inclusive, which gives kMaxListedDates + 1 consecutive
  // dates from 2027-01-01, one more than the list may hold. A comma goes before every date but the
  // first.
  for (int day = 0; day <= static_cast<int>(kMaxListedDates); ++day) {
    many += (day ? "," : "") + IsoDateText(AddDays({2027, 1, 1}, day));
  }
  EXPECT_TRUE(SetPlanInput("off", many, in));
}

TEST(PlanInputsTest, RulesAcrossInputs) {
  // The span 2027-04-01 to 2029-03-31 counts 366 + 365 = 731 days inclusive, because 2028-02-29
  // falls inside it. Moving the last day to 2029-04-01 gives the 732 seen in the second case.
  const PlanInputs valid =
      Inputs({{"first", "2027-04-01"}, {"last", "2029-03-31"}, {"ic-fare", "208"}});
  EXPECT_FALSE(CheckPlanInputs(valid, "--"));
  const struct {
    std::initializer_list<std::pair<std::string_view, std::string_view>> values;
    const char* message;
  } cases[] = {
      {{{"last", "2027-03-31"}}, "--last must not be before --first"},
      {{{"last", "2029-04-01"}},
       "the period from --first to --last may be 731 days at most, not 732"},
      {{{"off", "2027-05-06,2027-05-07"}, {"extra", "2027-05-07"}},
       "--off and --extra both list 2027-05-07"},
      {{{"tickets-per-book", "11"}}, "--tickets-per-book needs --fares-per-book or --book-price"},
      {{{"book-price", "2000"}}, "--book-price needs --tickets-per-book"},
      {{{"tickets-per-book", "11"}, {"fares-per-book", "10"}, {"book-price", "2000"}},
       "--fares-per-book and --book-price cannot both be given"},
      {{{"tickets-per-book", "11"}, {"fares-per-book", "12"}, {"ticket-fare", "210"}},
       "--fares-per-book must be no more than --tickets-per-book (11), not 12"},
      {{{"tickets-per-book", "11"}, {"fares-per-book", "10"}},
       "--fares-per-book needs --ticket-fare"},
      {{{"ic-fare", ""}},
       "nothing is sold: give --ic-fare, --ticket-fare, a coupon book or a pass"},
  };
  for (const auto& c : cases) {
    // Each case starts from the valid set and changes only its own inputs, so the refusal comes
    // from the one rule that case breaks.
    PlanInputs in = valid;
    // Each value must be accepted on its own, so the refusal can only come from CheckPlanInputs.
    for (const auto& [name, value] : c.values) ASSERT_FALSE(SetPlanInput(name, value, in));
    const std::optional<Refusal> refusal = CheckPlanInputs(in, "--");
    ASSERT_TRUE(refusal) << c.message;
    EXPECT_EQ(refusal->message, c.message);
  }
  PlanInputs twoYears = valid;
  ASSERT_FALSE(SetPlanInput("last", "2029-03-31", twoYears));
  // The 731-day limit itself is accepted.
  EXPECT_FALSE(CheckPlanInputs(twoYears, ""));  // 731 days
}

TEST(PlanInputsTest, WaysOfPayingInTheOrderOfListing) {
  const PlanInputs in = Inputs({{"ic-fare", "208"},
                                {"points", "10:100:10"},
                                {"ticket-fare", "210"},
                                {"tickets-per-book", "11"},
                                {"fares-per-book", "10"},
                                {"book-months", "2"},
                                {"pass-1m", "7460"},
                                {"pass-6m", "40280"}});
  const CommutePlanInputs plan = CommutePlanInputsOf(in);
  // The ways come out as ticket, IC card, coupon book, then passes by length, whatever order the
  // inputs were given in. The book's price of 2100 is 10 fares × 210. No 3-month pass was given,
  // so none appears.
  EXPECT_EQ(plan.ways,
            (WaysOfPaying{TicketWay(210), IcCardWay(208, RidePoints{10, 100, 10}),
                          CouponBookWay(11, 2100, 2), PassWay(1, 7460), PassWay(6, 40280)}));
  PlanInputs amount = Inputs({{"tickets-per-book", "12"}, {"book-price", "2500"}});
  // An amount-priced book takes its price directly: 12 tickets for 2500. Without `book-months`
  // given, its months come out as 3.
  EXPECT_EQ(CommutePlanInputsOf(amount).ways, (WaysOfPaying{CouponBookWay(12, 2500, 3)}));
}

TEST(PlanInputsTest, StartValuesFromTheMainWindow) {
  ComparisonInputs main;
  main.fareText = "230";
  main.tripKind = TripKind::OneWay;
  main.faresPerBook = 10;
  main.ticketsPerBook = 11;
  main.passPriceText = "9430";
  // From 2026-12-15 the plan starts on the first of the next month, 2027-01-01, and ends six whole
  // months later, on 2027-06-30. From 2027-03-31 it is 2027-04-01 to 2027-09-30 below.
  PlanInputs in = PlanInputsFromComparison(main, {2026, 12, 15});
  EXPECT_EQ(in.first, (CivilDate{2027, 1, 1}));
  EXPECT_EQ(in.last, (CivilDate{2027, 6, 30}));
  EXPECT_EQ(in.weekdays, kMondayToFriday);
  EXPECT_TRUE(in.holidaysOff);
  // A one-way trip kind gives one ride a day.
  EXPECT_EQ(in.ridesPerDay, 1);
  // The window's single fare fills both the IC fare and the ticket fare.
  EXPECT_EQ(in.icFare, 230);
  EXPECT_EQ(in.ticketFare, 230);
  EXPECT_FALSE(in.points);
  EXPECT_EQ(in.ticketsPerBook, 11);
  EXPECT_EQ(in.faresPerBook, 10);
  EXPECT_EQ(in.bookMonths, 3);
  EXPECT_EQ(in.pass1Month, 9430);
  // The start values taken from the window must pass the rules across inputs.
  EXPECT_FALSE(CheckPlanInputs(in, ""));

  // The window's start values: nothing sold yet; two rides a day for round trips.
  in = PlanInputsFromComparison(ComparisonInputs{}, {2027, 3, 31});
  EXPECT_EQ(in.first, (CivilDate{2027, 4, 1}));
  EXPECT_EQ(in.last, (CivilDate{2027, 9, 30}));
  EXPECT_EQ(in.ridesPerDay, 2);
  EXPECT_FALSE(in.icFare || in.ticketFare || in.ticketsPerBook || in.pass1Month);

  // What the plan cannot take stays empty: a pass in yen and sen, a book of 100 tickets; an
  // amount-priced book keeps its amount.
  main.passPriceText = "9430.5";
  main.ticketsPerBook = 100;
  in = PlanInputsFromComparison(main, {2027, 1, 1});
  EXPECT_FALSE(in.pass1Month);
  EXPECT_FALSE(in.ticketsPerBook);
  main.ticketsPerBook = 12;
  // Amount mode: the book price is read from `bookPriceText`, and `faresPerBook` stays empty, so
  // the rule against giving both fares-per-book and book-price is not broken.
  main.faresMode = false;
  main.bookPriceText = "2500";
  in = PlanInputsFromComparison(main, {2027, 1, 1});
  EXPECT_EQ(in.ticketsPerBook, 12);
  EXPECT_EQ(in.bookPrice, 2500);
  EXPECT_FALSE(in.faresPerBook);
}

}  // namespace
}  // namespace tarvola
