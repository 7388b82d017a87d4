// The cost chart of one route as an SVG picture: what ordinary tickets (a straight line), coupon
// books (a staircase) and the pass (a flat line) cost for trips 1 to N, with a legend, the
// break-even points marked, the inputs' own trip count marked, and Japanese axis labels.
#pragma once

#include "core/break_even.h"

#include <string>
#include <string_view>

namespace tarvola {

// The colours of the three series (Okabe-Ito, told apart also with red-green colour blindness).
inline constexpr std::string_view kTicketsColour = "#0072b2";
inline constexpr std::string_view kCouponsColour = "#d55e00";
inline constexpr std::string_view kPassColour = "#009e73";

// The SVG document (UTF-8) for trips 1 to `maxTrips` (1 to kMaxTripCount). The same figures
// always give the same bytes. Without a pass price there is no pass line.
std::string CostChartSvg(const BreakEven& breakEven, int maxTrips);

}  // namespace tarvola
