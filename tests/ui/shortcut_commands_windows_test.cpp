// The shortcut commands on Windows: shell links in temporary folders standing in for the user's
// desktop, Startup and Programs folders, loaded back through the shell link object.
#include "platform/system/shell_links.h"
#include "tests/support/fake_message_boxes.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temporary_folder.h"
#include "ui/shortcut_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace tarvola {
namespace {

namespace fs = std::filesystem;
using Shown = FakeMessageBoxes::Shown;

// Same commands as the XDG tests, but each case names the ShortcutFolder the command looks up
// instead of a path.
enum class Command { Desktop, Autostart, Menu };

struct CommandCase {
  Command command;
  const char* question;
  ShortcutFolder folder;
};

const CommandCase kCommands[] = {
    {Command::Desktop, "デスクトップに登録しますか？", ShortcutFolder::kDesktop},
    {Command::Autostart, "スタートアップ（自動起動）に登録しますか？", ShortcutFolder::kStartup},
    {Command::Menu, "スタートメニューのプログラムに登録しますか？", ShortcutFolder::kPrograms},
};

// The three folders below a temporary folder, with Japanese names, Programs not made yet, and the
// program they lead to. The program exists, as a shell link's target does; its folder's name is
// plain ASCII because Wine keeps a link's target in the ANSI code page only (docs/windows.md).
class ShortcutFixture : public testing::Test {
 protected:
  // Creates the desktop and startup folders, plus a program file starting with "MZ" in an
  // ASCII-named folder. The Programs folder is left absent for the commands to create.
  ShortcutFixture() {
    fs::create_directories(FileSystemPath(folders_[ShortcutFolder::kDesktop]));
    fs::create_directories(FileSystemPath(folders_[ShortcutFolder::kStartup]));
    fs::create_directories(FileSystemPath(root_.Path("fares")));
    std::ofstream(FileSystemPath(program_)) << "MZ";
  }

  // Passes the program with forward slashes, as Qt reports it, so the commands must convert
  // separators before the link is written.
  void Run(Command command) { Run(command, QtStylePath(program_)); }
  void Run(Command command, const std::string& executable) {
    // The lambda reads folders_ at each lookup, so a test that changes folders_ before Run
    // redirects the command.
    ShortcutCommands commands(boxes_, executable,
                              [this](ShortcutFolder folder) { return folders_[folder]; });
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

  // The program's path as Qt gives it, with slashes.
  static std::string QtStylePath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
  }
  // The same with the system's separators, as the shell wants it.
  std::string ProgramAsTheShellWantsIt() const {
    // Replaces every slash with a backslash; the link target read back must equal this.
    std::string path = program_;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
  }

  TemporaryFolder root_;
  // Built from root_, declared just before it, with a forward slash before the file name.
  const std::string program_ = root_.Path("fares") + "/tarvola.exe";
  std::map<ShortcutFolder, std::string> folders_{
      {ShortcutFolder::kDesktop, root_.Path("デスクトップ")},
      {ShortcutFolder::kStartup, root_.Path("スタートアップ")},
      {ShortcutFolder::kPrograms, root_.Path("プログラム")}};
  FakeMessageBoxes boxes_;
};

class ShortcutCommandsTest : public ShortcutFixture,
                             public testing::WithParamInterface<CommandCase> {
 protected:
  // Joined with a backslash; filesystem calls on it go through FileSystemPath.
  std::string LinkPath() { return folders_[GetParam().folder] + "\\Tarvola.lnk"; }
  QString Question() const { return QString::fromUtf8(GetParam().question); }
  QString Confirmation() { return QString::fromStdString(LinkPath()) + " に登録しました。"; }
};

TEST_P(ShortcutCommandsTest, AnsweringNoWritesNothing) {
  boxes_.AnswerNextQuestion(false);
  Run(GetParam().command);
  EXPECT_EQ(boxes_.shown(), (std::vector<Shown>{{Shown::Kind::Question, Question()}}));
  // No link is written on No.
  EXPECT_FALSE(fs::exists(FileSystemPath(LinkPath())));
}

TEST_P(ShortcutCommandsTest, YesWritesALinkToTheProgramThatLoadsBackAndConfirms) {
  boxes_.AnswerNextQuestion(true);
  Run(GetParam().command);
  EXPECT_EQ(boxes_.shown(), (std::vector<Shown>{{Shown::Kind::Question, Question()},
                                                {Shown::Kind::Notice, Confirmation()}}));
  // The link stores the program with backslashes, although Run passed it with slashes.
  EXPECT_EQ(ReadShellLinkTarget(LinkPath()), ProgramAsTheShellWantsIt());
}

TEST_P(ShortcutCommandsTest, RunningAgainReplacesTheLink) {
  boxes_.AnswerNextQuestion(true);
  boxes_.AnswerNextQuestion(true);
  Run(GetParam().command);
  // A second program whose name holds a space, created so the link's target exists.
  const std::string other = root_.Path("other copy.exe");
  std::ofstream(FileSystemPath(other)) << "MZ";
  Run(GetParam().command, QtStylePath(other));
  ASSERT_EQ(boxes_.shown().size(), 4u);
  // The fourth box is a second confirmation, for the same link path.
  EXPECT_EQ(boxes_.shown()[3], (Shown{Shown::Kind::Notice, Confirmation()}));
  std::string expected = other;
  std::replace(expected.begin(), expected.end(), '/', '\\');
  EXPECT_EQ(ReadShellLinkTarget(LinkPath()), expected);
}

INSTANTIATE_TEST_SUITE_P(Commands, ShortcutCommandsTest, testing::ValuesIn(kCommands));

using ShortcutFoldersTest = ShortcutFixture;

TEST_F(ShortcutFoldersTest, AnUnknownFolderIsReportedBeforeAskingOrAfterTheMenuQuestion) {
  // Empty paths for all three folders. Desktop and autostart report the unknown folder before
  // asking; the menu command reports it only after a Yes.
  folders_ = {{ShortcutFolder::kDesktop, ""},
              {ShortcutFolder::kStartup, ""},
              {ShortcutFolder::kPrograms, ""}};
  Run(Command::Desktop);
  Run(Command::Autostart);
  boxes_.AnswerNextQuestion(true);
  Run(Command::Menu);
  const Shown unknown{Shown::Kind::Error, QStringLiteral("登録先のフォルダが見つかりません")};
  const Shown menuQuestion{Shown::Kind::Question,
                           QStringLiteral("スタートメニューのプログラムに登録しますか？")};
  EXPECT_EQ(boxes_.shown(), (std::vector<Shown>{unknown, unknown, menuQuestion, unknown}));
}

TEST_F(ShortcutFoldersTest, AFolderThatCannotBeMadeIsReportedAfterYes) {
  // The Programs path as the fixture set it, to check below that it was never created.
  const std::string programs = folders_[ShortcutFolder::kPrograms];
  WriteBytes(root_.Path("blocked"), "a file where a folder should be");
  // A folder below a plain file cannot be made.
  folders_[ShortcutFolder::kPrograms] = root_.Path("blocked") + "\\プログラム";
  boxes_.AnswerNextQuestion(true);
  Run(Command::Menu);
  ASSERT_EQ(boxes_.shown().size(), 2u);
  EXPECT_EQ(boxes_.shown()[1].kind, Shown::Kind::Error);
  EXPECT_TRUE(boxes_.shown()[1].text.startsWith(
      "フォルダ \"" + QString::fromStdString(folders_[ShortcutFolder::kPrograms]) +
      "\" を作成できません。"))
      << boxes_.shown()[1].text.toStdString();
  // The failed attempt creates nothing at the fixture's own Programs path either.
  EXPECT_FALSE(fs::exists(FileSystemPath(programs)));
}

TEST_F(ShortcutFoldersTest, AMissingFolderIsMadeAfterYes) {
  // Programs is absent at the start, so the Yes must create it before writing the link.
  const std::string programs = folders_[ShortcutFolder::kPrograms];
  boxes_.AnswerNextQuestion(true);
  Run(Command::Menu);
  EXPECT_EQ(ReadShellLinkTarget(programs + "\\Tarvola.lnk"), ProgramAsTheShellWantsIt());
}

TEST_F(ShortcutFoldersTest, AnUnknownExecutableIsReportedBeforeAsking) {
  // An empty executable path is refused before any question.
  Run(Command::Desktop, "");
  EXPECT_EQ(boxes_.shown(),
            (std::vector<Shown>{
                {Shown::Kind::Error, QStringLiteral("実行ファイルの場所がわかりません")}}));
}

}  // namespace
}  // namespace tarvola
