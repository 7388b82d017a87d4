// The chart window reached from the main window: the command's state, one window that follows
// every change of the inputs, how assistive technology reads it, its text following the main
// window's scale, Escape and the main window closing it, and its two saves (the SVG the same bytes
// as tarvola-cli chart writes).
#include "ui/cost_chart_window.h"

#include "output/break_even_text.h"
#include "output/cost_chart.h"
#include "tests/support/qt_printers.h"
#include "tests/support/test_services.h"
#include "ui/editable_combo_box.h"
#include "ui/labeled_edit.h"
#include "ui/tform1.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tarvola {
namespace {

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Counts the paint events of one widget.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

class CostChartWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
  }

  // The worked example A: 230 yen, round trips, 10 trips, pass 9430.
  void TypeExample() {
    QTest::keyClicks(form_.LabeledEdit1, QStringLiteral("230"));
    QTest::keyClicks(form_.LabeledEdit5, QStringLiteral("9430"));
  }

  CostChartWindow* OpenChart() {
    form_.Chart1->trigger();
    auto* window = form_.findChild<CostChartWindow*>();
    if (window) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    return window;
  }

  QTemporaryDir folder_;
  QTemporaryDir programFolder_;
  TestServices services_;
  TForm1 form_{services_.services(), programFolder_.filePath(QStringLiteral("tarvola")), {}};
};

TEST_F(CostChartWindowTest, CommandNeedsAFareAndATripKind) {
  EXPECT_FALSE(form_.Chart1->isEnabled());
  QTest::keyClicks(form_.LabeledEdit1, QStringLiteral("230"));
  // No pass price is needed: the command is none of the result commands.
  EXPECT_FALSE(form_.Save3->isEnabled());
  EXPECT_TRUE(form_.Chart1->isEnabled());
  EXPECT_TRUE(form_.Chart2->isEnabled());
  // A typed trip kind that is no item leaves nothing to compare.
  form_.ComboBox1->lineEdit()->selectAll();
  QTest::keyClicks(form_.ComboBox1->lineEdit(), QStringLiteral("x"));
  EXPECT_EQ(form_.ComboBox1->currentIndex(), -1);
  EXPECT_FALSE(form_.Chart1->isEnabled());
  EXPECT_FALSE(form_.Chart2->isEnabled());
}

TEST_F(CostChartWindowTest, OneWindowFollowsEveryChangeOfTheInputs) {
  TypeExample();
  CostChartWindow* window = OpenChart();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("回数ごとの比較 - Tarvola"));
  EXPECT_FALSE(window->isModal());
  EXPECT_FALSE(window->accessibleName().isEmpty());
  auto* view = window->findChild<CostChartView*>();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->accessibleName().isEmpty());
  EXPECT_NE(view->accessibleDescription().indexOf(
                QString::fromUtf8("定期券は 往復 23回以上で回数券よりお得です。")),
            -1);
  EXPECT_EQ(window->MaxTrips(), 30);
  EXPECT_EQ(window->Figures().passBeatsCouponsFrom, 23);

  // A changed pass price redraws the chart and rewrites the sentences at once.
  QCoreApplication::processEvents();
  PaintCounter paints(view);
  form_.LabeledEdit5->setFocus();
  QTest::keyClick(form_.LabeledEdit5, Qt::Key_Backspace);  // 943 yen
  EXPECT_EQ(window->Figures().passPrice, 943);
  EXPECT_EQ(window->Figures().passBeatsCouponsFrom, 3);
  EXPECT_EQ(window->MaxTrips(), 15);
  QStringList expected;
  for (const std::string& line : BreakEvenSentences(window->Figures())) {
    expected << QString::fromUtf8(line);
  }
  EXPECT_EQ(window->SentencesText(), expected.join(QLatin1Char('\n')));
  for (int wait = 0; wait < 100 && paints.count == 0; ++wait) QTest::qWait(10);
  EXPECT_GT(paints.count, 0);

  // The command raises the same window again.
  form_.Chart2->trigger();
  EXPECT_EQ(form_.findChildren<CostChartWindow*>().size(), 1);
}

// Assistive technology reads a window, a picture that takes the focus with the sentences as its
// text alternative, and the sentences themselves under their own words, in that Tab order.
TEST_F(CostChartWindowTest, ReadsAsAWindowWithAFocusablePictureAndItsSentences) {
  TypeExample();
  CostChartWindow* window = OpenChart();
  ASSERT_NE(window, nullptr);
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window);
  EXPECT_EQ(frame->role(), QAccessible::Window);
  EXPECT_EQ(frame->text(QAccessible::Name), QString::fromUtf8("回数ごとの比較"));

  auto* view = window->findChild<CostChartView*>();
  ASSERT_NE(view, nullptr);
  QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(view);
  EXPECT_EQ(picture->role(), QAccessible::Graphic);
  EXPECT_TRUE(picture->state().focusable);
  EXPECT_EQ(picture->text(QAccessible::Description),
            window->SentencesText().replace(QLatin1Char('\n'), QLatin1Char(' ')));

  auto* sentences = window->findChild<QLabel*>(QStringLiteral("BreakEvenSentences"));
  ASSERT_NE(sentences, nullptr);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(sentences)->text(QAccessible::Name),
            window->SentencesText());

  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  view->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(view->hasFocus());
  QTest::keyClick(view, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), sentences);
}

// The chart window's text follows the main window's: a main window scaled to twice its width
// doubles the text of the sentences and the buttons, and the picture's size with it.
TEST_F(CostChartWindowTest, TextFollowsTheScaleOfTheMainWindow) {
  TypeExample();
  CostChartWindow* window = OpenChart();
  ASSERT_NE(window, nullptr);
  auto* view = window->findChild<CostChartView*>();
  ASSERT_NE(view, nullptr);
  const auto pixels = [](const QWidget* widget) { return QFontInfo(widget->font()).pixelSize(); };
  const QSize designedPicture = view->sizeHint();
  EXPECT_EQ(pixels(window), pixels(form_.LabeledEdit1));

  const int chrome = form_.width() - form_.ClientSize().width();
  form_.resize(2 * form_.ClientSize().width() + chrome, form_.height());
  ASSERT_TRUE(QTest::qWaitFor([this] { return form_.WindowFontPoints() == 18; }));
  const QWidget* texts[] = {window,
                            window->findChild<QLabel*>(QStringLiteral("BreakEvenSentences")),
                            window->findChild<QPushButton*>(QStringLiteral("CloseButton"))};
  for (const QWidget* text : texts) {
    SCOPED_TRACE(text->objectName().toStdString());
    EXPECT_EQ(pixels(text), pixels(form_.LabeledEdit1));
  }
  EXPECT_EQ(view->sizeHint(), 2 * designedPicture);
}

TEST_F(CostChartWindowTest, EscapeAndTheMainWindowCloseIt) {
  TypeExample();
  CostChartWindow* window = OpenChart();
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());

  window = OpenChart();
  ASSERT_TRUE(window->isVisible());
  form_.close();
  EXPECT_FALSE(window->isVisible());
}

TEST_F(CostChartWindowTest, SavesTheSvgOfTheCompanionAndAPngAndMovesTheLastFolder) {
  TypeExample();
  CostChartWindow* window = OpenChart();
  ASSERT_NE(window, nullptr);
  const QString svgPath = folder_.filePath(QStringLiteral("cost.svg"));
  services_.fileDialogs.ChooseNext(svgPath);
  window->SaveSvg();
  const QByteArray saved = ReadFile(svgPath);
  ASSERT_FALSE(saved.isEmpty());

  // tarvola-cli chart with the same inputs and no --max-trips writes the same bytes.
  const QString cliPath = folder_.filePath(QStringLiteral("cli.svg"));
  QProcess cli;
  cli.start(QStringLiteral(TARVOLA_CLI),
            {QStringLiteral("chart"), QStringLiteral("--fare"), QStringLiteral("230"),
             QStringLiteral("--pass"), QStringLiteral("9430"), QStringLiteral("-o"), cliPath});
  ASSERT_TRUE(cli.waitForFinished(30000));
  ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
  EXPECT_EQ(saved, ReadFile(cliPath));

  const FakeFileDialogs::Shown& svgDialog = services_.fileDialogs.shown().back();
  EXPECT_EQ(svgDialog.request.defaultExtension, QStringLiteral("svg"));
  EXPECT_TRUE(svgDialog.request.overwritePrompt);
  EXPECT_TRUE(svgDialog.request.createPrompt);

  // The PNG dialog opens where the SVG went.
  const QString pngPath = folder_.filePath(QStringLiteral("cost.png"));
  services_.fileDialogs.ChooseNext(pngPath);
  window->SavePng();
  const FakeFileDialogs::Shown& pngDialog = services_.fileDialogs.shown().back();
  EXPECT_EQ(QDir(pngDialog.request.initialFolder), QDir(folder_.path()));
  EXPECT_EQ(pngDialog.request.defaultExtension, QStringLiteral("png"));
  const QImage image(pngPath, "PNG");
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(1600, 960));
  // Each series' colour is there.
  for (const std::string_view colour : {kTicketsColour, kCouponsColour, kPassColour}) {
    const QRgb wanted = QColor(QLatin1StringView(colour)).rgb();
    bool found = false;
    for (int y = 0; y < image.height() && !found; y += 2) {
      for (int x = 0; x < image.width() && !found; ++x) found = image.pixel(x, y) == wanted;
    }
    EXPECT_TRUE(found) << colour;
  }
  ASSERT_EQ(services_.messageBoxes.shown().size(), 2u);
}

TEST_F(CostChartWindowTest, AFailedSaveShowsTheErrorAndKeepsTheLastFolder) {
  TypeExample();
  CostChartWindow* window = OpenChart();
  ASSERT_NE(window, nullptr);
  services_.fileDialogs.ChooseNext(folder_.filePath(QStringLiteral("missing/cost.svg")));
  window->SaveSvg();
  ASSERT_EQ(services_.messageBoxes.shown().size(), 1u);
  EXPECT_EQ(services_.messageBoxes.shown()[0].kind, FakeMessageBoxes::Shown::Kind::Error);
  services_.fileDialogs.CancelNext();
  window->SavePng();
  EXPECT_EQ(services_.fileDialogs.shown().back().request.initialFolder,
            services_.fileDialogs.shown().front().request.initialFolder);
  EXPECT_EQ(services_.messageBoxes.shown().size(), 1u);
}

}  // namespace
}  // namespace tarvola
