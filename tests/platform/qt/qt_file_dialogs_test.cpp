// File dialog set-up and the overwrite and create prompts, without showing a real dialog.
#include "platform/qt/qt_file_dialogs.h"

#include "tests/support/fake_message_boxes.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tarvola {
namespace {

using Shown = FakeMessageBoxes::Shown;

// The filter string has two entries, and the second, *.*, becomes * in Qt's form. The folder is a
// parameter so each test can start the dialog in a temporary folder or in the home folder.
FileDialogRequest DataFileRequest(const QString& folder) {
  FileDialogRequest request;
  request.title = QStringLiteral("名前を付けて保存");
  request.filter = QStringLiteral("データファイル(*.dat)|*.dat|すべてのファイル(*.*)|*.*");
  request.defaultExtension = QStringLiteral("dat");
  request.initialFolder = folder;
  return request;
}

// The dialog is only configured and never executed, so no window appears.
TEST(ConfigureFileDialogTest, AppliesTitleFiltersExtensionAndFolder) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFileDialog dialog;
  ConfigureFileDialog(dialog, QFileDialog::AcceptSave, DataFileRequest(folder.path()));

  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("名前を付けて保存"));
  EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
  // Save mode uses AnyFile so that a name not yet on disk can be typed.
  EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile);
  EXPECT_EQ(dialog.nameFilters(), (QStringList{QStringLiteral("データファイル(*.dat) (*.dat)"),
                                               QStringLiteral("すべてのファイル(*.*) (*)")}));
  // The first filter is selected and shown with the description exactly as given.
  EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("データファイル(*.dat)"));
  EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("dat"));
  EXPECT_EQ(dialog.directory().absolutePath(), QDir(folder.path()).absolutePath());
  // The pattern list is hidden behind the description. Qt's own overwrite confirmation is switched
  // off, and the overwrite question comes from QtFileDialogs through its message boxes, as the
  // tests below show.
  EXPECT_TRUE(dialog.testOption(QFileDialog::HideNameFilterDetails));
  EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
}

// With no title given, the dialog keeps whatever title Qt supplies; the test only checks that it
// is not empty.
TEST(ConfigureFileDialogTest, EmptyTitleLeavesThePlatformDefault) {
  QFileDialog dialog;
  FileDialogRequest request;
  request.filter = QStringLiteral("CSVファイル (*.CSV)|*.CSV");
  ConfigureFileDialog(dialog, QFileDialog::AcceptSave, request);
  EXPECT_FALSE(dialog.windowTitle().isEmpty());
  EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("CSVファイル (*.CSV) (*.CSV)")});
}

// Drives QtFileDialogs with scripted choices instead of a user.
class QtFileDialogsTest : public testing::Test {
 protected:
  // Every test works in the temporary folder, so a failure to create it stops the test here.
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

  QString PathIn(const QString& name) const { return folder_.filePath(name); }
  // Opening for writing creates an empty file, which the QFile closes when it goes out of scope.
  void CreateFile(const QString& name) const {
    QFile file(PathIn(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }

  // The dialogs answer with `choices` in turn (nothing: cancel); each dialog's folder and offered
  // name are kept.
  QtFileDialogs DialogsChoosing(std::vector<std::optional<QString>> choices) {
    choices_ = std::move(choices);
    // The lambda stands in for showing the dialog. It records the dialog's folder at that moment
    // and returns the next scripted choice. An extra showing fails the test and counts as a
    // cancel.
    return QtFileDialogs(boxes_, [this](QFileDialog& dialog) -> std::optional<QString> {
      offeredFolders_ << dialog.directory().absolutePath();
      if (choices_.empty()) {
        ADD_FAILURE() << "dialog shown more often than scripted";
        return std::nullopt;
      }
      // The cancel flag and the chosen path are read before the front entry is erased.
      const bool cancel = !choices_.front();
      const QString chosen = choices_.front().value_or(QString());
      choices_.erase(choices_.begin());
      if (cancel) return std::nullopt;
      return chosen;
    });
  }

  // The lambda captures this, so a QtFileDialogs returned by DialogsChoosing must not outlive the
  // fixture. offeredFolders_ gains one entry per dialog shown, and choices_ is consumed from the
  // front.
  QTemporaryDir folder_;
  FakeMessageBoxes boxes_;
  std::vector<std::optional<QString>> choices_;
  QStringList offeredFolders_;
};

// A cancelled Save gives nullopt and shows no message box.
TEST_F(QtFileDialogsTest, CancelGivesNothing) {
  QtFileDialogs dialogs = DialogsChoosing({std::nullopt});
  EXPECT_EQ(dialogs.Save(DataFileRequest(folder_.path())), std::nullopt);
  EXPECT_TRUE(boxes_.shown().empty());
}

// The first pick of old.dat is declined with No, so the dialog opens again. The same file is
// picked again and accepted with Yes, so Save returns it after two identical questions that name
// the file with native separators.
TEST_F(QtFileDialogsTest, OverwritePromptAsksForExistingFileAndNoReopensTheDialog) {
  CreateFile(QStringLiteral("old.dat"));
  // Starting in the home folder makes the second dialog's folder, which is the declined file's
  // folder, differ from the first.
  FileDialogRequest request = DataFileRequest(QDir::homePath());
  request.overwritePrompt = true;
  QtFileDialogs dialogs = DialogsChoosing({PathIn("old.dat"), PathIn("old.dat")});
  boxes_.AnswerNextQuestion(false);
  boxes_.AnswerNextQuestion(true);

  EXPECT_EQ(dialogs.Save(request), PathIn("old.dat"));
  const Shown question{Shown::Kind::Question,
                       QDir::toNativeSeparators(PathIn("old.dat")) +
                           QStringLiteral(" は既に存在します。\n上書きしますか?")};
  EXPECT_EQ(boxes_.shown(), (std::vector<Shown>{question, question}));
  // The dialog opened again in the folder of the declined file.
  EXPECT_EQ(offeredFolders_, (QStringList{QDir::homePath(), QDir(folder_.path()).absolutePath()}));
}

// overwritePrompt asks only when the chosen file exists, so new.dat passes silently, and Open
// never asks even for an existing file.
TEST_F(QtFileDialogsTest, NoPromptForNewFileWithoutCreatePromptOrForOpen) {
  CreateFile(QStringLiteral("old.dat"));
  FileDialogRequest request = DataFileRequest(folder_.path());
  request.overwritePrompt = true;
  QtFileDialogs dialogs = DialogsChoosing({PathIn("new.dat"), PathIn("old.dat")});
  EXPECT_EQ(dialogs.Save(request), PathIn("new.dat"));
  EXPECT_EQ(dialogs.Open(request), PathIn("old.dat"));  // overwriting means nothing when opening
  EXPECT_TRUE(boxes_.shown().empty());
}

// createPrompt asks only for a missing file. In the first Save, new.txt is declined, picked again
// and accepted, which gives two questions. In the second Save, the existing old.txt is returned
// with no question.
TEST_F(QtFileDialogsTest, CreatePromptAsksForMissingFileOnly) {
  CreateFile(QStringLiteral("old.txt"));
  FileDialogRequest request = DataFileRequest(folder_.path());
  request.createPrompt = true;
  QtFileDialogs dialogs =
      DialogsChoosing({PathIn("new.txt"), PathIn("new.txt"), PathIn("old.txt")});
  boxes_.AnswerNextQuestion(false);
  boxes_.AnswerNextQuestion(true);

  EXPECT_EQ(dialogs.Save(request), PathIn("new.txt"));
  EXPECT_EQ(dialogs.Save(request), PathIn("old.txt"));
  const Shown question{Shown::Kind::Question,
                       QDir::toNativeSeparators(PathIn("new.txt")) +
                           QStringLiteral(" は存在しません。\n作成しますか?")};
  EXPECT_EQ(boxes_.shown(), (std::vector<Shown>{question, question}));
}

}  // namespace
}  // namespace tarvola
