// Placing the cost chart's labels.
#include "output/chart_label_placer.h"

#include "output/chart_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace tarvola {
namespace {

// The label rows start this far below the plot's top.
constexpr double kFirstRowDrop = 14;

// Each side grows by kLabelPadding, so a box 10 wide becomes 16 wide.
ChartBox Padded(const ChartBox& box) {
  return {box.left - kLabelPadding, box.top - kLabelPadding, box.right + kLabelPadding,
          box.bottom + kLabelPadding};
}

// The comparisons are strict, so a line that only touches the padded edge does not count as
// covering the label.
bool Crosses(const Upright& line, const ChartBox& box) {
  const ChartBox room = Padded(box);
  return room.left < line.x && line.x < room.right && line.top < room.bottom &&
         room.top < line.bottom;
}

// Row 0 sits 14 below the plot's top and each later row 20 lower: row 2 is at top + 54.
double RowBaseline(const ChartBox& plot, int row) {
  return plot.top + kFirstRowDrop + kLabelRowHeight * row;
}

// The label rows, nearest to `y` first.
std::vector<int> RowsNearest(const ChartBox& plot, double y) {
  // A plot 200 tall gives (200 − 14) / 20 = 9.3, truncated to 9, plus 1, so there are 10 rows with
  // baselines from top + 14 to top + 194.
  const int rows = static_cast<int>((plot.bottom - plot.top - kFirstRowDrop) / kLabelRowHeight) + 1;
  std::vector<int> order(static_cast<std::size_t>(rows));
  for (int row = 0; row < rows; ++row) order[static_cast<std::size_t>(row)] = row;
  // The stable sort keeps the upper row first when two baselines are equally far from `y`.
  std::stable_sort(order.begin(), order.end(), [&plot, y](int a, int b) {
    return std::abs(RowBaseline(plot, a) - y) < std::abs(RowBaseline(plot, b) - y);
  });
  return order;
}

// A place for a label on a row: the x its text starts or ends at.
struct LabelPlace {
  double x;
  ChartAnchor anchor;
};

std::optional<ChartText> TryPlace(const LabelRoom& room, const LabelSpot& spot, int row,
                                  LabelPlace place, bool keepSoftClear) {
  const ChartPoint at{place.x, RowBaseline(room.Plot(), row)};
  ChartText label = MakeChartText(spot.text, at, place.anchor, kLabelSize, spot.ink);
  if (!room.Free(label.box, keepSoftClear)) return std::nullopt;
  // The leader is checked only in the passes that keep clear of soft things, and only when there
  // is a point to lead from.
  if (keepSoftClear && spot.pointY && !room.LeaderFree(Leader({spot.x, *spot.pointY}, label.box))) {
    return std::nullopt;
  }
  return label;
}

// The places on a row: right beside the point, on the side away from the plot's middle first;
// when that leaves no room, also moved along the row (against the marker line or the plot's
// edges), joined to the point by a slanting leader.
std::vector<LabelPlace> PlacesFor(const LabelRoom& room, double x, bool besideOnly) {
  const LabelPlace right{x + kLabelGap, ChartAnchor::Start};
  const LabelPlace left{x - kLabelGap, ChartAnchor::End};
  const ChartBox& plot = room.Plot();
  std::vector<LabelPlace> places;
  // A point right of the middle tries the place on its left first. A point at or left of the
  // middle tries the right place first.
  if (x > (plot.left + plot.right) / 2) {
    places = {left, right};
  } else {
    places = {right, left};
  }
  if (besideOnly) return places;
  // The marker places put the text just right of the line, starting there, or just left of it,
  // ending there. Free then keeps the padded box off the line.
  if (const std::optional<double> marker = room.MarkerX()) {
    places.push_back({*marker + kLabelGap, ChartAnchor::Start});
    places.push_back({*marker - kLabelGap, ChartAnchor::End});
  }
  // The edge places start the text at the plot's left edge or end it at the right edge, both inset
  // by kLabelGap.
  places.push_back({plot.left + kLabelGap, ChartAnchor::Start});
  places.push_back({plot.right - kLabelGap, ChartAnchor::End});
  return places;
}

}  // namespace

bool SegmentCrosses(const ChartLine& line, const ChartBox& box) {
  const double dx = line.to.x - line.from.x;
  const double dy = line.to.y - line.from.y;
  const std::array<std::pair<double, double>, 4> edges = {{{-dx, line.from.x - box.left},
                                                           {dx, box.right - line.from.x},
                                                           {-dy, line.from.y - box.top},
                                                           {dy, box.bottom - line.from.y}}};
  double enter = 0;
  double leave = 1;
  for (const auto& [p, q] : edges) {
    // A zero `p` means the segment runs parallel to that edge. A negative `q` then puts it wholly
    // outside the box.
    if (p == 0) {
      if (q < 0) return false;
      continue;
    }
    const double t = q / p;
    if (p < 0) enter = std::max(enter, t);
    if (p > 0) leave = std::min(leave, t);
  }
  return enter <= leave;
}

// The circle is kept clear as its bounding square, 12 on a side.
void LabelRoom::AddCircle(ChartPoint centre) {
  circles_.push_back({centre.x - kCircleRadius, centre.y - kCircleRadius, centre.x + kCircleRadius,
                      centre.y + kCircleRadius});
}

void LabelRoom::AddPath(const std::vector<ChartPoint>& points) {
  // Each consecutive pair of points becomes one segment, so fewer than two points add nothing.
  for (std::size_t i = 1; i < points.size(); ++i) lines_.push_back({points[i - 1], points[i]});
}

// The hard rules come first: the box lies wholly inside the plot and clears the marker. After
// that, only the new box is padded, which keeps 3 free between it and every other label.
bool LabelRoom::Free(const ChartBox& box, bool keepSoftClear) const {
  if (!plot_.Contains(box)) return false;
  if (marker_ && Crosses(*marker_, box)) return false;
  const ChartBox room = Padded(box);
  const auto overlaps = [&](const ChartBox& other) { return room.Overlaps(other); };
  const auto crossed = [&](const ChartLine& line) { return SegmentCrosses(line, room); };
  if (std::any_of(labels_.begin(), labels_.end(), overlaps)) return false;
  return !keepSoftClear || (std::none_of(circles_.begin(), circles_.end(), overlaps) &&
                            std::none_of(lines_.begin(), lines_.end(), crossed));
}

std::optional<double> LabelRoom::MarkerX() const {
  if (!marker_) return std::nullopt;
  return marker_->x;
}

bool LabelRoom::LeaderFree(const ChartLine& leader) const {
  // The leader must stay clear of each label padded by 3, not just of its bare box.
  return std::none_of(labels_.begin(), labels_.end(),
                      [&](const ChartBox& box) { return SegmentCrosses(leader, Padded(box)); });
}

ChartLine Leader(ChartPoint circle, const ChartBox& label) {
  // A label above the circle is met at its bottom edge, and any other label at its top edge. The x
  // is clamped into the label's span.
  const bool above = label.bottom < circle.y;
  const ChartPoint end{std::clamp(circle.x, label.left, label.right),
                       above ? label.bottom : label.top};
  const double dx = end.x - circle.x;
  const double dy = end.y - circle.y;
  const double length = std::hypot(dx, dy);
  // When the label's edge is within the radius, the leader shrinks to a single point.
  if (length <= kCircleRadius) return {end, end};
  // The start lies on the rim. For example, circle (100,100) and end (120,72) give a length of
  // about 34.4 and a start of about (103.5, 95.1).
  return {{circle.x + dx / length * kCircleRadius, circle.y + dy / length * kCircleRadius}, end};
}

std::optional<ChartText> PlaceBeside(const LabelRoom& room, const LabelSpot& spot) {
  // With no point, the plot's top stands in for it, so the top rows sort first.
  const ChartPoint point{spot.x, spot.pointY.value_or(room.Plot().top)};
  struct Candidate {
    double leader;
    int row;
    LabelPlace place;
  };
  struct Pass {
    bool besideOnly;
    bool keepSoftClear;
  };
  // There are three passes: beside only and clear of everything, then also along the row, then
  // ignoring circles, series and leaders. The first label that fits wins, and nothing is added to
  // `room`.
  for (const Pass pass : {Pass{true, true}, Pass{false, true}, Pass{false, false}}) {
    std::vector<Candidate> candidates;
    for (const int row : RowsNearest(room.Plot(), point.y)) {
      for (const LabelPlace& place : PlacesFor(room, spot.x, pass.besideOnly)) {
        const ChartBox box = MakeChartText(spot.text, {place.x, RowBaseline(room.Plot(), row)},
                                           place.anchor, kLabelSize)
                                 .box;
        const ChartLine leader = Leader(point, box);
        candidates.push_back(
            {std::hypot(leader.to.x - point.x, leader.to.y - point.y), row, place});
      }
    }
    // Candidates are ordered by the distance from the point to the leader's end on the label. Ties
    // keep the nearer row and the preferred place first.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.leader < b.leader; });
    for (const Candidate& candidate : candidates) {
      if (auto label = TryPlace(room, spot, candidate.row, candidate.place, pass.keepSoftClear)) {
        return label;
      }
    }
  }
  return std::nullopt;
}

}  // namespace tarvola
