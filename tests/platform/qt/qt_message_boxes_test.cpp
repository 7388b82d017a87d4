// Captions, icons and buttons of the three message boxes.
#include "platform/qt/qt_message_boxes.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QPushButton>

namespace tarvola {
namespace {

// Captions are read from the application name when a box is built, and that name is process-wide.
// SetUp therefore fixes it and TearDown restores it, so other tests are unaffected.
class QtMessageBoxesTest : public testing::Test {
 protected:
  void SetUp() override {
    previousTitle_ = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Tarvola"));
  }
  void TearDown() override { QCoreApplication::setApplicationName(previousTitle_); }

  // The texts are sorted so the comparison does not depend on the order in which the platform
  // style lays out the buttons.
  static QStringList ButtonTexts(const QMessageBox& box) {
    QStringList texts;
    for (QAbstractButton* button : box.buttons()) texts << button->text();
    texts.sort();
    return texts;
  }

 private:
  QString previousTitle_;
};

// A Notice has the application name as caption, no icon and a single OK button. A null parent is
// accepted.
TEST_F(QtMessageBoxesTest, NoticeHasTitleCaptionNoIconAndOneOkButton) {
  const auto box =
      BuildMessageBox(MessageBoxKind::Notice, QStringLiteral("既に起動されています。"), nullptr);
  EXPECT_EQ(box->windowTitle(), QStringLiteral("Tarvola"));
  EXPECT_EQ(box->text(), QStringLiteral("既に起動されています。"));
  EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
  EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
}

// Changing the application name after SetUp changes the caption of the next box built, so the
// caption is not cached.
TEST_F(QtMessageBoxesTest, CaptionFollowsTheApplicationTitleOfTheMoment) {
  QCoreApplication::setApplicationName(QStringLiteral("Other"));
  EXPECT_EQ(BuildMessageBox(MessageBoxKind::Notice, QStringLiteral("x"), nullptr)->windowTitle(),
            QStringLiteral("Other"));
}

// A Question uses the fixed caption 確認 instead of the application name. Yes is the default button,
// so Enter answers Yes, and the &Y and &N in the texts mark keyboard mnemonics.
TEST_F(QtMessageBoxesTest, QuestionHasConfirmCaptionQuestionIconAndYesNoWithYesDefault) {
  const auto box =
      BuildMessageBox(MessageBoxKind::Question, QStringLiteral("作りますか?"), nullptr);
  EXPECT_EQ(box->windowTitle(), QStringLiteral("確認"));
  EXPECT_EQ(box->icon(), QMessageBox::Question);
  EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
  EXPECT_EQ(ButtonTexts(*box),
            (QStringList{QStringLiteral("いいえ(&N)"), QStringLiteral("はい(&Y)")}));
}

// An Error gets a period appended, so "…に書き込めません" is shown as "…に書き込めません.".
TEST_F(QtMessageBoxesTest, ErrorHasTitleCaptionErrorIconOneOkAndClosingPeriod) {
  const auto box = BuildMessageBox(MessageBoxKind::Error,
                                   QStringLiteral("/tmp/a.dat に書き込めません"), nullptr);
  EXPECT_EQ(box->windowTitle(), QStringLiteral("Tarvola"));
  EXPECT_EQ(box->icon(), QMessageBox::Critical);
  EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
  EXPECT_EQ(box->text(), QStringLiteral("/tmp/a.dat に書き込めません."));
}

// With the plain-text format, a file name containing < or > is shown literally instead of being
// read as markup.
TEST_F(QtMessageBoxesTest, TextIsShownAsPlainTextNeverAsMarkup) {
  const auto box = BuildMessageBox(MessageBoxKind::Notice, QStringLiteral("<b>x</b>.dat"), nullptr);
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
}

}  // namespace
}  // namespace tarvola
