// The window's font: a proportional Japanese Gothic face at a size given in whole points.
#pragma once

#include <QFont>
#include <QStringList>

namespace tarvola {

// Point size of the window's font as designed: 12-pixel characters at 96 pixels per inch.
inline constexpr int kDesignedFontPoints = 9;

// The families to try, in order: "ＭＳ Ｐゴシック", "IPAPGothic", then one other installed
// Japanese Gothic face when there is one.
QStringList JapaneseGothicFamilies();

// Character height in pixels of a font of the given point size; the layout is drawn for 96
// pixels per inch whatever the screen's setting.
int PointsToPixels(int points);

// The window's font at the given point size.
QFont WindowFont(int points);

}  // namespace tarvola
