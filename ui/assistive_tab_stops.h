// Tab stops that exist only while assistive technology is active: the result sentences, which a
// screen-reader user reaches by Tab between the last input and the button below them. Without
// assistive technology the Tab order is the window's own.
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace tarvola {

class AssistiveTabStops : public QAccessible::ActivationObserver {
 public:
  // `stops` are reached in their order after `before` and ahead of `after`.
  AssistiveTabStops(QWidget* before, std::vector<QWidget*> stops, QWidget* after);
  ~AssistiveTabStops() override;
  AssistiveTabStops(const AssistiveTabStops&) = delete;
  AssistiveTabStops& operator=(const AssistiveTabStops&) = delete;

  // Told by Qt whenever assistive technology starts or stops listening.
  void accessibilityActiveChanged(bool active) override;

 private:
  QPointer<QWidget> before_;
  std::vector<QPointer<QWidget>> stops_;
  QPointer<QWidget> after_;
};

}  // namespace tarvola
