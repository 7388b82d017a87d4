// A result sentence: a label to the eye, the whole sentence to assistive technology.
#include "ui/result_label.h"

#include <QAccessible>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace tarvola {

ResultLabel::ResultLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
}

bool ResultLabel::SetSentence(const QString& sentence) {
  if (sentence == sentence_) return false;
  const QString previous = sentence_;
  sentence_ = sentence;
  setAccessibleName(sentence);  // announces the change of name
  QAccessibleTextUpdateEvent event(this, 0, previous, sentence);
  QAccessible::updateAccessibility(&event);
  return true;
}

void ResultLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  QStyleOptionFocusRect frame;
  frame.initFrom(this);
  frame.backgroundColor = palette().color(backgroundRole());
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

}  // namespace tarvola
