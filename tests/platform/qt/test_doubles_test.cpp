// The service doubles answer from their scripts and fail the test when asked off script.
#include "tests/support/test_services.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace tarvola {
namespace {

// Scripted answers are used in order and only by Question; Notice and Error use none. shown()
// records all three kinds in call order.
TEST(FakeMessageBoxesTest, RecordsBoxesAndAnswersQuestionsInOrder) {
  FakeMessageBoxes boxes;
  boxes.AnswerNextQuestion(true);
  boxes.AnswerNextQuestion(false);
  boxes.Notice(QStringLiteral("n"));
  EXPECT_TRUE(boxes.Question(QStringLiteral("q1")));
  EXPECT_FALSE(boxes.Question(QStringLiteral("q2")));
  boxes.Error(QStringLiteral("e"));
  using Shown = FakeMessageBoxes::Shown;
  EXPECT_EQ(boxes.shown(), (std::vector<Shown>{{Shown::Kind::Notice, QStringLiteral("n")},
                                               {Shown::Kind::Question, QStringLiteral("q1")},
                                               {Shown::Kind::Question, QStringLiteral("q2")},
                                               {Shown::Kind::Error, QStringLiteral("e")}}));
}

// EXPECT_NONFATAL_FAILURE checks that the double reports a failure with this text. answer starts
// as true, so the check also shows that an unscripted question answers No.
TEST(FakeMessageBoxesTest, UnscriptedQuestionFailsAndAnswersNo) {
  FakeMessageBoxes boxes;
  bool answer = true;
  EXPECT_NONFATAL_FAILURE(answer = boxes.Question(QStringLiteral("作成しますか?")),
                          "unexpected question");
  EXPECT_FALSE(answer);
}

// The braces end the double's lifetime inside the macro, so the failure about the unused answer,
// reported at destruction, is caught there.
TEST(FakeMessageBoxesTest, UnusedAnswerFailsAtTheEnd) {
  EXPECT_NONFATAL_FAILURE(
      {
        FakeMessageBoxes boxes;
        boxes.AnswerNextQuestion(true);
      },
      "never asked for");
}

// ChooseNext and CancelNext queue answers in order: Open gets the path and Save gets the cancel.
// shown() keeps each call's kind and request.
TEST(FakeFileDialogsTest, AnswersFromScriptAndRecordsRequests) {
  FakeFileDialogs dialogs;
  dialogs.ChooseNext(QStringLiteral("/tmp/a.dat"));
  dialogs.CancelNext();
  FileDialogRequest request;
  request.title = QStringLiteral("データファイルを開く");
  EXPECT_EQ(dialogs.Open(request), QStringLiteral("/tmp/a.dat"));
  EXPECT_EQ(dialogs.Save({}), std::nullopt);
  ASSERT_EQ(dialogs.shown().size(), 2u);
  EXPECT_EQ(dialogs.shown()[0].kind, FakeFileDialogs::Shown::Kind::Open);
  EXPECT_EQ(dialogs.shown()[0].request.title, request.title);
  EXPECT_EQ(dialogs.shown()[1].kind, FakeFileDialogs::Shown::Kind::Save);
}

// An unscripted dialog is reported and cancels; chosen starts non-empty to prove it. A queued
// cancel that is never used is reported when the double is destroyed.
TEST(FakeFileDialogsTest, UnscriptedDialogFailsAndCancels) {
  FakeFileDialogs dialogs;
  std::optional<QString> chosen = QStringLiteral("x");
  EXPECT_NONFATAL_FAILURE(chosen = dialogs.Save({}), "unexpected file dialog");
  EXPECT_EQ(chosen, std::nullopt);
  EXPECT_NONFATAL_FAILURE(
      {
        FakeFileDialogs unused;
        unused.CancelNext();
      },
      "never asked for");
}

// SetSucceeds(false) makes the later StartDetached and OpenFile calls report failure, but they are
// still recorded. FindProgram answers only names given to AddProgram, and each lookup, including a
// miss, goes to lookedUp() rather than requests().
TEST(FakeShellTest, RecordsRequestsAndKnowsOnlyAddedPrograms) {
  FakeShell shell;
  shell.AddProgram(QStringLiteral("galculator"), QStringLiteral("/usr/bin/galculator"));
  EXPECT_TRUE(shell.OpenUrl(QStringLiteral("mailto:?subject=x")));
  shell.SetSucceeds(false);
  EXPECT_FALSE(shell.StartDetached(QStringLiteral("/usr/bin/galculator"), {QStringLiteral("-a")}));
  EXPECT_FALSE(shell.OpenFile(QStringLiteral("/opt/tarvola.chm")));
  EXPECT_EQ(shell.FindProgram(QStringLiteral("galculator")), QStringLiteral("/usr/bin/galculator"));
  EXPECT_EQ(shell.FindProgram(QStringLiteral("kcalc")), std::nullopt);

  using Request = FakeShell::Request;
  EXPECT_EQ(
      shell.requests(),
      (std::vector<Request>{{Request::Kind::OpenUrl, QStringLiteral("mailto:?subject=x"), {}},
                            {Request::Kind::StartDetached,
                             QStringLiteral("/usr/bin/galculator"),
                             {QStringLiteral("-a")}},
                            {Request::Kind::OpenFile, QStringLiteral("/opt/tarvola.chm"), {}}}));
  EXPECT_EQ(shell.lookedUp(), (QStringList{QStringLiteral("galculator"), QStringLiteral("kcalc")}));
}

// services() hands out references to the doubles themselves. Texts set through the bundle appear
// in doubles.clipboard, the addresses match, and a clock set to 29 February is read back through
// the bundle.
TEST(TestServicesTest, BundleRefersToTheDoubles) {
  TestServices doubles;
  Services services = doubles.services();
  services.clipboard.SetText(QStringLiteral("a"));
  services.clipboard.SetText(QStringLiteral("b"));
  services.messageBoxes.Notice(QStringLiteral("n"));
  EXPECT_EQ(doubles.clipboard.texts(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
  EXPECT_EQ(doubles.messageBoxes.shown().size(), 1u);
  EXPECT_EQ(&services.fileDialogs, &doubles.fileDialogs);
  EXPECT_EQ(&services.shell, &doubles.shell);
  doubles.clock.Set({2024, 2, 29, 23, 59, 0});
  EXPECT_EQ(services.clock.Now().day, 29);
}

}  // namespace
}  // namespace tarvola
