// The break-even figures, computed from the same totals the window shows.
#include "core/break_even.h"

#include <algorithm>

namespace tarvola {
namespace {

// Every way equal to the lowest is added, so a tie yields several ways. The pass counts only when
// a price is entered, and is then the same for every trip count.
PaymentKinds CheapestWays(const TripCosts& costs, bool hasPass, double passPrice) {
  double lowest = std::min(costs.tickets, costs.coupons);
  if (hasPass) lowest = std::min(lowest, passPrice);
  PaymentKinds ways;
  if (costs.tickets == lowest) ways.Add(PaymentKind::Ticket);
  if (costs.coupons == lowest) ways.Add(PaymentKind::CouponBook);
  if (hasPass && passPrice == lowest) ways.Add(PaymentKind::Pass);
  return ways;
}

// Consecutive trip counts with identical cheapest sets merge into one range. For example, tickets
// cheapest for 1 to 4, a tie at 5 and coupons from 6 give three ranges.
std::vector<CheapestRange> CheapestRanges(const BreakEven& b) {
  std::vector<CheapestRange> ranges;
  for (const TripCosts& costs : b.costs) {
    const PaymentKinds ways = CheapestWays(costs, b.hasPass, b.passPrice);
    if (!ranges.empty() && ranges.back().ways == ways) {
      ranges.back().to = costs.trips;
    } else {
      ranges.push_back({costs.trips, costs.trips, ways});
    }
  }
  return ranges;
}

// The smallest N from which `cheaper(costs)` holds up to the last trip count, if any.
template <typename Cheaper>
std::optional<int> CheaperFrom(const std::vector<TripCosts>& all, Cheaper cheaper) {
  std::optional<int> from;
  // The walk runs backwards from the last trip count and stops at the first failure, so `from` is
  // the start of the unbroken run ending at the last count. If cheaper holds for 12 to 180 but not
  // 11, the result is 12; if it fails at the last count, there is none.
  for (auto it = all.rbegin(); it != all.rend() && cheaper(*it); ++it) from = it->trips;
  return from;
}

}  // namespace

bool CanCompareTrips(const ComparisonInputs& inputs) {
  return !inputs.fareText.empty() && inputs.tripKind != TripKind::None;
}

BreakEven CalcBreakEven(const ComparisonInputs& inputs) {
  BreakEven b;
  b.tripKind = inputs.tripKind;
  b.inputTripCount = inputs.tripCount;
  b.hasPass = !inputs.passPriceText.empty();
  b.passPrice = PassPriceOf(inputs);

  // The copy changes only the trip count, so every one of the costs is computed with the same
  // fare, kind and pass.
  ComparisonInputs each = inputs;
  b.costs.reserve(kMaxTripCount);
  for (int trips = 1; trips <= kMaxTripCount; ++trips) {
    each.tripCount = static_cast<std::int16_t>(trips);
    const ComparisonResult figures = CalcCouponFigures(each);
    b.costs.push_back({trips, figures.ticketTotal, figures.couponTotal});
  }
  // The costs are filled even without a trip kind, but the ranges and crossings stay empty.
  if (!b.HasTripKind()) return b;

  b.cheapest = CheapestRanges(b);
  b.couponsBeatTicketsFrom =
      CheaperFrom(b.costs, [](const TripCosts& c) { return c.coupons < c.tickets; });
  if (b.hasPass) {
    const double pass = b.passPrice;
    b.passBeatsCouponsFrom =
        CheaperFrom(b.costs, [pass](const TripCosts& c) { return pass < c.coupons; });
    b.passBeatsTicketsFrom =
        CheaperFrom(b.costs, [pass](const TripCosts& c) { return pass < c.tickets; });
  }
  return b;
}

}  // namespace tarvola
