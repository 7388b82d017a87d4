// The main window driven as a person would: key clicks, mouse clicks, menu commands, resizing.
#include "ui/tform1.h"

#include "tests/support/qt_printers.h"
#include "tests/support/test_services.h"

#include "ui/editable_combo_box.h"
#include "ui/grid_panel.h"
#include "ui/labeled_edit.h"
#include "ui/up_down.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace tarvola {
namespace {

// Turns a UTF-8 literal into a QString, for the Japanese texts the widgets show.
QString Q(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// A key that types the given text, for characters QTest::keyClicks cannot send (it sends
// Latin-1 only).
void TypeText(QWidget* widget, const QString& text) {
  // Sends a single press and release whose key code is unknown but whose text carries the
  // characters, so the widget reads them from the event text.
  QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text, Qt::NoModifier);
}

void Settle() {
  // Five rounds of event processing let events posted while handling one round run in the next,
  // such as relayouts after a resize.
  for (int round = 0; round < 5; ++round) QCoreApplication::processEvents();
}

class TForm1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // Waiting for exposure gives the widgets real sizes and lets focus settle before a test
    // starts.
    form_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
    Settle();
  }

  // Typed through key clicks, so the fare reaches the model the way a person's typing does. Most
  // tests start from this fare of 230.
  void TypeFare() { QTest::keyClicks(form_.LabeledEdit1, QStringLiteral("230")); }

  void ClearEdit(LabeledEdit* edit) {
    // Select-all then Backspace deletes through the edit's key handling, as a typed deletion
    // would.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
  }

  void ResizeClientWidth(int clientWidth) {
    // Adds back the difference between window and client width, so the client area gets exactly
    // the requested width. The height is left for the form to set.
    const int chrome = form_.width() - form_.ClientSize().width();
    form_.resize(clientWidth + chrome, form_.height());
    Settle();
  }

  // The settings file lies beside the executable: keep it in a folder of the test's own.
  QTemporaryDir programFolder_;
  TestServices services_;
  // Declared after programFolder_ and services_, so both exist when the form is built. The
  // settings path lies inside the temporary folder.
  TForm1 form_{services_.services(), programFolder_.filePath(QStringLiteral("tarvola")), {}};
};

TEST_F(TForm1Test, StartsWithOnlyTheFareUsable) {
  EXPECT_EQ(form_.windowTitle(), QStringLiteral("Tarvola"));
  EXPECT_TRUE(form_.LabeledEdit1->isEnabled());
  for (QWidget* off : std::initializer_list<QWidget*>{
           form_.ComboBox1, form_.LabeledEdit2, form_.UpDown2, form_.RadioButton1,
           form_.LabeledEdit3, form_.UpDown3, form_.RadioButton2, form_.LabeledEdit6,
           form_.LabeledEdit4, form_.UpDown4, form_.LabeledEdit5, form_.Label1, form_.Label5}) {
    EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
  }
  // The pass edit's caption label is greyed along with the edit.
  EXPECT_FALSE(form_.LabeledEdit5->EditLabel()->isEnabled());
  // Start-up ends with one calculation, so the greyed labels show the results of no fare.
  EXPECT_EQ(form_.Label1->text(), Q("0円。"));
  EXPECT_EQ(form_.Label1->alignment(), Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_EQ(form_.LabeledEdit2->text(), QStringLiteral("10"));
  EXPECT_EQ(form_.ComboBox1->currentText(), Q("往復"));
  EXPECT_TRUE(form_.RadioButton1->isChecked());
  EXPECT_EQ(form_.Button1->text(), Q("閉じる(&C)"));
  EXPECT_FALSE(form_.Button1->font().bold());
  EXPECT_EQ(form_.Button1->toolTip(), Q("終了します"));
  EXPECT_EQ(form_.LabeledEdit5->EditLabel()->toolTip(), Q("定期券の金額を入れて下さい"));
  EXPECT_TRUE(form_.LabeledEdit1->toolTip().isEmpty());
  EXPECT_FALSE(form_.windowIcon().isNull());
  EXPECT_EQ(form_.LabeledEdit1->alignment(), Qt::AlignCenter);
}

TEST_F(TForm1Test, TypedExampleShowsResultsAndBoldVerdict) {
  TypeFare();
  QTest::keyClicks(form_.LabeledEdit5, QStringLiteral("9430"));

  // Worked numbers for 10 round trips at 230 yen. The 20 rides cost 4,600 as single fares. A book
  // of 11 tickets costs 10 fares, 2,300, and the other 9 rides 2,070, for 4,370 and a saving of
  // 230. The 9,430 pass is 20.5 round trips of 460 and costs 4,830 more than single fares, so
  // tickets beat it by 9,430 − 4,370 = 5,060.
  EXPECT_EQ(form_.Label1->text(), Q("4,600円。"));
  EXPECT_EQ(form_.Label2->text(),
            Q("20枚分は、回数券 1冊(11枚)で 2,300円、残りが 9枚で 2,070円、合計 4,370円。"));
  EXPECT_EQ(form_.Label3->text(), Q("往復 20.5回分、片道 41.0回分の、 9,430円。"));
  EXPECT_EQ(form_.Label4->text(), Q("回数券で節約になるのは、230円。"));
  EXPECT_EQ(form_.Label5->text(), Q("定期券で節約になるのは、-4,830円。"));
  EXPECT_EQ(form_.Button1->text(), Q("回数券のほうが、定期券より 5,060円 お得です。"));
  EXPECT_TRUE(form_.Button1->font().bold());
  // The bold verdict keeps the same pixel size as the edits' font.
  EXPECT_EQ(form_.Button1->font().pixelSize(), form_.LabeledEdit1->font().pixelSize());

  // With both a fare and a pass price, every result command in the menus and the popup is enabled.
  for (QAction* command : {form_.Clear0, form_.SaveAs1, form_.Save3, form_.Mail1, form_.Copy1,
                           form_.TXT1, form_.CSV1, form_.Clear1, form_.SaveAs1p, form_.Save4,
                           form_.Copy2, form_.Mail2, form_.TXT2, form_.CSV2}) {
    EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();
  }
  EXPECT_TRUE(form_.Label1->isEnabled());
  // With RadioButton1 checked, the trip-count edit is white and the pass-option edit is greyed to
  // the button colour.
  EXPECT_EQ(form_.LabeledEdit2->palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_FALSE(form_.LabeledEdit6->isEnabled());
  EXPECT_EQ(form_.LabeledEdit6->palette().color(QPalette::Base),
            QApplication::palette().color(QPalette::Button));

  // Emptying the pass price puts the button back to its plain closing caption.
  ClearEdit(form_.LabeledEdit5);
  EXPECT_EQ(form_.Button1->text(), Q("閉じる(&C)"));
  EXPECT_FALSE(form_.Button1->font().bold());
  // Emptying the pass price disables the save-results command again.
  EXPECT_FALSE(form_.Save3->isEnabled());
}

TEST_F(TForm1Test, ResultCommandsHandTheReportToTheirOutlets) {
  TypeFare();
  QTest::keyClicks(form_.LabeledEdit5, QStringLiteral("9430"));

  // The popup's copy item hands the report to the clipboard double, not the system clipboard.
  form_.Copy2->trigger();
  ASSERT_EQ(services_.clipboard.texts().size(), 1);
  const QString report = services_.clipboard.texts().front();
  // The report for this example has 17 CRLF line ends.
  EXPECT_EQ(report.count(QStringLiteral("\r\n")), 17);
  EXPECT_TRUE(report.contains(Q("回数券のほうが、定期券より 5,060円 お得です。")));

  form_.Mail1->trigger();
  // The menu bar's mail item makes one open request, for a mailto target.
  ASSERT_EQ(services_.shell.requests().size(), 1u);
  EXPECT_TRUE(services_.shell.requests().front().target.startsWith(QStringLiteral("mailto:")));
}

TEST_F(TForm1Test, MoneyBoxesRefuseEveryTypedCharacterButDigitsAndBackspace) {
  TypeFare();
  // RadioButton2 enables LabeledEdit6, the third money box.
  QTest::mouseClick(form_.RadioButton2, Qt::LeftButton);
  ASSERT_TRUE(form_.LabeledEdit6->isEnabled());
  // The system clipboard holds 77, so any paste that got through would show as extra 7s.
  QApplication::clipboard()->setText(QStringLiteral("77"));

  // The fare box comes last, so its final value drives the result checked at the end.
  for (LabeledEdit* box : {form_.LabeledEdit6, form_.LabeledEdit5, form_.LabeledEdit1}) {
    SCOPED_TRACE(box->objectName().toStdString());
    ClearEdit(box);
    // Of "4a b" only the digit is kept; the letters and the space are refused.
    QTest::keyClicks(box, QStringLiteral("4a b"));
    TypeText(box, Q("１"));
    TypeText(box, Q("あ"));
    // Ctrl+V, Ctrl+Z and Ctrl+A change nothing in these boxes, just as the full-width digit and
    // the kana change nothing.
    for (Qt::Key key : {Qt::Key_V, Qt::Key_Z, Qt::Key_A}) {
      QTest::keyClick(box, key, Qt::ControlModifier);
    }
    EXPECT_EQ(box->text(), QStringLiteral("4"));
    box->selectAll();
    // Ctrl+C and Ctrl+X neither copy nor cut: the text stays 4 and the clipboard keeps 77.
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("4"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("77"));

    // Shift+Insert pastes; the edit's own paste is not filtered.
    box->setCursorPosition(1);
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    // With the caret after the 4, Shift+Insert inserts 77 to give 477, and Backspace then removes
    // the last 7.
    EXPECT_EQ(box->text(), QStringLiteral("477"));
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("47"));
  }
  // The fare box forwarded every change: 47 yen now drives the results.
  EXPECT_EQ(form_.Label1->text(), Q("940円。"));
}

TEST_F(TForm1Test, SpinEditsRefuseTypedLettersButPasteWithCtrlV) {
  TypeFare();
  ClearEdit(form_.LabeledEdit2);
  // The x is refused, leaving 15.
  QTest::keyClicks(form_.LabeledEdit2, QStringLiteral("1x5"));
  EXPECT_EQ(form_.LabeledEdit2->text(), QStringLiteral("15"));
  QTest::keyClicks(form_.LabeledEdit2, QStringLiteral("99"));  // three characters at most
  EXPECT_EQ(form_.LabeledEdit2->text(), QStringLiteral("159"));
  QApplication::clipboard()->setText(QStringLiteral("7"));
  form_.LabeledEdit2->selectAll();
  // Unlike the money boxes, the spin edit takes Ctrl+V, replacing the selected text.
  QTest::keyClick(form_.LabeledEdit2, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(form_.LabeledEdit2->text(), QStringLiteral("7"));
  EXPECT_EQ(form_.Label1->text(), Q("3,220円。"));  // 230 × 14 rides
}

TEST_F(TForm1Test, SpinArrowsAndArrowKeysStepTheirEdits) {
  TypeFare();
  // These points, 2 pixels below the top and 3 above the bottom, hit the up and down arrows. The
  // same points serve UpDown3 below, which is also 15×20 in the designed layout.
  const QPoint upper(form_.UpDown2->width() / 2, 2);
  const QPoint lower(form_.UpDown2->width() / 2, form_.UpDown2->height() - 3);
  ASSERT_EQ(form_.focusWidget(), form_.LabeledEdit1);
  QTest::mouseClick(form_.UpDown2, Qt::LeftButton, {}, upper);
  // One click up steps 10 to 11.
  EXPECT_EQ(form_.LabeledEdit2->text(), QStringLiteral("11"));
  // The arrows hand the focus to their edit, where the arrow keys go on stepping.
  EXPECT_EQ(form_.focusWidget(), form_.LabeledEdit2);
  QTest::mouseClick(form_.UpDown2, Qt::LeftButton, {}, lower);
  QTest::mouseClick(form_.UpDown2, Qt::LeftButton, {}, lower);
  // Two clicks down from 11 give 9, and the Up key brings back 10, the starting 4,600 yen.
  EXPECT_EQ(form_.LabeledEdit2->text(), QStringLiteral("9"));
  QTest::keyClick(form_.LabeledEdit2, Qt::Key_Up);
  EXPECT_EQ(form_.LabeledEdit2->text(), QStringLiteral("10"));
  EXPECT_EQ(form_.Label1->text(), Q("4,600円。"));

  // The limits hold: 1 is the least number of trips.
  ClearEdit(form_.LabeledEdit2);
  QTest::keyClicks(form_.LabeledEdit2, QStringLiteral("1"));
  // At 1, neither the Down key nor the down arrow goes lower.
  QTest::keyClick(form_.LabeledEdit2, Qt::Key_Down);
  QTest::mouseClick(form_.UpDown2, Qt::LeftButton, {}, lower);
  EXPECT_EQ(form_.LabeledEdit2->text(), QStringLiteral("1"));

  // The tickets per book step through their own spin and keep the fares per book below them.
  QTest::keyClick(form_.LabeledEdit4, Qt::Key_Down);
  // The tickets per book step down from 11 to 10.
  EXPECT_EQ(form_.LabeledEdit4->text(), QStringLiteral("10"));
  QTest::mouseClick(form_.UpDown3, Qt::LeftButton, {}, upper);
  EXPECT_EQ(form_.LabeledEdit3->text(), QStringLiteral("10"));
}

TEST_F(TForm1Test, TripKindCompletesTypedTextAndConvertsTheTrips) {
  TypeFare();
  // With the whole text selected, typing the first character replaces it and the box completes the
  // rest.
  form_.ComboBox1->lineEdit()->selectAll();
  TypeText(form_.ComboBox1, Q("片"));
  EXPECT_EQ(form_.ComboBox1->currentText(), Q("片道"));
  EXPECT_EQ(form_.ComboBox1->currentIndex(), 0);
  // The completed part stays selected, so the next keystroke replaces it.
  EXPECT_EQ(form_.ComboBox1->lineEdit()->selectedText(), Q("道"));
  // Switching from round trips to one-way doubles the count, so 10 round trips become 20 trips,
  // and the focus moves on to that count.
  EXPECT_EQ(form_.LabeledEdit2->text(), QStringLiteral("20"));
  EXPECT_EQ(form_.focusWidget(), form_.LabeledEdit2);

  // Backspace removes the completion: no trip kind, and the trips are halved.
  QTest::keyClick(form_.ComboBox1, Qt::Key_Backspace);
  EXPECT_EQ(form_.ComboBox1->currentText(), Q("片"));
  EXPECT_EQ(form_.ComboBox1->currentIndex(), -1);
  // The trips are halved back to 10, and with no kind the result is 0 yen.
  EXPECT_EQ(form_.LabeledEdit2->text(), QStringLiteral("10"));
  EXPECT_EQ(form_.Label1->text(), Q("0円。"));

  // Picking an item with the Down key is a pick; with no rides counted last, one trip remains.
  QTest::keyClick(form_.ComboBox1, Qt::Key_Down);
  EXPECT_EQ(form_.ComboBox1->currentIndex(), 0);
  EXPECT_EQ(form_.ComboBox1->currentText(), Q("片道"));
  // One one-way trip at 230 yen gives 230.
  EXPECT_EQ(form_.LabeledEdit2->text(), QStringLiteral("1"));
  EXPECT_EQ(form_.Label1->text(), Q("230円。"));
}

// Edits of the trip-kind box that are no typed completion select no item, even when they leave
// the text of one; only a pick from the list or a typed completion selects. Each case starts
// from the fare 230 with "往復" and 10 trips, the window active and the caret in the box.
struct TripKindEdit {
  const char* name;
  // Edits the box; `focusBox` puts the focus back into it, as a click there would.
  std::function<void(TForm1&, const std::function<void()>& focusBox)> edit;
  // Text expected in the box after the edit.
  const char* shown;
  // Trip count expected after the edit.
  const char* trips;
  // First result label expected after the edit.
  const char* label1;
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const TripKindEdit& edit, std::ostream* out) {
  *out << edit.name;
}

class TripKindEditTest : public TForm1Test, public ::testing::WithParamInterface<TripKindEdit> {
 protected:
  void SetUp() override {
    TForm1Test::SetUp();
    // The window is activated and the test waits for it, so focus and popups behave as they do for
    // a person's input.
    form_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    TypeFare();
    // Every case starts with the caret at the end of the box's text.
    FocusBox();
  }

  void FocusBox() {
    // Uses a mouse focus reason, as a click would give, and End moves the caret after the text so
    // typed letters append.
    form_.ComboBox1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form_.ComboBox1, Qt::Key_End);
  }
};

void SelectAllAndPress(TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // Selects the line edit's whole text, then sends the key to the combo box itself.
  form.ComboBox1->lineEdit()->selectAll();
  QTest::keyClick(form.ComboBox1, key, modifiers);
}

void PasteFromContextMenu(TForm1& form) {
  QLineEdit* line = form.ComboBox1->lineEdit();
  line->selectAll();
  const QPoint inside = line->rect().center();
  // A mouse context-menu event at the line edit's centre opens its standard menu as the active
  // popup.
  QContextMenuEvent event(QContextMenuEvent::Mouse, inside, line->mapToGlobal(inside));
  QApplication::sendEvent(line, &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  // The paste item is the one that shows the paste shortcut.
  const QString pasteKey = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  QAction* paste = nullptr;
  for (QAction* action : menu->actions()) {
    if (action->text().endsWith('\t' + pasteKey)) paste = action;
  }
  ASSERT_NE(paste, nullptr);
  ASSERT_TRUE(paste->isEnabled());
  // Clicks the item's centre on the menu, triggering it as a mouse user would.
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
}

TEST_P(TripKindEditTest, SelectsNoItem) {
  // The clipboard holds the exact text of the first item, so each paste leaves an item's text in
  // the box without selecting it.
  QApplication::clipboard()->setText(Q("片道"));
  GetParam().edit(form_, [this] { FocusBox(); });
  Settle();
  EXPECT_EQ(form_.ComboBox1->currentText(), Q(GetParam().shown));
  EXPECT_EQ(form_.ComboBox1->currentIndex(), -1);
  // The model must agree with the widget that no trip kind is set.
  EXPECT_EQ(TripKindIndex(form_.Model().TripKind().kind), -1);
  EXPECT_EQ(form_.LabeledEdit2->text(), Q(GetParam().trips));
  EXPECT_EQ(form_.Label1->text(), Q(GetParam().label1));
}

INSTANTIATE_TEST_SUITE_P(
    TForm1Test, TripKindEditTest,
    ::testing::Values(
        // Pasting over the whole text: the 20 rides of "往復" become 10 trips of no kind.
        TripKindEdit{
            "CtrlV",
            [](TForm1& form, auto&) { SelectAllAndPress(form, Qt::Key_V, Qt::ControlModifier); },
            "片道", "10", "0円。"},
        TripKindEdit{
            "ShiftInsert",
            [](TForm1& form, auto&) { SelectAllAndPress(form, Qt::Key_Insert, Qt::ShiftModifier); },
            "片道", "10", "0円。"},
        TripKindEdit{"ContextMenu", [](TForm1& form, auto&) { PasteFromContextMenu(form); }, "片道",
                     "10", "0円。"},
        // "往復x" counts no rides, so the Backspace back to "往復" leaves one trip.
        TripKindEdit{"Backspace",
                     [](TForm1& form, const auto& focusBox) {
                       QTest::keyClicks(form.ComboBox1, QStringLiteral("x"));
                       focusBox();
                       QTest::keyClick(form.ComboBox1, Qt::Key_Backspace);
                     },
                     "往復", "1", "0円。"},
        // Ctrl+Z after a letter that took the box off its item gives the item's text back,
        // with no item selected: the same trips as the Backspace.
        TripKindEdit{"CtrlZ",
                     [](TForm1& form, const auto& focusBox) {
                       QTest::keyClicks(form.ComboBox1, QStringLiteral("x"));
                       focusBox();
                       QTest::keyClick(form.ComboBox1, Qt::Key_Z, Qt::ControlModifier);
                     },
                     "往復", "1", "0円。"},
        TripKindEdit{"Undo",
                     [](TForm1& form, const auto& focusBox) {
                       QTest::keyClicks(form.ComboBox1, QStringLiteral("x"));
                       focusBox();
                       QTest::keyClick(form.ComboBox1, Qt::Key_Backspace);
                       focusBox();
                       QTest::keyClicks(form.ComboBox1, QStringLiteral("y"));
                       focusBox();
                       QTest::keyClick(form.ComboBox1, Qt::Key_Z, Qt::ControlModifier);
                     },
                     "往復", "1", "0円。"},
        // Return and leaving the box with Tab after a paste select nothing either.
        TripKindEdit{"PasteThenReturn",
                     [](TForm1& form, const auto& focusBox) {
                       SelectAllAndPress(form, Qt::Key_V, Qt::ControlModifier);
                       focusBox();
                       QTest::keyClick(form.ComboBox1, Qt::Key_Return);
                       QTest::keyClick(form.ComboBox1, Qt::Key_Tab);
                     },
                     "片道", "10", "0円。"}),
    [](const ::testing::TestParamInfo<TripKindEdit>& info) {
      // The case name becomes the test name, so names must stay plain identifiers.
      return std::string(info.param.name);
    });

// The middle button pastes the selection where the platform keeps one (X11).
TEST_F(TripKindEditTest, MiddleClickPasteSelectsNoItem) {
  if (!QApplication::clipboard()->supportsSelection()) {
    GTEST_SKIP() << "this platform keeps no selection to paste";
  }
  // Empties the box first, so the middle click leaves exactly the selection text.
  SelectAllAndPress(form_, Qt::Key_Backspace, Qt::NoModifier);
  FocusBox();
  QApplication::clipboard()->setText(Q("片道"), QClipboard::Selection);
  QTest::mouseClick(form_.ComboBox1->lineEdit(), Qt::MiddleButton);
  Settle();
  EXPECT_EQ(form_.ComboBox1->currentText(), Q("片道"));
  EXPECT_EQ(form_.ComboBox1->currentIndex(), -1);
  // The box was emptied, which counts no rides, so the pasted text leaves one trip.
  EXPECT_EQ(form_.LabeledEdit2->text(), QStringLiteral("1"));
  EXPECT_EQ(form_.Label1->text(), Q("0円。"));
}

TEST_F(TForm1Test, ClearEmptiesTheFareAndFocusesIt) {
  TypeFare();
  QTest::keyClicks(form_.LabeledEdit5, QStringLiteral("9430"));
  // Clear1 is the popup's clear item.
  form_.Clear1->trigger();
  EXPECT_TRUE(form_.LabeledEdit1->text().isEmpty());
  EXPECT_TRUE(form_.LabeledEdit5->text().isEmpty());
  // Clearing keeps the trip count.
  EXPECT_EQ(form_.LabeledEdit2->text(), QStringLiteral("10"));
  EXPECT_EQ(form_.focusWidget(), form_.LabeledEdit1);
  // With no fare, the clear command is disabled again, as is the pass edit.
  EXPECT_FALSE(form_.Clear0->isEnabled());
  EXPECT_FALSE(form_.LabeledEdit5->isEnabled());
  EXPECT_EQ(form_.windowTitle(), QStringLiteral("Tarvola"));
}

TEST_F(TForm1Test, MenusShowTheirItemsInOrderWithUniqueAccelerators) {
  // One expected menu entry: its object name, shown text, and whether it is enabled before any
  // fare is typed.
  struct Item {
    const char* name;
    const char* shown;  // nullptr for a separator
    bool enabled;
  };
  // Each level lists one menu's actions in order: the menu bar, each submenu, and the popup with
  // its own submenu.
  const struct Level {
    QWidget* menu;
    std::vector<Item> items;
  } levels[] = {
      {form_.MainMenu1,
       {{"File1", "ファイル(&F)", true},
        {"Setting1", "設定(&S)", true},
        {"Help1", "ヘルプ(&H)", true}}},
      {form_.File1->menu(),
       {{"Clear0", "クリア(&C)", false},
        {"Open1", "開く(&O)...", true},
        {"N7", nullptr, true},
        {"SaveAs1", "データを保存(&D)...", false},
        {"Save3", "比較結果を保存(&S)", false},
        {"Chart1", "回数ごとの比較(&G)...", false},
        {"Plan1", "通勤プラン(&P)...", false},
        {"N1", nullptr, true},
        {"S1", "ショートカット作成(&Z)", true},
        {"Exit1", "終了(&E)", true}}},
      {form_.Save3->menu(),
       {{"Mail1", "メールソフトにわたす(&M)", false},
        {"Copy1", "クリップボードにコピー(&C)", false},
        {"N5", nullptr, true},
        {"TXT1", "テキストファイルに出力(&T)", false},
        {"CSV1", "CSVファイルに出力(&S)", false}}},
      {form_.S1->menu(),
       {{"DeskTop", "デスクトップ登録(&D)", true},
        {"StartUp", "スタートアップ登録(&S)", true},
        {"Menu1", "スタートメニュー登録(&M)", true}}},
      {form_.Setting1->menu(), {{"Save1", "終了時の状態を保存(&S)", true}}},
      {form_.Help1->menu(),
       {{"Calc1", "電卓を出す(&C)", true},
        {"N3", nullptr, true},
        {"Help2", "ヘルプ表示(&H)", true},
        {"About1", "バージョン情報(&A)", true},
        {"N8", nullptr, true},
        {"Site1", "ホームページ表示(&S)", true}}},
      {form_.PopupMenu1,
       {{"Clear1", "クリア(&C)", false},
        {"Open2", "開く(&O)...", true},
        {"N4", nullptr, true},
        {"SaveAs1p", "データを保存(&D)", false},
        {"Save4", "比較結果を保存(&S)", false},
        {"Chart2", "回数ごとの比較(&G)...", false},
        {"Plan2", "通勤プラン(&P)...", false},
        {"N2", nullptr, true},
        {"Save2", "終了時の状態を保存(&Z)", true},
        {"Exit2", "終了(&E)", true}}},
      {form_.Save4->menu(),
       {{"Copy2", "クリップボードへコピー(&C)", false},
        {"Mail2", "メールソフトにわたす(&M)", false},
        {"N6", nullptr, true},
        {"TXT2", "テキストファイルに出力(&T)", false},
        {"CSV2", "CSVファイルに出力(&S)", false}}},
  };
  for (const Level& level : levels) {
    const QList<QAction*> actions = level.menu->actions();
    // A count mismatch stops the test before the loop indexes past the end of the actions.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(level.items.size()))
        << level.menu->objectName().toStdString();
    for (std::size_t i = 0; i < level.items.size(); ++i) {
      const Item& item = level.items[i];
      QAction* action = actions[static_cast<qsizetype>(i)];
      SCOPED_TRACE(item.name);
      EXPECT_EQ(action->objectName(), QString::fromLatin1(item.name));
      // Looking the name up on the form must find this very action.
      EXPECT_EQ(action, form_.findChild<QAction*>(QString::fromLatin1(item.name)));
      if (item.shown == nullptr) {
        EXPECT_TRUE(action->isSeparator());
      } else {
        EXPECT_EQ(action->text(), Q(item.shown));
        EXPECT_EQ(action->isEnabled(), item.enabled);
        // No item has a keyboard shortcut.
        EXPECT_TRUE(action->shortcut().isEmpty());
      }
    }
  }
  // Both save-state items start unchecked.
  EXPECT_FALSE(form_.Save1->isChecked());
  EXPECT_FALSE(form_.Save2->isChecked());
}

TEST_F(TForm1Test, ContextMenuOpensOnTheBackgroundAndTheGroupBoxes) {
  for (QWidget* target :
       {form_.centralWidget(), static_cast<QWidget*>(form_.GroupBox1),
        static_cast<QWidget*>(form_.GroupBox2), static_cast<QWidget*>(form_.GroupBox3)}) {
    SCOPED_TRACE(target->objectName().toStdString());
    // Two pixels in from the left and three up from the bottom of each target.
    const QPoint inside(2, target->height() - 3);
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, target->mapToGlobal(inside));
    QApplication::sendEvent(target, &event);
    EXPECT_TRUE(form_.PopupMenu1->isVisible());
    // The popup is closed before the next target, so each check sees a fresh opening.
    form_.PopupMenu1->close();
  }
}

TEST_F(TForm1Test, SaveStateMarkIsSharedByBothMenus) {
  // Triggering either item toggles the mark, and the other item follows.
  form_.Save2->trigger();
  EXPECT_TRUE(form_.Save2->isChecked());
  EXPECT_TRUE(form_.Save1->isChecked());
  form_.Save1->trigger();
  EXPECT_FALSE(form_.Save1->isChecked());
  EXPECT_FALSE(form_.Save2->isChecked());
}

// The colours found in `area` of `image`.
QSet<QRgb> ColoursIn(const QImage& image, const QRect& area) {
  // The bounds are inclusive, matching QRect's bottom and right.
  QSet<QRgb> colours;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) colours.insert(image.pixel(x, y));
  }
  return colours;
}

// The save-state items draw their check mark while checked and nothing at all while unchecked,
// not an empty box.
TEST_F(TForm1Test, SaveStateItemsShowNoMarkWhileUnchecked) {
  for (QAction* item : {form_.Save1, form_.Save2}) {
    SCOPED_TRACE(item->objectName().toStdString());
    QMenu* menu = item == form_.Save1 ? form_.Setting1->menu() : form_.PopupMenu1;
    // Sized to its hint, so the grabbed image holds every item.
    menu->resize(menu->sizeHint());
    const auto drawn = [menu, item](bool checked) {
      item->setChecked(checked);
      // Each call sets the item's check state and renders the menu.
      return menu->grab().toImage();
    };
    const QImage unchecked = drawn(false);
    const QImage checked = drawn(true);
    // The item is left unchecked again, its starting state.
    item->setChecked(false);
    const QRect row = menu->actionGeometry(item);

    // Where the two differ lies the mark; just around it, an empty box would show its outline.
    QRect mark;
    for (int y = row.top(); y <= row.bottom(); ++y) {
      for (int x = row.left(); x <= row.right(); ++x) {
        // Grows to the bounding rectangle of every pixel in the item's row that differs between
        // the two images.
        if (unchecked.pixel(x, y) != checked.pixel(x, y)) mark |= QRect(x, y, 1, 1);
      }
    }
    ASSERT_FALSE(mark.isEmpty()) << "no check mark drawn";
    // The mark's area, widened by two pixels and kept within the row, must be one flat colour
    // while unchecked; an empty box's outline would add a second colour.
    EXPECT_EQ(ColoursIn(unchecked, mark.adjusted(-2, -2, 2, 2) & row).size(), 1);
  }
}

TEST_F(TForm1Test, ButtonAndBothExitItemsCloseTheWindow) {
  // Four ways to close: a click on the button, each exit item, and Return on the focused button.
  const std::function<void()> closers[] = {
      [this] { QTest::mouseClick(form_.Button1, Qt::LeftButton); },
      [this] { form_.Exit1->trigger(); },
      [this] { form_.Exit2->trigger(); },
      [this] {
        form_.Button1->setFocus();
        QTest::keyClick(form_.Button1, Qt::Key_Return);
      },
  };
  for (const auto& closeWindow : closers) {
    // Shown again before each way, since the previous one hid the window.
    form_.show();
    ASSERT_TRUE(form_.isVisible());
    closeWindow();
    EXPECT_FALSE(form_.isVisible());
  }
}

TEST_F(TForm1Test, DesignedLayoutFillsTheClientArea) {
  EXPECT_EQ(form_.ClientSize(), QSize(473, 344));
  EXPECT_EQ(form_.GridPanel1->geometry(), QRect(7, 4, 467, 344));
  // The row heights sum to 344, the client height.
  EXPECT_EQ(form_.GridPanel1->RowHeights(), (std::vector<int>{63, 146, 87, 48}));
  const struct {
    QWidget* control;
    QRect geometry;
  } expected[] = {
      {form_.GroupBox1, QRect(0, 0, 467, 63)},      {form_.GroupBox2, QRect(0, 66, 467, 143)},
      {form_.GroupBox3, QRect(0, 212, 467, 81)},    {form_.Button1, QRect(0, 299, 467, 42)},
      {form_.Label1, QRect(0, 20, 455, 26)},        {form_.LabeledEdit1, QRect(42, 24, 72, 20)},
      {form_.ComboBox1, QRect(173, 24, 53, 20)},    {form_.LabeledEdit2, QRect(232, 24, 41, 20)},
      {form_.UpDown2, QRect(273, 24, 15, 20)},      {form_.RadioButton1, QRect(18, 25, 18, 18)},
      {form_.LabeledEdit3, QRect(42, 24, 41, 20)},  {form_.UpDown3, QRect(83, 24, 15, 20)},
      {form_.RadioButton2, QRect(18, 54, 18, 18)},  {form_.LabeledEdit6, QRect(42, 53, 72, 20)},
      {form_.LabeledEdit4, QRect(189, 40, 41, 20)}, {form_.UpDown4, QRect(230, 40, 15, 20)},
      {form_.Label2, QRect(0, 78, 455, 25)},        {form_.Label4, QRect(0, 104, 455, 22)},
      {form_.LabeledEdit5, QRect(42, 21, 72, 20)},  {form_.Label3, QRect(0, 14, 455, 33)},
      {form_.Label5, QRect(0, 45, 455, 28)},
  };
  for (const auto& [control, geometry] : expected) {
    EXPECT_EQ(control->geometry(), geometry) << control->objectName().toStdString();
  }
  // Caption labels: right of the edit by the spacing; the spin edits' spacing clears the spin.
  const struct {
    LabeledEdit* edit;
    int labelLeft;
  } captions[] = {{form_.LabeledEdit1, 117}, {form_.LabeledEdit2, 290}, {form_.LabeledEdit3, 100},
                  {form_.LabeledEdit4, 247}, {form_.LabeledEdit5, 117}, {form_.LabeledEdit6, 118}};
  // Worked spacing: LabeledEdit1 ends at 42 + 72 = 114, and its label at 117 leaves 3.
  // LabeledEdit2 ends at 273 and its spin at 288, so the label at 290 sits 2 past the spin and 17
  // past the edit.
  for (const auto& [edit, labelLeft] : captions) {
    EXPECT_EQ(edit->EditLabel()->x(), labelLeft) << edit->objectName().toStdString();
  }
  // At the designed size the font is 12 pixels.
  EXPECT_EQ(form_.LabeledEdit1->font().pixelSize(), 12);
}

TEST_F(TForm1Test, WideningScalesControlsAndTheHeightFollows) {
  // Width 500 against the designed 473 scales by about 1.057. The height 344 becomes 364 and the
  // font's 12 pixels become 13. The row heights 63, 146, 87 and 48 become 67, 154, 92 and 51,
  // still summing to 364.
  ResizeClientWidth(500);
  EXPECT_EQ(form_.ClientSize(), QSize(500, 364));
  // The scaled size becomes the new base size.
  EXPECT_EQ(form_.BaseClientSize(), QSize(500, 364));
  EXPECT_EQ(form_.WindowFontPoints(), 10);
  EXPECT_EQ(form_.LabeledEdit1->font().pixelSize(), 13);
  EXPECT_EQ(form_.LabeledEdit1->geometry(), QRect(44, 25, 77, 21));  // height from the font
  EXPECT_EQ(form_.Label1->geometry(), QRect(0, 21, 481, 28));
  // The spin follows its edit's new height and sits against its right edge; the caption spacing
  // becomes the spin's width plus 2.
  EXPECT_EQ(form_.UpDown2->height(), form_.LabeledEdit2->height());
  EXPECT_EQ(form_.UpDown2->x(), form_.LabeledEdit2->x() + form_.LabeledEdit2->width());
  EXPECT_EQ(form_.LabeledEdit2->LabelSpacing(), form_.UpDown2->width() + 2);
  EXPECT_EQ(form_.GridPanel1->RowHeights(), (std::vector<int>{67, 154, 92, 51}));

  // Only the bottom edge dragged: the height snaps back and nothing is scaled.
  form_.resize(form_.width(), form_.height() + 40);
  Settle();
  // The height returns to 364.
  EXPECT_EQ(form_.ClientSize(), QSize(500, 364));
  EXPECT_EQ(form_.LabeledEdit1->geometry(), QRect(44, 25, 77, 21));
}

TEST_F(TForm1Test, NarrowingToOnePixelAndBackLeavesTheLayoutUsable) {
  std::vector<QRect> before;
  // Every control below the grid panel, with its designed geometry.
  const QList<QWidget*> controls = form_.GridPanel1->findChildren<QWidget*>();
  for (QWidget* control : controls) before.push_back(control->geometry());

  ResizeClientWidth(1);
  // Even at one pixel wide, the client keeps some height and the font at least one point.
  EXPECT_GT(form_.ClientSize().height(), 0);
  EXPECT_GE(form_.WindowFontPoints(), 1);
  ResizeClientWidth(473);

  // Back at 473, the layout returns to the designed size, a 9 point font and each control's exact
  // geometry, so a round trip through one pixel leaves no rounding drift.
  EXPECT_EQ(form_.ClientSize(), QSize(473, 344));
  EXPECT_EQ(form_.WindowFontPoints(), 9);
  for (qsizetype i = 0; i < controls.size(); ++i) {
    EXPECT_EQ(controls[i]->geometry(), before[static_cast<std::size_t>(i)])
        << controls[i]->objectName().toStdString();
  }
  TypeFare();
  // Results still compute after the round trip: 230 × 20 = 4,600.
  EXPECT_EQ(form_.Label1->text(), Q("4,600円。"));
}

TEST_F(TForm1Test, PastingTenThousandCharactersIsCutToTheTypingLimit) {
  TypeFare();
  // Five thousand nines followed by five thousand letters. Each limited box reaches its limit
  // within the nines; only the trip-kind box takes the letters too.
  const QString huge = QString(5000, u'9') + QString(5000, u'x');
  QApplication::clipboard()->setText(huge);
  const struct {
    QLineEdit* edit;
    int limit;
  } edits[] = {{form_.LabeledEdit2, 3},
               {form_.LabeledEdit3, 3},
               {form_.LabeledEdit4, 3},
               {form_.LabeledEdit5, 7},
               {form_.ComboBox1->lineEdit(), 10000}};
  for (const auto& [edit, limit] : edits) {
    edit->selectAll();
    // The combo box gets the key itself rather than its line edit.
    QTest::keyClick(
        edit == form_.ComboBox1->lineEdit() ? static_cast<QWidget*>(form_.ComboBox1) : edit,
        Qt::Key_Insert, Qt::ShiftModifier);
    // Spin edits keep 3 characters, the pass price 7, and the trip-kind box all 10000.
    EXPECT_EQ(edit->text().size(), limit) << edit->objectName().toStdString();
  }
  QTest::mouseClick(form_.RadioButton2, Qt::LeftButton);
  form_.LabeledEdit6->selectAll();
  QTest::keyClick(form_.LabeledEdit6, Qt::Key_Insert, Qt::ShiftModifier);
  // The pass-option edit keeps 5 nines and the fare 6.
  EXPECT_EQ(form_.LabeledEdit6->text(), QStringLiteral("99999"));
  form_.LabeledEdit1->selectAll();
  QTest::keyClick(form_.LabeledEdit1, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(form_.LabeledEdit1->text(), QStringLiteral("999999"));
  // The verdict is still shown in bold with these large amounts.
  EXPECT_TRUE(form_.Button1->font().bold());
}

TEST_F(TForm1Test, ProgramTextMayExceedTheTypingLimit) {
  TypeFare();
  QTest::mouseClick(form_.RadioButton2, Qt::LeftButton);
  // The model takes 8 characters, and ShowModelState puts them into the edit unchanged.
  form_.Model().SetEditText(EditId::LabeledEdit6, "12345678");
  form_.ShowModelState();
  EXPECT_EQ(form_.LabeledEdit6->text(), QStringLiteral("12345678"));

  // Nothing more can be typed until the text is shorter than the five characters allowed.
  form_.LabeledEdit6->end(false);
  QTest::keyClicks(form_.LabeledEdit6, QStringLiteral("9"));
  // At 8 characters nothing more can be typed.
  EXPECT_EQ(form_.LabeledEdit6->text(), QStringLiteral("12345678"));
  for (int i = 0; i < 3; ++i) QTest::keyClick(form_.LabeledEdit6, Qt::Key_Backspace);
  QTest::keyClicks(form_.LabeledEdit6, QStringLiteral("9"));
  // Three Backspaces leave 12345, still 5 characters, so the 9 is refused.
  EXPECT_EQ(form_.LabeledEdit6->text(), QStringLiteral("12345"));
  QTest::keyClick(form_.LabeledEdit6, Qt::Key_Backspace);
  QTest::keyClicks(form_.LabeledEdit6, QStringLiteral("99"));
  // One more Backspace leaves 1234: the first 9 fits, and the second is refused at 5 characters.
  EXPECT_EQ(form_.LabeledEdit6->text(), QStringLiteral("12349"));
}

}  // namespace
}  // namespace tarvola
