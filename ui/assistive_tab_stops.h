// Tab stops that exist only while a screen reader runs: the result sentences, which a
// screen-reader user reaches by Tab between the last input and the button below them. They come
// and go as the screen reader starts and stops while the window is open; without one the Tab
// order is the window's own.
#pragma once

#include "ui/screen_reader_status.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace tarvola {

class AssistiveTabStops {
 public:
  // `stops` are reached in their order after `before` and ahead of `after`.
  AssistiveTabStops(QWidget* before, std::vector<QWidget*> stops, QWidget* after);

 private:
  void Place(bool shown);

  QPointer<QWidget> before_;
  std::vector<QPointer<QWidget>> stops_;
  QPointer<QWidget> after_;
  ScreenReaderStatus screenReader_;
};

}  // namespace tarvola
