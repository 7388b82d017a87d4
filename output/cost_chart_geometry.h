// The cost chart's picture as figures: scales, grid, series, break-even points, labels and the
// marker of the entered trip count, in an 800 × 480 canvas. Computed once and drawn by every
// outlet (the SVG of cost_chart.h, the window's painter), so all of them show the same picture.
#pragma once

#include "core/break_even.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvola {

inline constexpr double kChartWidth = 800;
inline constexpr double kChartHeight = 480;

// The colours of the three series (Okabe-Ito, told apart also with red-green colour blindness).
inline constexpr std::string_view kTicketsColour = "#0072b2";
inline constexpr std::string_view kCouponsColour = "#d55e00";
inline constexpr std::string_view kPassColour = "#009e73";

// What a line or a text is drawn with, apart from the series colours: each outlet gives these
// its own colours (fixed ones in the SVG, the palette's in the window).
enum class ChartInk { Text, Grid, Axis, Marker, Point };

struct ChartPoint {
  double x = 0;
  double y = 0;
};

struct ChartBox {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  bool Overlaps(const ChartBox& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  bool Contains(const ChartBox& other) const {
    return left <= other.left && other.right <= right && top <= other.top && other.bottom <= bottom;
  }
};

enum class ChartAnchor { Start, Middle, End };

// A text written from `at` (its base line) with the given anchor, in pixels of the canvas; a
// turned one runs upwards, turned a quarter to the left about `at`. `box` is the room reserved
// for it on the canvas (turned with it): an outlet whose font draws it longer shrinks it to fit.
struct ChartText {
  std::string text;
  ChartPoint at;
  ChartAnchor anchor = ChartAnchor::Start;
  double size = 13;
  bool bold = false;
  bool turned = false;
  ChartInk ink = ChartInk::Text;
  ChartBox box;
};

struct ChartLine {
  ChartPoint from;
  ChartPoint to;
};

struct ChartLegendEntry {
  std::string_view colour;
  ChartLine sample;
  ChartText name;
};

// A break-even point: the circle, the dotted leader up to its label, the label.
struct ChartBreakEvenMark {
  ChartPoint circle;
  ChartLine leader;
  ChartText label;
};

// The dashed line at the inputs' own trip count and its label.
struct ChartTripMarker {
  ChartLine line;
  ChartText label;
};

struct CostChartGeometry {
  int maxTrips = 1;  // trips 1 to maxTrips are drawn
  ChartBox plot;     // starts further right when the yen figures at its left need the room
  ChartText title;
  std::vector<ChartLegendEntry> legend;
  std::vector<ChartLine> grid;    // horizontal and vertical grid lines
  std::vector<ChartText> yTicks;  // the yen figures at the horizontal grid lines
  std::vector<ChartText> xTicks;  // the trip counts at the vertical grid lines
  std::vector<ChartLine> axes;    // the left and bottom edges of the plot
  ChartText xTitle;
  ChartText yTitle;                 // turned
  std::vector<ChartPoint> tickets;  // a polyline through each trip count's total
  // The staircase: from the first point on, alternately horizontal and vertical segments.
  std::vector<ChartPoint> coupons;
  std::optional<ChartLine> pass;
  std::optional<ChartTripMarker> marker;
  std::vector<ChartBreakEvenMark> breakEvenMarks;
};

// Where the trip axis ends when nobody says: after the last trip count at which the comparison
// changes and the entered trip count, with some room, rounded up to a readable tick; all 180 trip
// counts when some pair of ways is not decided within them.
int DefaultChartTrips(const BreakEven& breakEven);

// The picture for trips 1 to `maxTrips` (clamped to 1 .. kMaxTripCount). Any figures give a
// picture: every count of grid lines, ticks and labels is bounded whatever the figures are, and a
// figure beyond what a scale can hold is drawn at the edge of the plot.
CostChartGeometry LayOutCostChart(const BreakEven& breakEven, int maxTrips);

}  // namespace tarvola
