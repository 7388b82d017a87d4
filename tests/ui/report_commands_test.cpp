// Tests of the report and worksheet commands on the desktop service doubles.
#include "ui/report_commands.h"

#include "core/timestamp.h"
#include "output/report.h"
#include "platform/qt/qt_text.h"
#include "platform/system/cp932.h"
#include "resources/project_info.h"
#include "tests/output/form_fixtures.h"
#include "tests/support/test_services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

namespace tarvola {
namespace {

using Box = FakeMessageBoxes::Shown;

// File dialogs that take a minute to answer: the clock moves on while a dialog is open.
class SlowFileDialogs final : public FakeFileDialogs {
 public:
  // Keeps a reference to the fixture's clock, so the clock must outlive this object. The fixture
  // declares `doubles` before `dialogs`, so the clock is built first and destroyed last.
  explicit SlowFileDialogs(FakeClock& clock) : clock_(clock) {}
  // Moves the shared clock on by one minute before answering. A command that reads the clock after
  // the dialog therefore sees a later minute than one that read it before. The answer itself still
  // comes from the base double.
  std::optional<QString> Save(const FileDialogRequest& request) override {
    LocalDateTime later = clock_.Now();
    later.minute += 1;
    clock_.Set(later);
    return FakeFileDialogs::Save(request);
  }

 private:
  FakeClock& clock_;
};

// Returns an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// ASSERT_TRUE in a void helper only returns from the helper. A failed open skips the write, but
// the calling test carries on and fails at its later checks.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

class ReportCommandsTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so `form`, `doubles`, `dialogs` and `lastFolder` all
  // exist before `commands` takes them. The example is entered and the clock set afterwards,
  // before any command runs.
  ReportCommandsTest()
      : dialogs(doubles.clock),
        commands(form,
                 {doubles.messageBoxes, dialogs, doubles.shell, doubles.clipboard, doubles.clock},
                 lastFolder) {
    EnterExampleComparison(form);
    doubles.clock.Set(kExampleTime);
  }

  // Each test gets a fresh temporary folder, so names here never meet files left by another test.
  QString PathOf(const QString& name) const { return folder.filePath(name); }
  // The text of the report at `time`, as the commands write it (UTF-8).
  std::string ReportAt(const std::string& timestamp) const {
    // Builds the expected text from the same form the commands read, with the timestamp given as
    // text. The test thereby fixes which minute the command must have used.
    return ReportText(BuildReport(form, timestamp));
  }

  QTemporaryDir folder;
  ComparisonForm form;
  TestServices doubles;
  SlowFileDialogs dialogs;
  // Starts at a folder no test writes to, so a test can tell whether a command moved it.
  LastFolder lastFolder{QStringLiteral("/start/folder/")};
  ReportCommands commands;
};

TEST_F(ReportCommandsTest, ClipboardReceivesTheReportTextAndNothingIsShown) {
  // No dialog opens for the clipboard, so the report carries the clock's minute unchanged.
  commands.CopyReportToClipboard();
  ASSERT_EQ(doubles.clipboard.texts().size(), 1);
  EXPECT_EQ(doubles.clipboard.texts().first().toStdString(), ReportAt("2008/03/05(水) 09:07"));
  EXPECT_THAT(doubles.messageBoxes.shown(), ::testing::IsEmpty());
}

TEST_F(ReportCommandsTest, CancellingTheSaveDialogsChangesNothing) {
  const QString existing = PathOf(QStringLiteral("old.txt"));
  WriteFile(existing, "old\r\n");
  // Each queued answer serves one dialog in order: the first cancels the text-file dialog, the
  // second the CSV one.
  dialogs.CancelNext();
  dialogs.CancelNext();
  commands.SaveReportAsTextFile();
  commands.ExportWorksheet();

  ASSERT_EQ(dialogs.shown().size(), 2u);
  const FileDialogRequest& text = dialogs.shown()[0].request;
  EXPECT_EQ(text.filter, QStringLiteral("テキストファイル(*.txt)|*.txt|すべてのファイル(*.*)|*.*"));
  EXPECT_EQ(text.defaultExtension, QStringLiteral("txt"));
  const FileDialogRequest& csv = dialogs.shown()[1].request;
  EXPECT_EQ(csv.filter, QStringLiteral("CSVファイル (*.CSV)|*.CSV"));
  EXPECT_EQ(csv.defaultExtension, QStringLiteral("CSV"));
  for (const FileDialogRequest& request : {text, csv}) {
    EXPECT_TRUE(request.title.isEmpty());
    EXPECT_EQ(request.initialFolder, QStringLiteral("/start/folder/"));
    EXPECT_TRUE(request.overwritePrompt);
    EXPECT_TRUE(request.createPrompt);
  }
  EXPECT_THAT(doubles.messageBoxes.shown(), ::testing::IsEmpty());
  EXPECT_EQ(lastFolder.Folder(), QStringLiteral("/start/folder/"));
  // Cancelling leaves the existing file's bytes alone and creates no other file.
  EXPECT_EQ(ReadFile(existing), "old\r\n");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"old.txt"});
}

TEST_F(ReportCommandsTest, TextFileHoldsTheReportDatedBeforeTheDialog) {
  const QString path = PathOf(QStringLiteral("report.txt"));
  // The old content is 4000 bytes, longer than the report. A write that did not truncate would
  // leave trailing 'x' bytes and fail the comparison below.
  WriteFile(path, QByteArray(4000, 'x'));
  dialogs.ChooseNext(path);
  commands.SaveReportAsTextFile();

  // The report is dated at the clock's starting minute, before the dialog adds its minute, and the
  // file holds it in CP932.
  EXPECT_EQ(ReadFile(path).toStdString(), Utf8ToCp932(ReportAt("2008/03/05(水) 09:07")));
  EXPECT_THAT(doubles.messageBoxes.shown(),
              ::testing::ElementsAre(
                  Box{Box::Kind::Notice, QDir::toNativeSeparators(path) + " に保存しました。"}));
  // After a save, the last folder becomes the chosen file's folder with a trailing slash.
  EXPECT_EQ(lastFolder.Folder(), folder.path() + "/");

  // The next time the dialog opens there and offers the name chosen before.
  dialogs.CancelNext();
  commands.SaveReportAsTextFile();
  EXPECT_EQ(dialogs.shown().back().request.initialFolder, folder.path() + "/");
  EXPECT_EQ(dialogs.shown().back().request.fileName, QStringLiteral("report.txt"));
}

TEST_F(ReportCommandsTest, WorksheetFileMatchesTheFixtureDatedAfterTheDialog) {
  // The dialog takes a minute: the sheet is dated when it closes, at 09:07.
  doubles.clock.Set({2008, 3, 5, 9, 6, 30});
  const QString path = PathOf(QStringLiteral("sheet.CSV"));
  dialogs.ChooseNext(path);
  commands.ExportWorksheet();

  const QByteArray expected =
      ReadFile(QStringLiteral(TARVOLA_OUTPUT_FIXTURES "/example_worksheet.csv"));
  // ReadFile gives empty bytes for a missing file. Without this check, a missing fixture and a
  // missing output would compare equal.
  ASSERT_FALSE(expected.isEmpty());
  EXPECT_EQ(ReadFile(path), expected);
  EXPECT_THAT(doubles.messageBoxes.shown(),
              ::testing::ElementsAre(
                  Box{Box::Kind::Notice, QDir::toNativeSeparators(path) + " に保存しました。"}));
  EXPECT_EQ(lastFolder.Folder(), folder.path() + "/");
}

TEST_F(ReportCommandsTest, ReadOnlyTargetIsReportedAndKeptAndLastFolderStays) {
  const QString path = PathOf(QStringLiteral("locked.CSV"));
  WriteFile(path, "keep\r\n");
  // Read-only for everyone, so opening the file for writing fails with permission denied.
  QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  dialogs.ChooseNext(path);
  dialogs.ChooseNext(path);
  commands.ExportWorksheet();
  commands.SaveReportAsTextFile();

  EXPECT_EQ(ReadFile(path), "keep\r\n");
  const QString error =
      QString::fromStdString(std::make_error_code(std::errc::permission_denied).message());
  const Box expected{Box::Kind::Error, "ファイル \"" + QDir::toNativeSeparators(path) +
                                           "\" を作成できません。" + error};
  // One identical error box per command, and no saved notice, since neither file could be written.
  EXPECT_THAT(doubles.messageBoxes.shown(), ::testing::ElementsAre(expected, expected));
  // Failed saves leave the last folder where it was.
  EXPECT_EQ(lastFolder.Folder(), QStringLiteral("/start/folder/"));
}

TEST_F(ReportCommandsTest, MailProgramGetsOneAddressWhoseBodyHoldsLoadedText) {
  // The trip-count text holds an '&' and 'cc='. The checks below show these reach the mail program
  // inside the body rather than as another query item.
  form.SetEditText(EditId::LabeledEdit3, "10&cc=boss@example.com");
  commands.MailReport();

  ASSERT_EQ(doubles.shell.requests().size(), 1u);
  const FakeShell::Request& request = doubles.shell.requests().front();
  EXPECT_EQ(request.kind, FakeShell::Request::Kind::OpenUrl);
  EXPECT_TRUE(request.target.startsWith(
      QStringLiteral("mailto:?subject=【Tarvola】&body=2008/03/05(水) 09:07%0D%0A%0D%0A")));

  // Parsed as the desktop will parse it: a subject and a body, no further header.
  const QUrl url(request.target, QUrl::TolerantMode);
  const QUrlQuery query(url);
  const auto items = query.queryItems(QUrl::FullyDecoded);
  // Exactly two items are parsed: the '&' from the edit text was encoded, so it did not split the
  // query into three.
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0].first, QStringLiteral("subject"));
  EXPECT_EQ(items[0].second, QStringLiteral("【Tarvola】"));
  EXPECT_EQ(items[1].first, QStringLiteral("body"));
  EXPECT_TRUE(items[1].second.contains(
      QStringLiteral("\r\n　10&cc=boss@example.com枚分の金額で、11枚買えるので、\r\n")));
  // The body ends with the program's version, converted from UTF-8, after the signature.
  EXPECT_TRUE(
      items[1].second.endsWith(QStringLiteral("by『Tarvola』") + FromUtf8(AppVersion) + "\r\n"));
  EXPECT_THAT(doubles.messageBoxes.shown(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace tarvola
