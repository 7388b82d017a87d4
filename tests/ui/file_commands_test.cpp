// The window's file commands on the doubles of the desktop services: Open, Save Data, drops,
// start-up with and without a command-line file, and the settings file at close.
#include "ui/file_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "files/comparison_data.h"
#include "files/file_names.h"
#include "platform/qt/qt_text.h"
#include "platform/system/path_names.h"
#include "resources/project_info.h"
#include "tests/files/data_file_fixtures.h"
#include "tests/support/profile_keys.h"
#include "tests/support/qt_printers.h"
#include "tests/support/test_services.h"

namespace tarvola {
namespace {

// Converts a UTF-8 std::string to a QString, so expected Qt values can be built from the fixture's
// std::string paths.
QString Q(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

// Bounds in the close tests are placed relative to this point, so the saved window lies on
// whatever primary screen the test runs on.
QPoint PrimaryTopLeft() {
  return QGuiApplication::primaryScreen()->geometry().topLeft();
}

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
 public:
  // The old value is read before it is overwritten so that the destructor can put it back.
  ScopedEnvironment(const char* name, const std::string& value) : name_(name), old_(qgetenv(name)) {
    qputenv(name, QByteArray::fromStdString(value));
  }
  // A null old value means the variable was not set, so it is removed again; otherwise the saved
  // bytes are written back.
  ~ScopedEnvironment() {
    if (old_.isNull()) {
      qunsetenv(name_);
    } else {
      qputenv(name_, old_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; every caller here passes a
  // string literal.
  const char* name_;
  QByteArray old_;
};

// A window with one edit (which takes text drops of its own) and the file commands over it.
struct WindowWithFileCommands {
  // The window is sized before FileCommands is built, and the centring tests expect exactly this
  // 481 by 380 size. The callback only counts its calls in mirrored, so a test can see that a load
  // reached it.
  WindowWithFileCommands(TestServices& services, const std::string& executablePath,
                         LastFolder& lastFolder) {
    window.resize(481, 380);
    commands = std::make_unique<FileCommands>(
        window, form, services.services(), lastFolder, [this] { ++mirrored; }, Q(executablePath));
  }
  QWidget window;
  // Owned by the window through its Qt parent. A test sends drag and drop events to it to show
  // that drops on a child control reach the file commands.
  QLineEdit* edit = new QLineEdit(&window);
  ComparisonForm form;
  int mirrored = 0;
  // Built in the constructor body, after window and form exist. Declared last, it is destroyed
  // first, before the window and form it holds references to.
  std::unique_ptr<FileCommands> commands;
};

class FileCommandsTest : public testing::Test {
 protected:
  std::string Folder() const { return folder.Path(""); }
  // As the settings file writes it.
  std::string NativeFolder() const { return ToUtf8(QDir::toNativeSeparators(Q(Folder()))); }

  // Member order matters: the paths below are derived from folder, and services and lastFolder
  // must exist before main takes references to them.
  TemporaryFolder folder;
  const std::string executable = folder.Path("tarvola");
  const std::string settingsPath = folder.Path("tarvola.ini");
  const std::string dataPath = folder.Path("route.dat");
  TestServices services;
  // A folder that no test creates. Requests that still show it prove that the dialog started from
  // the last folder before any file was chosen.
  LastFolder lastFolder{QStringLiteral("/nowhere/")};
  WindowWithFileCommands main{services, executable, lastFolder};
  ComparisonForm& form = main.form;
  QWidget& window = main.window;
  // These references alias main's members, so each test can use the fixture's window directly.
  FileCommands& commands = *main.commands;
};

TEST_F(FileCommandsTest, OpenLoadsTheChosenFileAndNamesTheWindowAfterIt) {
  // The answer is queued before the click, and the fake dialog hands it back to Open1Click.
  WriteBytes(dataPath, FileBytes({"[DATA]", "片道料金=230", "定期券金額=9430"}));
  services.fileDialogs.ChooseNext(Q(dataPath));
  commands.Open1Click();

  // Exactly one dialog was shown, and it was an Open dialog. Its request fields are checked one by
  // one below.
  ASSERT_EQ(services.fileDialogs.shown().size(), 1u);
  const FileDialogRequest& request = services.fileDialogs.shown()[0].request;
  EXPECT_EQ(services.fileDialogs.shown()[0].kind, FakeFileDialogs::Shown::Kind::Open);
  EXPECT_EQ(request.title, "データファイルを開く");
  EXPECT_EQ(request.filter, "データファイル(*.dat)|*.dat|すべてのファイル(*.*)|*.*");
  EXPECT_EQ(request.defaultExtension, "dat");
  EXPECT_EQ(request.initialFolder, "/nowhere/");
  // The last field of the data file shows that the whole file was read, not just its first entry.
  EXPECT_EQ(form.Edit(EditId::LabeledEdit5).text, "9430");
  // The mirror callback must have run after loading.
  EXPECT_GT(main.mirrored, 0);
  EXPECT_EQ(window.windowTitle(), "route.dat - Tarvola");
  // The folder of the chosen file becomes the last folder.
  EXPECT_EQ(lastFolder.Folder(), Q(Folder()));

  // Cancelling changes nothing.
  window.setWindowTitle(QStringLiteral("Tarvola"));
  // A distinct folder is set here, so a cancel that moved it would show up as a failure.
  lastFolder = LastFolder(QStringLiteral("/elsewhere/"));
  services.fileDialogs.CancelNext();
  commands.Open1Click();
  EXPECT_EQ(form.Edit(EditId::LabeledEdit5).text, "9430");
  EXPECT_EQ(window.windowTitle(), "Tarvola");
  EXPECT_EQ(lastFolder.Folder(), "/elsewhere/");
  EXPECT_TRUE(services.messageBoxes.shown().empty());

  // A name that does not exist resets every input and still names the window.
  services.fileDialogs.ChooseNext(Q(folder.Path("missing.dat")));
  // The file is missing, yet the title still takes its name and the last folder still moves to its
  // folder.
  commands.Open1Click();
  EXPECT_EQ(Shown(form), DefaultInputs());
  EXPECT_EQ(window.windowTitle(), "missing.dat - Tarvola");
  EXPECT_EQ(lastFolder.Folder(), Q(Folder()));

  // A name holding Qt's mark for modified windows shows as it is written.
  services.fileDialogs.ChooseNext(Q(folder.Path("a[*]b.dat")));
  commands.Open1Click();
  // winId() creates the native window so that windowHandle() is not null. The native title is
  // checked because that is where Qt would otherwise turn "[*]" into a modified mark.
  window.winId();
  EXPECT_EQ(window.windowHandle()->title(), "a[*]b.dat - Tarvola");
}

TEST_F(FileCommandsTest, SaveDataWritesTheFileConfirmsAndNamesTheWindow) {
  // The form is filled through its controls, so the saved file reflects what the user would have
  // entered.
  EnterInputs(form, {"230", 0, "20", 20, true, "10", 10, "11", 11, "", "9430"});
  services.fileDialogs.ChooseNext(Q(dataPath));
  commands.SaveAs1Click();

  ASSERT_EQ(services.fileDialogs.shown().size(), 1u);
  const FileDialogRequest& request = services.fileDialogs.shown()[0].request;
  EXPECT_EQ(services.fileDialogs.shown()[0].kind, FakeFileDialogs::Shown::Kind::Save);
  EXPECT_EQ(request.title, "名前を付けて保存");
  EXPECT_EQ(request.filter, "データファイル(*.dat)|*.dat|すべてのファイル(*.*)|*.*");
  EXPECT_EQ(request.defaultExtension, "dat");
  EXPECT_EQ(request.initialFolder, "/nowhere/");
  EXPECT_TRUE(request.overwritePrompt);
  // Exactly one notice appears, and it names the path with native separators.
  EXPECT_EQ(services.messageBoxes.shown(),
            (std::vector<FakeMessageBoxes::Shown>{
                {FakeMessageBoxes::Shown::Kind::Notice,
                 QDir::toNativeSeparators(Q(dataPath)) + " に保存しました。"}}));
  EXPECT_EQ(window.windowTitle(), "route.dat - Tarvola");
  EXPECT_EQ(lastFolder.Folder(), Q(Folder()));

  // Reloading the file into a fresh form must reproduce every input.
  ComparisonForm loaded;
  LoadComparisonData(dataPath, loaded);
  EXPECT_EQ(Shown(loaded), Shown(form));
  // The file records its own path on a CRLF line encoded as CP932.
  EXPECT_NE(ReadBytes(dataPath).find(Utf8ToCp932("ファイル名=" + dataPath + "\r\n")),
            std::string::npos);

  // The dialog offers the name chosen the time before.
  services.fileDialogs.CancelNext();
  commands.SaveAs1Click();
  EXPECT_EQ(services.fileDialogs.shown()[1].request.fileName, "route.dat");
  EXPECT_EQ(services.fileDialogs.shown()[1].request.initialFolder, Q(Folder()));
}

TEST_F(FileCommandsTest, AFailedSaveIsReportedAndChangesNothing) {
  const std::string oldBytes = FileBytes({"[DATA]", "片道料金=120"});
  WriteBytes(dataPath, oldBytes);
  // Making the file read-only makes the save fail.
  ASSERT_EQ(chmod(dataPath.c_str(), 0444), 0);
  window.setWindowTitle(QStringLiteral("Tarvola"));
  EnterInputs(form, {"230", 1, "10", 10, true, "10", 10, "11", 11, "", "9430"});

  services.fileDialogs.ChooseNext(Q(dataPath));
  commands.SaveAs1Click();

  EXPECT_EQ(services.messageBoxes.shown(),
            (std::vector<FakeMessageBoxes::Shown>{
                {FakeMessageBoxes::Shown::Kind::Error,
                 QDir::toNativeSeparators(Q(dataPath)) + " に書き込めません"}}));
  // After the failure the title, the last folder and the file's bytes are all as they were before
  // the save.
  EXPECT_EQ(window.windowTitle(), "Tarvola");
  EXPECT_EQ(lastFolder.Folder(), "/nowhere/");
  EXPECT_EQ(ReadBytes(dataPath), oldBytes);
}

// Drops on any control of the window load the first file, however long its path, and never
// paste its name into an edit.
TEST_F(FileCommandsTest, ADropLoadsTheFirstFileOnly) {
#ifdef _WIN32
  // Windows' file functions take paths of MAX_PATH (260) characters at most (docs/windows.md).
  constexpr std::size_t kNameLength = 60;
#else
  // Two 120-character folder names push the full path past 255 bytes, which the ASSERT_GT below
  // checks.
  constexpr std::size_t kNameLength = 120;
#endif
  const std::string deepFolder =
      folder.Path(std::string(kNameLength, 'a')) + "/" + std::string(kNameLength, 'b');
  ASSERT_TRUE(QDir().mkpath(Q(deepFolder)));
  const std::string first = deepFolder + "/経路.dat";
#ifndef _WIN32
  ASSERT_GT(first.size(), 255u);
#endif
  WriteBytes(first, FileBytes({"[DATA]", "片道料金=230"}));
  WriteBytes(dataPath, FileBytes({"[DATA]", "片道料金=999"}));

  QMimeData data;
  // Three files are dropped; only the first is loaded, and the second holds a different fare so a
  // wrong pick would show.
  data.setUrls({QUrl::fromLocalFile(Q(first)), QUrl::fromLocalFile(Q(dataPath)),
                QUrl::fromLocalFile(Q(settingsPath))});
  // The path is also offered as text. If the edit took the text drop, its own text would no longer
  // be empty.
  data.setText(Q(first));
  // The enter event must be accepted, or a real drag would never deliver the drop.
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(main.edit, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  // Sent to the child edit, not the window, to show that the commands catch drops on any control.
  QApplication::sendEvent(main.edit, &drop);

  EXPECT_TRUE(drop.isAccepted());
  EXPECT_EQ(form.Edit(EditId::LabeledEdit1).text, "230");
  EXPECT_EQ(main.edit->text(), "");
  EXPECT_EQ(window.windowTitle(), "経路.dat - Tarvola");
  // The expected folder is normalised to '/' separators, as the last folder holds it.
  EXPECT_EQ(lastFolder.Folder(), QDir::fromNativeSeparators(Q(deepFolder + "/")));

  // A file that leaves no fare gives the title alone.
  commands.LoadDroppedFile(Q(settingsPath));
  EXPECT_EQ(form.Edit(EditId::LabeledEdit1).text, "");
  EXPECT_EQ(window.windowTitle(), "Tarvola");
  EXPECT_EQ(lastFolder.Folder(), Q(Folder()));
}

TEST_F(FileCommandsTest, FirstStartCentresTheWindowWithEverythingAtItsDefault) {
  // With no argument and no settings file, the call returns false. For a 1920 by 1080 screen at
  // the origin the expected rectangle starts at ((1920-481)/2, (1080-380)/2) = (719, 350).
  EXPECT_FALSE(commands.RestoreAtStartup({}));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(window.geometry(), QRect(screen.left() + (screen.width() - 481) / 2,
                                     screen.top() + (screen.height() - 380) / 2, 481, 380));
  EXPECT_EQ(window.windowState(), Qt::WindowNoState);
  EXPECT_EQ(Shown(form), DefaultInputs());
  EXPECT_EQ(window.windowTitle(), "Tarvola");
  EXPECT_EQ(lastFolder.Folder(), Q(Folder()));
  // The settings file sits beside the executable and carries its name with .ini added.
  EXPECT_EQ(commands.SettingsPath(), Q(settingsPath));
}

TEST_F(FileCommandsTest, TheCommandLineFileReplacesTheKeptInputs) {
  // The settings file keeps inputs, because state saving is on, including a fare and a pass price.
  WriteBytes(settingsPath,
             FileBytes({"[MODE]", "状態保存=1", "[DATA]", "片道料金=120", "定期券金額=5000"}));
  WriteBytes(dataPath, FileBytes({"[DATA]", "片道料金=230"}));

  // The command-line file replaces the kept inputs entirely. LabeledEdit5 stays empty instead of
  // taking the kept 5000, so nothing is merged.
  EXPECT_TRUE(commands.RestoreAtStartup(dataPath));
  EXPECT_EQ(form.Edit(EditId::LabeledEdit1).text, "230");
  EXPECT_EQ(form.Edit(EditId::LabeledEdit5).text, "");
  EXPECT_EQ(window.windowTitle(), "route.dat - Tarvola");
  EXPECT_EQ(lastFolder.Folder(), Q(Folder()));
}

// The settings file named as the argument: the title alone when spelled as the settings path, the
// file's name when spelled otherwise, and the title alone when the file leaves no fare.
TEST_F(FileCommandsTest, StartUpCaptionFollowsTheArgument) {
  WriteBytes(settingsPath, FileBytes({"[DATA]", "片道料金=120"}));
  // The second case names the same file with "./" in its path; that different spelling is enough
  // to show the file's name in the title.
  const struct {
    std::string argument;
    const char* caption;
  } cases[] = {
      {settingsPath, "Tarvola"},
      {Folder() + "./tarvola.ini", "tarvola.ini - Tarvola"},
      {folder.Path("missing.dat"), "Tarvola"},
  };
  // Each case builds a fresh window and LastFolder, so no title or folder carries over from the
  // case before.
  for (const auto& entry : cases) {
    LastFolder startFolder;
    WindowWithFileCommands started(services, executable, startFolder);
    started.commands->RestoreAtStartup(entry.argument);
    EXPECT_EQ(started.window.windowTitle(), entry.caption) << entry.argument;
    // The last folder is the argument's folder, even when the file is missing.
    EXPECT_EQ(startFolder.Folder(), Q(FolderOfPath(entry.argument))) << entry.argument;
  }
}

TEST_F(FileCommandsTest, ACloseWithTheOptionOffThenOn) {
  // The file has known sections plus a [USER] section.
  WriteBytes(settingsPath, FileBytes({"[POSITION]", "Left=1", "[MODE]", "状態保存=1", "[DATA]",
                                      "片道料金=120", "[USER]", "u=1"}));
  // With the option off, the position, mode and data sections are dropped, [USER] is kept, and
  // [PROGRAM] is rewritten with the program's name, folder and version.
  commands.SaveAtClose(false);
  EXPECT_EQ(ReadBytes(settingsPath),
            FileBytes({"[USER]", "u=1", "[PROGRAM]", "Name=tarvola", "Path=" + NativeFolder(),
                       "Version=" + std::string(AppVersion)}));

  // With the option on the next start reproduces the window, the option and the inputs.
  const QRect bounds(PrimaryTopLeft() + QPoint(30, 40), QSize(520, 410));
  window.setGeometry(bounds);
  EnterInputs(form, {"230", 0, "20", 20, false, "10", 10, "11", 11, "2100", "9430"});
  lastFolder = LastFolder(QStringLiteral("/home/jo/"));
  commands.SaveAtClose(true);
  // The kept folder is written with native separators.
  const std::string keptFolder = ToUtf8(QDir::toNativeSeparators(QStringLiteral("/home/jo/")));
  EXPECT_NE(ReadBytes(settingsPath).find(Utf8ToCp932("\r\nフォルダ=" + keptFolder + "\r\n")),
            std::string::npos);

  LastFolder nextFolder;
  WindowWithFileCommands next(services, executable, nextFolder);
  // Returns true because kept settings were restored.
  EXPECT_TRUE(next.commands->RestoreAtStartup({}));
  EXPECT_EQ(next.window.geometry(), bounds);
  EXPECT_EQ(next.window.windowState(), Qt::WindowNoState);
  EXPECT_EQ(Shown(next.form), Shown(form));
  // The next window falls back to the settings file's folder.
  EXPECT_EQ(nextFolder.Folder(), Q(Folder()));  // the kept folder does not come back
  EXPECT_TRUE(services.messageBoxes.shown().empty());
}

TEST_F(FileCommandsTest, AMaximisedCloseStartsMaximisedOverTheNormalBounds) {
  // The window starts 300 pixels left of the primary screen's edge. The saved Right is Left plus
  // width: -300 + 500 = 200.
  const QRect bounds(PrimaryTopLeft() + QPoint(-300, 50), QSize(500, 400));
  window.setGeometry(bounds);
  window.showMaximized();
  ASSERT_TRUE(window.isMaximized());
  commands.SaveAtClose(true);
  // Hidden so that the maximised window does not overlap the next one.
  window.hide();
  const ProfileDocument settings = ProfileDocument::FromBytes(ReadBytes(settingsPath));
  // Missing keys would read as the defaults given here, which differ from the expected values.
  EXPECT_EQ(ReadInteger(settings, "POSITION", "State", -1), 2);
  EXPECT_EQ(ReadInteger(settings, "POSITION", "ShowCmd", -1), 3);
  EXPECT_EQ(ReadInteger(settings, "POSITION", "Left", 0), -300);
  EXPECT_EQ(ReadInteger(settings, "POSITION", "Right", 0), 200);

  LastFolder nextFolder;
  WindowWithFileCommands next(services, executable, nextFolder);
  next.commands->RestoreAtStartup({});
  EXPECT_TRUE(next.window.windowState() & Qt::WindowMaximized);
  // The window comes back maximised, with the saved bounds as its normal geometry underneath.
  EXPECT_EQ(next.window.normalGeometry(), bounds);
}

TEST_F(FileCommandsTest, AHandWrittenStateTwoStartsMaximisedOverACentredWindow) {
  // The lowercase "state" is still honoured. With no edges given, the normal geometry is centred
  // as on a first start.
  WriteBytes(settingsPath, FileBytes({"[POSITION]", "state=2"}));
  commands.RestoreAtStartup({});
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(window.normalGeometry(), QRect(screen.left() + (screen.width() - 481) / 2,
                                           screen.top() + (screen.height() - 380) / 2, 481, 380));
}

// The configuration folder on Windows is %APPDATA% (SHGetKnownFolderPath), which a test cannot
// move, and Wine as root cannot make a folder unwritable: these two run on Linux.
#ifndef _WIN32
// A settings file beside the program that may not be written is read once and the settings
// then live in the configuration folder; only when that cannot be written either is the failure
// reported, once.
TEST_F(FileCommandsTest, ASettingsFileThatCannotBeWrittenMovesToTheConfigurationFolder) {
  const std::string oldBytes = FileBytes({"[PROGRAM]", "Name=old", "[DATA]", "片道料金=120"});
  WriteBytes(settingsPath, oldBytes);
  // The settings beside the program are made read-only, and the configuration home points into the
  // temporary folder.
  ASSERT_EQ(chmod(settingsPath.c_str(), 0444), 0);
  const std::string configHome = folder.Path("config");
  const std::string kept = configHome + "/tarvola/tarvola.ini";
  {
    // The environment change lasts only for this block.
    const ScopedEnvironment environment("XDG_CONFIG_HOME", configHome);
    LastFolder startFolder;
    WindowWithFileCommands first(services, executable, startFolder);
    first.commands->RestoreAtStartup({});
    EXPECT_EQ(first.form.Edit(EditId::LabeledEdit1).text, "120");
    first.form.SetEditText(EditId::LabeledEdit1, "230");
    // The save goes to the configuration folder without any message.
    first.commands->SaveAtClose(true);
    EXPECT_TRUE(services.messageBoxes.shown().empty());

    LastFolder nextFolder;
    WindowWithFileCommands next(services, executable, nextFolder);
    next.commands->RestoreAtStartup({});
    EXPECT_EQ(next.form.Edit(EditId::LabeledEdit1).text, "230");
    // A later start reads from the configuration copy and reports it as the settings path.
    EXPECT_EQ(next.commands->SettingsPath(), Q(kept));
  }
  // The read-only file beside the program is never rewritten.
  EXPECT_EQ(ReadBytes(settingsPath), oldBytes);

  // A plain file stands where the configuration home should be, so no folder can be made beneath
  // it and the save cannot succeed anywhere.
  WriteBytes(folder.Path("no-folder"), "a file");
  const ScopedEnvironment environment("XDG_CONFIG_HOME", folder.Path("no-folder"));
  LastFolder startFolder;
  WindowWithFileCommands stuck(services, executable, startFolder);
  // Exactly one error appears, and it names the configuration path that failed.
  stuck.commands->SaveAtClose(true);
  EXPECT_EQ(services.messageBoxes.shown(),
            (std::vector<FakeMessageBoxes::Shown>{
                {FakeMessageBoxes::Shown::Kind::Error,
                 Q(folder.Path("no-folder/tarvola/tarvola.ini")) + " に書き込めません"}}));
  EXPECT_EQ(ReadBytes(settingsPath), oldBytes);
}

// Installed where the user may not write: the settings go to $XDG_CONFIG_HOME/tarvola and come
// back from there.
TEST_F(FileCommandsTest, AReadOnlyProgramFolderKeepsTheSettingsInTheConfigurationFolder) {
  const std::string programFolder = folder.Path("bin");
  const std::string configHome = folder.Path("config");
  const std::string kept = configHome + "/tarvola/tarvola.ini";
  std::filesystem::create_directories(programFolder);
  // A folder the program cannot write into.
  ASSERT_EQ(chmod(programFolder.c_str(), 0555), 0);
  const ScopedEnvironment environment("XDG_CONFIG_HOME", configHome);

  LastFolder startFolder;
  WindowWithFileCommands installed(services, programFolder + "/tarvola", startFolder);
  // The configuration path is chosen at construction, before anything is saved.
  EXPECT_EQ(installed.commands->SettingsPath(), Q(kept));
  EnterInputs(installed.form, {"230", 1, "10", 10, true, "10", 10, "11", 11, "", "9430"});
  installed.commands->SaveAtClose(true);
  EXPECT_TRUE(services.messageBoxes.shown().empty());

  LastFolder nextFolder;
  WindowWithFileCommands next(services, programFolder + "/tarvola", nextFolder);
  // The inputs come back from the configuration copy.
  EXPECT_TRUE(next.commands->RestoreAtStartup(std::string()));
  EXPECT_EQ(Shown(next.form), Shown(installed.form));
  // The last folder defaults to the folder of the settings file in use.
  EXPECT_EQ(nextFolder.Folder(), Q(configHome + "/tarvola/"));
  // [PROGRAM] Path records the program's folder, not the folder the file is written in.
  EXPECT_NE(ReadBytes(kept).find("\r\nPath=" + programFolder + "/\r\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(programFolder + "/tarvola.ini"));
}
#endif

// Covers no argument, an empty argument, several arguments where only the first counts, a relative
// path resolved against the current directory, and a name whose bytes are kept as they are.
TEST(FileCommandsArgumentTest, TakesTheFirstArgumentAsThePathsBytes) {
  const struct {
    std::vector<const char*> argv;
    std::string path;
  } cases[] = {
      {{"tarvola"}, ""},
      {{"tarvola", ""}, ""},
#ifdef _WIN32
      // UTF-8, with Qt's separators.
      {{"tarvola", "C:\\data\\a.dat", "C:\\data\\b.dat"}, "C:/data/a.dat"},
      {{"tarvola", "sub/a.dat"}, ToUtf8(QDir::currentPath()) + "/sub/a.dat"},
      {{"tarvola", "D:/データ/経路.dat"}, "D:/データ/経路.dat"},
#else
      {{"tarvola", "/data/a.dat", "/data/b.dat"}, "/data/a.dat"},
      {{"tarvola", "sub/a.dat"}, ToUtf8(QDir::currentPath()) + "/sub/a.dat"},
      {{"tarvola", "/data/\xFF\xFE.dat"}, "/data/\xFF\xFE.dat"},
#endif
  };
  for (const auto& entry : cases) {
    EXPECT_EQ(
        FileCommands::CommandLineDataFile(static_cast<int>(entry.argv.size()), entry.argv.data()),
        entry.path);
  }
}

// A name that is no valid text still reaches the file; only the caption shows it replaced. (On
// Windows every name is text.)
#ifndef _WIN32
TEST_F(FileCommandsTest, TheCommandLineFileMayHaveANameOfAnyBytes) {
  // The bytes are not valid UTF-8, yet the file is read by those exact bytes. Only the title shows
  // each bad byte as U+FFFD.
  const std::string bytePath = folder.Path("\xFF\xFE.dat");
  WriteBytes(bytePath, FileBytes({"[DATA]", "片道料金=230"}));
  commands.RestoreAtStartup(bytePath);
  EXPECT_EQ(form.Edit(EditId::LabeledEdit1).text, "230");
  EXPECT_EQ(window.windowTitle(), "\uFFFD\uFFFD.dat - Tarvola");
  EXPECT_EQ(lastFolder.Folder(), Q(Folder()));
}
#endif

}  // namespace
}  // namespace tarvola
