// Tab stops that exist only while a screen reader runs.
#include "ui/assistive_tab_stops.h"

namespace tarvola {

AssistiveTabStops::AssistiveTabStops(QWidget* before, std::vector<QWidget*> stops, QWidget* after)
    : before_(before), stops_(stops.begin(), stops.end()), after_(after) {
  for (const QPointer<QWidget>& stop : stops_) stop->setFocusPolicy(Qt::NoFocus);
  QObject::connect(&screenReader_, &ScreenReaderStatus::runningChanged, &screenReader_,
                   [this](bool running) { Place(running); });
  if (screenReader_.Running()) Place(true);
}

void AssistiveTabStops::Place(bool shown) {
  if (!before_ || !after_) return;
  if (!shown) {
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
