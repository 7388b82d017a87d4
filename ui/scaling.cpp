// Arithmetic of the window's resize rule: rounding, the height that follows the width, and the
// scaling of a control's edges.
#include "ui/scaling.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvola {

std::int32_t MulDiv(std::int32_t a, std::int32_t m, std::int32_t d) {
  if (d == 0) return -1;
  const std::int64_t product = std::int64_t{a} * m;
  std::int64_t quotient = product / d;
  const std::int64_t remainder = product % d;
  // Round half away from zero: compare twice the remainder with the divisor.
  if (2 * (remainder < 0 ? -remainder : remainder) >= (d < 0 ? -std::int64_t{d} : d)) {
    quotient += ((product < 0) != (d < 0)) ? -1 : 1;
  }
  if (quotient < std::numeric_limits<std::int32_t>::min() ||
      quotient > std::numeric_limits<std::int32_t>::max()) {
    return -1;
  }
  return static_cast<std::int32_t>(quotient);
}

std::optional<std::int32_t> FollowingClientHeight(std::int32_t width, std::int32_t baseWidth,
                                                  std::int32_t baseHeight) {
  if (baseWidth <= 0) return std::nullopt;
  const long double height =
      static_cast<long double>(width) / static_cast<long double>(baseWidth) * baseHeight;
  const long double rounded = std::nearbyintl(height);  // the default mode: halves to even
  if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
        rounded <= std::numeric_limits<std::int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(rounded);
}

QRect ScaledGeometry(const QRect& geometry, std::int32_t m, std::int32_t d) {
  const int left = MulDiv(geometry.x(), m, d);
  const int top = MulDiv(geometry.y(), m, d);
  int width = MulDiv(geometry.x() + geometry.width(), m, d) - left;
  int height = MulDiv(geometry.y() + geometry.height(), m, d) - top;
  if (geometry.width() > 0) width = std::max(width, 1);
  if (geometry.height() > 0) height = std::max(height, 1);
  return QRect(left, top, width, height);
}

}  // namespace tarvola
