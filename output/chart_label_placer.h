// Places the cost chart's labels: each beside the point it tells about, on one of the rows of
// the plot, covering no other label nor the marker line, and where there is room also none of the
// circles, the series and the leaders; a leader joins a label moved away from its point.
#pragma once

#include "output/cost_chart_geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvola {

inline constexpr double kLabelSize = 12;
inline constexpr double kLabelRowHeight = 20;
inline constexpr double kLabelGap = 6;      // between a point or line and its label
inline constexpr double kLabelPadding = 3;  // kept free around every label
inline constexpr double kCircleRadius = 6;

// The marker line, which no label may cover.
struct Upright {
  double x;
  double top;
  double bottom;
};

// Whether the segment runs through the box (Liang-Barsky clipping).
bool SegmentCrosses(const ChartLine& line, const ChartBox& box);

// What a label must not cover: other labels and the marker line always; the circles, the series
// and the other leaders as long as there is room elsewhere.
class LabelRoom {
 public:
  explicit LabelRoom(const ChartBox& plot) : plot_(plot) {}
  const ChartBox& Plot() const { return plot_; }
  void AddMarker(const Upright& line) { marker_ = line; }
  void AddLeader(const ChartLine& line) { lines_.push_back(line); }
  void AddLabel(const ChartBox& box) { labels_.push_back(box); }
  void AddCircle(ChartPoint centre);
  void AddPath(const std::vector<ChartPoint>& points);

  // Whether a label may take `box`: always clear of the labels and the marker, and with
  // `keepSoftClear` also of the circles, the series and the leaders.
  bool Free(const ChartBox& box, bool keepSoftClear) const;
  std::optional<double> MarkerX() const;
  // A leader that runs through no label.
  bool LeaderFree(const ChartLine& leader) const;

 private:
  ChartBox plot_;
  std::vector<ChartBox> labels_;
  std::vector<ChartBox> circles_;
  std::vector<ChartLine> lines_;  // the series and the leaders
  std::optional<Upright> marker_;
};

// Where a label goes: beside `x`, on a row near `pointY` (the point it tells about; the top row
// for none).
struct LabelSpot {
  double x;
  std::optional<double> pointY;
  const std::string& text;
  ChartInk ink;
};

// The leader from the circle's rim to the nearest point of the label's near edge.
ChartLine Leader(ChartPoint circle, const ChartBox& label);

// The label where it covers no other label nor the marker, with the shortest leader: first right
// beside its point and clear of everything else drawn, then moved along its row, then over the
// series and leaders if it must; nothing when no row has room.
std::optional<ChartText> PlaceBeside(const LabelRoom& room, const LabelSpot& spot);

}  // namespace tarvola
