// A group box drawn as an etched frame with its caption set into the top edge.
#include "ui/captioned_group_box.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QStyle>

namespace tarvola {
namespace {

constexpr int kCaptionLeft = 8;
constexpr int kCaptionPadding = 2;

}  // namespace

CaptionedGroupBox::CaptionedGroupBox(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent) {}

void CaptionedGroupBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  const int captionHeight = metrics.height();

  // An etched line around the box, its top edge through the middle of the caption. Styles
  // differ in where they put a group's frame, so it is drawn here.
  qDrawShadeRect(&painter, rect().adjusted(0, captionHeight / 2, 0, 0), palette(), true, 1, 0);

  if (title().isEmpty()) return;
  const QRect captionRect(kCaptionLeft, 0, metrics.horizontalAdvance(title()), captionHeight);
  painter.fillRect(captionRect.adjusted(-kCaptionPadding, 0, kCaptionPadding, 0),
                   palette().brush(QPalette::Window));
  style()->drawItemText(&painter, captionRect, Qt::AlignLeft | Qt::AlignVCenter, palette(),
                        isEnabled(), title(), QPalette::WindowText);
}

}  // namespace tarvola
