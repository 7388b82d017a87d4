// The cost chart: its geometry against the break-even figures worked out by brute force, labels
// that cover neither each other nor the marker, bounded scales for any figures, the SVG outlet.
#include "output/cost_chart.h"

#include "tests/core/break_even_brute_force.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace tarvola {
namespace {

// The trip kind is an index, with −1 for none as the "no trip kind" cases show. The trip count is
// narrowed to int16.
ComparisonInputs Route(std::string fare, int tripKind, int trips, std::string pass) {
  ComparisonInputs in;
  in.fareText = std::move(fare);
  in.tripKind = TripKindFromIndex(tripKind);
  in.tripCount = static_cast<std::int16_t>(trips);
  in.passPriceText = std::move(pass);
  return in;
}

// Switches the coupon book from a count of fares to a price given as an amount.
ComparisonInputs AmountMode(ComparisonInputs in, std::string bookPrice) {
  in.faresMode = false;
  in.bookPriceText = std::move(bookPrice);
  return in;
}

ComparisonInputs Books(ComparisonInputs in, int faresPerBook, int ticketsPerBook) {
  in.faresPerBook = static_cast<std::int16_t>(faresPerBook);
  in.ticketsPerBook = static_cast<std::int16_t>(ticketsPerBook);
  return in;
}

double XOf(const CostChartGeometry& chart, int trips) {
  // A trip count n sits at the middle of its slot, (n − 0.5) / maxTrips of the way across the
  // plot. With a plot from 100 to 780 and maxTrips 30, one trip is at 100 + 0.5 / 30 × 680 ≈
  // 111.33.
  return chart.plot.left + (trips - 0.5) / chart.maxTrips * (chart.plot.right - chart.plot.left);
}

// The y of the coupon staircase's step at `trips`.
double CouponYOf(const CostChartGeometry& chart, int trips) {
  // The staircase holds two points per trip count, so count n owns indexes 2n − 2 and 2n − 1; the
  // y is read from the second of the two.
  return chart.coupons[static_cast<std::size_t>(2 * trips - 1)].y;
}

// Every label in the plot: the marker's and the break-even points'.
std::vector<ChartText> PlotLabels(const CostChartGeometry& chart) {
  std::vector<ChartText> labels;
  // The marker's label, when there is one, comes before the marks' labels, which keep the chart's
  // order.
  if (chart.marker) labels.push_back(chart.marker->label);
  for (const ChartBreakEvenMark& mark : chart.breakEvenMarks) labels.push_back(mark.label);
  return labels;
}

// Every text of the picture: the title, the legend, the axes' figures and titles, the labels.
std::vector<ChartText> AllTexts(const CostChartGeometry& chart) {
  std::vector<ChartText> texts = {chart.title, chart.xTitle, chart.yTitle};
  for (const ChartLegendEntry& entry : chart.legend) texts.push_back(entry.name);
  texts.insert(texts.end(), chart.yTicks.begin(), chart.yTicks.end());
  texts.insert(texts.end(), chart.xTicks.begin(), chart.xTicks.end());
  const std::vector<ChartText> labels = PlotLabels(chart);
  texts.insert(texts.end(), labels.begin(), labels.end());
  return texts;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  // The search restarts one character after each match, so matches may overlap: "aa" is counted
  // twice in "aaa".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// Figures near the ends of a double once made the yen axis run to infinity and the grid loop
// never end.
TEST(CostChartTest, HugeFiguresGiveAPictureWithBoundedGrid) {
  const struct {
    const char* name;
    ComparisonInputs inputs;
  } cases[] = {
      {"pass just above the last nice top", Route("230", 1, 10, "1.6e308")},
      {"pass at the largest double", Route("230", 1, 10, "1.7976931348623157e308")},
      {"pass far below zero", Route("230", 1, 10, "-1.7e308")},
      {"largest fare, pass at the lowest double",
       Route("2147483647", 0, 180, "-1.7976931348623157e308")},
      {"a pass of a fraction of a yen", Route("", 1, 10, "5e-324")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The picture is drawn over the whole trip range.
    const std::string svg = CostChartSvg(CalcBreakEven(c.inputs), kMaxTripCount);
    // The closing tag shows that the picture was written to the end.
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
    // Fewer than 40 line elements shows that the grid loop stopped after a bounded number of
    // lines.
    EXPECT_LT(Count(svg, "<line"), 40u);
    // Neither an infinite nor an undefined coordinate may reach the text.
    EXPECT_EQ(svg.find("inf"), std::string::npos);
    EXPECT_EQ(svg.find("nan"), std::string::npos);
  }
}

// Routes of the worked examples, one whose coupon total drops below the pass again (sawtooth), one
// without a pass, and figures whose yen texts are long (their widest once ran into the turned
// yen title).
const struct {
  const char* name;
  ComparisonInputs inputs;
} kRoutes[] = {
    {"A: round trips, pass 9430", Route("230", 1, 10, "9430")},
    {"B: one-way, pass 7000", Route("230", 0, 10, "7000")},
    {"C: amount mode, equal at 11", AmountMode(Route("200", 1, 11, "4000"), "2000")},
    {"sawtooth", Books(AmountMode(Route("200", 0, 10, "1500"), "1000"), 10, 10)},
    {"30 round trips, pass 12000", Books(Route("230", 1, 30, "12000"), 10, 11)},
    {"no pass", Route("230", 1, 10, "")},
    {"a pass that never pays", Route("230", 1, 150, "999999")},
    {"fare 600,000", Route("600000", 1, 10, "")},
    {"fare 999,999, one-way", Route("999999", 0, 180, "")},
    {"fare 99,999,999, pass 10^11", Route("99999999", 1, 10, "100000000000")},
    {"a pass far below zero", Route("230", 1, 10, "-900000000000000")},
};

TEST(CostChartTest, MarksTheBreakEvenPointsFoundByBruteForce) {
  for (const auto& route : kRoutes) {
    SCOPED_TRACE(route.name);
    const ComparisonInputs& in = route.inputs;
    const BreakEven b = CalcBreakEven(in);
    // The pass price is compared as the calculation reads it from the text.
    const double pass = CalcCouponTickets(in).passPrice;
    const bool hasPass = !in.passPriceText.empty();
    const struct {
      std::optional<int> from;
      bool onPassLine;
    } expected[] = {
        {hasPass ? BruteForceFrom([&](int n) { return pass < AtTrips(in, n).couponTotal; })
                 : std::nullopt,
         true},
        {hasPass ? BruteForceFrom([&](int n) { return pass < AtTrips(in, n).ticketTotal; })
                 : std::nullopt,
         true},
        {BruteForceFrom(
             [&](int n) { return AtTrips(in, n).couponTotal < AtTrips(in, n).ticketTotal; }),
         false},
    };
    const CostChartGeometry chart = LayOutCostChart(b, kMaxTripCount);
    // A pass line is drawn exactly when a pass price was entered.
    ASSERT_TRUE(chart.pass.has_value() == hasPass);
    std::size_t mark = 0;
    for (const auto& point : expected) {
      if (!point.from) continue;
      ASSERT_LT(mark, chart.breakEvenMarks.size());
      const ChartBreakEvenMark& drawn = chart.breakEvenMarks[mark++];
      EXPECT_DOUBLE_EQ(drawn.circle.x, XOf(chart, *point.from));
      EXPECT_DOUBLE_EQ(drawn.circle.y,
                       point.onPassLine ? chart.pass->from.y : CouponYOf(chart, *point.from));
      EXPECT_NE(drawn.label.text.find("（" + std::to_string(*point.from) + "回から）"),
                std::string::npos);
      // The chart that ends where nobody said still shows the point.
      EXPECT_GE(DefaultChartTrips(b), *point.from);
    }
    // No mark may be left over past the found points.
    EXPECT_EQ(mark, chart.breakEvenMarks.size());
  }
}

TEST(CostChartTest, TheTripAxisEndsWhereTheComparisonIsDecided) {
  const struct {
    const char* name;
    ComparisonInputs inputs;
    int end;
  } cases[] = {
      // Points 23, 21 and 6: 23 + 5 rounds up to 30.
      {"A", Route("230", 1, 10, "9430"), 30},
      // Points 34, 31 and 11: 34 + 8 rounds up to 45.
      {"B", Route("230", 0, 10, "7000"), 45},
      {"the entered count beyond every point", Route("230", 1, 100, "9430"), 140},
      {"a few trips decide it all", Route("230", 1, 1, "0"), 10},
      {"a pass that never pays", Route("230", 1, 10, "999999"), 180},
      {"no trip kind", Route("230", -1, 10, "9430"), 180},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The end depends only on the break-even figures, including the trip count the figures carry.
    EXPECT_EQ(DefaultChartTrips(CalcBreakEven(c.inputs)), c.end);
  }
}

TEST(CostChartTest, LabelsCoverNeitherEachOtherNorTheMarker) {
  const ChartBox canvas{0, 0, kChartWidth, kChartHeight};
  for (const auto& route : kRoutes) {
    // Each route is checked at several entered trip counts, both with the axis ending where it is
    // decided by default and with the full range.
    for (const int trips : {1, 6, 10, 12, 21, 23, 60, 179, 180}) {
      for (const bool fullRange : {false, true}) {
        ComparisonInputs in = route.inputs;
        in.tripCount = static_cast<std::int16_t>(trips);
        const BreakEven b = CalcBreakEven(in);
        const int maxTrips = fullRange ? kMaxTripCount : DefaultChartTrips(b);
        SCOPED_TRACE(std::string(route.name) + ", " + std::to_string(trips) + " trips, up to " +
                     std::to_string(maxTrips));
        const CostChartGeometry chart = LayOutCostChart(b, maxTrips);
        const std::vector<ChartText> texts = AllTexts(chart);
        // Every text must lie inside the whole picture and must not overlap any other text; each
        // pair is checked once.
        for (std::size_t i = 0; i < texts.size(); ++i) {
          EXPECT_TRUE(canvas.Contains(texts[i].box)) << texts[i].text;
          for (std::size_t j = i + 1; j < texts.size(); ++j) {
            EXPECT_FALSE(texts[i].box.Overlaps(texts[j].box))
                << texts[i].text << " / " << texts[j].text;
          }
        }
        for (const ChartText& label : PlotLabels(chart)) {
          EXPECT_TRUE(chart.plot.Contains(label.box)) << label.text;
          if (!chart.marker) continue;
          const double x = chart.marker->line.from.x;
          // A label may not straddle the marker's x, though it may touch it.
          EXPECT_FALSE(label.box.left < x && x < label.box.right) << label.text;
        }
        // Every point inside the range keeps its label.
        std::size_t inside = 0;
        for (const std::optional<int>& from :
             {b.passBeatsCouponsFrom, b.passBeatsTicketsFrom, b.couponsBeatTicketsFrom}) {
          // Only the points at or below the axis end count, since a point beyond it has no place
          // on the chart.
          if (from && *from <= maxTrips) ++inside;
        }
        EXPECT_EQ(chart.breakEvenMarks.size(), inside);
        // The marker is drawn only when the entered trip count lies within the axis.
        EXPECT_EQ(chart.marker.has_value(), trips <= maxTrips);
      }
    }
  }
}

TEST(CostChartTest, HugeFiguresKeepEveryCoordinateInsideThePicture) {
  const ComparisonInputs huge[] = {
      Route("230", 1, 10, "1.6e308"),
      Route("2147483647", 0, 180, "-1.7976931348623157e308"),
  };
  for (const ComparisonInputs& in : huge) {
    const CostChartGeometry chart = LayOutCostChart(CalcBreakEven(in), kMaxTripCount);
    // Even for figures near the ends of a double, the yen axis gets at least 2 and at most 13
    // ticks.
    EXPECT_LE(chart.yTicks.size(), 13u);
    EXPECT_GE(chart.yTicks.size(), 2u);
    // Both series must stay within the plot's height, whatever their totals.
    for (const ChartPoint& point : chart.tickets) {
      EXPECT_GE(point.y, chart.plot.top);
      EXPECT_LE(point.y, chart.plot.bottom);
    }
    for (const ChartPoint& point : chart.coupons) {
      EXPECT_GE(point.y, chart.plot.top);
      EXPECT_LE(point.y, chart.plot.bottom);
    }
    // Each yen tick text stays under 12 bytes.
    for (const ChartText& tick : chart.yTicks) EXPECT_LT(tick.text.size(), 12u) << tick.text;
  }
}

}  // namespace
}  // namespace tarvola
