// The break-even definitions read literally over the window's own calculation, trip count by trip
// count: what the break-even figures and the chart are checked against.
#pragma once

#include "core/comparison.h"

#include <functional>
#include <optional>

namespace tarvola {

// The window's calculation with the other inputs as they are and `trips` trips.
inline ComparisonResult AtTrips(ComparisonInputs in, int trips) {
  in.tripCount = static_cast<std::int16_t>(trips);
  return CalcCouponTickets(in);
}

// The smallest N such that `holds(n)` for every n from N to 180, tried N by N.
inline std::optional<int> BruteForceFrom(const std::function<bool(int)>& holds) {
  for (int from = 1; from <= kMaxTripCount; ++from) {
    bool all = true;
    for (int n = from; n <= kMaxTripCount; ++n) all = all && holds(n);
    if (all) return from;
  }
  return std::nullopt;
}

}  // namespace tarvola
