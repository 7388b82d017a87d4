// Relative luminance and contrast ratio of colours.
#include "ui/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace tarvola {
namespace {

// Undoes the sRGB curve. Values up to 0.04045 lie on its straight part and are divided by 12.92;
// above that the 2.4 power applies, so 0.5 becomes ((0.5 + 0.055) / 1.055)^2.4 ≈ 0.214.
double LinearChannel(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

// The three weights add up to 1, so white gives exactly 1 and black 0.
double RelativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * LinearChannel(rgb.redF()) + 0.7152 * LinearChannel(rgb.greenF()) +
         0.0722 * LinearChannel(rgb.blueF());
}

double ContrastRatio(const QColor& first, const QColor& second) {
  const double a = RelativeLuminance(first);
  const double b = RelativeLuminance(second);
  // The argument order does not matter. The 0.05 keeps black finite: black and white give 1.05 /
  // 0.05 = 21.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableTextColour(const QColor& background) {
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  // A tie goes to black.
  return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

}  // namespace tarvola
