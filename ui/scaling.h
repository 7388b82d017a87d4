// Arithmetic of the window's resize rule: rounding, the height that follows the width, and the
// scaling of a control's edges. Pure functions, usable without a window.
#pragma once

#include <QRect>

#include <cstdint>
#include <optional>

namespace tarvola {

// a × m ÷ d computed exactly and rounded to the nearest integer, halves away from zero.
// Like the system function of the same name it returns -1 when d is 0 or the result does not
// fit into a 32-bit integer.
std::int32_t MulDiv(std::int32_t a, std::int32_t m, std::int32_t d);

// The client height that keeps the recorded proportions at the given client width:
// width ÷ baseWidth × baseHeight in extended precision (divide first, multiply second), rounded
// to the nearest integer with halves going to the even one. Nothing when the base width is not
// positive or the result does not fit into a 32-bit integer.
std::optional<std::int32_t> FollowingClientHeight(std::int32_t width, std::int32_t baseWidth,
                                                  std::int32_t baseHeight);

// A control's rectangle scaled by m ÷ d: left and top scaled, width and height taken from the
// scaled far edges so that controls that touched keep touching. A control that had a size keeps
// at least one pixel of it, so that it can grow back when the window widens again.
QRect ScaledGeometry(const QRect& geometry, std::int32_t m, std::int32_t d);

}  // namespace tarvola
