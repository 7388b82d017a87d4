// The cost chart of one route as an SVG picture: what ordinary tickets (a straight line), coupon
// books (a staircase) and the pass (a flat line) cost for trips 1 to N, with a legend, the
// break-even points marked, the inputs' own trip count marked, and Japanese axis labels.
#pragma once

#include "output/cost_chart_geometry.h"

#include <string>

namespace tarvola {

// The SVG document (UTF-8) of LayOutCostChart(breakEven, maxTrips). The same figures always give
// the same bytes. Without a pass price there is no pass line.
std::string CostChartSvg(const BreakEven& breakEven, int maxTrips);

}  // namespace tarvola
