// Laying out the cost chart: bounded nice scales, the series, the axes and the legend, with the
// labels placed by the label placer.
#include "output/cost_chart_geometry.h"

#include "core/number_format.h"
#include "output/break_even_text.h"
#include "output/chart_label_placer.h"
#include "output/chart_text.h"
#include "resources/app_texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tarvola {
namespace {

// The plot's place; its left edge moves right when the yen figures need more room (PlotFor).
constexpr ChartBox kPlot{100, 70, 780, 410};
constexpr double kAxisTextSize = 13;
constexpr double kYenTextGap = 8;    // between a yen figure and the plot
constexpr double kAxisTitleX = 24;   // where the turned yen title stands when there is room
constexpr double kCanvasMargin = 4;  // kept free at the canvas's left edge
// No scale ever has more lines than these, whatever the figures.
constexpr int kMaxYSteps = 12;
constexpr int kYParts = 6;
constexpr int kXParts = 9;

// The text turned a quarter to the left about its anchor point, with the room it takes turned.
ChartText Turned(ChartText text) {
  const ChartBox flat = text.box;
  const ChartPoint at = text.at;
  text.turned = true;
  text.box = {at.x + (flat.top - at.y), at.y - (flat.right - at.x), at.x + (flat.bottom - at.y),
              at.y - (flat.left - at.x)};
  return text;
}

// A step of 1, 2 or 5 times a power of ten that is at least `raw` (> 0, finite).
double NiceStep(double raw) {
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (factor * magnitude >= raw) return factor * magnitude;
  }
  return 10 * magnitude;
}

// A yen figure at the axis: grouped digits, or a short exponent form for figures too long for
// the room left of the plot.
std::string YenText(double yen) {
  if (std::abs(yen) < 1e15) return FormatByPattern("#,##0", yen);
  return RealToExponentText(yen);
}

// The yen scale: from a multiple of the step at or below the lowest figure to one at or above the
// highest, with the step counted in whole steps so that no loop depends on the figures' size.
class YenScale {
 public:
  // `low` <= 0 <= `high`, both finite.
  YenScale(double low, double high) {
    if (high == low) high = 1000;
    // Halves first: the difference of two doubles near the ends of their range overflows. No
    // step is finer than one yen.
    step_ = NiceStep(std::max((high / 2 - low / 2) / (kYParts / 2.0), 1.0));
    firstIndex_ = std::floor(low / step_);
    steps_ = static_cast<int>(
        std::clamp(std::ceil(high / step_) - firstIndex_, 1.0, static_cast<double>(kMaxYSteps)));
    low_ = Finite(firstIndex_ * step_);
    high_ = Finite((firstIndex_ + steps_) * step_);
  }

  int Steps() const { return steps_; }
  // The figure at grid line `index` (0 .. Steps()); nothing when it lies beyond a double.
  std::optional<double> Line(int index) const {
    const double yen = (firstIndex_ + index) * step_;
    if (!std::isfinite(yen)) return std::nullopt;
    return yen;
  }
  double Y(double yen) const {
    double share = (yen / 2 - low_ / 2) / (high_ / 2 - low_ / 2);
    if (std::isnan(share)) share = 0;
    share = std::clamp(share, 0.0, 1.0);
    return kPlot.bottom - share * (kPlot.bottom - kPlot.top);
  }

 private:
  static double Finite(double yen) {
    constexpr double kMax = std::numeric_limits<double>::max();
    return std::clamp(yen, -kMax, kMax);
  }

  double step_ = 1;
  double firstIndex_ = 0;
  int steps_ = 1;
  double low_ = 0;
  double high_ = 1;
};

class TripScale {
 public:
  TripScale(int maxTrips, const ChartBox& plot) : maxTrips_(maxTrips), plot_(plot) {}
  // Trip n's centre; a staircase step spans n - 0.5 to n + 0.5.
  double X(double trips) const {
    return plot_.left + (trips - 0.5) / maxTrips_ * (plot_.right - plot_.left);
  }

 private:
  int maxTrips_;
  ChartBox plot_;
};

YenScale MakeYenScale(const BreakEven& b, int maxTrips) {
  double low = 0;
  double high = 0;
  const auto take = [&](double yen) {
    if (!std::isfinite(yen)) return;  // drawn at the edge
    low = std::min(low, yen);
    high = std::max(high, yen);
  };
  for (int i = 0; i < maxTrips; ++i) {
    take(b.costs[static_cast<std::size_t>(i)].tickets);
    take(b.costs[static_cast<std::size_t>(i)].coupons);
  }
  if (b.hasPass) take(b.passPrice);
  return YenScale(low, high);
}

// The widest yen figure at the grid lines.
double WidestYenText(const YenScale& yen) {
  double widest = 0;
  for (int index = 0; index <= yen.Steps(); ++index) {
    if (const std::optional<double> figure = yen.Line(index)) {
      widest = std::max(widest, TextWidth(YenText(*figure), kAxisTextSize));
    }
  }
  return widest;
}

// The turned yen title's width on the canvas: its height as a line of text.
constexpr double kTurnedTitleWidth = (kAscent + kDescent) * kAxisTextSize;

// The plot, moved right as far as the yen figures and the turned title left of them need.
ChartBox PlotFor(double widestYenText) {
  ChartBox plot = kPlot;
  plot.left = std::max(kPlot.left,
                       kCanvasMargin + kTurnedTitleWidth + kLabelGap + widestYenText + kYenTextGap);
  return plot;
}

void LayOutAxes(CostChartGeometry& chart, const YenScale& yen, const TripScale& trips,
                std::string_view unit, double widestYenText) {
  const ChartBox& plot = chart.plot;
  for (int index = 0; index <= yen.Steps(); ++index) {
    const std::optional<double> figure = yen.Line(index);
    if (!figure) continue;
    const double y = yen.Y(*figure);
    chart.grid.push_back({{plot.left, y}, {plot.right, y}});
    chart.yTicks.push_back(MakeChartText(YenText(*figure), {plot.left - kYenTextGap, y + 4},
                                         ChartAnchor::End, kAxisTextSize));
  }
  const int xStep = std::max(1, static_cast<int>(NiceStep(chart.maxTrips / double{kXParts})));
  for (int n = xStep; n <= chart.maxTrips; n += xStep) {
    const double x = trips.X(n);
    chart.grid.push_back({{x, plot.top}, {x, plot.bottom}});
    chart.xTicks.push_back(MakeChartText(std::to_string(n), {x, plot.bottom + 18},
                                         ChartAnchor::Middle, kAxisTextSize));
  }
  chart.axes = {{{plot.left, plot.top}, {plot.left, plot.bottom}},
                {{plot.left, plot.bottom}, {plot.right, plot.bottom}}};
  const std::string xTitle = unit.empty() ? "回数" : std::string(unit) + "の回数";
  chart.xTitle = MakeChartText(xTitle + "（回）", {(plot.left + plot.right) / 2, plot.bottom + 44},
                               ChartAnchor::Middle, kAxisTextSize);
  // The turned title stands a gap left of the widest yen figure, at most at its usual place.
  const double yenTextsLeft = plot.left - kYenTextGap - widestYenText;
  const double titleX = std::min(kAxisTitleX, yenTextsLeft - kLabelGap - kDescent * kAxisTextSize);
  chart.yTitle = Turned(MakeChartText("金額（円）", {titleX, (plot.top + plot.bottom) / 2},
                                      ChartAnchor::Middle, kAxisTextSize));
}

void LayOutTitleAndLegend(CostChartGeometry& chart, bool hasPass) {
  chart.title = MakeChartText(std::string(AppCaption) + " 回数ごとの金額", {chart.plot.left, 22},
                              ChartAnchor::Start, 15);
  chart.title.bold = true;
  struct Entry {
    std::string_view name;
    std::string_view colour;
  };
  std::vector<Entry> entries = {{PaymentWayName(PaymentKind::Ticket), kTicketsColour},
                                {PaymentWayName(PaymentKind::CouponBook), kCouponsColour}};
  if (hasPass) entries.push_back({PaymentWayName(PaymentKind::Pass), kPassColour});
  double x = chart.plot.left;
  for (const Entry& entry : entries) {
    chart.legend.push_back(
        {entry.colour,
         {{x, 44}, {x + 28, 44}},
         MakeChartText(std::string(entry.name), {x + 34, 49}, ChartAnchor::Start, 13)});
    x += 150;
  }
}

void LayOutSeries(CostChartGeometry& chart, const BreakEven& b, const YenScale& yen,
                  const TripScale& trips) {
  const auto count = static_cast<std::size_t>(chart.maxTrips);
  chart.coupons.push_back({trips.X(0.5), yen.Y(b.costs[0].coupons)});
  for (std::size_t i = 0; i < count; ++i) {
    const TripCosts& c = b.costs[i];
    chart.tickets.push_back({trips.X(c.trips), yen.Y(c.tickets)});
    if (i > 0) chart.coupons.push_back({chart.coupons.back().x, yen.Y(c.coupons)});
    chart.coupons.push_back({trips.X(c.trips + 0.5), yen.Y(c.coupons)});
  }
  if (b.hasPass) {
    const double y = yen.Y(b.passPrice);
    chart.pass = ChartLine{{trips.X(0.5), y}, {trips.X(chart.maxTrips + 0.5), y}};
  }
}

void LayOutMarker(CostChartGeometry& chart, const BreakEven& b, const TripScale& trips,
                  LabelRoom& room) {
  if (b.inputTripCount < 1 || b.inputTripCount > chart.maxTrips) return;
  const double x = trips.X(b.inputTripCount);
  std::string text = "入力: ";
  if (b.HasTripKind()) text += std::string(TripKindWord(b.tripKind)) + " ";
  text += std::to_string(b.inputTripCount) + "回";
  std::optional<ChartText> label = PlaceBeside(room, {x, std::nullopt, text, ChartInk::Marker});
  room.AddMarker({x, kPlot.top, kPlot.bottom});
  if (!label) return;
  room.AddLabel(label->box);
  chart.marker = ChartTripMarker{{{x, kPlot.top}, {x, kPlot.bottom}}, std::move(*label)};
}

// The break-even points inside the range: where each is drawn and what its label says.
struct BreakEvenPoint {
  ChartPoint circle;
  std::string text;
};

std::vector<BreakEvenPoint> BreakEvenPoints(const CostChartGeometry& chart, const BreakEven& b,
                                            const YenScale& yen, const TripScale& trips) {
  struct Point {
    std::optional<int> trips;
    PaymentKind cheaper;
    PaymentKind dearer;
  };
  const Point points[] = {
      {b.passBeatsCouponsFrom, PaymentKind::Pass, PaymentKind::CouponBook},
      {b.passBeatsTicketsFrom, PaymentKind::Pass, PaymentKind::Ticket},
      {b.couponsBeatTicketsFrom, PaymentKind::CouponBook, PaymentKind::Ticket},
  };
  std::vector<BreakEvenPoint> inside;
  for (const Point& point : points) {
    if (!point.trips || *point.trips > chart.maxTrips) continue;
    const TripCosts& costs = b.costs[static_cast<std::size_t>(*point.trips - 1)];
    // The crossing lies on the cheaper way's line: the pass's, or the coupons'.
    const double y = point.cheaper == PaymentKind::Pass ? b.passPrice : costs.coupons;
    std::string text(PaymentWayName(point.cheaper));
    text += " < ";
    text += PaymentWayName(point.dearer);
    text += "（";
    AppendInteger(text, *point.trips);
    text += "回から）";
    inside.push_back({{trips.X(*point.trips), yen.Y(y)}, std::move(text)});
  }
  return inside;
}

void LayOutBreakEvenMarks(CostChartGeometry& chart, const std::vector<BreakEvenPoint>& points,
                          LabelRoom& room) {
  for (const BreakEvenPoint& point : points) {
    std::optional<ChartText> label =
        PlaceBeside(room, {point.circle.x, point.circle.y, point.text, ChartInk::Text});
    if (!label) continue;  // no room left: the sentences below the chart still tell it
    const ChartLine leader = Leader(point.circle, label->box);
    room.AddLabel(label->box);
    room.AddLeader(leader);
    chart.breakEvenMarks.push_back({point.circle, leader, *label});
  }
}

}  // namespace

int DefaultChartTrips(const BreakEven& b) {
  if (!b.HasTripKind()) return kMaxTripCount;
  std::vector<std::optional<int>> decided = {b.couponsBeatTicketsFrom};
  if (b.hasPass) {
    decided.push_back(b.passBeatsCouponsFrom);
    decided.push_back(b.passBeatsTicketsFrom);
  }
  int last = std::max(b.inputTripCount, 1);
  if (!b.cheapest.empty()) last = std::max(last, b.cheapest.back().from);
  for (const std::optional<int>& from : decided) {
    if (!from) return kMaxTripCount;
    last = std::max(last, *from);
  }
  const int wanted = last + std::max(2, last / 4);
  const int step = wanted <= 50 ? 5 : wanted <= 100 ? 10 : 20;
  const int end = (wanted + step - 1) / step * step;
  return std::clamp(end, 10, kMaxTripCount);
}

CostChartGeometry LayOutCostChart(const BreakEven& b, int maxTrips) {
  CostChartGeometry chart;
  chart.maxTrips = std::clamp(maxTrips, 1, static_cast<int>(b.costs.size()));
  const YenScale yen = MakeYenScale(b, chart.maxTrips);
  const double widestYenText = WidestYenText(yen);
  chart.plot = PlotFor(widestYenText);
  const TripScale trips(chart.maxTrips, chart.plot);

  LayOutTitleAndLegend(chart, b.hasPass);
  LayOutAxes(chart, yen, trips, TripKindWord(b.tripKind), widestYenText);
  LayOutSeries(chart, b, yen, trips);
  const std::vector<BreakEvenPoint> points = BreakEvenPoints(chart, b, yen, trips);
  LabelRoom room(chart.plot);
  room.AddPath(chart.tickets);
  room.AddPath(chart.coupons);
  if (chart.pass) room.AddPath({chart.pass->from, chart.pass->to});
  for (const BreakEvenPoint& point : points) room.AddCircle(point.circle);
  LayOutMarker(chart, b, trips, room);
  LayOutBreakEvenMarks(chart, points, room);
  return chart;
}

}  // namespace tarvola
