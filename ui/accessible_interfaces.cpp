// How assistive technology reads the spin arrows, the result labels and the trip-kind box.
#include "ui/accessible_interfaces.h"

#include "ui/editable_combo_box.h"
#include "ui/result_label.h"
#include "ui/up_down.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QRect>

#include <algorithm>
#include <mutex>

namespace tarvola {
namespace {

// The spin arrows: a spin box whose value is the position its edit shows, stepped by the
// increase and decrease actions or set within the limits.
class UpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit UpDownAccessible(UpDown* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return QString::number(Spin()->Position());
    return QAccessibleWidget::text(kind);
  }

  QVariant currentValue() const override { return Spin()->Position(); }
  void setCurrentValue(const QVariant& value) override {
    const int wanted = std::clamp(value.toInt(), Spin()->Minimum(), Spin()->Maximum());
    if (Spin()->isEnabled() && wanted != Spin()->Position()) {
      Spin()->RequestStep(wanted - Spin()->Position());
    }
  }
  QVariant maximumValue() const override { return Spin()->Maximum(); }
  QVariant minimumValue() const override { return Spin()->Minimum(); }
  QVariant minimumStepSize() const override { return 1; }

  QStringList actionNames() const override {
    if (!Spin()->isEnabled()) return {};
    return {increaseAction(), decreaseAction()};
  }
  void doAction(const QString& action) override {
    if (!Spin()->isEnabled()) return;
    if (action == increaseAction()) Spin()->RequestStep(1);
    if (action == decreaseAction()) Spin()->RequestStep(-1);
  }

 private:
  UpDown* Spin() const { return static_cast<UpDown*>(widget()); }
};

// A result label: static text whose name and text are its whole sentence.
class ResultLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ResultLabelAccessible(ResultLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return Sentence();
    return QAccessibleWidget::text(kind);
  }

  // The text interface, read-only: the sentence, without selection or caret of its own.
  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override {
    return Sentence().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Sentence().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = offset;
    *endOffset = offset;
    return {};
  }

 private:
  const QString& Sentence() const { return static_cast<ResultLabel*>(widget())->Sentence(); }
};

// The trip-kind box under a name of its own (the toolkit names an editable box on this system by
// its text), its text as value, and the list and the line edit as children.
class TripKindAccessible : public QAccessibleWidget {
 public:
  explicit TripKindAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  int childCount() const override { return Box()->lineEdit() ? 2 : 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(Box()->view());
    if (index == 1 && Box()->lineEdit()) {
      return QAccessible::queryAccessibleInterface(Box()->lineEdit());
    }
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    if (child->object() == Box()->view()) return 0;
    if (Box()->lineEdit() && child->object() == Box()->lineEdit()) return 1;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QLineEdit* line = Box()->lineEdit();
    if (line && line->rect().contains(line->mapFromGlobal(QPoint(x, y)))) return child(1);
    return nullptr;
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return Box()->currentText();
    return QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    const bool open = Box()->view()->isVisible();
    state.expandable = true;
    state.expanded = open;
    state.collapsed = !open;
    state.editable = Box()->isEditable();
    return state;
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    if (Box()->view()->isVisible()) {
      Box()->hidePopup();
    } else if (Box()->isEnabled()) {
      Box()->showPopup();
    }
  }

 private:
  QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* InterfaceFor(const QString&, QObject* object) {
  if (auto* spin = qobject_cast<UpDown*>(object)) return new UpDownAccessible(spin);
  if (auto* label = qobject_cast<ResultLabel*>(object)) return new ResultLabelAccessible(label);
  if (auto* box = qobject_cast<EditableComboBox*>(object)) return new TripKindAccessible(box);
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(&InterfaceFor); });
}

}  // namespace tarvola
