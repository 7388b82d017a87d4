// The commute plan window reached from the main window: the command's place and state, inputs
// that start from the main window and stay the user's, the worked examples computed as they are
// typed, refusals shown in the window, the settings file's PLAN section, the three saves, the
// keyboard and what assistive technology reads.
#include "ui/plan_window.h"

#include "core/commute_plan.h"
#include "core/number_format.h"
#include "files/settings_file.h"
#include "output/plan_month_table.h"
#include "output/plan_text.h"
#include "platform/qt/qt_text.h"
#include "platform/system/cp932.h"
#include "platform/system/profile_file.h"
#include "tests/support/qt_printers.h"
#include "tests/support/test_services.h"
#include "ui/labeled_edit.h"
#include "ui/plan_form.h"
#include "ui/plan_picture.h"
#include "ui/plan_picture_painter.h"
#include "ui/tform1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <set>

namespace tarvola {
namespace {

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Replaces an edit's text the way the user does: select everything, type over it.
void Retype(QLineEdit* edit, const QString& text) {
  // Being a gtest assertion inside a void helper, a failure here returns from Retype only; the
  // calling test goes on. Retyping with an empty string clears the edit and types nothing, which
  // is how the tests blank an input.
  ASSERT_NE(edit, nullptr);
  // Focus, select all and Delete empty the edit in one step. keyClicks then sends one key event
  // per character, so the window sees every partial text, such as "2" and then "20", just as it
  // would from a user.
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

// Each test gets a fresh main window built on fake services, with its program folder in a
// temporary directory, so no settings written by one test reach another. Members are built in
// declaration order, so form_ is built after programFolder_ and services_ and can use them in its
// initializer. It is also destroyed first.
class PlanWindowTest : public ::testing::Test {
 protected:
  // A failed assertion in SetUp skips the test body, so every test starts with the main window
  // already on screen.
  void SetUp() override {
    form_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
  }

  // Types the fare and the pass price into the main window. The fare alone enables the plan
  // command, and later checks see 230 reach both fare inputs and 9430 reach the 1-month pass.
  void TypeFareAndPass() {
    QTest::keyClicks(form_.LabeledEdit1, QStringLiteral("230"));
    QTest::keyClicks(form_.LabeledEdit5, QStringLiteral("9430"));
  }

  // The plan window is looked up as a child of the form after the command is triggered, so this
  // returns null if none was made. EXPECT is used instead of ASSERT because gtest's ASSERT only
  // works in functions returning void. Callers check the pointer themselves.
  PlanWindow* OpenPlan(TForm1& form) {
    form.Plan1->trigger();
    auto* window = form.findChild<PlanWindow*>();
    if (window) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    return window;
  }
  PlanWindow* OpenPlan() { return OpenPlan(form_); }

  // Inputs are found by object name. The names are the same keys that Form().Text, IsUsers and the
  // PLAN settings entries use. A missing name gives null, which Retype then reports.
  static QLineEdit* Edit(PlanWindow* window, const char* input) {
    return window->findChild<QLineEdit*>(QString::fromLatin1(input));
  }
  // Returns null when no child has both this type and this name.
  template <typename Widget>
  static Widget* Control(PlanWindow* window, const char* name) {
    return window->findChild<Widget*>(QString::fromLatin1(name));
  }

  // The first worked example of the plan: 2027-04-01 to 2027-09-30, IC card 208 yen with points
  // (10, 100, 10) picked from the presets, tickets 210 yen, no coupon books, passes 7,460,
  // 21,270 and 40,280 yen, two rides on weekdays.
  static void EnterFirstExample(PlanWindow* window) {
    Retype(Edit(window, "first"), QStringLiteral("2027-04-01"));
    Retype(Edit(window, "last"), QStringLiteral("2027-09-30"));
    Retype(Edit(window, "ic-fare"), QStringLiteral("208"));
    // Down moves the preset list to its next item. The next test expects this to fill the points
    // edit with 10:100:10.
    auto* presets = Control<QComboBox>(window, "PointsPreset");
    presets->setFocus();
    QTest::keyClick(presets, Qt::Key_Down);
    Retype(Edit(window, "ticket-fare"), QStringLiteral("210"));
    // Blanking both book inputs leaves coupon books out of the plan.
    Retype(Edit(window, "tickets-per-book"), QString());
    Retype(Edit(window, "fares-per-book"), QString());
    Retype(Edit(window, "pass-1m"), QStringLiteral("7460"));
    Retype(Edit(window, "pass-3m"), QStringLiteral("21270"));
    Retype(Edit(window, "pass-6m"), QStringLiteral("40280"));
  }

  // The rows of the ways' table: name, total, days a month.
  static std::vector<std::array<QString, 3>> WayRows(PlanWindow* window) {
    auto* table = Control<QTableWidget>(window, "PlanWays");
    std::vector<std::array<QString, 3>> rows;
    // The table && condition stops the loop when the table is missing, so the comparison fails on
    // an empty vector instead of dereferencing null.
    for (int row = 0; table && row < table->rowCount(); ++row) {
      rows.push_back(
          {table->item(row, 0)->text(), table->item(row, 1)->text(), table->item(row, 2)->text()});
    }
    return rows;
  }

  // The form is built with programFolder_/tarvola, and its settings file is expected beside it as
  // tarvola.ini.
  QString SettingsPath() const { return programFolder_.filePath(QStringLiteral("tarvola.ini")); }

  QTemporaryDir folder_;
  QTemporaryDir programFolder_;
  TestServices services_;
  // The third argument is left empty. The form depends on both members declared above it.
  TForm1 form_{services_.services(), programFolder_.filePath(QStringLiteral("tarvola")), {}};
};

TEST_F(PlanWindowTest, CommandFollowsTheChartCommandRightAfterItInBothMenus) {
  for (QMenu* menu : {form_.File1->menu(), form_.PopupMenu1}) {
    const QList<QAction*> items = menu->actions();
    // The context menu has its own chart and plan actions (Chart2, Plan2), separate from the File
    // menu's Chart1 and Plan1.
    const qsizetype chart = items.indexOf(menu == form_.PopupMenu1 ? form_.Chart2 : form_.Chart1);
    ASSERT_GE(chart, 0);
    EXPECT_EQ(items[chart + 1]->text(), QString::fromUtf8("通勤プラン(&P)..."));
  }
  // Both plan commands start disabled and become enabled after a fare is typed into the main
  // window, in step with the chart command.
  EXPECT_FALSE(form_.Plan1->isEnabled());
  EXPECT_FALSE(form_.Plan2->isEnabled());
  QTest::keyClicks(form_.LabeledEdit1, QStringLiteral("230"));
  EXPECT_TRUE(form_.Plan1->isEnabled());
  EXPECT_TRUE(form_.Plan2->isEnabled());
  EXPECT_EQ(form_.Plan1->isEnabled(), form_.Chart1->isEnabled());
  // Made on first use only.
  EXPECT_EQ(form_.findChild<PlanWindow*>(), nullptr);
}

TEST_F(PlanWindowTest, StartsFromTheMainWindowAndKeepsWhatTheUserChanged) {
  TypeFareAndPass();
  PlanWindow* window = OpenPlan();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("通勤プラン - Tarvola"));
  EXPECT_FALSE(window->isModal());
  // The clock says 2008-03-05: from the 1st of next month for six months.
  EXPECT_EQ(Edit(window, "first")->text(), QStringLiteral("2008-04-01"));
  EXPECT_EQ(Edit(window, "last")->text(), QStringLiteral("2008-09-30"));
  // With nothing typed in the window, both fares start from the main window's 230.
  // Tickets-per-book and fares-per-book start at 11 and 10.
  EXPECT_EQ(Edit(window, "ic-fare")->text(), QStringLiteral("230"));
  EXPECT_EQ(Edit(window, "ticket-fare")->text(), QStringLiteral("230"));
  EXPECT_EQ(Edit(window, "pass-1m")->text(), QStringLiteral("9430"));
  EXPECT_EQ(Edit(window, "tickets-per-book")->text(), QStringLiteral("11"));
  EXPECT_EQ(Edit(window, "fares-per-book")->text(), QStringLiteral("10"));
  EXPECT_TRUE(Control<QRadioButton>(window, "FaresMode")->isChecked());
  EXPECT_EQ(Control<QSpinBox>(window, "rides-per-day")->value(), 2);
  EXPECT_EQ(Control<QSpinBox>(window, "book-months")->value(), 3);
  for (const char* day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"}) {
    EXPECT_TRUE(Control<QCheckBox>(window, day)->isChecked()) << day;
  }
  EXPECT_FALSE(Control<QCheckBox>(window, "Saturday")->isChecked());
  EXPECT_TRUE(Control<QCheckBox>(window, "holidays")->isChecked());
  ASSERT_NE(window->Plan(), nullptr);
  // The total label uses the same #,##0円 pattern as the number formatter, so 40280 is shown as
  // 40,280円.
  EXPECT_EQ(window->BestTotalText(),
            QString::fromStdString(FormatByPattern("#,##0円", window->Plan()->best.total)));

  // The user's IC fare stays when the main window's fare changes; the ticket fare follows it.
  Retype(Edit(window, "ic-fare"), QStringLiteral("208"));
  // Retyping marks the input as the user's. After that, changes in the main window leave it alone.
  EXPECT_TRUE(window->Form().IsUsers("ic-fare"));
  // End and then 0 turns the main fare 230 into 2300. Only the ticket fare, which is not the
  // user's, follows it.
  QTest::keyClick(form_.LabeledEdit1, Qt::Key_End);
  QTest::keyClicks(form_.LabeledEdit1, QStringLiteral("0"));
  EXPECT_EQ(Edit(window, "ticket-fare")->text(), QStringLiteral("2300"));
  EXPECT_EQ(Edit(window, "ic-fare")->text(), QStringLiteral("208"));

  // One window: the context menu's command raises it again.
  form_.Plan2->trigger();
  // A second trigger, from the other menu, reuses the existing window instead of making another
  // child.
  EXPECT_EQ(form_.findChildren<PlanWindow*>().size(), 1);
}

TEST_F(PlanWindowTest, ComputesTheWorkedExamplesAsTheyAreTyped) {
  TypeFareAndPass();
  PlanWindow* window = OpenPlan();
  ASSERT_NE(window, nullptr);
  EnterFirstExample(window);
  EXPECT_EQ(Edit(window, "points")->text(), QStringLiteral("10:100:10"));
  ASSERT_NE(window->Plan(), nullptr) << window->RefusalText().toStdString();
  // 123 commute days at two rides each give the 246 rides. Tickets only cost 246 × 210 = 51,660.
  // Passes in a row cost 6 × 7,460 = 44,760, 2 × 21,270 = 42,540 and 1 × 40,280. The cheapest,
  // 40,280, equals the single 6-month pass.
  EXPECT_EQ(window->Plan()->commuteDays, 123);
  EXPECT_EQ(window->Plan()->rides, 246);
  EXPECT_EQ(window->BestTotalText(), QString::fromUtf8("40,280円"));
  const std::vector<std::array<QString, 3>> expected = {
      {QString::fromUtf8("いちばん安い買い方"), QString::fromUtf8("40,280円"), QString()},
      {QString::fromUtf8("切符だけ"), QString::fromUtf8("51,660円"), QString()},
      {QString::fromUtf8("ICカードだけ"), QString::fromUtf8("46,200円"), QString()},
      {QString::fromUtf8("1か月定期券を続けて"), QString::fromUtf8("44,760円"),
       QString::fromUtf8("月 20日から")},
      {QString::fromUtf8("3か月定期券を続けて"), QString::fromUtf8("42,540円"),
       QString::fromUtf8("月 19日から")},
      {QString::fromUtf8("6か月定期券を続けて"), QString::fromUtf8("40,280円"),
       QString::fromUtf8("月 18日から")},
  };
  EXPECT_EQ(WayRows(window), expected);
  QStringList sentences;
  for (const std::string& line : CommutePlanSentences(*window->Plan())) {
    sentences << QString::fromStdString(line);
  }
  // The sentences label holds CommutePlanSentences of the same plan, joined by newlines.
  EXPECT_EQ(window->SentencesText(), sentences.join(QLatin1Char('\n')));

  // The second: to the end of July; passes and IC days mixed beat whole calendar months.
  Retype(Edit(window, "last"), QStringLiteral("2027-07-31"));
  ASSERT_NE(window->Plan(), nullptr);
  EXPECT_EQ(window->Plan()->commuteDays, 82);
  EXPECT_EQ(window->BestTotalText(), QString::fromUtf8("28,380円"));

  // The third: Tuesdays and Thursdays only; the IC card alone is cheapest.
  Retype(Edit(window, "last"), QStringLiteral("2027-09-30"));
  for (const char* day : {"Monday", "Wednesday", "Friday"}) {
    QTest::mouseClick(Control<QCheckBox>(window, day), Qt::LeftButton);
  }
  PlanInputs tuesdayAndThursday;
  tuesdayAndThursday.weekdays = WeekdayBit(Weekday::Tuesday) | WeekdayBit(Weekday::Thursday);
  // The checkboxes store the same weekdays text that PlanInputText writes for that weekday set, so
  // the form and the settings share one encoding.
  EXPECT_EQ(window->Form().Text("weekdays"), PlanInputText("weekdays", tuesdayAndThursday));
  ASSERT_NE(window->Plan(), nullptr);
  EXPECT_EQ(window->Plan()->commuteDays, 50);
  EXPECT_EQ(window->BestTotalText(), QString::fromUtf8("18,752円"));
}

TEST_F(PlanWindowTest, CouponBooksPricedAsAnAmount) {
  TypeFareAndPass();
  PlanWindow* window = OpenPlan();
  ASSERT_NE(window, nullptr);
  // Ticket 250 yen, no IC card, books of 12 for 2,500 yen valid 3 months, a 1-month pass of
  // 9,000 yen, Monday to Wednesday in April 2027.
  Retype(Edit(window, "first"), QStringLiteral("2027-04-01"));
  Retype(Edit(window, "last"), QStringLiteral("2027-04-30"));
  // A blank IC fare leaves the IC card out of the plan.
  Retype(Edit(window, "ic-fare"), QString());
  Retype(Edit(window, "ticket-fare"), QStringLiteral("250"));
  Retype(Edit(window, "tickets-per-book"), QStringLiteral("12"));
  // In amount mode the fares-per-book edit is disabled, and its value reads as empty while
  // book-price carries the amount.
  QTest::mouseClick(Control<QRadioButton>(window, "AmountMode"), Qt::LeftButton);
  EXPECT_FALSE(Edit(window, "fares-per-book")->isEnabled());
  Retype(Edit(window, "book-price"), QStringLiteral("2500"));
  Retype(Edit(window, "pass-1m"), QStringLiteral("9000"));
  // Unchecking Thursday and Friday leaves Monday to Wednesday. That gives 12 days in April 2027,
  // or 24 rides. Two books of 12 cost 2 × 2,500 = 5,000 yen, against 6,000 for tickets and 9,000
  // for the pass.
  for (const char* day : {"Thursday", "Friday"}) {
    QTest::mouseClick(Control<QCheckBox>(window, day), Qt::LeftButton);
  }
  EXPECT_EQ(window->Form().Text("fares-per-book"), "");
  EXPECT_EQ(window->Form().Text("book-price"), "2500");
  ASSERT_NE(window->Plan(), nullptr) << window->RefusalText().toStdString();
  EXPECT_EQ(window->Plan()->commuteDays, 12);
  EXPECT_EQ(window->BestTotalText(), QString::fromUtf8("5,000円"));

  // Back to fares: the edit comes back with what it held, the amount is set aside.
  QTest::mouseClick(Control<QRadioButton>(window, "FaresMode"), Qt::LeftButton);
  EXPECT_EQ(Edit(window, "fares-per-book")->text(), QStringLiteral("10"));
  EXPECT_EQ(window->Form().Text("book-price"), "");
  EXPECT_EQ(window->Form().Text("fares-per-book"), "10");
  ASSERT_NE(window->Plan(), nullptr);
  EXPECT_EQ(window->BestTotalText(), QString::fromUtf8("5,000円"));
}

TEST_F(PlanWindowTest, ManyPurchasesScrollInTheirRoomAndTheWindowKeepsItsSize) {
  TypeFareAndPass();
  PlanWindow* window = OpenPlan();
  ASSERT_NE(window, nullptr);
  // The window's size is recorded before the long plan is computed, to show that the plan's length
  // does not change it.
  const QSize size = window->size();
  // Two years of books of two tickets for one fare: a book a day, a sentence each.
  Retype(Edit(window, "last"), QStringLiteral("2010-03-31"));
  Retype(Edit(window, "tickets-per-book"), QStringLiteral("2"));
  Retype(Edit(window, "fares-per-book"), QStringLiteral("1"));
  Retype(Edit(window, "ic-fare"), QString());
  Retype(Edit(window, "pass-1m"), QString());
  ASSERT_NE(window->Plan(), nullptr) << window->RefusalText().toStdString();
  ASSERT_GT(window->Plan()->best.purchases.size(), 400u);
  // Pending layout events run first, so any resize the long text would cause has already happened
  // before the size is compared.
  QCoreApplication::processEvents();
  EXPECT_EQ(window->size(), size);

  auto* sentences = Control<QLabel>(window, "PlanSentences");
  auto* area = Control<QScrollArea>(window, "PlanSentencesArea");
  ASSERT_NE(area, nullptr);
  // The long sentence text scrolls inside its own area. PageDown and Down move it forward, and
  // PageUp then Up bring it back to the top.
  EXPECT_EQ(area->verticalScrollBar()->value(), 0);
  sentences->setFocus();
  QTest::keyClick(sentences, Qt::Key_PageDown);
  const int afterPage = area->verticalScrollBar()->value();
  EXPECT_GT(afterPage, 0);
  QTest::keyClick(sentences, Qt::Key_Down);
  EXPECT_GT(area->verticalScrollBar()->value(), afterPage);
  QTest::keyClick(sentences, Qt::Key_PageUp);
  QTest::keyClick(sentences, Qt::Key_Up);
  EXPECT_EQ(area->verticalScrollBar()->value(), 0);
}

TEST_F(PlanWindowTest, ARefusedInputIsNamedInTheWindowAndNothingIsSaved) {
  TypeFareAndPass();
  PlanWindow* window = OpenPlan();
  ASSERT_NE(window, nullptr);
  auto* refusal = Control<QLabel>(window, "PlanRefusal");
  auto* saveCsv = Control<QPushButton>(window, "SaveCsvButton");
  ASSERT_NE(window->Plan(), nullptr);
  EXPECT_TRUE(refusal->isHidden());

  // Each entry pairs an input, a text the window must refuse, and the quoted input name that must
  // appear in the refusal.
  const struct {
    const char* input;
    const char* text;
    const char* named;
  } cases[] = {
      {"first", "2027-02-30", "「最初の日」"},
      {"first", "1999-12-31", "「最初の日」"},
      {"last", "2007-01-01", "「最後の日」"},
      {"off", "2008-05-01,x", "「休みの日」"},
      {"ic-fare", "12a", "「ICカードの運賃（円）」"},
      {"points", "10:100", "「ICカードのポイントの条件（K:A:B）」"},
      {"pass-6m", "0", "「6か月定期券の値段（円）」"},
      {"tickets-per-book", "100", "「回数券1冊の枚数」"},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.input);
    QLineEdit* edit = Edit(window, entry.input);
    // The earlier valid text is kept and restored after each case. This checks that the plan, the
    // hidden refusal and the enabled CSV button all come back, and each case starts again from a
    // valid state.
    const QString before = edit->text();
    Retype(edit, QString::fromUtf8(entry.text));
    EXPECT_EQ(window->Plan(), nullptr);
    EXPECT_FALSE(refusal->isHidden());
    EXPECT_TRUE(window->RefusalText().contains(QString::fromUtf8(entry.named)))
        << window->RefusalText().toStdString();
    EXPECT_TRUE(window->BestTotalText().isEmpty());
    EXPECT_TRUE(window->SentencesText().isEmpty());
    EXPECT_FALSE(saveCsv->isEnabled());
    Retype(edit, before);
    EXPECT_NE(window->Plan(), nullptr) << window->RefusalText().toStdString();
    EXPECT_TRUE(refusal->isHidden());
    EXPECT_TRUE(saveCsv->isEnabled());
  }

  // No weekday at all.
  for (const char* day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"}) {
    QTest::mouseClick(Control<QCheckBox>(window, day), Qt::LeftButton);
  }
  EXPECT_EQ(window->Plan(), nullptr);
  EXPECT_TRUE(window->RefusalText().contains(QString::fromUtf8("「通う曜日」")))
      << window->RefusalText().toStdString();
  QTest::mouseClick(Control<QCheckBox>(window, "Monday"), Qt::LeftButton);
  EXPECT_NE(window->Plan(), nullptr);

  // A rule across inputs names its inputs in the window's words too.
  Retype(Edit(window, "last"), QStringLiteral("2008-03-31"));
  EXPECT_EQ(window->Plan(), nullptr);
  EXPECT_TRUE(window->RefusalText().contains(QString::fromUtf8("「最後の日」")))
      << window->RefusalText().toStdString();
  // The shown refusal text must not contain the 0x01 control character.
  EXPECT_FALSE(window->RefusalText().contains(QLatin1Char('\x01')));
}

TEST_F(PlanWindowTest, KeepsTheUsersInputsInThePlanSectionWithTheSaveStateOption) {
  TypeFareAndPass();
  // Save1 is the option that keeps state. Closing the main window then writes the settings file
  // and hides the plan window too.
  form_.Save1->trigger();
  ASSERT_TRUE(form_.Save1->isChecked());
  PlanWindow* window = OpenPlan();
  ASSERT_NE(window, nullptr);
  Retype(Edit(window, "ic-fare"), QStringLiteral("208"));
  Retype(Edit(window, "pass-6m"), QStringLiteral("40280"));
  form_.close();
  EXPECT_FALSE(window->isVisible());

  ProfileDocument settings = ReadProfileFile(PathToBytes(SettingsPath()));
  const std::vector<ProfileEntry> kept = ReadPlanSettings(settings);
  // Only the two inputs the user retyped are kept, in this order. Inputs that still follow the
  // main window are not written.
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].key, "ic-fare");
  EXPECT_EQ(kept[0].value, "208");
  EXPECT_EQ(kept[1].key, "pass-6m");
  EXPECT_EQ(kept[1].value, "40280");

  // The next start reads them when the window is made; a value its input does not read is
  // passed over and that input follows the main window.
  const ProfileEntry edited[] = {{"first", "2027-04-01"}, {"rides-per-day", "9"}, kept[0]};
  PutPlanSettings(settings, edited);
  // SaveProfileFile returns an optional error, so no value means the file was written.
  ASSERT_FALSE(SaveProfileFile(PathToBytes(SettingsPath()), settings).has_value());
  TForm1 next(services_.services(), programFolder_.filePath(QStringLiteral("tarvola")), {});
  next.show();
  PlanWindow* again = OpenPlan(next);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Edit(again, "first")->text(), QStringLiteral("2027-04-01"));
  EXPECT_EQ(Edit(again, "ic-fare")->text(), QStringLiteral("208"));
  EXPECT_EQ(Edit(again, "ticket-fare")->text(), QStringLiteral("230"));
  EXPECT_EQ(Control<QSpinBox>(again, "rides-per-day")->value(), 2);
  EXPECT_FALSE(again->Form().IsUsers("rides-per-day"));
  EXPECT_TRUE(again->Form().IsUsers("first"));

  // With the option off the section goes, as the other inputs do.
  next.Save1->trigger();
  ASSERT_FALSE(next.Save1->isChecked());
  next.close();
  EXPECT_TRUE(ReadPlanSettings(ReadProfileFile(PathToBytes(SettingsPath()))).empty());
}

TEST_F(PlanWindowTest, SavesTheMonthTableAndThePictureAndMovesTheLastFolder) {
  TypeFareAndPass();
  PlanWindow* window = OpenPlan();
  ASSERT_NE(window, nullptr);
  EnterFirstExample(window);
  ASSERT_NE(window->Plan(), nullptr);

  const QString csvPath = folder_.filePath(QStringLiteral("plan.csv"));
  // The fake dialog returns this queued path for the next save, and records the request it was
  // shown.
  services_.fileDialogs.ChooseNext(csvPath);
  QTest::mouseClick(Control<QPushButton>(window, "SaveCsvButton"), Qt::LeftButton);
  const FakeFileDialogs::Shown& csvDialog = services_.fileDialogs.shown().back();
  EXPECT_EQ(csvDialog.request.defaultExtension, QStringLiteral("CSV"));
  EXPECT_TRUE(csvDialog.request.overwritePrompt);
  EXPECT_TRUE(csvDialog.request.createPrompt);
  // CP932 with CR LF, as every file the program writes.
  EXPECT_EQ(ReadFile(csvPath).toStdString(), Utf8ToCp932(PlanMonthTableCsv(*window->Plan())));

  // The SVG dialog opens where the CSV went.
  const QString svgPath = folder_.filePath(QStringLiteral("plan.svg"));
  services_.fileDialogs.ChooseNext(svgPath);
  window->SaveSvg();
  // The SVG dialog's starting folder is the folder of the CSV just saved, because a successful
  // save moves the last folder.
  EXPECT_EQ(QDir(services_.fileDialogs.shown().back().request.initialFolder), QDir(folder_.path()));
  EXPECT_EQ(services_.fileDialogs.shown().back().request.defaultExtension, QStringLiteral("svg"));
  const QByteArray svg = ReadFile(svgPath);
  QXmlStreamReader reader(svg);
  QStringList texts;
  int rects = 0;
  while (!reader.atEnd()) {
    // Only start elements are counted. rect elements are tallied, and the contents of text
    // elements are collected for the label check.
    if (reader.readNext() != QXmlStreamReader::StartElement) continue;
    if (reader.name() == QLatin1StringView("rect")) ++rects;
    if (reader.name() == QLatin1StringView("text")) texts << reader.readElementText();
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  const PlanPictureGeometry picture = LayOutPlanPicture(*window->Plan());
  // Every box, and the background.
  EXPECT_EQ(
      rects,
      static_cast<int>(picture.legend.size() + picture.bars.size() + picture.days.size()) + 1);
  EXPECT_TRUE(texts.contains(QString::fromUtf8("6か月定期券 40,280円")))
      << texts.join('|').toStdString();

  const QString pngPath = folder_.filePath(QStringLiteral("plan.png"));
  services_.fileDialogs.ChooseNext(pngPath);
  window->SavePng();
  const QImage image(pngPath, "PNG");
  ASSERT_FALSE(image.isNull());
  // The PNG is drawn at twice the picture's size in each direction.
  EXPECT_EQ(image.size(),
            QSize(static_cast<int>(picture.width) * 2, static_cast<int>(picture.height) * 2));
  bool passColour = false;
  const QRgb pass = QColor(QLatin1StringView(kPlanPassColour)).rgb();
  // The search steps by two along both axes, reading a quarter of the pixels, and stops at the
  // first pixel in the pass colour.
  for (int y = 0; y < image.height() && !passColour; y += 2) {
    for (int x = 0; x < image.width() && !passColour; x += 2)
      passColour = image.pixel(x, y) == pass;
  }
  EXPECT_TRUE(passColour);

  // Each of the three saves shows one notice, and none shows an error.
  ASSERT_EQ(services_.messageBoxes.shown().size(), 3u);
  for (const FakeMessageBoxes::Shown& box : services_.messageBoxes.shown()) {
    EXPECT_EQ(box.kind, FakeMessageBoxes::Shown::Kind::Notice);
  }
}

TEST_F(PlanWindowTest, AFailedSaveShowsTheErrorAndKeepsTheLastFolder) {
  TypeFareAndPass();
  PlanWindow* window = OpenPlan();
  ASSERT_NE(window, nullptr);
  // The missing subfolder makes the CSV write fail, and the error is shown as the only message
  // box.
  services_.fileDialogs.ChooseNext(folder_.filePath(QStringLiteral("missing/plan.csv")));
  window->SaveCsv();
  ASSERT_EQ(services_.messageBoxes.shown().size(), 1u);
  EXPECT_EQ(services_.messageBoxes.shown()[0].kind, FakeMessageBoxes::Shown::Kind::Error);
  // A cancelled dialog writes nothing and shows no message. The PNG dialog opens in the same
  // folder as the first dialog, so the failed save did not move the last folder.
  services_.fileDialogs.CancelNext();
  window->SavePng();
  EXPECT_EQ(services_.fileDialogs.shown().back().request.initialFolder,
            services_.fileDialogs.shown().front().request.initialFolder);
  EXPECT_EQ(services_.messageBoxes.shown().size(), 1u);
}

// What a screen reader gets for a widget: its accessible name, or the text Qt derives from it.
QString SpokenName(QWidget* widget) {
  // Qt may find no accessible interface for a widget. The name is then empty, which the checks
  // below report.
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(QAccessible::Name) : QString();
}

TEST_F(PlanWindowTest, EveryControlIsReachedByTabAndNamedOnce) {
  TypeFareAndPass();
  PlanWindow* window = OpenPlan();
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));

  // Everything the Tab key should reach: enabled, shown, taking focus by Tab; of a group of
  // radio buttons the checked one.
  std::set<QWidget*> reachable;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    // Disabled, hidden and proxied widgets, and widgets not taking Tab focus, are skipped because
    // Tab never lands on them.
    if (!widget->isEnabled() || !widget->isVisibleTo(window) ||
        (widget->focusPolicy() & Qt::TabFocus) == 0 || widget->focusProxy() != nullptr) {
      continue;
    }
    // Tab enters a radio group only at its checked button, so unchecked buttons are not expected.
    if (auto* radio = qobject_cast<QRadioButton*>(widget); radio && !radio->isChecked()) continue;
    reachable.insert(widget);
  }
  ASSERT_GT(reachable.size(), 25u);

  Edit(window, "first")->setFocus();
  std::set<QWidget*> visited;
  // Twice as many presses as reachable widgets lets the focus chain wrap around from the first
  // day, even past widgets outside the set.
  for (std::size_t step = 0; step < 2 * reachable.size(); ++step) {
    visited.insert(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  for (QWidget* widget : reachable) {
    EXPECT_TRUE(visited.count(widget)) << widget->objectName().toStdString();
  }

  // Each has a name of its own in the window; the inputs say what they take.
  std::set<QString> names;
  for (QWidget* widget : reachable) {
    const QString name = SpokenName(widget);
    EXPECT_FALSE(name.trimmed().isEmpty()) << widget->objectName().toStdString();
    // The set insertion fails on a repeated spoken name, so two controls read the same way are
    // reported.
    EXPECT_TRUE(names.insert(name).second) << name.toStdString();
    const bool input = qobject_cast<QLineEdit*>(widget) ||
                       qobject_cast<QAbstractSpinBox*>(widget) ||
                       qobject_cast<QComboBox*>(widget) || qobject_cast<QCheckBox*>(widget) ||
                       qobject_cast<QRadioButton*>(widget);
    if (input) {
      EXPECT_FALSE(widget->accessibleDescription().isEmpty()) << name.toStdString();
    }
  }

  // The accelerators of the window are unique, and each one reaches its control.
  std::map<QChar, QString> letters;
  const QRegularExpression accelerator(QStringLiteral("&(\\w)"));
  const auto take = [&](const QString& caption) {
    const QRegularExpressionMatch match = accelerator.match(caption);
    if (!match.hasMatch()) return;
    // Letters are compared in upper case, so p and P count as the same accelerator.
    const QChar letter = match.captured(1).front().toUpper();
    EXPECT_TRUE(letters.emplace(letter, caption).second)
        << caption.toStdString() << " and " << letters[letter].toStdString();
  };
  for (QLabel* label : window->findChildren<QLabel*>()) take(label->text());
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) take(button->text());
  EXPECT_GE(letters.size(), 20u);
  QTest::keyClick(window, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), Edit(window, "ic-fare"));
  QTest::keyClick(window, Qt::Key_6, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), Edit(window, "pass-6m"));
}

TEST_F(PlanWindowTest, AScreenReaderReadsTheTotalTheSentencesAndThePicture) {
  TypeFareAndPass();
  PlanWindow* window = OpenPlan();
  ASSERT_NE(window, nullptr);
  EnterFirstExample(window);
  ASSERT_NE(window->Plan(), nullptr);
  EXPECT_EQ(SpokenName(Control<QLabel>(window, "PlanBestTotal")),
            QString::fromUtf8("いちばん安い買い方は 40,280円"));
  // The sentences are read whole.
  EXPECT_EQ(SpokenName(Control<QLabel>(window, "PlanSentences")),
            window->SentencesText().replace(QLatin1Char('\n'), QLatin1Char(' ')));
  auto* view = window->findChild<PlanPictureView*>();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(SpokenName(view).isEmpty());
  // The picture is exposed as a graphic, and its description includes the best total in the same
  // wording as the total label.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(view)->role(), QAccessible::Graphic);
  const QString description =
      QAccessible::queryAccessibleInterface(view)->text(QAccessible::Description);
  EXPECT_TRUE(description.contains(QString::fromUtf8("いちばん安い買い方は 40,280円")))
      << description.toStdString();
}

TEST_F(PlanWindowTest, ThePictureTakesThePalettesBackgroundAndText) {
  TypeFareAndPass();
  PlanWindow* window = OpenPlan();
  ASSERT_NE(window, nullptr);
  auto* view = window->findChild<PlanPictureView*>();
  ASSERT_NE(view, nullptr);
  const QPalette original = QApplication::palette();
  // The same checks run first with the application's palette and then with a dark base and light
  // text.
  for (const bool dark : {false, true}) {
    QPalette palette = original;
    if (dark) {
      palette.setColor(QPalette::Base, QColor(0x1e, 0x1f, 0x22));
      palette.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    }
    QApplication::setPalette(palette);
    const QColor base = palette.color(QPalette::Base);
    // The new palette reaches the widgets through the event loop.
    for (int wait = 0; wait < 100 && view->palette().color(QPalette::Base) != base; ++wait) {
      QTest::qWait(10);
    }
    const QImage image = view->grab().toImage();
    // A pixel one in from the left and two up from the bottom is expected to show the background
    // in the palette's base colour.
    EXPECT_EQ(image.pixelColor(1, image.height() - 2), base) << dark;
    // Some of the text is drawn in the palette's text colour, readable on the background.
    bool text = false;
    for (int y = 0; y < image.height() && !text; ++y) {
      for (int x = 0; x < image.width() && !text; ++x) {
        text = image.pixelColor(x, y) == palette.color(QPalette::Text);
      }
    }
    EXPECT_TRUE(text) << dark;
  }
  // The original palette is restored so that later tests start from it.
  QApplication::setPalette(original);
}

TEST_F(PlanWindowTest, EscapeAndTheMainWindowCloseIt) {
  TypeFareAndPass();
  PlanWindow* window = OpenPlan();
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  // Escape hides the window. The next OpenPlan shows it again, and closing the main window hides
  // it.
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());

  window = OpenPlan();
  ASSERT_TRUE(window->isVisible());
  form_.close();
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace tarvola
