// The Help menu's launchers and the About box command, with the shell and message box doubles.
#include "ui/help_menu_commands.h"

#include "tests/support/fake_message_boxes.h"
#include "tests/support/fake_shell.h"
#include "tests/support/qt_printers.h"
#include "ui/about_box.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>

// Colours in failure messages as #rrggbb.
static void PrintTo(const QColor& colour, std::ostream* out) {
  *out << colour.name().toStdString();
}

namespace tarvola {
namespace {

using Request = FakeShell::Request;
using Shown = FakeMessageBoxes::Shown;

// The same address is expected from the menu item and from the About box's button.
const QString kHomePage = QStringLiteral("https://tarvola.example.org/");

class HelpMenuCommandsTest : public testing::Test {
 protected:
  FakeShell shell_;
  FakeMessageBoxes boxes_;
  // The help file's path is built from this executable path with .chm appended.
  HelpMenuCommands commands_{shell_, boxes_, "/opt/tarvola/bin/tarvola"};
};

#ifdef _WIN32
TEST_F(HelpMenuCommandsTest, CalculatorIsWindowsOwn) {
  shell_.AddProgram(QStringLiteral("calc.exe"), QStringLiteral("C:/windows/system32/calc.exe"));
  commands_.StartCalculator();
  EXPECT_EQ(
      shell_.requests(),
      (std::vector<Request>{{Request::Kind::StartDetached, "C:/windows/system32/calc.exe", {}}}));
  EXPECT_EQ(shell_.lookedUp(), (QStringList{"calc.exe"}));
  EXPECT_TRUE(boxes_.shown().empty());
}
#else
// Only the first program found is started. The lookups stop at kcalc, so xcalc is registered but
// never looked up.
TEST_F(HelpMenuCommandsTest, CalculatorStartsTheFirstFoundInOrderOfPreference) {
  shell_.AddProgram(QStringLiteral("xcalc"), QStringLiteral("/usr/bin/xcalc"));
  shell_.AddProgram(QStringLiteral("kcalc"), QStringLiteral("/usr/bin/kcalc"));
  commands_.StartCalculator();
  EXPECT_EQ(shell_.requests(),
            (std::vector<Request>{{Request::Kind::StartDetached, "/usr/bin/kcalc", {}}}));
  EXPECT_EQ(shell_.lookedUp(), (QStringList{"gnome-calculator", "kcalc"}));
  EXPECT_TRUE(boxes_.shown().empty());
}
#endif

// With no program registered, nothing is started and a single error is shown.
TEST_F(HelpMenuCommandsTest, NoCalculatorIsReportedInTheErrorBox) {
  commands_.StartCalculator();
  EXPECT_TRUE(shell_.requests().empty());
  EXPECT_EQ(boxes_.shown(),
            (std::vector<Shown>{
                {Shown::Kind::Error, QStringLiteral("電卓のプログラムが見つかりません")}}));
}

TEST_F(HelpMenuCommandsTest, HelpAndHomePageAreHandedToTheShell) {
  commands_.OpenHelpFile();
  commands_.OpenHomePage();
  EXPECT_EQ(shell_.requests(),
            (std::vector<Request>{{Request::Kind::OpenFile, "/opt/tarvola/bin/tarvola.chm", {}},
                                  {Request::Kind::OpenUrl, kHomePage, {}}}));
  EXPECT_TRUE(boxes_.shown().empty());
}

class AboutCommandTest : public HelpMenuCommandsTest {
 protected:
  // Shown so that the box has a visible parent to centre over.
  AboutCommandTest() {
    mainWindow_.setGeometry(60, 40, 600, 420);
    mainWindow_.show();
  }

  // Shows the box, closes it with `close`, and tells whether it freed itself.
  template <typename Close>
  bool ShowAndClose(Close close) {
    // The QPointer turns null once the box is deleted.
    QPointer<AboutBox> box = commands_.ShowAboutBox(&mainWindow_);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isModal());
    close(*box);
    // Runs pending deleteLater calls, so a box that frees itself is already gone when the pointer
    // is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return box.isNull();
  }

  QWidget mainWindow_;
};

TEST_F(AboutCommandTest, EnterEscAndOkCloseWithoutOpeningTheHomePage) {
  EXPECT_TRUE(
      ShowAndClose([](AboutBox& box) { QTest::keyClick(box.focusWidget(), Qt::Key_Return); }));
  EXPECT_TRUE(ShowAndClose([](AboutBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }));
  EXPECT_TRUE(ShowAndClose([](AboutBox& box) { box.OkButton()->click(); }));
  EXPECT_TRUE(ShowAndClose([](AboutBox& box) { box.close(); }));
  EXPECT_TRUE(shell_.requests().empty());
}

TEST_F(AboutCommandTest, HomePageButtonOpensTheHomePageOfTheMenuItem) {
  EXPECT_TRUE(ShowAndClose([](AboutBox& box) { box.HomePageButton()->click(); }));
  // Opening from the box and from the menu send the same request twice.
  commands_.OpenHomePage();
  EXPECT_EQ(shell_.requests(), (std::vector<Request>{{Request::Kind::OpenUrl, kHomePage, {}},
                                                     {Request::Kind::OpenUrl, kHomePage, {}}}));
}

TEST_F(AboutCommandTest, BoxIsCentredOverTheMainWindow) {
  ShowAndClose([this](AboutBox& box) {
    // Allows two pixels for rounding when centring.
    EXPECT_LE(
        (box.frameGeometry().center() - mainWindow_.frameGeometry().center()).manhattanLength(), 2);
    box.close();
  });
}

TEST_F(AboutCommandTest, BoxesDrawTheirColoursFromTheSeededGenerator) {
  // Both generators get the same seed, so replica predicts the colours the box will draw, taken at
  // the bottom-left pixel.
  commands_.Colours().Seed(5);
  RandomColours replica;
  replica.Seed(5);
  std::vector<QColor> sequence;
  for (int i = 0; i < 4; ++i) sequence.push_back(ColourFromValue(replica.Next()));
  ShowAndClose([&](AboutBox& box) {
    const QImage first = box.grab().toImage();
    const QImage second = box.grab().toImage();
    const int bottom = first.height() - 1;
    // Showing the box may have painted it already; the two grabs take the next two colours.
    const auto drawn = std::find(sequence.begin(), sequence.end(), first.pixelColor(0, bottom));
    // The first grab's colour must have a successor in the four predicted colours.
    ASSERT_LT(drawn + 1, sequence.end());
    EXPECT_EQ(second.pixelColor(0, bottom), *(drawn + 1));
    box.close();
  });
}

}  // namespace
}  // namespace tarvola
