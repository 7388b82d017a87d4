// Drawing the cost chart: fixed plot geometry, nice axis steps, coordinates in tenths of a pixel.
#include "output/cost_chart.h"

#include "core/number_format.h"
#include "output/break_even_text.h"
#include "resources/app_texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace tarvola {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr double kPlotLeft = 100;
constexpr double kPlotRight = 780;
constexpr double kPlotTop = 70;
constexpr double kPlotBottom = 410;

std::string Number(double value) {
  char buffer[32];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
  std::string text(buffer, end.ptr);
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  return text == "-0" ? "0" : text;
}

std::string XmlText(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// A step of 1, 2 or 5 times a power of ten that gives about `parts` parts of `span`.
double NiceStep(double span, int parts) {
  const double raw = span / parts;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (factor * magnitude >= raw) return factor * magnitude;
  }
  return 10 * magnitude;
}

class ChartScale {
 public:
  ChartScale(int maxTrips, double low, double high) : maxTrips_(maxTrips) {
    if (high <= low) high = low + 1000;
    yStep_ = NiceStep(high - low, 6);
    yLow_ = std::floor(low / yStep_) * yStep_;
    yHigh_ = std::ceil(high / yStep_) * yStep_;
  }

  // Trip n's centre; a staircase step spans n - 0.5 to n + 0.5.
  double X(double trips) const {
    return kPlotLeft + (trips - 0.5) / maxTrips_ * (kPlotRight - kPlotLeft);
  }
  double Y(double yen) const {
    return kPlotBottom - (yen - yLow_) / (yHigh_ - yLow_) * (kPlotBottom - kPlotTop);
  }
  double yLow() const { return yLow_; }
  double yHigh() const { return yHigh_; }
  double yStep() const { return yStep_; }

 private:
  int maxTrips_;
  double yStep_ = 1;
  double yLow_ = 0;
  double yHigh_ = 1;
};

class SvgWriter {
 public:
  void Line(double x1, double y1, double x2, double y2, std::string_view style) {
    out_ += "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) +
            "\" y2=\"" + Number(y2) + "\" " + std::string(style) + "/>\n";
  }
  void Text(double x, double y, std::string_view anchor, std::string_view text,
            std::string_view extra = {}) {
    out_.append("<text x=\"").append(Number(x)).append("\" y=\"").append(Number(y));
    out_.append("\" text-anchor=\"").append(anchor).append("\"");
    if (!extra.empty()) out_.append(1, ' ').append(extra);
    out_.append(">").append(XmlText(text)).append("</text>\n");
  }
  void Raw(std::string_view text) { out_ += text; }
  std::string& Out() { return out_; }

 private:
  std::string out_;
};

std::string Stroke(std::string_view colour, std::string_view width) {
  return "fill=\"none\" stroke=\"" + std::string(colour) + "\" stroke-width=\"" +
         std::string(width) + "\"";
}

std::string Yen(double value) {
  return FormatByPattern("#,##0", value);
}

void DrawAxes(SvgWriter& svg, const ChartScale& scale, int maxTrips, std::string_view unit) {
  const std::string grid = Stroke("#dddddd", "1");
  for (double yen = scale.yLow(); yen <= scale.yHigh() + scale.yStep() / 2; yen += scale.yStep()) {
    const double y = scale.Y(yen);
    svg.Line(kPlotLeft, y, kPlotRight, y, grid);
    svg.Text(kPlotLeft - 8, y + 4, "end", Yen(yen));
  }
  const int xStep = std::max(1, static_cast<int>(NiceStep(maxTrips, 9)));
  for (int trips = xStep; trips <= maxTrips; trips += xStep) {
    const double x = scale.X(trips);
    svg.Line(x, kPlotTop, x, kPlotBottom, grid);
    svg.Text(x, kPlotBottom + 18, "middle", std::to_string(trips));
  }
  const std::string axis = Stroke("#000000", "1");
  svg.Line(kPlotLeft, kPlotTop, kPlotLeft, kPlotBottom, axis);
  svg.Line(kPlotLeft, kPlotBottom, kPlotRight, kPlotBottom, axis);
  std::string xTitle = unit.empty() ? "回数" : std::string(unit) + "の回数";
  svg.Text((kPlotLeft + kPlotRight) / 2, kPlotBottom + 44, "middle", xTitle + "（回）");
  const double yMiddle = (kPlotTop + kPlotBottom) / 2;
  svg.Text(24, yMiddle, "middle", "金額（円）",
           "transform=\"rotate(-90 24 " + Number(yMiddle) + ")\"");
}

struct Series {
  std::string_view name;
  std::string_view colour;
};

void DrawLegend(SvgWriter& svg, const std::vector<Series>& series) {
  double x = kPlotLeft;
  for (const Series& entry : series) {
    svg.Line(x, 44, x + 28, 44, Stroke(entry.colour, "3"));
    svg.Text(x + 34, 49, "start", entry.name);
    x += 150;
  }
}

void DrawSeries(SvgWriter& svg, const ChartScale& scale, const BreakEven& b, int maxTrips) {
  const std::vector<TripCosts> costs(b.costs.begin(), b.costs.begin() + maxTrips);
  std::string tickets = "<polyline points=\"";
  for (const TripCosts& c : costs) {
    if (c.trips > 1) tickets += ' ';
    tickets += Number(scale.X(c.trips)) + "," + Number(scale.Y(c.tickets));
  }
  svg.Raw(tickets + "\" " + Stroke(kTicketsColour, "3") + " stroke-linejoin=\"round\"/>\n");

  std::string coupons =
      "<path d=\"M" + Number(scale.X(0.5)) + "," + Number(scale.Y(costs[0].coupons));
  for (const TripCosts& c : costs) {
    if (c.trips > 1) coupons += " V" + Number(scale.Y(c.coupons));
    coupons += " H" + Number(scale.X(c.trips + 0.5));
  }
  svg.Raw(coupons + "\" " + Stroke(kCouponsColour, "3") + "/>\n");

  if (b.hasPass) {
    const double y = scale.Y(b.passPrice);
    svg.Line(scale.X(0.5), y, scale.X(maxTrips + 0.5), y, Stroke(kPassColour, "3"));
  }
}

// A circle on each break-even point inside the chart, with what it means beside it.
void DrawBreakEvenPoints(SvgWriter& svg, const ChartScale& scale, const BreakEven& b,
                         int maxTrips) {
  struct Point {
    std::optional<int> trips;
    bool onPassLine;
    std::string_view text;
  };
  const Point points[] = {
      {b.passBeatsCouponsFrom, true, "定期券 < 回数券"},
      {b.passBeatsTicketsFrom, true, "定期券 < 毎回の切符"},
      {b.couponsBeatTicketsFrom, false, "回数券 < 毎回の切符"},
  };
  int drawn = 0;
  for (const Point& point : points) {
    if (!point.trips || *point.trips > maxTrips) continue;
    const TripCosts& costs = b.costs[static_cast<std::size_t>(*point.trips - 1)];
    const double x = scale.X(*point.trips);
    const double y = scale.Y(point.onPassLine ? b.passPrice : costs.coupons);
    svg.Raw("<circle cx=\"" + Number(x) + "\" cy=\"" + Number(y) +
            "\" r=\"6\" fill=\"none\" stroke=\"#000000\" stroke-width=\"2\"/>\n");
    // Each label on a row of its own near the top, joined to its point by a dotted line.
    const double labelY = kPlotTop + 40 + 20 * drawn;
    svg.Line(x, y - 6, x, labelY + 4, Stroke("#000000", "1") + " stroke-dasharray=\"2 3\"");
    const std::string label =
        std::string(point.text) + "（" + std::to_string(*point.trips) + "回から）";
    const bool leftOfPoint = x > (kPlotLeft + kPlotRight) / 2;
    svg.Text(leftOfPoint ? x - 6 : x + 6, labelY, leftOfPoint ? "end" : "start", label,
             "font-size=\"12\"");
    ++drawn;
  }
}

void DrawInputTrips(SvgWriter& svg, const ChartScale& scale, const BreakEven& b, int maxTrips) {
  if (b.inputTripCount < 1 || b.inputTripCount > maxTrips) return;
  const double x = scale.X(b.inputTripCount);
  svg.Line(x, kPlotTop, x, kPlotBottom, Stroke("#555555", "1.5") + " stroke-dasharray=\"6 4\"");
  std::string label = "入力: ";
  if (b.HasTripKind()) label += std::string(TripUnitWord(b.tripKindIndex)) + " ";
  label += std::to_string(b.inputTripCount) + "回";
  svg.Text(x + 4, kPlotTop + 14, "start", label, "font-size=\"12\" fill=\"#555555\"");
}

}  // namespace

std::string CostChartSvg(const BreakEven& b, int maxTrips) {
  maxTrips = std::clamp(maxTrips, 1, static_cast<int>(b.costs.size()));
  double low = 0;
  double high = 0;
  for (int i = 0; i < maxTrips; ++i) {
    const TripCosts& c = b.costs[static_cast<std::size_t>(i)];
    low = std::min({low, c.tickets, c.coupons});
    high = std::max({high, c.tickets, c.coupons});
  }
  if (b.hasPass) {
    low = std::min(low, b.passPrice);
    high = std::max(high, b.passPrice);
  }
  const ChartScale scale(maxTrips, low, high);

  SvgWriter svg;
  svg.Raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  svg.Raw("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) +
          "\" height=\"" + std::to_string(kHeight) + "\" viewBox=\"0 0 " + std::to_string(kWidth) +
          " " + std::to_string(kHeight) + "\" font-family=\"" +
          XmlText(std::string("'") + std::string(WindowFontFamily) + "', '" +
                  std::string(FallbackFontFamily) + "', sans-serif") +
          "\" font-size=\"13\">\n");
  svg.Raw("<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n");
  svg.Text(kPlotLeft, 22, "start", std::string(AppCaption) + " 回数ごとの金額",
           "font-size=\"15\" font-weight=\"bold\"");

  std::vector<Series> legend = {{"毎回の切符", kTicketsColour}, {"回数券", kCouponsColour}};
  if (b.hasPass) legend.push_back({"定期券", kPassColour});
  DrawLegend(svg, legend);
  DrawAxes(svg, scale, maxTrips, TripUnitWord(b.tripKindIndex));
  DrawSeries(svg, scale, b, maxTrips);
  DrawInputTrips(svg, scale, b, maxTrips);
  DrawBreakEvenPoints(svg, scale, b, maxTrips);
  svg.Raw("</svg>\n");
  return std::move(svg.Out());
}

}  // namespace tarvola
