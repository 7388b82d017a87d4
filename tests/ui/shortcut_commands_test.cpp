// The shortcut commands with temporary XDG folders and the message box double.
#include "ui/shortcut_commands.h"

#include "platform/system/atomic_file_write.h"
#include "platform/system/executable_path.h"
#include "tests/support/fake_message_boxes.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <map>

namespace tarvola {
namespace {

namespace fs = std::filesystem;
using Shown = FakeMessageBoxes::Shown;

// One value per registration command; Run calls the matching ShortcutCommands method.
enum class Command { Desktop, Autostart, Menu };

struct CommandCase {
  Command command;
  const char* question;
  const char* folder;  // below the temporary folder
};

// Each row pairs a command with the question it must ask and the folder its entry must land in.
// The desktop folder is the one named in user-dirs.dirs, autostart lies below XDG_CONFIG_HOME and
// applications below XDG_DATA_HOME, as the fixture sets them.
const CommandCase kCommands[] = {
    {Command::Desktop, "デスクトップに登録しますか？", "home/デスクトップ"},
    {Command::Autostart, "スタートアップ（自動起動）に登録しますか？", "config/autostart"},
    {Command::Menu, "スタートメニューのプログラムに登録しますか？", "data/applications"},
};

// What desktop-file-validate says about a file; empty when it finds nothing wrong.
std::string ValidatorComplaints(const std::string& path) {
  // Quotes the path for the shell and merges standard error into the pipe, so warnings and errors
  // both count as complaints.
  const std::string command = std::string(TARVOLA_DESKTOP_FILE_VALIDATE) + " '" + path + "' 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  // A validator that cannot be started gives a non-empty text, so a check for "" fails instead of
  // passing.
  if (pipe == nullptr) return "cannot run desktop-file-validate";
  std::string output;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  const int status = pclose(pipe);
  // The result is empty only when the validator exits with status zero and prints nothing. A
  // failing exit with no output still yields a complaint.
  if (status != 0 && output.empty()) output = "desktop-file-validate failed";
  return output;
}

// Temporary home, config and data folders, the desktop folder named in user-dirs.dirs.
class ShortcutFixture : public testing::Test {
 protected:
  // Makes the home desktop folder, and the config folder whose user-dirs.dirs points the desktop
  // at $HOME. The data and autostart folders are left absent, so the commands that use them must
  // create them.
  ShortcutFixture() {
    fs::create_directories(root_.Path("home/デスクトップ"));
    fs::create_directories(root_.Path("config"));
    WriteBytes(root_.Path("config/user-dirs.dirs"), "XDG_DESKTOP_DIR=\"$HOME/デスクトップ\"\n");
  }

  Environment TestEnvironment() {
    // The closure reads variables_ at each lookup, so a test that changes variables_ before Run
    // changes what the commands see. Names missing from the map count as unset.
    return [this](const std::string& name) -> std::optional<std::string> {
      const auto found = variables_.find(name);
      if (found == variables_.end()) return std::nullopt;
      return found->second;
    };
  }

  void Run(Command command, const std::string& executable = ExecutablePath()) {
    // Builds a fresh ShortcutCommands per call but shares boxes_, so shown boxes accumulate across
    // several Runs in one test. By default the entry points at this test program's own executable.
    ShortcutCommands commands(boxes_, executable, TestEnvironment());
    switch (command) {
      case Command::Desktop:
        commands.RegisterOnDesktop();
        break;
      case Command::Autostart:
        commands.RegisterForAutostart();
        break;
      case Command::Menu:
        commands.RegisterInApplicationsMenu();
        break;
    }
  }

  TemporaryFolder root_;
  // Declared after root_, so root_.Path is usable here.
  std::map<std::string, std::string> variables_{{"HOME", root_.Path("home")},
                                                {"XDG_CONFIG_HOME", root_.Path("config")},
                                                {"XDG_DATA_HOME", root_.Path("data")}};
  FakeMessageBoxes boxes_;
};

class ShortcutCommandsTest : public ShortcutFixture,
                             public testing::WithParamInterface<CommandCase> {
 protected:
  // Every command writes the same file name; only the folder differs.
  std::string EntryPath() const { return root_.Path(GetParam().folder) + "/Tarvola.desktop"; }
  QString Question() const { return QString::fromUtf8(GetParam().question); }
  QString Confirmation() const { return QString::fromStdString(EntryPath()) + " に登録しました。"; }
};

TEST_P(ShortcutCommandsTest, AnsweringNoWritesNothingAndShowsNothingMore) {
  boxes_.AnswerNextQuestion(false);
  Run(GetParam().command);
  EXPECT_EQ(boxes_.shown(), (std::vector<Shown>{{Shown::Kind::Question, Question()}}));
  // A No leaves the root with just the two folders the fixture made; no data folder is created.
  EXPECT_EQ(root_.Entries(), (std::vector<std::string>{"config", "home"}));
  EXPECT_EQ(fs::directory_iterator(root_.Path("home/デスクトップ")), fs::directory_iterator());
  EXPECT_FALSE(fs::exists(root_.Path("config/autostart")));
}

TEST_P(ShortcutCommandsTest, YesWritesAValidExecutableEntryForTheRunningProgramAndConfirms) {
  boxes_.AnswerNextQuestion(true);
  Run(GetParam().command);
  EXPECT_EQ(boxes_.shown(), (std::vector<Shown>{{Shown::Kind::Question, Question()},
                                                {Shown::Kind::Notice, Confirmation()}}));
  const std::string text = ReadBytes(EntryPath());
  // This executable's path needs no quoting, so Exec holds it bare. Compare the quoted path
  // written by the second run below.
  EXPECT_NE(text.find("\nExec=" + ExecutablePath() + "\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nName=Tarvola\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nIcon=tarvola\n"), std::string::npos) << text;
  EXPECT_EQ(ValidatorComplaints(EntryPath()), "");
  // The entry must carry all three execute bits (mask 0111).
  struct stat status {};
  ASSERT_EQ(stat(EntryPath().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0111, 0111u) << std::oct << status.st_mode;
}

TEST_P(ShortcutCommandsTest, RunningTwiceReplacesTheEntryAndConfirmsAgain) {
  fs::create_directories(root_.Path(GetParam().folder));
  // An older entry pointing elsewhere, which the first Run must replace.
  WriteBytes(EntryPath(), "[Desktop Entry]\nType=Application\nName=Old\nExec=/old/program\n");
  boxes_.AnswerNextQuestion(true);
  boxes_.AnswerNextQuestion(true);
  Run(GetParam().command);
  // A path with a space, so Exec must be quoted, as checked below.
  Run(GetParam().command, "/opt/other copy/tarvola");
  EXPECT_EQ(boxes_.shown(), (std::vector<Shown>{{Shown::Kind::Question, Question()},
                                                {Shown::Kind::Notice, Confirmation()},
                                                {Shown::Kind::Question, Question()},
                                                {Shown::Kind::Notice, Confirmation()}}));
  const std::string text = ReadBytes(EntryPath());
  EXPECT_NE(text.find("\nExec=\"/opt/other copy/tarvola\"\n"), std::string::npos) << text;
  // The old entry's text is gone entirely, not merged with the new one.
  EXPECT_EQ(text.find("Old"), std::string::npos);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(root_.Path(GetParam().folder))) {
    names.push_back(entry.path().filename().string());
  }
  // Only the entry remains in the folder, so no temporary file is left beside it after two writes.
  EXPECT_EQ(names, std::vector<std::string>{"Tarvola.desktop"});
}

TEST_P(ShortcutCommandsTest, AnEntryThatCannotBeWrittenIsReportedNotConfirmed) {
  boxes_.AnswerNextQuestion(true);
  {
    // For this block's scope only, creating the temporary file fails with permission denied. The
    // fault ends before the checks run.
    const ScopedFileWriteFault fault(FileWriteStep::kCreateTemporary, std::errc::permission_denied);
    Run(GetParam().command);
  }
  EXPECT_EQ(
      boxes_.shown(),
      (std::vector<Shown>{{Shown::Kind::Question, Question()},
                          {Shown::Kind::Error, "ファイル \"" + QString::fromStdString(EntryPath()) +
                                                   "\" を作成できません。Permission denied"}}));
  // The failed write leaves no entry behind.
  EXPECT_FALSE(fs::exists(EntryPath()));
}

TEST_P(ShortcutCommandsTest, AReadOnlyEntryIsNotReplaced) {
  fs::create_directories(root_.Path(GetParam().folder));
  WriteBytes(EntryPath(), "kept");
  // Owner read only, so the entry cannot be replaced. Only the start of the error text is checked,
  // since the rest depends on the system's wording.
  fs::permissions(EntryPath(), fs::perms::owner_read);
  boxes_.AnswerNextQuestion(true);
  Run(GetParam().command);
  ASSERT_EQ(boxes_.shown().size(), 2u);
  EXPECT_EQ(boxes_.shown()[1].kind, Shown::Kind::Error);
  EXPECT_TRUE(
      boxes_.shown()[1].text.startsWith("ファイル \"" + QString::fromStdString(EntryPath())))
      << boxes_.shown()[1].text.toStdString();
  // The read-only entry keeps its bytes.
  EXPECT_EQ(ReadBytes(EntryPath()), "kept");
}

// Runs every parameterised case once per row of kCommands.
INSTANTIATE_TEST_SUITE_P(Commands, ShortcutCommandsTest, testing::ValuesIn(kCommands));

using ShortcutFoldersTest = ShortcutFixture;

TEST_F(ShortcutFoldersTest, AMissingDesktopFolderIsMadeAfterYes) {
  const std::string desktop = root_.Path("home/デスクトップ");
  // The desktop folder is empty here, so fs::remove deletes it.
  fs::remove(desktop);
  boxes_.AnswerNextQuestion(false);
  Run(Command::Desktop);
  // A No must not create the missing folder.
  EXPECT_FALSE(fs::exists(desktop));

  boxes_.AnswerNextQuestion(true);
  // The second answer is Yes, so the folder is made and the entry validated inside it.
  Run(Command::Desktop);
  const Shown question{Shown::Kind::Question, QStringLiteral("デスクトップに登録しますか？")};
  const std::string entry = desktop + "/Tarvola.desktop";
  EXPECT_EQ(boxes_.shown(),
            (std::vector<Shown>{
                question,
                question,
                {Shown::Kind::Notice, QString::fromStdString(entry) + " に登録しました。"}}));
  EXPECT_EQ(ValidatorComplaints(entry), "");
}

TEST_F(ShortcutFoldersTest, NoHomeFolderIsReportedBeforeAskingOrAfterTheMenuQuestion) {
  // Clearing the map unsets HOME and the XDG variables. The desktop and autostart commands report
  // the missing home before asking. The menu command asks first and reports it only after a Yes,
  // giving five boxes in all.
  variables_ = {};
  Run(Command::Desktop);
  Run(Command::Autostart);
  boxes_.AnswerNextQuestion(false);
  Run(Command::Menu);
  boxes_.AnswerNextQuestion(true);
  Run(Command::Menu);
  const Shown noHome{Shown::Kind::Error, QStringLiteral("ホームフォルダが見つかりません")};
  const Shown menuQuestion{Shown::Kind::Question,
                           QStringLiteral("スタートメニューのプログラムに登録しますか？")};
  EXPECT_EQ(boxes_.shown(),
            (std::vector<Shown>{noHome, noHome, menuQuestion, menuQuestion, noHome}));
}

TEST_F(ShortcutFoldersTest, AFolderThatCannotBeMadeIsReportedAfterYes) {
  // Each case puts a plain file where a folder must go: the desktop folder itself, or the data
  // folder under which applications must be made. fs::remove of the absent data folder does
  // nothing.
  const struct {
    Command command;
    const char* blocked;  // a file stands where this folder should be made
    const char* folder;
  } cases[] = {{Command::Desktop, "home/デスクトップ", "home/デスクトップ"},
               {Command::Menu, "data", "data/applications"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    fs::remove(root_.Path(c.blocked));
    WriteBytes(root_.Path(c.blocked), "a file where a folder should be");
    // Boxes accumulate across cases, so each case counts from the boxes already shown.
    const std::size_t earlier = boxes_.shown().size();
    boxes_.AnswerNextQuestion(true);
    Run(c.command);
    ASSERT_EQ(boxes_.shown().size(), earlier + 2);
    const Shown& asked = boxes_.shown()[earlier];
    const Shown& error = boxes_.shown()[earlier + 1];
    EXPECT_EQ(asked.kind, Shown::Kind::Question);
    EXPECT_EQ(error.kind, Shown::Kind::Error);
    EXPECT_TRUE(error.text.startsWith("フォルダ \"" + QString::fromStdString(root_.Path(c.folder)) +
                                      "\" を作成できません。"))
        << error.text.toStdString();
  }
}

TEST_F(ShortcutFoldersTest, UnknownExecutableIsReportedBeforeAsking) {
  // An empty executable path is refused before any question.
  Run(Command::Desktop, "");
  EXPECT_EQ(boxes_.shown(),
            (std::vector<Shown>{
                {Shown::Kind::Error, QStringLiteral("実行ファイルの場所がわかりません")}}));
}

TEST_F(ShortcutFoldersTest, AnExecutablePathWithReservedCharactersGivesAValidEntry) {
  boxes_.AnswerNextQuestion(true);
  // A path with '$', '%', quotes, backslashes and spaces. Tracing the expectation below: Exec is
  // quoted, '%' becomes '%%', and inside the quotes '$' and '"' gain a backslash while '\'
  // doubles. Every backslash is then doubled once more, so '$' appears as '\\$' and '\' as '\\\\'.
  Run(Command::Desktop, "/opt/My $Apps/100% \"tar\\vola\"");
  const std::string path = root_.Path("home/デスクトップ/Tarvola.desktop");
  EXPECT_NE(
      ReadBytes(path).find("\nExec=\"/opt/My \\\\$Apps/100%% \\\\\"tar\\\\\\\\vola\\\\\"\"\n"),
      std::string::npos)
      << ReadBytes(path);
  // The validator accepts the escaped entry.
  EXPECT_EQ(ValidatorComplaints(path), "");
}

}  // namespace
}  // namespace tarvola
