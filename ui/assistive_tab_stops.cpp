// Tab stops that exist only while assistive technology is active.
#include "ui/assistive_tab_stops.h"

namespace tarvola {

AssistiveTabStops::AssistiveTabStops(QWidget* before, std::vector<QWidget*> stops, QWidget* after)
    : before_(before), stops_(stops.begin(), stops.end()), after_(after) {
  for (const QPointer<QWidget>& stop : stops_) stop->setFocusPolicy(Qt::NoFocus);
  QAccessible::installActivationObserver(this);
  if (QAccessible::isActive()) accessibilityActiveChanged(true);
}

AssistiveTabStops::~AssistiveTabStops() {
  QAccessible::removeActivationObserver(this);
}

void AssistiveTabStops::accessibilityActiveChanged(bool active) {
  if (!before_ || !after_) return;
  if (!active) {
    for (const QPointer<QWidget>& stop : stops_) {
      if (!stop) continue;
      if (stop->hasFocus()) after_->setFocus(Qt::TabFocusReason);
      stop->setFocusPolicy(Qt::NoFocus);
    }
    return;
  }
  // Qt orders only widgets that take the focus, so the stops take it before they are placed.
  QWidget* previous = before_;
  for (const QPointer<QWidget>& stop : stops_) {
    if (!stop) continue;
    stop->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(previous, stop);
    previous = stop;
  }
  QWidget::setTabOrder(previous, after_);
}

}  // namespace tarvola
