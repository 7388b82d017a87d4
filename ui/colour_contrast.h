// Relative luminance and contrast ratio of colours as the web accessibility guidelines define
// them: text needs at least 4.5 : 1 against what lies behind it to be readable.
#pragma once

#include <QColor>

namespace tarvola {

inline constexpr double kReadableContrast = 4.5;

// 0 for black to 1 for white, from the sRGB channels made linear.
double RelativeLuminance(const QColor& colour);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(const QColor& first, const QColor& second);

// Black or white, whichever stands out more against the background; either way at least
// 4.58 : 1, as the two are equally far apart at a luminance of about 0.18.
QColor ReadableTextColour(const QColor& background);

}  // namespace tarvola
