// Menus that draw nothing for an unchecked checkable item.
#include "ui/check_mark_style.h"

#include <QApplication>
#include <QMenu>
#include <QStyleFactory>
#include <QStyleOption>

namespace tarvola {

CheckMarkStyle::CheckMarkStyle(QStyle* base) : QProxyStyle(base) {}

void CheckMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
  // Menu items draw their mark, or the box for it, with one of these two; the item's text and
  // the room for the mark stay as the base style lays them out.
  const bool markOfAMenuItem =
      (element == PE_IndicatorCheckBox || element == PE_IndicatorMenuCheckMark) &&
      qobject_cast<const QMenu*>(widget) != nullptr;
  if (markOfAMenuItem && !(option->state & State_On)) return;
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ShowCheckMarksOnlyWhenChecked(QMenu* menu) {
  auto* style = new CheckMarkStyle(QStyleFactory::create(QApplication::style()->name()));
  style->setParent(menu);
  menu->setStyle(style);
}

}  // namespace tarvola
