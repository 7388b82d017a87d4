// The cost chart's texts as figures: how wide a text is drawn and the room it takes on the canvas.
#pragma once

#include "output/cost_chart_geometry.h"

#include <string>
#include <string_view>

namespace tarvola {

// How far a text reaches above and below its base line, in parts of its size.
inline constexpr double kAscent = 0.9;
inline constexpr double kDescent = 0.25;

// Width of `text` in pixels at `size`: a full size for each character beyond ASCII (the
// Japanese ones), 0.62 of it for ASCII, which holds for the proportional faces we name.
double TextWidth(std::string_view text, double size);

// `text` written from `at` with `anchor` at `size`, with the box it takes.
ChartText MakeChartText(std::string text, ChartPoint at, ChartAnchor anchor, double size,
                        ChartInk ink = ChartInk::Text);

}  // namespace tarvola
