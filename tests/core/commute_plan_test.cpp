// The commute plan: the worked examples to the yen, agreement with trying every choice on a few
// hundred short generated periods, the validity ends of passes and books, points counted per
// calendar month for IC rides only, books that expire with tickets left, and inputs refused.
#include "core/commute_plan.h"

#include "tests/core/civil_date_printer.h"
#include "tests/core/commute_plan_brute_force.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <tuple>

namespace tarvola {
namespace {

const RidePoints kTenthRideFree{10, 100, 10};

// The worked examples' route: IC 208 with points, ticket 210, passes of 1, 3 and 6 months.
CommutePlanInputs ExampleRoute(CivilDate first, CivilDate last) {
  CommutePlanInputs in;
  in.first = first;
  in.last = last;
  in.ways = {IcCardWay(208, kTenthRideFree), TicketWay(210), PassWay(1, 7460), PassWay(3, 21270),
             PassWay(6, 40280)};
  return in;
}

// Inputs whose commute days are exactly `days` (in order), one ride each.
CommutePlanInputs OnlyOn(const std::vector<CivilDate>& days, WaysOfPaying ways) {
  CommutePlanInputs in;
  in.first = days.front();
  in.last = days.back();
  in.weekdays = kEveryWeekday;
  in.holidaysOff = false;
  in.ridesPerDay = 1;
  for (CivilDate day = in.first; day <= in.last; day = AddDays(day, 1)) {
    if (std::find(days.begin(), days.end(), day) == days.end()) in.daysOff.push_back(day);
  }
  in.ways = std::move(ways);
  return in;
}

std::map<std::string, std::int64_t> WayTotals(const CommutePlanResult& result) {
  std::map<std::string, std::int64_t> totals;
  for (const WayTotal& way : result.singleWays) totals[WayKey(way.way)] = way.total;
  return totals;
}

std::map<std::string, std::optional<int>> BreakEvens(const CommutePlanResult& result) {
  std::map<std::string, std::optional<int>> days;
  for (const PassBreakEven& pass : result.breakEven) days[WayKey(pass.pass)] = pass.daysPerMonth;
  return days;
}

// What the plan's months, days and purchases add up to agrees with its total and its rides.
void ExpectConsistent(const CommutePlanInputs& in, const CommutePlanResult& result) {
  const PlanChoice& best = result.best;
  std::int64_t paid = 0;
  int rides = 0;
  for (const PlanMonth& month : best.months) {
    paid += month.paid;
    rides += month.rides;
    EXPECT_EQ(month.rides, month.passRides + month.icRides + month.ticketRides + month.couponRides);
  }
  EXPECT_EQ(paid, best.total);
  EXPECT_EQ(rides, result.rides);
  EXPECT_EQ(static_cast<int>(best.days.size()), result.commuteDays);
  for (const PlanDay& day : best.days) {
    EXPECT_EQ(day.passRides + day.icRides + day.ticketRides + day.couponRides, in.ridesPerDay);
    const bool onPass = std::any_of(
        best.purchases.begin(), best.purchases.end(), [&](const PlanPurchase& purchase) {
          return purchase.way.kind == PaymentKind::Pass && purchase.date <= day.date &&
                 day.date <= *purchase.validUntil;
        });
    EXPECT_EQ(day.passRides, onPass ? in.ridesPerDay : 0) << IsoDateText(day.date);
  }
}

TEST(CommutePlanTest, AprilToSeptemberIsOneSixMonthPass) {
  const CommutePlanInputs in = ExampleRoute({2027, 4, 1}, {2027, 9, 30});
  const std::optional<CommutePlanResult> result = CalcCommutePlan(in);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->commuteDays, 123);
  EXPECT_EQ(result->rides, 246);
  EXPECT_EQ(result->best.total, 40280);
  ASSERT_EQ(result->best.purchases.size(), 1u);
  EXPECT_EQ(result->best.purchases[0].date, (CivilDate{2027, 4, 1}));
  EXPECT_EQ(result->best.purchases[0].validUntil, (CivilDate{2027, 9, 30}));
  EXPECT_EQ(
      WayTotals(*result),
      (std::map<std::string, std::int64_t>{
          {"ticket", 51660}, {"ic", 46200}, {"pass1", 44760}, {"pass3", 42540}, {"pass6", 40280}}));
  EXPECT_EQ(BreakEvens(*result), (std::map<std::string, std::optional<int>>{
                                     {"pass1", 20}, {"pass3", 19}, {"pass6", 18}}));
  ASSERT_EQ(result->best.months.size(), 6u);
  EXPECT_EQ(result->best.months[0].paid, 40280);
  EXPECT_EQ(result->best.months[1].commuteDays, 18);
  ExpectConsistent(in, *result);
}

// Paying month by month, a 1-month pass from the 1st or the IC card, whichever is cheaper.
std::int64_t CalendarMonthsTotal(const CommutePlanResult& result, const WayOfPaying& ic,
                                 std::int64_t pass) {
  std::int64_t total = 0;
  for (const PlanMonth& month : result.best.months) {
    total += std::min(pass, IcMonthCost(ic, month.rides));
  }
  return total;
}

TEST(CommutePlanTest, AprilToJulyPassesFromAnyDayBeatCalendarMonths) {
  const CommutePlanInputs in = ExampleRoute({2027, 4, 1}, {2027, 7, 31});
  const std::optional<CommutePlanResult> result = CalcCommutePlan(in);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->commuteDays, 82);
  EXPECT_EQ(result->rides, 164);
  EXPECT_EQ(result->best.total, 28380);
  EXPECT_EQ(
      WayTotals(*result),
      (std::map<std::string, std::int64_t>{
          {"ticket", 34440}, {"ic", 30800}, {"pass1", 29840}, {"pass3", 42540}, {"pass6", 40280}}));
  EXPECT_EQ(CalendarMonthsTotal(*result, in.ways[0], 7460), 29140);

  // The plan of the example: passes from 4/1, 5/17 and 6/17, IC for 5/6-5/14 and 7/20-7/30.
  const std::vector<PlanPurchase>& bought = result->best.purchases;
  ASSERT_EQ(bought.size(), 3u);
  const CivilDate starts[] = {{2027, 4, 1}, {2027, 5, 17}, {2027, 6, 17}};
  const CivilDate ends[] = {{2027, 4, 30}, {2027, 6, 16}, {2027, 7, 16}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(bought[i].date, starts[i]);
    EXPECT_EQ(bought[i].validUntil, ends[i]);
    EXPECT_EQ(bought[i].way, PassWay(1, 7460));
  }
  // Points only for the IC rides of each month: 14 in May (the 10th free, 20 yen back for each of
  // the 4 after it), 18 in July; the rides on a pass earn nothing.
  const std::vector<PlanMonth>& months = result->best.months;
  ASSERT_EQ(months.size(), 4u);
  EXPECT_EQ(std::tie(months[1].icRides, months[1].passRides, months[1].icPoints, months[1].paid),
            std::make_tuple(14, 22, std::int64_t{288}, std::int64_t{7460 + 2624}));
  EXPECT_EQ(std::tie(months[3].icRides, months[3].passRides, months[3].icPoints, months[3].paid),
            std::make_tuple(18, 24, std::int64_t{368}, std::int64_t{3376}));
  ExpectConsistent(in, *result);
}

TEST(CommutePlanTest, TwoDaysAWeekIsTheIcCard) {
  CommutePlanInputs in = ExampleRoute({2027, 4, 1}, {2027, 9, 30});
  in.weekdays = WeekdayBit(Weekday::Tuesday) | WeekdayBit(Weekday::Thursday);
  const std::optional<CommutePlanResult> result = CalcCommutePlan(in);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->commuteDays, 50);
  EXPECT_EQ(result->rides, 100);
  EXPECT_EQ(result->best.total, 18752);
  EXPECT_TRUE(result->best.purchases.empty());
  EXPECT_EQ(WayTotals(*result).at("ic"), 18752);
  ExpectConsistent(in, *result);
}

TEST(CommutePlanTest, CouponBooksWithoutAnIcCard) {
  CommutePlanInputs in;
  in.first = {2027, 4, 1};
  in.last = {2027, 4, 30};
  in.weekdays =
      WeekdayBit(Weekday::Monday) | WeekdayBit(Weekday::Tuesday) | WeekdayBit(Weekday::Wednesday);
  in.ways = {TicketWay(250), CouponBookWay(12, 2500, 3), PassWay(1, 9000)};
  const std::optional<CommutePlanResult> result = CalcCommutePlan(in);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->commuteDays, 12);
  EXPECT_EQ(result->rides, 24);
  EXPECT_EQ(result->best.total, 5000);
  EXPECT_EQ(WayTotals(*result), (std::map<std::string, std::int64_t>{
                                    {"ticket", 6000}, {"coupon", 5000}, {"pass1", 9000}}));
  ASSERT_EQ(result->best.months.size(), 1u);
  EXPECT_EQ(result->best.months[0].couponBooks, 2);
  EXPECT_EQ(result->best.months[0].couponRides, 24);
  // Without an IC card the pass is compared with tickets: 9,000 < 250 x 2 x d from d = 19.
  EXPECT_EQ(BreakEvens(*result).at("pass1"), 19);
  ExpectConsistent(in, *result);
}

// Generated cases for the comparison with trying every choice: weeks or two around a month's end
// with commute days by the weekday rules, or a few commute days spread over up to three months,
// with books and passes valid a month or two; small books, small K, points of every shape.
class CaseGenerator {
 public:
  explicit CaseGenerator(unsigned seed) : random_(seed) {}

  CommutePlanInputs Next() {
    CommutePlanInputs in;
    if (Chance(50)) {
      ByWeekdays(in);
    } else {
      SpreadOut(in);
    }
    AddWays(in);
    return in;
  }

 private:
  bool Chance(int percent) { return Between(0, 99) < percent; }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  CivilDate Start() {
    const CivilDate starts[] = {{2027, 1, 25},  {2028, 1, 27}, {2027, 3, 28}, {2027, 4, 26},
                                {2027, 12, 27}, {2028, 2, 26}, {2027, 8, 30}, {2027, 5, 1}};
    return AddDays(starts[Between(0, 7)], Between(0, 6));
  }

  void ByWeekdays(CommutePlanInputs& in) {
    in.first = Start();
    in.last = AddDays(in.first, Between(6, 14));
    in.ridesPerDay = Between(1, 2);
    in.holidaysOff = Chance(70);
    do {
      in.weekdays = static_cast<WeekdaySet>(Between(1, 127) & Between(1, 127));
    } while (in.weekdays == 0);
    const int length = DayNumberOf(in.last) - DayNumberOf(in.first);
    for (int i = Between(0, 2); i > 0; --i)
      in.extraDays.push_back(AddDays(in.first, Between(0, length)));
    for (int i = Between(0, 2); i > 0; --i) {
      const CivilDate off = AddDays(in.first, Between(0, length));
      if (std::find(in.extraDays.begin(), in.extraDays.end(), off) == in.extraDays.end()) {
        in.daysOff.push_back(off);
      }
    }
  }

  // Every day but the chosen ones is a day off.
  void SpreadOut(CommutePlanInputs& in) {
    in.first = Start();
    in.last = AddDays(in.first, Between(20, 90));
    in.ridesPerDay = Between(1, 2);
    in.weekdays = kEveryWeekday;
    in.holidaysOff = false;
    const int length = DayNumberOf(in.last) - DayNumberOf(in.first);
    std::vector<int> chosen = {0, length};
    for (int i = Between(1, 6); i > 0; --i) chosen.push_back(Between(0, length));
    for (int day = 0; day <= length; ++day) {
      if (std::find(chosen.begin(), chosen.end(), day) == chosen.end()) {
        in.daysOff.push_back(AddDays(in.first, day));
      }
    }
  }

  void AddWays(CommutePlanInputs& in) {
    const int fare = Between(100, 250);
    if (Chance(70)) in.ways.push_back(TicketWay(fare + Between(-20, 20)));
    if (Chance(70)) {
      std::optional<RidePoints> points;
      const int percents[] = {0, 10, 15, 50, 100};
      if (Chance(70)) {
        points = RidePoints{Between(1, 4), percents[Between(0, 4)], percents[Between(0, 4)]};
      }
      in.ways.push_back(IcCardWay(fare, points));
    }
    if (Chance(60)) {
      const int tickets = Between(1, 4);
      in.ways.push_back(CouponBookWay(tickets, Between(tickets * fare / 3, tickets * fare + 50),
                                      Chance(20) ? 0 : Between(1, 2)));
    }
    if (Chance(50)) in.ways.push_back(PassWay(1, Between(2, 10) * fare));
    if (Chance(20)) in.ways.push_back(PassWay(3, Between(4, 20) * fare));
    if (in.ways.empty()) in.ways.push_back(TicketWay(fare));
  }

  std::mt19937 random_;
};

// Trying every choice and the optimiser agree on the cheapest total and, at that total, on the
// fewest purchases; the plan read back adds up.
void ExpectAgreesWithTryingEveryChoice(const CommutePlanInputs& in, const std::string& what) {
  testing::BruteForcePlanner planner(in);
  const std::optional<CommutePlanResult> result = CalcCommutePlan(in);
  ASSERT_TRUE(result) << what;
  const testing::BruteForcePlan expected = planner.Cheapest();
  ASSERT_EQ(result->best.total, expected.total) << what;
  EXPECT_EQ(static_cast<int>(result->best.purchases.size()), expected.purchases) << what;
  EXPECT_EQ(result->commuteDays, static_cast<int>(planner.Days().size())) << what;
  ExpectConsistent(in, *result);

  // The coupon way alone is the same search with books and tickets only.
  if (const WayOfPaying* book = FindWay(in.ways, PaymentKind::CouponBook)) {
    CommutePlanInputs booksOnly = in;
    booksOnly.ways = {*book};
    if (const WayOfPaying* ticket = FindWay(in.ways, PaymentKind::Ticket)) {
      booksOnly.ways.push_back(*ticket);
    }
    testing::BruteForcePlanner booksPlanner(booksOnly);
    EXPECT_EQ(WayTotals(*result).at("coupon"), booksPlanner.Cheapest().total) << what;
  }
}

// Cases where a rider who holds more coupon tickets for no more money is still worse off, since
// they expire sooner: about one generated case in 100,000 is such a one, so these are kept.
TEST(CommutePlanTest, AgreesWithTryingEveryChoiceWhereTicketsExpireSooner) {
  const struct {
    std::vector<CivilDate> days;
    WaysOfPaying ways;
  } cases[] = {
      {{{2028, 1, 30},
        {2028, 2, 5},
        {2028, 2, 9},
        {2028, 2, 11},
        {2028, 2, 14},
        {2028, 2, 21},
        {2028, 3, 2},
        {2028, 4, 2}},
       {IcCardWay(229, RidePoints{1, 10, 100}), CouponBookWay(4, 317, 2)}},
      {{{2027, 5, 3},
        {2027, 5, 16},
        {2027, 5, 31},
        {2027, 6, 10},
        {2027, 6, 11},
        {2027, 6, 29},
        {2027, 7, 12}},
       {TicketWay(209), IcCardWay(204, RidePoints{1, 50, 100}), CouponBookWay(4, 449, 2),
        PassWay(1, 408)}},
  };
  for (const auto& c : cases) {
    const CommutePlanInputs in = OnlyOn(c.days, c.ways);
    ExpectAgreesWithTryingEveryChoice(in, IsoDateText(in.first));
  }
}

// A book bought on 3/1, a pass over the busy weeks of April while a ticket of it is still held,
// and that ticket on 5/10: 1,200 yen; without a pass bought while holding a ticket the least is
// 1,400.
TEST(CommutePlanTest, APassMayBeBoughtWhileCouponsAreHeld) {
  std::vector<CivilDate> days = {{2027, 3, 1}};
  for (int day = 5; day <= 16; ++day) {
    if (WeekdayOf({2027, 4, day}) < Weekday::Saturday) days.push_back({2027, 4, day});
  }
  days.push_back({2027, 5, 10});
  const CommutePlanInputs in =
      OnlyOn(days, {TicketWay(200), CouponBookWay(2, 200, 0), PassWay(1, 1000)});
  const std::optional<CommutePlanResult> result = CalcCommutePlan(in);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->best.total, 1200);
  ASSERT_EQ(result->best.purchases.size(), 2u);
  EXPECT_EQ(result->best.purchases[0].way.kind, PaymentKind::CouponBook);
  EXPECT_EQ(result->best.purchases[0].validUntil, std::nullopt);
  EXPECT_EQ(result->best.purchases[1].date, (CivilDate{2027, 4, 5}));
  EXPECT_EQ(result->best.days.back().couponRides, 1);
  ExpectAgreesWithTryingEveryChoice(in, "3/1 to 5/10");
}

TEST(CommutePlanTest, AgreesWithTryingEveryChoice) {
  CaseGenerator generator(20270401);
  int compared = 0;
  while (compared < 400) {
    const CommutePlanInputs in = generator.Next();
    testing::BruteForcePlanner planner(in);
    const int rides = static_cast<int>(planner.Days().size()) * in.ridesPerDay;
    if (rides == 0 || rides > 10) continue;
    ++compared;
    ExpectAgreesWithTryingEveryChoice(in, IsoDateText(in.first) + " to " + IsoDateText(in.last) +
                                              ", case " + std::to_string(compared));
    if (HasFatalFailure()) return;
  }
}

// Every day a commute day, rides paid by passes only: each pass runs to its validity end.
TEST(CommutePlanTest, PassesEndOnTheirValidityEnds) {
  const struct {
    CivilDate first, last;
    int months;
    std::vector<CivilDate> starts, ends;
  } cases[] = {
      {{2027, 1, 31},
       {2027, 4, 1},
       1,
       {{2027, 1, 31}, {2027, 3, 1}, {2027, 4, 1}},
       {{2027, 2, 28}, {2027, 3, 31}, {2027, 4, 30}}},
      {{2028, 1, 31},
       {2028, 3, 1},
       1,
       {{2028, 1, 31}, {2028, 3, 1}},
       {{2028, 2, 29}, {2028, 3, 31}}},
      {{2027, 8, 31},
       {2028, 3, 1},
       6,
       {{2027, 8, 31}, {2028, 3, 1}},
       {{2028, 2, 29}, {2028, 8, 31}}},
      {{2027, 3, 31},
       {2027, 5, 1},
       1,
       {{2027, 3, 31}, {2027, 5, 1}},
       {{2027, 4, 30}, {2027, 5, 31}}},
  };
  for (const auto& c : cases) {
    CommutePlanInputs in;
    in.first = c.first;
    in.last = c.last;
    in.weekdays = kEveryWeekday;
    in.holidaysOff = false;
    in.ridesPerDay = 1;
    in.ways = {PassWay(c.months, 1000)};
    const std::optional<CommutePlanResult> result = CalcCommutePlan(in);
    ASSERT_TRUE(result);
    std::vector<CivilDate> starts, ends;
    for (const PlanPurchase& purchase : result->best.purchases) {
      starts.push_back(purchase.date);
      ends.push_back(*purchase.validUntil);
    }
    EXPECT_EQ(starts, c.starts) << IsoDateText(c.first);
    EXPECT_EQ(ends, c.ends) << IsoDateText(c.first);
    EXPECT_EQ(result->best.total, 1000 * static_cast<std::int64_t>(c.starts.size()));
    ExpectConsistent(in, *result);
  }
}

// Books valid a month from 1/31 end on 2/28, or 2/29 in a leap year; tickets left then are lost.
TEST(CommutePlanTest, BooksExpireWithTicketsLeft) {
  const WayOfPaying ticket = TicketWay(200);
  const WayOfPaying book = CouponBookWay(3, 300, 1);
  const struct {
    std::vector<CivilDate> days;
    std::int64_t total;
    std::vector<int> couponRides;   // by commute day
    std::vector<CivilDate> bought;  // the books
  } cases[] = {
      // The book would have expired before 3/1: two tickets.
      {{{2027, 1, 31}, {2027, 3, 1}}, 400, {0, 0}, {}},
      {{{2027, 1, 31}, {2027, 2, 28}}, 300, {1, 1}, {{2027, 1, 31}}},
      {{{2028, 1, 31}, {2028, 2, 29}}, 300, {1, 1}, {{2028, 1, 31}}},
      // The first book loses its third ticket on 2/28; a second one covers March.
      {{{2027, 1, 31}, {2027, 2, 1}, {2027, 3, 1}, {2027, 3, 2}, {2027, 3, 3}},
       600,
       {1, 1, 1, 1, 1},
       {{2027, 1, 31}, {2027, 3, 1}}},
  };
  for (const auto& c : cases) {
    const CommutePlanInputs in = OnlyOn(c.days, {ticket, book});
    const std::optional<CommutePlanResult> result = CalcCommutePlan(in);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->commuteDays, static_cast<int>(c.days.size()));
    const std::string what = IsoDateText(in.first) + " to " + IsoDateText(in.last);
    EXPECT_EQ(result->best.total, c.total) << what;
    std::vector<int> couponRides;
    for (const PlanDay& day : result->best.days) couponRides.push_back(day.couponRides);
    EXPECT_EQ(couponRides, c.couponRides) << what;
    std::vector<CivilDate> bought;
    for (const PlanPurchase& purchase : result->best.purchases) {
      bought.push_back(purchase.date);
      EXPECT_EQ(purchase.validUntil, ValidityEnd(purchase.date, 1));
    }
    EXPECT_EQ(bought, c.bought) << what;
    ExpectConsistent(in, *result);
  }
}

// Nine IC rides at the end of April and nine at the start of May: neither month reaches its 10th
// ride, so nothing comes back; a tenth ride in May is free.
TEST(CommutePlanTest, PointsCountPerCalendarMonth) {
  std::vector<CivilDate> days;
  for (CivilDate day{2027, 4, 22}; day <= CivilDate{2027, 5, 9}; day = AddDays(day, 1)) {
    days.push_back(day);
  }
  std::optional<CommutePlanResult> result =
      CalcCommutePlan(OnlyOn(days, {IcCardWay(208, kTenthRideFree)}));
  ASSERT_TRUE(result);
  ASSERT_EQ(result->best.months.size(), 2u);
  EXPECT_EQ(result->best.months[0].icRides, 9);
  EXPECT_EQ(result->best.months[1].icRides, 9);
  EXPECT_EQ(result->best.months[0].icPoints + result->best.months[1].icPoints, 0);
  EXPECT_EQ(result->best.total, 18 * 208);

  days.push_back({2027, 5, 12});
  result = CalcCommutePlan(OnlyOn(days, {IcCardWay(208, kTenthRideFree)}));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->best.months[1].icPoints, 208);
  EXPECT_EQ(result->best.total, 18 * 208);
}

TEST(CommutePlanTest, NoCommuteDaysCostNothing) {
  CommutePlanInputs in = ExampleRoute({2027, 5, 3}, {2027, 5, 5});  // three holidays
  const std::optional<CommutePlanResult> result = CalcCommutePlan(in);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->commuteDays, 0);
  EXPECT_EQ(result->best.total, 0);
  EXPECT_TRUE(result->best.purchases.empty());
  ASSERT_EQ(result->best.months.size(), 1u);
  EXPECT_EQ(WayTotals(*result).at("pass1"), 0);
}

TEST(CommutePlanTest, ComputesNothingOutsideTheLimits) {
  const CommutePlanInputs valid = ExampleRoute({2027, 4, 1}, {2027, 9, 30});
  ASSERT_TRUE(CalcCommutePlan(valid));
  const std::function<void(CommutePlanInputs&)> breaks[] = {
      [](CommutePlanInputs& in) {
        in.last = {2027, 3, 31};
      },
      [](CommutePlanInputs& in) { in.last = AddDays(in.first, kMaxPlanDays); },
      [](CommutePlanInputs& in) {
        in.first = {1999, 12, 31};
      },
      [](CommutePlanInputs& in) {
        in.last = {2027, 2, 29};
      },
      [](CommutePlanInputs& in) { in.weekdays = 0; },
      [](CommutePlanInputs& in) { in.ridesPerDay = 0; },
      [](CommutePlanInputs& in) { in.ridesPerDay = 5; },
      [](CommutePlanInputs& in) { in.ways.clear(); },
      [](CommutePlanInputs& in) { in.ways.push_back(PassWay(1, 7000)); },
      [](CommutePlanInputs& in) { in.ways.push_back(PassWay(0, 7000)); },
      [](CommutePlanInputs& in) { in.ways[1].price = 0; },
      [](CommutePlanInputs& in) { in.ways[0].price = kMaxFareYen + 1; },
      [](CommutePlanInputs& in) { in.ways[0].points->fromRide = 0; },
      [](CommutePlanInputs& in) { in.ways[0].points->afterPercent = 101; },
      [](CommutePlanInputs& in) { in.ways.push_back(CouponBookWay(100, 2000, 3)); },
      [](CommutePlanInputs& in) { in.ways.push_back(CouponBookWay(11, 2000, 13)); },
      [](CommutePlanInputs& in) {
        in.daysOff = {{2027, 5, 6}};
        in.extraDays = {{2027, 5, 6}};
      },
      [](CommutePlanInputs& in) {
        in.extraDays = {{2027, 2, 30}};
      },
  };
  for (std::size_t i = 0; i < std::size(breaks); ++i) {
    CommutePlanInputs in = valid;
    breaks[i](in);
    EXPECT_FALSE(CalcCommutePlan(in)) << "case " << i;
  }
}

}  // namespace
}  // namespace tarvola
