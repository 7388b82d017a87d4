// A style for menus whose checkable items show their check mark while checked and nothing at all
// while unchecked, where most styles would draw an empty box.
#pragma once

#include <QProxyStyle>

class QMenu;

namespace tarvola {

class CheckMarkStyle : public QProxyStyle {
 public:
  // Draws as `base` does, which it takes over.
  explicit CheckMarkStyle(QStyle* base);

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// Gives `menu` a CheckMarkStyle over the application's style; the menu keeps it.
void ShowCheckMarksOnlyWhenChecked(QMenu* menu);

}  // namespace tarvola
