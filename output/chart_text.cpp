// Measuring the cost chart's texts.
#include "output/chart_text.h"

#include <utility>

namespace tarvola {

// Each ASCII byte counts as 0.62 of the size, each UTF-8 lead byte as the full size, and
// continuation bytes (0x80–0xbf) as nothing. At size 12, "5回" measures 7.44 + 12 = 19.44.
double TextWidth(std::string_view text, double size) {
  double width = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      width += 0.62 * size;
    } else if (byte >= 0xc0) {
      width += size;
    }
  }
  return width;
}

// The anchor moves the box's left edge: Middle by half the width, End by the whole width. kAscent
// and kDescent set its height around the baseline.
ChartText MakeChartText(std::string text, ChartPoint at, ChartAnchor anchor, double size,
                        ChartInk ink) {
  const double width = TextWidth(text, size);
  double left = at.x;
  if (anchor == ChartAnchor::Middle) left -= width / 2;
  if (anchor == ChartAnchor::End) left -= width;
  return {std::move(text),
          at,
          anchor,
          size,
          false,
          false,
          ink,
          ChartBox{left, at.y - kAscent * size, left + width, at.y + kDescent * size}};
}

}  // namespace tarvola
