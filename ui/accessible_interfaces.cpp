// How assistive technology reads the spin arrows, the result labels, the trip-kind box, the input
// fields, the menus with their items, and the chart window with its picture.
#include "ui/accessible_interfaces.h"

#include "ui/cost_chart_window.h"
#include "ui/editable_combo_box.h"
#include "ui/labeled_edit.h"
#include "ui/result_announcer.h"
#include "ui/result_label.h"
#include "ui/up_down.h"
#include "ui/window_menu.h"

#include <QAbstractItemView>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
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

// An input field: editable text, as Qt reads a line edit, and for a field with spin arrows also
// the value they keep, so that a screen reader speaks the new value when Up or Down changes it in
// the focused field. Text changed through the interface reaches the window as typed text does.
class FieldAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface,
                        public QAccessibleValueInterface {
 public:
  explicit FieldAccessible(LabeledEdit* edit)
      : QAccessibleWidget(edit, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    switch (type) {
      case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface*>(this);
      case QAccessible::EditableTextInterface:
        return static_cast<QAccessibleEditableTextInterface*>(this);
      case QAccessible::ValueInterface:
        return Spin() ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
      default:
        return QAccessibleWidget::interface_cast(type);
    }
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return Edit()->text();
    return QAccessibleWidget::text(kind);
  }
  void setText(QAccessible::Text kind, const QString& text) override {
    if (kind == QAccessible::Value) {
      Replace(0, characterCount(), text);
    } else {
      QAccessibleWidget::setText(kind, text);
    }
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = Edit()->isReadOnly();
    state.editable = !Edit()->isReadOnly();
    state.selectableText = true;
    return state;
  }

  // The text interface.
  void selection(int index, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = 0;
    if (index != 0 || !Edit()->hasSelectedText()) return;
    *startOffset = Edit()->selectionStart();
    *endOffset = *startOffset + Edit()->selectionLength();
  }
  int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int index) override {
    if (index == 0) Edit()->deselect();
  }
  void setSelection(int index, int startOffset, int endOffset) override {
    if (index == 0) Edit()->setSelection(startOffset, endOffset - startOffset);
  }
  int cursorPosition() const override { return Edit()->cursorPosition(); }
  void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
  QString text(int startOffset, int endOffset) const override {
    if (startOffset > endOffset) return {};
    return Edit()->text().mid(startOffset, endOffset - startOffset);
  }
  // Offset -2 stands for the caret.
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                           int* endOffset) const override {
    return QAccessibleTextInterface::textBeforeOffset(AtCaret(offset), boundary, startOffset,
                                                      endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                          int* endOffset) const override {
    return QAccessibleTextInterface::textAfterOffset(AtCaret(offset), boundary, startOffset,
                                                     endOffset);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                       int* endOffset) const override {
    return QAccessibleTextInterface::textAtOffset(AtCaret(offset), boundary, startOffset,
                                                  endOffset);
  }
  int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
  QRect characterRect(int offset) const override {
    const QRect area = Edit()->CharacterRect(offset);
    return area.isEmpty() ? area : QRect(Edit()->mapToGlobal(area.topLeft()), area.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
  }
  void scrollToSubstring(int startIndex, int endIndex) override {
    Edit()->setCursorPosition(endIndex);
    Edit()->setCursorPosition(startIndex);
  }
  // The text has no attributes: it is one run, which a screen reader reads in one piece.
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

  // The editable text interface.
  void deleteText(int startOffset, int endOffset) override { Replace(startOffset, endOffset, {}); }
  void insertText(int offset, const QString& text) override { Replace(offset, offset, text); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    Replace(startOffset, endOffset, text);
  }

  // The value interface, of a field with spin arrows only: the position they keep.
  QVariant currentValue() const override { return Spin() ? Spin()->Position() : QVariant(); }
  void setCurrentValue(const QVariant& value) override {
    if (Spin())
      QAccessible::queryAccessibleInterface(Spin())->valueInterface()->setCurrentValue(value);
  }
  QVariant maximumValue() const override { return Spin() ? Spin()->Maximum() : QVariant(); }
  QVariant minimumValue() const override { return Spin() ? Spin()->Minimum() : QVariant(); }
  QVariant minimumStepSize() const override { return 1; }

 private:
  LabeledEdit* Edit() const { return static_cast<LabeledEdit*>(widget()); }

  // The arrows bound to this field, if it has any.
  UpDown* Spin() const {
    const QList<UpDown*> spins =
        Edit()->parentWidget()->findChildren<UpDown*>(Qt::FindDirectChildrenOnly);
    for (UpDown* spin : spins) {
      if (spin->Associate() == Edit()) return spin;
    }
    return nullptr;
  }

  int AtCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }

  // Replaces a range as typing over a selection does, so that the window hears of the change.
  void Replace(int startOffset, int endOffset, const QString& text) {
    if (Edit()->isReadOnly() || !Edit()->isEnabled()) return;
    const int length = characterCount();
    const int start = std::clamp(startOffset, 0, length);
    const int end = std::clamp(endOffset, start, length);
    Edit()->setCursorPosition(start);
    if (end > start) Edit()->setSelection(start, end - start);
    Edit()->insert(text);
  }
};

// The caption as read out: "&S" marks the accelerator, "&&" stands for "&".
QString WithoutAmpersands(const QString& caption) {
  QString read;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    read += caption[i];
  }
  return read;
}

// Where a menu or the menu bar shows an item, in its own coordinates.
QRect ItemArea(QWidget* owner, QAction* action) {
  if (auto* menu = qobject_cast<QMenu*>(owner)) return menu->actionGeometry(action);
  if (auto* bar = qobject_cast<QMenuBar*>(owner)) return bar->actionGeometry(action);
  return {};
}

QAction* ActiveItem(QWidget* owner) {
  if (auto* menu = qobject_cast<QMenu*>(owner)) return menu->activeAction();
  if (auto* bar = qobject_cast<QMenuBar*>(owner)) return bar->activeAction();
  return nullptr;
}

// An item of a menu or of the menu bar: a separator, a plain item, an item that opens a submenu,
// or an item with a check mark, which is read as a check box so that a screen reader says whether
// it is checked or not (Qt's bridge on this system tells only "checked" of a menu item).
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  MenuItemAccessible(QWidget* owner, QAction* action) : owner_(owner), action_(action) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  bool isValid() const override { return owner_ && action_; }
  QObject* object() const override { return action_; }
  QWindow* window() const override { return owner_ ? owner_->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(owner_);
  }
  QAccessibleInterface* child(int index) const override {
    if (index != 0 || !isValid() || !action_->menu()) return nullptr;
    return QAccessible::queryAccessibleInterface(action_->menu());
  }
  int childCount() const override { return isValid() && action_->menu() ? 1 : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const bool isSubmenu =
        child && isValid() && action_->menu() && child->object() == action_->menu();
    return isSubmenu ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text kind) const override {
    if (!isValid()) return {};
    if (kind == QAccessible::Name) return WithoutAmpersands(action_->text());
    if (kind == QAccessible::Accelerator) {
      const QKeySequence shortcut = action_->shortcut();
      return (shortcut.isEmpty() ? QKeySequence::mnemonic(action_->text()) : shortcut)
          .toString(QKeySequence::NativeText);
    }
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect area = ItemArea(owner_, action_);
    return QRect(owner_->mapToGlobal(area.topLeft()), area.size());
  }
  QAccessible::Role role() const override {
    if (isValid() && action_->isSeparator()) return QAccessible::Separator;
    if (isValid() && action_->isCheckable()) return QAccessible::CheckBox;
    return QAccessible::MenuItem;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    state.invisible = !owner_->isVisible() || !action_->isVisible();
    state.disabled = !action_->isEnabled();
    state.focusable = !action_->isSeparator();
    state.focused = ActiveItem(owner_) == action_;
    state.checkable = action_->isCheckable();
    state.checked = action_->isChecked();
    state.hasPopup = action_->menu() != nullptr;
    return state;
  }

  QStringList actionNames() const override {
    if (!isValid() || !action_->isEnabled() || action_->isSeparator()) return {};
    if (action_->menu()) return {showMenuAction(), pressAction()};
    if (action_->isCheckable()) return {toggleAction(), pressAction()};
    return {pressAction()};
  }
  void doAction(const QString& name) override {
    if (!actionNames().contains(name)) return;
    if (!action_->menu()) {
      action_->trigger();
    } else if (auto* menu = qobject_cast<QMenu*>(owner_)) {
      menu->setActiveAction(action_);
    } else if (auto* bar = qobject_cast<QMenuBar*>(owner_)) {
      bar->setActiveAction(action_);
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QWidget> owner_;
  QPointer<QAction> action_;
};

// The interface of an item as shown by `owner`, made once and kept by Qt's accessibility.
QAccessibleInterface* ItemInterface(QWidget* owner, QAction* action) {
  if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(action)) return known;
  auto* item = new MenuItemAccessible(owner, action);
  QAccessible::registerAccessibleInterface(item);
  return item;
}

// A menu of the window with each of its items in their places, whatever their roles (Qt 6.4's
// own menu interface gives an item that is no plain menu item or separator no place, and a
// screen reader then skips it).
class MenuAccessible : public QAccessibleWidget {
 public:
  explicit MenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

  int childCount() const override { return static_cast<int>(Menu()->actions().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QAction*> items = Menu()->actions();
    if (index < 0 || index >= items.size()) return nullptr;
    return ItemInterface(Menu(), items[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    return static_cast<int>(Menu()->actions().indexOf(qobject_cast<QAction*>(child->object())));
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAction* item = Menu()->actionAt(Menu()->mapFromGlobal(QPoint(x, y)));
    return item ? ItemInterface(Menu(), item) : nullptr;
  }
  // A submenu's parent is its item in the menu or menu bar that opens it.
  QAccessibleInterface* parent() const override {
    QAction* opener = Menu()->menuAction();
    QList<QObject*> owners = opener->associatedObjects();
    owners.prepend(Menu()->parentWidget());
    for (QObject* owner : owners) {
      auto* level = qobject_cast<QWidget*>(owner);
      const bool showsMenus = qobject_cast<QMenu*>(owner) || qobject_cast<QMenuBar*>(owner);
      if (level && showsMenus && level->actions().contains(opener)) {
        return ItemInterface(level, opener);
      }
    }
    return QAccessibleWidget::parent();
  }
  QString text(QAccessible::Text kind) const override {
    const QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty()) return WithoutAmpersands(Menu()->title());
    return text;
  }

 private:
  QMenu* Menu() const { return static_cast<QMenu*>(widget()); }
};

// The notice of changed results: a notification whose name is the changed sentences.
class ResultNoticeAccessible : public QAccessibleObject {
 public:
  explicit ResultNoticeAccessible(ResultAnnouncer* announcer) : QAccessibleObject(announcer) {}

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(object()->parent());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name || !isValid()) return {};
    return static_cast<ResultAnnouncer*>(object())->Notice();
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }
};

QAccessibleInterface* InterfaceFor(const QString&, QObject* object) {
  if (auto* spin = qobject_cast<UpDown*>(object)) return new UpDownAccessible(spin);
  if (auto* label = qobject_cast<ResultLabel*>(object)) return new ResultLabelAccessible(label);
  if (auto* box = qobject_cast<EditableComboBox*>(object)) return new TripKindAccessible(box);
  if (auto* edit = qobject_cast<LabeledEdit*>(object)) return new FieldAccessible(edit);
  if (auto* menu = qobject_cast<WindowMenu*>(object)) return new MenuAccessible(menu);
  if (auto* view = qobject_cast<CostChartView*>(object)) {
    return new QAccessibleWidget(view, QAccessible::Graphic);
  }
  if (auto* announcer = qobject_cast<ResultAnnouncer*>(object)) {
    return new ResultNoticeAccessible(announcer);
  }
  if (auto* window = qobject_cast<CostChartWindow*>(object)) {
    return new QAccessibleWidget(window, QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(&InterfaceFor); });
}

}  // namespace tarvola
