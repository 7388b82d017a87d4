// Break-even figures against a brute-force reading of their definitions over the window's own
// calculation, on the worked examples and on routes whose totals cross more than once.
#include "core/break_even.h"

#include "tests/core/break_even_brute_force.h"

#include <gtest/gtest.h>

#include <functional>

namespace tarvola {
namespace {

ComparisonInputs Route(std::string fare, int tripKind, bool faresMode, int faresPerBook,
                       int ticketsPerBook, std::string bookPrice, std::string pass) {
  ComparisonInputs in;
  in.fareText = std::move(fare);
  in.tripKind = TripKindFromIndex(tripKind);
  in.faresMode = faresMode;
  in.faresPerBook = static_cast<std::int16_t>(faresPerBook);
  in.ticketsPerBook = static_cast<std::int16_t>(ticketsPerBook);
  in.bookPriceText = std::move(bookPrice);
  in.passPriceText = std::move(pass);
  return in;
}

void ExpectMatchesBruteForce(const ComparisonInputs& in, const BreakEven& b) {
  // One cost row is expected per trip count from 1 to kMaxTripCount, each with the ticket and
  // coupon totals the window itself gives for that many trips.
  ASSERT_EQ(b.costs.size(), static_cast<std::size_t>(kMaxTripCount));
  for (int n = 1; n <= kMaxTripCount; ++n) {
    const ComparisonResult window = AtTrips(in, n);
    EXPECT_EQ(b.costs[n - 1].trips, n);
    EXPECT_EQ(b.costs[n - 1].tickets, window.ticketTotal) << n;
    EXPECT_EQ(b.costs[n - 1].coupons, window.couponTotal) << n;
  }
  // The pass price is read once, at the inputs' own trip count, and compared with every trip
  // count's totals.
  const double pass = CalcCouponTickets(in).passPrice;
  // The comparisons are strict, so equal totals do not count as beating. In case C the pass equals
  // the coupons at 11 trips, so it beats them only from 12.
  EXPECT_EQ(b.couponsBeatTicketsFrom, BruteForceFrom([&](int n) {
              return AtTrips(in, n).couponTotal < AtTrips(in, n).ticketTotal;
            }));
  EXPECT_EQ(b.passBeatsCouponsFrom,
            BruteForceFrom([&](int n) { return pass < AtTrips(in, n).couponTotal; }));
  EXPECT_EQ(b.passBeatsTicketsFrom,
            BruteForceFrom([&](int n) { return pass < AtTrips(in, n).ticketTotal; }));
}

// Expected figures in the order pass beats coupons, pass beats tickets, coupons beat tickets, then
// the trip ranges with the ways tied cheapest over each.
struct BreakEvenCase {
  const char* name;
  ComparisonInputs inputs;
  std::optional<int> passBeatsCoupons, passBeatsTickets, couponsBeatTickets;
  std::vector<CheapestRange> cheapest;
};

TEST(BreakEvenTest, WorkedExamplesAndRoutesThatCrossAgain) {
  const PaymentKinds both{PaymentKind::Ticket, PaymentKind::CouponBook};
  const PaymentKinds tickets{PaymentKind::Ticket};
  const PaymentKinds coupons{PaymentKind::CouponBook};
  const PaymentKinds pass{PaymentKind::Pass};
  const PaymentKinds couponsAndPass{PaymentKind::CouponBook, PaymentKind::Pass};
  // Each cheapest list covers trip counts 1 to 180 without gaps, and a range with two ways is a
  // tie: tickets and coupons cost the same up to 5 trips in case A.
  const BreakEvenCase cases[] = {
      {"A: round trips, pass 9430",
       Route("230", 1, true, 10, 11, "", "9430"),
       23,
       21,
       6,
       {{1, 5, both}, {6, 22, coupons}, {23, 180, pass}}},
      {"B: one-way, pass 7000",
       Route("230", 0, true, 10, 11, "", "7000"),
       34,
       31,
       11,
       {{1, 10, both}, {11, 33, coupons}, {34, 180, pass}}},
      {"C: amount mode, equal at 11",
       Route("200", 1, false, 10, 11, "2000", "4000"),
       12,
       11,
       6,
       {{1, 5, both}, {6, 10, coupons}, {11, 11, couponsAndPass}, {12, 180, pass}}},
      // Books of 10 for 1000 yen: the coupon total drops below the pass again at 10 to 12 trips,
      // so the pass beats them for good only from 13, not from 8.
      {"sawtooth",
       Route("200", 0, false, 10, 10, "1000", "1500"),
       13,
       8,
       10,
       {{1, 7, both}, {8, 9, pass}, {10, 12, coupons}, {13, 180, pass}}},
      // A pass dearer than every total, and books dearer than their fares.
      {"never",
       Route("230", 1, false, 10, 11, "3000", "999999"),
       std::nullopt,
       std::nullopt,
       std::nullopt,
       {{1, 5, both}, {6, 180, tickets}}},
  };
  // Each case is checked twice, against its written figures and against the brute-force reading,
  // so a slip in either one shows.
  for (const BreakEvenCase& c : cases) {
    SCOPED_TRACE(c.name);
    const BreakEven b = CalcBreakEven(c.inputs);
    // Every case here has a pass price, so each has a pass.
    EXPECT_TRUE(b.hasPass);
    EXPECT_EQ(b.passBeatsCouponsFrom, c.passBeatsCoupons);
    EXPECT_EQ(b.passBeatsTicketsFrom, c.passBeatsTickets);
    EXPECT_EQ(b.couponsBeatTicketsFrom, c.couponsBeatTickets);
    ASSERT_EQ(b.cheapest.size(), c.cheapest.size());
    for (std::size_t i = 0; i < c.cheapest.size(); ++i) {
      EXPECT_EQ(b.cheapest[i].from, c.cheapest[i].from) << i;
      EXPECT_EQ(b.cheapest[i].to, c.cheapest[i].to) << i;
      EXPECT_EQ(b.cheapest[i].ways, c.cheapest[i].ways) << i;
    }
    ExpectMatchesBruteForce(c.inputs, b);
  }
}

TEST(BreakEvenTest, WithoutAPassPriceOnlyTicketsAndCouponsCompete) {
  // An empty pass text leaves no pass. The coupons still beat tickets from 6 trips, and the last
  // cheapest range runs to 180 trips.
  const ComparisonInputs in = Route("230", 1, true, 10, 11, "", "");
  const BreakEven b = CalcBreakEven(in);
  EXPECT_FALSE(b.hasPass);
  EXPECT_EQ(b.passBeatsCouponsFrom, std::nullopt);
  EXPECT_EQ(b.passBeatsTicketsFrom, std::nullopt);
  EXPECT_EQ(b.couponsBeatTicketsFrom, 6);
  ASSERT_EQ(b.cheapest.size(), 2u);
  EXPECT_EQ(b.cheapest[1].ways, PaymentKinds{PaymentKind::CouponBook});
  EXPECT_EQ(b.cheapest[1].to, 180);

  // A pass price of "0" is entered, as for the verdict, and wins from the first trip.
  const BreakEven zero = CalcBreakEven(Route("230", 1, true, 10, 11, "", "0"));
  EXPECT_EQ(zero.passBeatsCouponsFrom, 1);
  EXPECT_EQ(zero.passBeatsTicketsFrom, 1);
}

TEST(BreakEvenTest, WithoutATripKindNothingIsCompared) {
  // A trip kind index of -1 gives no trip kind. The cost rows are still all present, with zero
  // totals, and nothing is compared, even the pass price of -5.
  const BreakEven b = CalcBreakEven(Route("230", -1, true, 10, 11, "", "-5"));
  EXPECT_FALSE(b.HasTripKind());
  EXPECT_EQ(b.costs.size(), 180u);
  EXPECT_EQ(b.costs[179].tickets, 0);
  EXPECT_TRUE(b.cheapest.empty());
  EXPECT_EQ(b.passBeatsCouponsFrom, std::nullopt);
  EXPECT_EQ(b.passBeatsTicketsFrom, std::nullopt);
  EXPECT_EQ(b.couponsBeatTicketsFrom, std::nullopt);
}

}  // namespace
}  // namespace tarvola
