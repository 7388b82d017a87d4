// The main window as assistive technology reads it through QAccessible: names, roles, states and
// descriptions, the values of the fields with arrows, every menu item in its place, the Tab stops
// of the results while a screen reader runs (and as the desktop turns it on and off), the notices
// of changed results, and the contrast of every text under a light and a dark palette.
#include "ui/tform1.h"

#include "resources/app_icon.h"
#include "tests/support/test_services.h"
#include "ui/about_box.h"
#include "ui/colour_contrast.h"

#include "ui/editable_combo_box.h"
#include "ui/labeled_edit.h"
#include "ui/result_label.h"
#include "ui/up_down.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>
#include <vector>

namespace tarvola {
namespace {

QString Q(const char* utf8) {
  return QString::fromUtf8(utf8);
}

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

QString NameOf(QObject* object) {
  return Accessible(object)->text(QAccessible::Name);
}

// Every input of the window, found among its widgets whatever their names: what can be typed
// into, chosen, ticked or stepped.
QList<QWidget*> InputsOf(const QWidget& window) {
  QList<QWidget*> inputs;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (qobject_cast<QLineEdit*>(widget) != nullptr ||
        qobject_cast<QAbstractSpinBox*>(widget) != nullptr ||
        qobject_cast<QComboBox*>(widget) != nullptr ||
        qobject_cast<QRadioButton*>(widget) != nullptr ||
        qobject_cast<QCheckBox*>(widget) != nullptr || qobject_cast<UpDown*>(widget) != nullptr) {
      inputs.push_back(widget);
    }
  }
  return inputs;
}

void Settle() {
  for (int round = 0; round < 5; ++round) QCoreApplication::processEvents();
}

class AccessibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
    form_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    Settle();
  }

  void TearDown() override { QAccessible::setActive(false); }

  void TypeFareAndPass() {
    QTest::keyClicks(form_.LabeledEdit1, QStringLiteral("230"));
    QTest::keyClicks(form_.LabeledEdit5, QStringLiteral("9430"));
  }

  // The widgets Tab reaches from `start`, in order, until `last` has the focus.
  std::vector<QWidget*> TabFrom(QWidget* start, QWidget* last) {
    std::vector<QWidget*> reached;
    start->setFocus(Qt::TabFocusReason);
    for (int step = 0; step < 20 && QApplication::focusWidget() != last; ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      reached.push_back(QApplication::focusWidget());
    }
    return reached;
  }

  QTemporaryDir programFolder_;
  TestServices services_;
  TForm1 form_{services_.services(), programFolder_.filePath(QStringLiteral("tarvola")), {}};
};

// Every input is named by what it holds, not by the words beside it, and its description carries
// those words and its limits; no two names in the window are alike.
TEST_F(AccessibilityTest, EveryInputHasItsOwnNameAndDescription) {
  const struct {
    QWidget* control;
    QAccessible::Role role;
    const char* name;
    const char* describedBy;  // words the description holds
  } inputs[] = {
      {form_.LabeledEdit1, QAccessible::EditableText, "片道運賃（円）", "円区間を、"},
      {form_.ComboBox1, QAccessible::ComboBox, "片道か往復か", "片道または往復"},
      {form_.ComboBox1->lineEdit(), QAccessible::EditableText, "片道か往復かの入力欄", "片道"},
      {form_.LabeledEdit2, QAccessible::EditableText, "通う回数", "1から180回まで"},
      {form_.UpDown2, QAccessible::SpinBox, "通う回数の増減", "1から180回まで"},
      {form_.RadioButton1, QAccessible::RadioButton, "回数券の値段を運賃の枚数分で指定",
       "運賃の何枚分か"},
      {form_.LabeledEdit3, QAccessible::EditableText, "回数券1冊の値段（運賃の枚数分）",
       "1から100枚分まで"},
      {form_.UpDown3, QAccessible::SpinBox, "回数券1冊の値段（運賃の枚数分）の増減", "1から100"},
      {form_.RadioButton2, QAccessible::RadioButton, "回数券の値段を金額で指定", "円で入れます"},
      {form_.LabeledEdit6, QAccessible::EditableText, "回数券1冊の値段（円）", "円で、"},
      {form_.LabeledEdit4, QAccessible::EditableText, "回数券1冊の枚数", "1から100枚まで"},
      {form_.UpDown4, QAccessible::SpinBox, "回数券1冊の枚数の増減", "1から100枚まで"},
      {form_.LabeledEdit5, QAccessible::EditableText, "定期券の値段（円）", "円は、"},
  };
  // The caption labels and group titles are in the tree too; no input may share their names.
  QSet<QString> names;
  for (LabeledEdit* edit : {form_.LabeledEdit1, form_.LabeledEdit2, form_.LabeledEdit3,
                            form_.LabeledEdit4, form_.LabeledEdit5, form_.LabeledEdit6}) {
    names.insert(NameOf(edit->EditLabel()));
  }
  for (QGroupBox* group : {form_.GroupBox1, form_.GroupBox2, form_.GroupBox3}) {
    names.insert(NameOf(group));
  }
  // Every input the window has, the table's and any other, has a name of its own and a
  // description.
  const QList<QWidget*> found = InputsOf(form_);
  for (QWidget* control : found) {
    SCOPED_TRACE(std::string(control->metaObject()->className()) + " " +
                 control->objectName().toStdString());
    QAccessibleInterface* accessible = Accessible(control);
    ASSERT_NE(accessible, nullptr);
    const QString name = accessible->text(QAccessible::Name);
    EXPECT_FALSE(name.trimmed().isEmpty()) << "no name";
    EXPECT_FALSE(accessible->text(QAccessible::Description).trimmed().isEmpty())
        << "no description";
    EXPECT_FALSE(names.contains(name)) << "name used twice: " << name.toStdString();
    names.insert(name);
  }
  for (const auto& input : inputs) {
    SCOPED_TRACE(input.control->objectName().toStdString() + " " + input.name);
    EXPECT_TRUE(found.contains(input.control)) << "not found among the window's inputs";
    QAccessibleInterface* accessible = Accessible(input.control);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), input.role);
    EXPECT_EQ(accessible->text(QAccessible::Name), Q(input.name));
    EXPECT_TRUE(accessible->text(QAccessible::Description).contains(Q(input.describedBy)));
  }
  // The pass hint explains the pass edit, so it is the edit's tooltip.
  EXPECT_EQ(form_.LabeledEdit5->toolTip(), Q("定期券の金額を入れて下さい"));
}

// A choice says in a whole sentence what choosing it does, not the words that follow it on screen.
TEST_F(AccessibilityTest, ChoicesAreDescribedInWholeSentences) {
  for (QRadioButton* choice : {form_.RadioButton1, form_.RadioButton2}) {
    const QString description = Accessible(choice)->text(QAccessible::Description);
    SCOPED_TRACE(description.toStdString());
    EXPECT_TRUE(description.endsWith(Q("。")));
    EXPECT_TRUE(description.contains(Q("回数券1冊の値段")));
  }
}

// A field with spin arrows holds a value with its limits, as the arrows do, so that a screen
// reader hears the field's new value when Up or Down changes it.
TEST_F(AccessibilityTest, FieldsWithArrowsHoldTheirValue) {
  QTest::keyClicks(form_.LabeledEdit1, QStringLiteral("230"));
  const struct {
    LabeledEdit* field;
    int value;
    int maximum;
  } fields[] = {
      {form_.LabeledEdit2, 10, 180}, {form_.LabeledEdit3, 10, 100}, {form_.LabeledEdit4, 11, 100}};
  for (const auto& field : fields) {
    SCOPED_TRACE(field.field->objectName().toStdString());
    QAccessibleInterface* accessible = Accessible(field.field);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    ASSERT_NE(accessible->textInterface(), nullptr);
    EXPECT_EQ(accessible->textInterface()->text(0, 10), field.field->text());
    QAccessibleValueInterface* value = accessible->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), field.value);
    EXPECT_EQ(value->minimumValue().toInt(), 1);
    EXPECT_EQ(value->maximumValue().toInt(), field.maximum);
    QTest::keyClick(field.field, Qt::Key_Up);
    EXPECT_EQ(value->currentValue().toInt(), field.value + 1);
    // The text is one run without attributes, which a screen reader reads in one piece.
    int start = -1;
    int end = -1;
    EXPECT_EQ(accessible->textInterface()->attributes(1, &start, &end), QString());
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, field.field->text().size());
  }
  // The other fields hold text only.
  EXPECT_EQ(Accessible(form_.LabeledEdit1)->valueInterface(), nullptr);
  EXPECT_EQ(Accessible(form_.LabeledEdit5)->valueInterface(), nullptr);
}

// A spin is a spin box with its value and limits; setting the value or its increase and
// decrease actions step the edit as the arrows do, within the limits.
TEST_F(AccessibilityTest, SpinsShowTheirValueAndLimitsAndStepTheirEdit) {
  QTest::keyClicks(form_.LabeledEdit1, QStringLiteral("230"));
  QAccessibleInterface* spin = Accessible(form_.UpDown2);
  QAccessibleValueInterface* value = spin->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toInt(), 10);
  EXPECT_EQ(value->minimumValue().toInt(), 1);
  EXPECT_EQ(value->maximumValue().toInt(), 180);
  EXPECT_EQ(Accessible(form_.UpDown4)->valueInterface()->currentValue().toInt(), 11);
  EXPECT_EQ(Accessible(form_.UpDown4)->valueInterface()->maximumValue().toInt(), 100);

  value->setCurrentValue(25);
  EXPECT_EQ(form_.LabeledEdit2->text(), QStringLiteral("25"));
  EXPECT_EQ(value->currentValue().toInt(), 25);
  value->setCurrentValue(500);
  EXPECT_EQ(form_.LabeledEdit2->text(), QStringLiteral("180"));
  spin->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
  EXPECT_EQ(form_.LabeledEdit2->text(), QStringLiteral("179"));
  EXPECT_EQ(spin->text(QAccessible::Value), QStringLiteral("179"));

  // Without a fare the spin is disabled and ignores requests.
  QTest::keyClick(form_.LabeledEdit1, Qt::Key_Backspace);
  QTest::keyClick(form_.LabeledEdit1, Qt::Key_Backspace);
  QTest::keyClick(form_.LabeledEdit1, Qt::Key_Backspace);
  EXPECT_TRUE(spin->state().disabled);
  value->setCurrentValue(5);
  EXPECT_EQ(form_.LabeledEdit2->text(), QStringLiteral("179"));
}

// Without assistive technology Tab goes from the pass price straight to the button; while it is
// active the five result sentences come between, in reading order, and go again when it stops.
TEST_F(AccessibilityTest, ResultsAreTabStopsOnlyWhileAssistiveTechnologyIsActive) {
  TypeFareAndPass();
  // From the fare to the button through every enabled input, the last of them the pass price.
  const std::vector<QWidget*> plain = TabFrom(form_.LabeledEdit1, form_.Button1);
  ASSERT_GE(plain.size(), 2u);
  EXPECT_EQ(plain[plain.size() - 2], form_.LabeledEdit5);
  EXPECT_EQ(plain.back(), form_.Button1);

  QAccessible::setActive(true);
  std::vector<QWidget*> withResults(plain.begin(), plain.end() - 1);
  withResults.insert(withResults.end(), {form_.Label1, form_.Label2, form_.Label4, form_.Label3,
                                         form_.Label5, form_.Button1});
  EXPECT_EQ(TabFrom(form_.LabeledEdit1, form_.Button1), withResults);
  // Back-Tab walks the same stops backwards.
  form_.Label3->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form_.Label3, Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), form_.Label4);

  QAccessible::setActive(false);
  EXPECT_NE(QApplication::focusWidget(), form_.Label4) << "focus left on a stop that went away";
  EXPECT_EQ(TabFrom(form_.LabeledEdit1, form_.Button1), plain);
}

// Each result is text holding its whole sentence; the fare's and the pass's sentences begin with
// the inputs in front of their figures.
TEST_F(AccessibilityTest, ResultsReadAsWholeSentences) {
  TypeFareAndPass();
  const struct {
    ResultLabel* label;
    QString start;
  } results[] = {
      {form_.Label1, Q("230円区間を、往復10回通うと、")},
      {form_.Label2, QString()},
      {form_.Label3, Q("9430円は、")},
      {form_.Label4, QString()},
      {form_.Label5, QString()},
  };
  for (const auto& result : results) {
    SCOPED_TRACE(result.label->objectName().toStdString());
    QAccessibleInterface* accessible = Accessible(result.label);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText);
    const QString whole = result.start + result.label->text();
    EXPECT_EQ(accessible->text(QAccessible::Name), whole);
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), whole.size());
    EXPECT_EQ(text->text(0, text->characterCount()), whole);
  }
  EXPECT_TRUE(NameOf(form_.Label1).endsWith(Q("4,600円。"))) << NameOf(form_.Label1).toStdString();
}

// The events assistive technology was sent, by the object they concern.
std::vector<std::pair<QObject*, QAccessible::Event>>& SentEvents() {
  static std::vector<std::pair<QObject*, QAccessible::Event>> events;
  return events;
}

void RecordEvent(QAccessibleEvent* event) {
  SentEvents().emplace_back(event->object(), event->type());
}

bool WasSent(QObject* object, QAccessible::Event type) {
  for (const auto& [sentTo, sentType] : SentEvents()) {
    if (sentTo == object && sentType == type) return true;
  }
  return false;
}

// Records the events sent to assistive technology while it runs `work`.
template <typename Work>
void RecordEventsOf(Work work) {
  SentEvents().clear();
  const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&RecordEvent);
  work();
  QAccessible::installUpdateHandler(previous);
}

// Qt hands notices on only while assistive technology listens, which takes the accessibility bus
// of a desktop: these tests run again on a private one (ui_window_tests.assistive_technology).
class AssistiveTechnologyListeningTest : public AccessibilityTest {
 protected:
  void SetUp() override {
    // The bridge to the bus comes up once the application's events run.
    const bool onABus = QGuiApplication::platformName() != QStringLiteral("offscreen") &&
                        QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
    if (!onABus) GTEST_SKIP() << "no assistive technology listens here";
    AccessibilityTest::SetUp();
  }
};

// A recalculation that changes a sentence tells assistive technology, which speaks the new
// sentence; sentences that stay the same are not announced again.
TEST_F(AssistiveTechnologyListeningTest, ChangedResultsAreAnnounced) {
  TypeFareAndPass();
  RecordEventsOf([this] {
    QTest::keyClicks(form_.LabeledEdit5, QStringLiteral("0"));  // the pass price 94300
  });

  for (ResultLabel* changed : {form_.Label3, form_.Label5}) {
    SCOPED_TRACE(changed->objectName().toStdString());
    EXPECT_TRUE(WasSent(changed, QAccessible::NameChanged));
    EXPECT_TRUE(WasSent(changed, QAccessible::TextUpdated));
  }
  EXPECT_FALSE(WasSent(form_.Label1, QAccessible::NameChanged));
  EXPECT_TRUE(WasSent(form_.Button1, QAccessible::DescriptionChanged));
}

// A window opened while assistive technology listens has the results among its Tab stops at once.
TEST_F(AssistiveTechnologyListeningTest, ResultsAreTabStopsFromTheStart) {
  TForm1 form(services_.services(), programFolder_.filePath(QStringLiteral("second")), {});
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QTest::keyClicks(form.LabeledEdit1, QStringLiteral("230"));
  QTest::keyClicks(form.LabeledEdit5, QStringLiteral("9430"));
  const std::vector<QWidget*> withResults = {form.Label1, form.Label2, form.Label4,
                                             form.Label3, form.Label5, form.Button1};
  EXPECT_EQ(TabFrom(form.LabeledEdit5, form.Button1), withResults);
}

// The notice of changed results, a notification to assistive technology.
QAccessibleInterface* NoticeOf(TForm1& form) {
  return Accessible(form.findChild<QObject*>(QStringLiteral("ResultNotice")));
}

// Up and Down in a field with arrows tell assistive technology the field's new value, so that a
// screen reader speaks it while the focus stays in the field; the result the step changes follows
// as a notice once the inputs rest.
TEST_F(AssistiveTechnologyListeningTest, StepsInAFieldAreAnnouncedWithTheirResult) {
  QTest::keyClicks(form_.LabeledEdit1, QStringLiteral("230"));
  form_.LabeledEdit2->setFocus(Qt::TabFocusReason);
  QObject* notice = NoticeOf(form_)->object();
  bool noticed = false;
  RecordEventsOf([&] {
    QTest::keyClick(form_.LabeledEdit2, Qt::Key_Up);
    EXPECT_TRUE(WasSent(form_.LabeledEdit2, QAccessible::ValueChanged));
    noticed = QTest::qWaitFor([&] { return WasSent(notice, QAccessible::ObjectShow); });
  });
  ASSERT_TRUE(noticed);
  EXPECT_EQ(form_.LabeledEdit2->text(), QStringLiteral("11"));
  EXPECT_TRUE(NoticeOf(form_)->text(QAccessible::Name).startsWith(NameOf(form_.Label1)));
  EXPECT_TRUE(NameOf(form_.Label1).contains(Q("往復11回通うと、")));
  EXPECT_EQ(QApplication::focusWidget(), form_.LabeledEdit2);
}

// A changed result is spoken wherever the focus is: once the typing rests, the changed sentences
// (the verdict among them) come as one notification, which a screen reader speaks as it appears;
// sentences that stayed the same are left out.
TEST_F(AssistiveTechnologyListeningTest, ChangedResultsAreSpokenAsANotice) {
  QAccessibleInterface* notice = NoticeOf(form_);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->role(), QAccessible::Notification);
  EXPECT_EQ(notice->parent()->object(), &form_);
  TypeFareAndPass();
  form_.LabeledEdit5->setFocus(Qt::TabFocusReason);
  // What the first inputs changed is noticed first.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return notice->text(QAccessible::Name).contains(NameOf(form_.Label1)); }));
  bool noticed = false;
  RecordEventsOf([&] {
    QTest::keyClicks(form_.LabeledEdit5, QStringLiteral("0"));  // the pass price 94300
    noticed = QTest::qWaitFor([&] { return WasSent(notice->object(), QAccessible::ObjectShow); });
  });
  ASSERT_TRUE(noticed);
  const QString spoken = notice->text(QAccessible::Name);
  EXPECT_EQ(spoken, NameOf(form_.Label3) + u' ' + NameOf(form_.Label5) + u' ' +
                        Accessible(form_.Button1)->text(QAccessible::Description));
  EXPECT_EQ(QApplication::focusWidget(), form_.LabeledEdit5);
}

// Sets the desktop's screen reader flag on the session bus, as a desktop does when its screen
// reader is turned on or off; the flag is on again at the end.
class ScreenReaderFlag {
 public:
  ScreenReaderFlag() = default;
  ~ScreenReaderFlag() { Set(true); }
  ScreenReaderFlag(const ScreenReaderFlag&) = delete;
  ScreenReaderFlag& operator=(const ScreenReaderFlag&) = delete;

  static bool Set(bool on) {
    return QProcess::execute(
               QStringLiteral("dbus-send"),
               {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                QStringLiteral("--dest=org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                QStringLiteral("org.freedesktop.DBus.Properties.Set"),
                QStringLiteral("string:org.a11y.Status"),
                QStringLiteral("string:ScreenReaderEnabled"),
                on ? QStringLiteral("variant:boolean:true")
                   : QStringLiteral("variant:boolean:false")}) == 0;
  }
};

// The result Tab stops follow the desktop's screen reader while the window is open: they go when
// the screen reader is turned off and come back when it is turned on again.
TEST_F(AssistiveTechnologyListeningTest, ResultTabStopsFollowTheScreenReaderWhileOpen) {
  TypeFareAndPass();
  const auto afterThePassPrice = [this] {
    form_.LabeledEdit5->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form_.LabeledEdit5, Qt::Key_Tab);
    return QApplication::focusWidget();
  };
  ASSERT_EQ(afterThePassPrice(), form_.Label1);
  const ScreenReaderFlag flag;
  ASSERT_TRUE(ScreenReaderFlag::Set(false));
  EXPECT_TRUE(QTest::qWaitFor([&] { return afterThePassPrice() == form_.Button1; }));
  ASSERT_TRUE(ScreenReaderFlag::Set(true));
  EXPECT_TRUE(QTest::qWaitFor([&] { return afterThePassPrice() == form_.Label1; }));
}

// The button says what Enter does: it closes; the verdict it shows is its description.
TEST_F(AccessibilityTest, ButtonIsNamedByClosingAndDescribedByTheVerdict) {
  QAccessibleInterface* button = Accessible(form_.Button1);
  EXPECT_EQ(button->role(), QAccessible::Button);
  EXPECT_EQ(button->text(QAccessible::Name), Q("閉じる"));
  EXPECT_EQ(button->text(QAccessible::Description), Q("終了します"));

  TypeFareAndPass();
  EXPECT_NE(form_.Button1->text(), Q("閉じる(&C)"));
  EXPECT_EQ(button->text(QAccessible::Name), Q("閉じる"));
  EXPECT_EQ(button->text(QAccessible::Description), form_.Button1->text());

  form_.LabeledEdit5->selectAll();
  QTest::keyClick(form_.LabeledEdit5, Qt::Key_Backspace);
  EXPECT_EQ(button->text(QAccessible::Description), Q("終了します"));
}

// The save-state items are read as check boxes in their menus, whose state follows the mark and
// whose toggle action runs the item.
TEST_F(AccessibilityTest, SaveStateItemsAreCheckableWithTheirState) {
  for (QAction* item : {form_.Save1, form_.Save2}) {
    QMenu* menu = item == form_.Save1 ? form_.Setting1->menu() : form_.PopupMenu1;
    const int index = static_cast<int>(menu->actions().indexOf(item));
    QAccessibleInterface* accessible = Accessible(menu)->child(index);
    ASSERT_NE(accessible, nullptr);
    SCOPED_TRACE(accessible->text(QAccessible::Name).toStdString());
    EXPECT_EQ(accessible->role(), QAccessible::CheckBox);
    EXPECT_EQ(accessible->parent()->object(), menu);
    EXPECT_TRUE(accessible->text(QAccessible::Name).startsWith(Q("終了時の状態を保存(")));
    for (const bool checked : {true, false}) {
      item->setChecked(checked);
      EXPECT_TRUE(accessible->state().checkable);
      EXPECT_EQ(accessible->state().checked, checked);
    }
    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(form_.Save1->isChecked());
    EXPECT_TRUE(form_.Save2->isChecked()) << "the twin takes the mark";
    item->setChecked(false);
    (item == form_.Save1 ? form_.Save2 : form_.Save1)->setChecked(false);
  }
}

// Every menu of the window finds each of its items at the place it has, whatever the item's
// role: a screen reader skips an item whose menu does not know its index.
TEST_F(AccessibilityTest, MenusFindEveryItem) {
  const QList<QMenu*> menus = form_.findChildren<QMenu*>();
  ASSERT_GE(menus.size(), 7);
  for (QMenu* menu : menus) {
    SCOPED_TRACE(menu->objectName().toStdString());
    QAccessibleInterface* accessible = Accessible(menu);
    EXPECT_EQ(accessible->role(), QAccessible::PopupMenu);
    ASSERT_EQ(accessible->childCount(), menu->actions().size());
    for (int index = 0; index < accessible->childCount(); ++index) {
      QAccessibleInterface* item = accessible->child(index);
      ASSERT_NE(item, nullptr);
      SCOPED_TRACE(item->text(QAccessible::Name).toStdString());
      EXPECT_EQ(accessible->indexOfChild(item), index);
      EXPECT_EQ(item->parent()->object(), menu);
      EXPECT_EQ(item->parent()->indexOfChild(item), index);
    }
  }
}

// --- Contrast ---------------------------------------------------------------------------------

QPalette DarkPalette() {
  QPalette dark;
  const struct {
    QPalette::ColorRole role;
    const char* active;
    const char* disabled;
  } roles[] = {
      {QPalette::Window, "#2a2e32", "#2a2e32"},
      {QPalette::WindowText, "#fcfcfc", "#6e7175"},
      {QPalette::Base, "#1b1e20", "#1b1e20"},
      {QPalette::AlternateBase, "#232629", "#232629"},
      {QPalette::Text, "#fcfcfc", "#6e7175"},
      {QPalette::Button, "#31363b", "#31363b"},
      {QPalette::ButtonText, "#fcfcfc", "#6e7175"},
      {QPalette::Highlight, "#3daee9", "#31363b"},
      {QPalette::HighlightedText, "#fcfcfc", "#6e7175"},
      {QPalette::Light, "#40464c", "#40464c"},
      {QPalette::Midlight, "#363b40", "#363b40"},
      {QPalette::Mid, "#24282b", "#24282b"},
      {QPalette::Dark, "#141618", "#141618"},
      {QPalette::Shadow, "#0e0f10", "#0e0f10"},
      {QPalette::ToolTipBase, "#31363b", "#31363b"},
      {QPalette::ToolTipText, "#fcfcfc", "#fcfcfc"},
      {QPalette::PlaceholderText, "#a1a9b1", "#6e7175"},
  };
  for (const auto& entry : roles) {
    dark.setColor(QPalette::Active, entry.role, QColor(entry.active));
    dark.setColor(QPalette::Inactive, entry.role, QColor(entry.active));
    dark.setColor(QPalette::Disabled, entry.role, QColor(entry.disabled));
  }
  return dark;
}

struct TextOnBackground {
  std::string what;
  QColor text;
  QColor background;
};

// The colours every text of the window is drawn in, against what lies behind it, with the fare
// and the pass price typed so that every input but the book price in yen is enabled.
std::vector<TextOnBackground> TextsOf(TForm1& form) {
  std::vector<TextOnBackground> texts;
  const auto add = [&texts](const QWidget* widget, const std::string& what,
                            QPalette::ColorRole text, QPalette::ColorRole background,
                            const QWidget* behind) {
    const QPalette::ColorGroup group = widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
    texts.push_back({what + (widget->isEnabled() ? "" : " (disabled)"),
                     widget->palette().color(group, text),
                     behind->palette().color(QPalette::Active, background)});
  };
  for (LabeledEdit* edit : {form.LabeledEdit1, form.LabeledEdit2, form.LabeledEdit3,
                            form.LabeledEdit4, form.LabeledEdit5, form.LabeledEdit6}) {
    const std::string name = edit->objectName().toStdString();
    add(edit, name, QPalette::Text, QPalette::Base, edit);
    add(edit->EditLabel(), name + " label", QPalette::WindowText, QPalette::Window,
        edit->parentWidget());
  }
  add(form.ComboBox1->lineEdit(), "ComboBox1", QPalette::Text, QPalette::Base, form.ComboBox1);
  for (QLabel* label : {static_cast<QLabel*>(form.Label1), static_cast<QLabel*>(form.Label2),
                        static_cast<QLabel*>(form.Label3), static_cast<QLabel*>(form.Label4),
                        static_cast<QLabel*>(form.Label5)}) {
    add(label, label->objectName().toStdString(), QPalette::WindowText, QPalette::Window,
        label->parentWidget());
  }
  for (QGroupBox* group : {form.GroupBox1, form.GroupBox2, form.GroupBox3}) {
    add(group, group->objectName().toStdString() + " caption", QPalette::WindowText,
        QPalette::Window, group);
  }
  add(form.Button1, "Button1", QPalette::ButtonText, QPalette::Button, form.Button1);
  add(form.MainMenu1, "menu bar", QPalette::WindowText, QPalette::Window, form.MainMenu1);
  add(form.PopupMenu1, "menus", QPalette::Text, QPalette::Base, form.PopupMenu1);
  add(form.PopupMenu1, "menus on window colour", QPalette::WindowText, QPalette::Window,
      form.PopupMenu1);
  return texts;
}

class ContrastTest : public ::testing::TestWithParam<const char*> {};

// Every enabled text has at least 4.5 : 1 against its background under the light palette of the
// style and under a dark palette; the figures are printed.
TEST_P(ContrastTest, EveryEnabledTextIsReadable) {
  const QPalette original = QApplication::palette();
  const bool dark = std::string(GetParam()) == "dark";
  QApplication::setPalette(dark ? DarkPalette() : QApplication::style()->standardPalette());
  {
    QTemporaryDir folder;
    TestServices services;
    TForm1 form(services.services(), folder.filePath(QStringLiteral("tarvola")), {});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::keyClicks(form.LabeledEdit1, QStringLiteral("230"));
    QTest::keyClicks(form.LabeledEdit5, QStringLiteral("9430"));
    // Under the light palette the inputs look as they always have: white when enabled.
    if (!dark) {
      EXPECT_EQ(form.LabeledEdit2->palette().color(QPalette::Base), QColor(Qt::white));
    }

    // The About box's buttons follow the palette too (its text lies on its own gradient).
    AboutBox about(ApplicationIcon(), [] { return QColor(Qt::black); });
    std::vector<TextOnBackground> texts = TextsOf(form);
    for (QPushButton* button : {about.OkButton(), about.HomePageButton()}) {
      texts.push_back({"About box " + button->text().toStdString(),
                       button->palette().color(QPalette::Active, QPalette::ButtonText),
                       button->palette().color(QPalette::Active, QPalette::Button)});
    }
    for (const TextOnBackground& text : texts) {
      const double ratio = ContrastRatio(text.text, text.background);
      std::cout << GetParam() << "  " << text.what << "  " << text.text.name().toStdString()
                << " on " << text.background.name().toStdString() << "  "
                << std::round(ratio * 100) / 100 << " : 1\n";
      if (text.what.find("(disabled)") == std::string::npos) {
        EXPECT_GE(ratio, kReadableContrast) << text.what;
      }
    }
  }
  QApplication::setPalette(original);
}

INSTANTIATE_TEST_SUITE_P(Palettes, ContrastTest, ::testing::Values("light", "dark"));

// A palette that changes while the window is open recolours the inputs at once.
TEST_F(AccessibilityTest, InputsFollowAPaletteChangedWhileOpen) {
  QTest::keyClicks(form_.LabeledEdit1, QStringLiteral("230"));
  const QPalette original = QApplication::palette();
  QApplication::setPalette(DarkPalette());
  Settle();
  EXPECT_EQ(form_.LabeledEdit2->palette().color(QPalette::Base), QColor("#1b1e20"));
  EXPECT_EQ(form_.LabeledEdit5->palette().color(QPalette::Base), QColor("#1b1e20"));
  EXPECT_EQ(form_.LabeledEdit6->palette().color(QPalette::Base), QColor("#31363b"));
  QApplication::setPalette(original);
  Settle();
  EXPECT_EQ(form_.LabeledEdit2->palette().color(QPalette::Base), original.color(QPalette::Base));
}

}  // namespace
}  // namespace tarvola
