// How assistive technology reads the spin arrows, the result labels, the trip-kind box and the
// menu items with a check mark.
#include "ui/accessible_interfaces.h"

#include "ui/editable_combo_box.h"
#include "ui/result_label.h"
#include "ui/up_down.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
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

// A menu item with a check mark, read as a check box inside its menu so that a screen reader
// says whether it is checked or not (the toolkit's bridge on this system tells only "checked").
class CheckMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  CheckMenuItemAccessible(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  bool isValid() const override { return menu_ && action_; }
  QObject* object() const override { return action_; }
  QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(menu_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text kind) const override {
    if (!isValid()) return {};
    if (kind == QAccessible::Name) return WithoutAmpersands(action_->text());
    if (kind == QAccessible::Accelerator) {
      return QKeySequence::mnemonic(action_->text()).toString(QKeySequence::NativeText);
    }
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect area = menu_->actionGeometry(action_);
    return QRect(menu_->mapToGlobal(area.topLeft()), area.size());
  }
  QAccessible::Role role() const override { return QAccessible::CheckBox; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    state.invisible = !menu_->isVisible() || !action_->isVisible();
    state.disabled = !action_->isEnabled();
    state.focusable = true;
    state.focused = menu_->activeAction() == action_;
    state.checkable = true;
    state.checked = action_->isChecked();
    return state;
  }

  QStringList actionNames() const override {
    if (!isValid() || !action_->isEnabled()) return {};
    return {toggleAction(), pressAction()};
  }
  void doAction(const QString& action) override {
    if (actionNames().contains(action)) action_->trigger();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // The caption as read out: "&S" marks the accelerator, "&&" stands for "&".
  static QString WithoutAmpersands(const QString& caption) {
    QString read;
    for (qsizetype i = 0; i < caption.size(); ++i) {
      if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
      read += caption[i];
    }
    return read;
  }

  QPointer<QMenu> menu_;
  QPointer<QAction> action_;
};

QAccessibleInterface* InterfaceFor(const QString&, QObject* object) {
  if (auto* spin = qobject_cast<UpDown*>(object)) return new UpDownAccessible(spin);
  if (auto* label = qobject_cast<ResultLabel*>(object)) return new ResultLabelAccessible(label);
  if (auto* box = qobject_cast<EditableComboBox*>(object)) return new TripKindAccessible(box);
  if (auto* action = qobject_cast<QAction*>(object); action && action->isCheckable()) {
    if (auto* menu = qobject_cast<QMenu*>(action->parent())) {
      return new CheckMenuItemAccessible(menu, action);
    }
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(&InterfaceFor); });
}

}  // namespace tarvola
