// Where the three ways of paying cross: the costs of every trip count from 1 to 180 for one
// route, the ranges in which each way is the cheapest, and the trip counts from which one way
// stays cheaper than another.
#pragma once

#include "core/comparison.h"
#include "core/ways_of_paying.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tarvola {

// The comparison's ways of paying, in the order its sentences, chart and JSON list them: an
// ordinary ticket for every ride, coupon books with the remaining rides at the ordinary fare, and
// the commuter pass. They are kinds of the ways the commute plan lists (core/ways_of_paying.h).
inline constexpr PaymentKind kComparisonWays[] = {PaymentKind::Ticket, PaymentKind::CouponBook,
                                                  PaymentKind::Pass};

// The totals for one trip count, in the window's unit (one-way or round trips).
struct TripCosts {
  int trips = 0;
  double tickets = 0;
  double coupons = 0;
};

// Consecutive trip counts with the same cheapest ways; more than one way means a tie.
struct CheapestRange {
  int from = 0;
  int to = 0;
  PaymentKinds ways;
};

struct BreakEven {
  TripKind tripKind = TripKind::RoundTrip;  // the unit of every trip count
  int inputTripCount = 10;                  // the trip count the inputs themselves hold
  bool hasPass = false;  // a pass price is entered (any text, as for the verdict)
  double passPrice = 0;  // the same for every trip count

  std::vector<TripCosts> costs;  // trips 1 to kMaxTripCount, in order

  // Empty without a trip kind: with no rides there is nothing to compare.
  std::vector<CheapestRange> cheapest;

  // The smallest N such that the first way is cheaper than the second for every trip count from
  // N to kMaxTripCount; none when there is no such N, when no trip kind is selected, or (for the
  // pass) when no pass price is entered.
  std::optional<int> passBeatsCouponsFrom;
  std::optional<int> passBeatsTicketsFrom;
  std::optional<int> couponsBeatTicketsFrom;

  bool HasTripKind() const { return tripKind != TripKind::None; }
};

// Whether the inputs give trip counts to compare: a fare is entered and a trip kind chosen.
bool CanCompareTrips(const ComparisonInputs& inputs);

// Runs the window's calculation for every trip count from 1 to kMaxTripCount with the other
// inputs as they are.
BreakEven CalcBreakEven(const ComparisonInputs& inputs);

}  // namespace tarvola
