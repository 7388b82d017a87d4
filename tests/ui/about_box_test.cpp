// The About box: its text, caption and buttons, how it closes, and its gradient background.
#include "ui/about_box.h"

#include "ui/colour_contrast.h"

#include "platform/qt/qt_text.h"
#include "resources/app_icon.h"
#include "resources/project_info.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QExposeEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <deque>
#include <iostream>

// Colours in failure messages as #rrggbb.
static void PrintTo(const QColor& colour, std::ostream* out) {
  *out << colour.name().toStdString();
}

namespace tarvola {
namespace {

TEST(AboutBoxTextTest, FiveLinesTitleVersionThenTheMakersDetails) {
  EXPECT_EQ(AboutBoxText(),
            "Tarvola " + FromUtf8(AppVersion) +
                QStringLiteral("\r\n\r\nCopyright (C) The Tarvola Authors\r\n"
                               "tarvola@example.org\r\nhttps://tarvola.example.org/\r\n"));
}

TEST(ColourFromValueTest, RedIsTheLowestByte) {
  EXPECT_EQ(ColourFromValue(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(ColourFromValue(0x00FF00), QColor(0, 255, 0));
  EXPECT_EQ(ColourFromValue(0xFF0000), QColor(0, 0, 255));
  EXPECT_EQ(ColourFromValue(0x123456), QColor(0x56, 0x34, 0x12));
}

TEST(FillVerticalGradientTest, EachLineInterpolatesEveryChannelFromTopToBottom) {
  QImage image(2, 5, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    FillVerticalGradient(painter, image.rect(), Qt::white, QColor(0, 100, 255));
  }
  const QColor expected[] = {QColor(255, 255, 255), QColor(191, 216, 255), QColor(127, 177, 255),
                             QColor(64, 139, 255), QColor(0, 100, 255)};
  for (int line = 0; line < 5; ++line) {
    EXPECT_EQ(image.pixelColor(0, line), expected[line]) << "line " << line;
    EXPECT_EQ(image.pixelColor(1, line), expected[line]) << "line " << line;
  }
}

class AboutBoxTest : public testing::Test {
 protected:
  AboutBoxTest()
      : box_(ApplicationIcon(), [this] {
          const QColor next = colours_.front();
          colours_.pop_front();
          return next;
        }) {
    box_.show();
  }

  std::deque<QColor> colours_{QColor(0x12, 0x34, 0x56), QColor(0xAB, 0xCD, 0xEF),
                              QColor(0x20, 0x40, 0x60), QColor(0, 0, 0)};
  AboutBox box_;
};

TEST_F(AboutBoxTest, ShowsCaptionTextAndTheTwoButtonsWithOkAsDefault) {
  EXPECT_EQ(box_.windowTitle(), QStringLiteral("バージョン情報"));
  EXPECT_EQ(box_.OkButton()->text(), QStringLiteral("&OK"));
  EXPECT_EQ(box_.HomePageButton()->text(), QStringLiteral("&HomePage"));
  EXPECT_TRUE(box_.OkButton()->isDefault());
  EXPECT_EQ(box_.focusWidget(), box_.OkButton());
  EXPECT_EQ(box_.OkButton()->width(), box_.HomePageButton()->width());
  QStringList texts;
  bool showsIcon = false;
  for (const QLabel* label : box_.findChildren<QLabel*>()) {
    texts << label->text();
    showsIcon = showsIcon || !label->pixmap().isNull();
  }
  EXPECT_TRUE(showsIcon);
  EXPECT_TRUE(
      texts.contains("Tarvola " + FromUtf8(AppVersion) +
                     QStringLiteral("\n\nCopyright (C) The Tarvola Authors\ntarvola@example.org\n"
                                    "https://tarvola.example.org/\n")))
      << texts.join('|').toStdString();
}

TEST_F(AboutBoxTest, EnterAndEscCloseWithoutTheHomePageResultHomePageGivesIt) {
  QTest::keyClick(box_.focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(box_.isVisible());
  EXPECT_EQ(box_.result(), QDialog::Accepted);

  box_.show();
  QTest::keyClick(&box_, Qt::Key_Escape);
  EXPECT_FALSE(box_.isVisible());
  EXPECT_EQ(box_.result(), QDialog::Rejected);

  box_.show();
  box_.HomePageButton()->click();
  EXPECT_FALSE(box_.isVisible());
  EXPECT_EQ(box_.result(), AboutBox::kHomePageResult);
}

TEST_F(AboutBoxTest, EveryPaintDrawsANewBottomColourUnderAWhiteTop) {
  const QImage first = box_.grab().toImage();
  const QImage second = box_.grab().toImage();
  ASSERT_EQ(first.size(), box_.size());
  const int bottom = first.height() - 1;
  // The left edge of the box lies in its margin, where only the background shows.
  EXPECT_EQ(first.pixelColor(0, 0), QColor(Qt::white));
  EXPECT_EQ(second.pixelColor(0, 0), QColor(Qt::white));
  EXPECT_EQ(first.pixelColor(0, bottom), QColor(0x12, 0x34, 0x56));
  EXPECT_EQ(second.pixelColor(0, bottom), QColor(0xAB, 0xCD, 0xEF));
  EXPECT_EQ(first.pixelColor(first.width() - 1, bottom), QColor(0x12, 0x34, 0x56));
}

TEST_F(AboutBoxTest, APaintOfAPartKeepsTheColourOfTheRest) {
  const QImage whole = box_.grab().toImage();
  const QRect part(0, box_.height() / 2, 8, box_.height() - box_.height() / 2);
  const QImage again = box_.grab(part).toImage();
  EXPECT_EQ(again.pixelColor(0, again.height() - 1), whole.pixelColor(0, whole.height() - 1));
  EXPECT_EQ(colours_.size(), 3u);
}

// What the screen shows of the box: its backing store, not a fresh rendering.
QImage Shown(const QWidget& widget) {
  return widget.screen()->grabWindow(widget.winId()).toImage();
}

// A window that covered the whole box or a part of it moves away: the whole box is painted anew
// in a new colour, not restored from what was painted before.
TEST_F(AboutBoxTest, UncoveringPaintsTheWholeBoxInANewColour) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box_));
  QCoreApplication::processEvents();
  const QImage before = Shown(box_);
  ASSERT_EQ(before.size(), box_.size());
  const int bottom = before.height() - 1;
  const int right = before.width() - 1;
  ASSERT_EQ(before.pixelColor(0, bottom), QColor(0x12, 0x34, 0x56));

  const struct {
    QRect uncovered;
    QColor bottomColour;
  } cases[] = {{box_.rect(), QColor(0xAB, 0xCD, 0xEF)},
               {QRect(0, 0, 10, 10), QColor(0x20, 0x40, 0x60)}};
  for (const auto& c : cases) {
    QExposeEvent expose{QRegion(c.uncovered)};
    QCoreApplication::sendEvent(box_.windowHandle(), &expose);
    QCoreApplication::processEvents();
    const QImage after = Shown(box_);
    EXPECT_EQ(after.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(after.pixelColor(0, bottom), c.bottomColour);
    EXPECT_EQ(after.pixelColor(right, bottom), c.bottomColour);
  }
}

// The text stays readable whatever colour the gradient ends in: on every row of the text, its ink
// (black, or white where the gradient has grown dark) has at least 4.5 : 1 against the background
// of that row. Black at the bottom darkens every row the most.
class AboutBoxContrastTest : public testing::TestWithParam<QColor> {};

TEST_P(AboutBoxContrastTest, EveryRowOfTextIsReadable) {
  AboutBox box(ApplicationIcon(), [] { return GetParam(); });
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  const QImage image = box.grab().toImage();
  QRect text;
  for (const QLabel* label : box.findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) text = label->geometry();
  }
  ASSERT_FALSE(text.isEmpty());
  int lines = 0;
  bool inLine = false;
  double weakest = 21;
  for (int y = text.top(); y <= text.bottom(); ++y) {
    // The left margin of the box shows the row's background alone.
    const QColor background = image.pixelColor(0, y);
    QColor strongest = background;
    for (int x = text.left(); x <= text.right(); ++x) {
      const QColor ink = image.pixelColor(x, y);
      if (ContrastRatio(ink, background) > ContrastRatio(strongest, background)) strongest = ink;
    }
    const bool ink = ContrastRatio(strongest, background) > 1.05;
    if (ink && !inLine) ++lines;
    inLine = ink;
    if (!ink) continue;
    // Edges of glyphs are blended with the background; the colour they were drawn in is the
    // one on their side of it.
    const QColor drawnIn = RelativeLuminance(strongest) < RelativeLuminance(background)
                               ? QColor(Qt::black)
                               : QColor(Qt::white);
    weakest = std::min(weakest, ContrastRatio(drawnIn, background));
  }
  std::cout << "About box over " << GetParam().name().toStdString() << ": " << lines
            << " lines of text, weakest row " << std::round(weakest * 100) / 100 << " : 1\n";
  EXPECT_EQ(lines, 4);  // the title, the notice, the address and the home page
  EXPECT_GE(weakest, kReadableContrast);
}

INSTANTIATE_TEST_SUITE_P(BottomColours, AboutBoxContrastTest,
                         testing::Values(QColor(0, 0, 0), QColor(0, 0, 0x80), QColor(0xFF, 0, 0),
                                         QColor(0x80, 0x80, 0x80), QColor(0x20, 0x40, 0x60),
                                         QColor(0xFF, 0xFF, 0xFE)));

}  // namespace
}  // namespace tarvola
