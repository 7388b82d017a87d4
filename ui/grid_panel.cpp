// A one-column layout grid whose rows take fixed percentages of its height.
#include "ui/grid_panel.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tarvola {

std::vector<int> DivideByPercentages(int total, std::span<const double> percentages) {
  // One zero-initialised height per percentage.
  std::vector<int> heights(percentages.size(), 0);
  if (heights.empty()) return heights;
  const double sum = std::accumulate(percentages.begin(), percentages.end(), 0.0);
  int used = 0;
  // A sum of zero or less skips the loop, leaving `used` at 0 so the last row takes the whole
  // total.
  if (sum > 0) {
    // Every row but the last; for example, total 101 with {1, 1, 1} gives share 33.33…, so rows 0
    // and 1 get trunc(33.67) = 33 each and the last gets 101 − 66 = 35.
    for (std::size_t row = 0; row + 1 < percentages.size(); ++row) {
      // Normalising to the sum makes {20, 20} behave like {50, 50}.
      const double share = percentages[row] / sum * 100.0;
      heights[row] = static_cast<int>(std::trunc(total * share / 100.0));
      used += heights[row];
    }
  }
  // The last row's own share and the pixels lost to truncation: whatever remains.
  heights.back() = total - used;
  return heights;
}

GridPanel::GridPanel(QWidget* parent) : QWidget(parent) {}

void GridPanel::AddRow(double percentage, QWidget* control, QMargins margins) {
  // As a child, the control is placed in the grid's own coordinates by Arrange.
  control->setParent(this);
  rows_.push_back({percentage, control, margins});
  // Arranging here places the new row at once, without waiting for a resize.
  Arrange();
}

std::vector<int> GridPanel::RowHeights() const {
  std::vector<double> percentages;
  percentages.reserve(rows_.size());
  for (const Row& row : rows_) percentages.push_back(row.percentage);
  return DivideByPercentages(height(), percentages);
}

void GridPanel::Arrange() {
  const std::vector<int> heights = RowHeights();
  int top = 0;
  for (std::size_t index = 0; index < rows_.size(); ++index) {
    const Row& row = rows_[index];
    // Each cell spans the full width; the margins are taken off inside it, and sizes that go
    // negative are clamped to zero below.
    const QRect cell(0, top, width(), heights[index]);
    const QRect inner = cell.marginsRemoved(row.margins);
    row.control->setGeometry(inner.x(), inner.y(), std::max(0, inner.width()),
                             std::max(0, inner.height()));
    top += heights[index];
  }
}

void GridPanel::resizeEvent(QResizeEvent* event) {
  // The base handler runs first, so Arrange reads the new height().
  QWidget::resizeEvent(event);
  Arrange();
}

}  // namespace tarvola
