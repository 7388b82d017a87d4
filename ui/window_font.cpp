// The window's font: a proportional Japanese Gothic face at a size given in whole points.
#include "ui/window_font.h"

#include "resources/app_texts.h"
#include "ui/scaling.h"

#include <QFontDatabase>

#include <algorithm>

namespace tarvola {

QStringList JapaneseGothicFamilies() {
  QStringList families = {QString::fromUtf8(WindowFontFamily),
                          QString::fromUtf8(FallbackFontFamily)};
  // Listing the fonts by writing system reads every installed font, so it is left for systems
  // that have neither of the two faces the layout was drawn with.
  if (QFontDatabase::hasFamily(families[0]) || QFontDatabase::hasFamily(families[1])) {
    return families;
  }
  const QStringList installed = QFontDatabase::families(QFontDatabase::Japanese);
  for (const QString& family : installed) {
    if (families.contains(family)) continue;
    if (family.contains(QStringLiteral("Gothic"), Qt::CaseInsensitive) ||
        family.contains(QStringLiteral("ゴシック"))) {
      families.append(family);
      break;
    }
  }
  return families;
}

int PointsToPixels(int points) {
  return MulDiv(points, 96, 72);
}

QFont WindowFont(int points) {
  QFont font;
  font.setFamilies(JapaneseGothicFamilies());
  font.setPixelSize(std::max(1, PointsToPixels(points)));
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace tarvola
