// A small pair of arrow buttons bound to an edit, reporting steps of +1 and -1.
#include "ui/up_down.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace tarvola {
namespace {

// The first repeat comes 400 ms after the press, then Repeat switches the timer to 60 ms. Holding
// an arrow for one second therefore gives the press's own step plus about eleven repeated ones, at
// 400, 460, … 1000 ms.
constexpr int kFirstRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 60;

}  // namespace

UpDown::UpDown(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  // Each press restarts this timer and StopRepeating stops it, so timeouts step again only while
  // an arrow is held.
  connect(&repeatTimer_, &QTimer::timeout, this, &UpDown::Repeat);
}

void UpDown::SetAssociate(QLineEdit* edit) {
  // The filter moves from the old edit to the new one, so only the current edit's arrow keys step
  // this control. Because associate_ is a QPointer, an edit destroyed in the meantime reads as
  // null here.
  if (associate_) associate_->removeEventFilter(this);
  associate_ = edit;
  if (associate_) associate_->installEventFilter(this);
}

void UpDown::ShowPosition(int position, int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  // The limits are taken on every call, but the announcement goes out only for a changed position.
  // A held arrow stuck at a limit therefore announces nothing.
  if (position == position_) return;
  position_ = position;
  QAccessibleValueChangeEvent event(this, position);
  QAccessible::updateAccessibility(&event);
}

void UpDown::Step(int delta) {
  const int before = position_;
  // With a direct connection the receiver runs before emit returns, so any ShowPosition it calls
  // has already changed position_ here. An unchanged position, at a limit or with no receiver,
  // skips the second announcement.
  emit stepped(delta);
  // Whoever keeps the position has shown the new one by now.
  if (position_ == before || !associate_) return;
  QAccessibleValueChangeEvent event(associate_, position_);
  QAccessible::updateAccessibility(&event);
}

QRect UpDown::UpperHalf() const {
  return QRect(0, 0, width(), height() / 2);
}

QRect UpDown::LowerHalf() const {
  const int top = height() / 2;
  // The lower half takes the odd row: a height of 21 gives the upper half 10 rows and the lower
  // half 11, starting at row 10.
  return QRect(0, top, width(), height() - top);
}

void UpDown::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const struct {
    QRect rect;
    int delta;
    QStyle::PrimitiveElement arrow;
  } halves[] = {{UpperHalf(), 1, QStyle::PE_IndicatorArrowUp},
                {LowerHalf(), -1, QStyle::PE_IndicatorArrowDown}};
  for (const auto& half : halves) {
    QStyleOptionButton button;
    button.initFrom(this);
    button.rect = half.rect;
    // Only the held half is drawn sunken; while pressedDelta_ is 0 both are raised.
    button.state |= pressedDelta_ == half.delta ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);

    QStyleOption arrow;
    arrow.initFrom(this);
    // The arrow is inset 2 px at the sides and 1 px at top and bottom inside its bevel.
    arrow.rect = half.rect.adjusted(2, 1, -2, -1);
    style()->drawPrimitive(half.arrow, &arrow, &painter, this);
  }
}

void UpDown::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  // The bound edit takes the focus, so that the arrow keys go on from where the mouse left off.
  if (associate_) associate_->setFocus(Qt::MouseFocusReason);
  // Any point outside the upper half, including the odd extra row, counts as the lower arrow.
  pressedDelta_ = UpperHalf().contains(event->position().toPoint()) ? 1 : -1;
  update();
  Step(pressedDelta_);
  // start() restarts the timer with the long first delay, even if the last hold left it at 60 ms.
  repeatTimer_.start(kFirstRepeatDelayMs);
}

void UpDown::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) StopRepeating();
  QWidget::mouseReleaseEvent(event);
}

void UpDown::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A disabled widget gets no mouse events, so the release that would stop the repeating never
  // comes; disabling stops it here.
  if (event->type() == QEvent::EnabledChange && !isEnabled()) StopRepeating();
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched == associate_ && isEnabled()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Step(key == Qt::Key_Up ? 1 : -1);
      // Returning true consumes the key, so the edit does not also move its cursor.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void UpDown::Repeat() {
  // A timeout that arrives with no arrow held does nothing.
  if (pressedDelta_ == 0) return;
  repeatTimer_.setInterval(kRepeatIntervalMs);
  Step(pressedDelta_);
}

void UpDown::StopRepeating() {
  repeatTimer_.stop();
  if (pressedDelta_ != 0) {
    pressedDelta_ = 0;
    update();
  }
}

}  // namespace tarvola
