// Where the settings file lies: the choice between beside the executable and the user's
// configuration folder, and a settings file kept and found again in either place.
#include "files/settings_location.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "files/settings_file.h"
#include "platform/system/profile_file.h"
#include "tests/files/data_file_fixtures.h"

namespace tarvola {
namespace {

// One choice to check: the executable's path, the configuration home, what the probe reports, and
// the paths expected for reading and for writing.
struct ChoiceCase {
  const char* name;
  const char* executable;
  const char* configHome;
  std::set<std::string> existing;     // paths the probe reports as existing
  std::set<std::string> writable;     // folders the probe reports as writable
  std::set<std::string> replaceable;  // existing files the probe reports as writable
  const char* read;
  const char* written;
};

// Each case's choice, with a probe that answers from the case's sets.
template <std::size_t N>
void ExpectChoices(const ChoiceCase (&cases)[N]) {
  // The probe is built anew for each case, with its three callbacks in the order existence, folder
  // writability, file writability. They capture the case by reference and are used only inside
  // this iteration.
  for (const ChoiceCase& c : cases) {
    const SettingsPlaceProbe probe{
        [&](const std::string& path) { return c.existing.contains(path); },
        [&](const std::string& folder) { return c.writable.contains(folder); },
        [&](const std::string& path) { return c.replaceable.contains(path); }};
    const SettingsFilePaths chosen = ChooseSettingsFilePaths(c.executable, c.configHome, probe);
    EXPECT_EQ(chosen.read, c.read) << c.name;
    EXPECT_EQ(chosen.write, c.written) << c.name;
  }
}

#ifdef _WIN32
// The counterpart of the XDG fallback: %APPDATA%\Tarvola\ when the program's folder may not be
// written.
TEST(SettingsLocationTest, FallsBackToTheApplicationDataFolderOnWindows) {
  // The same choices with backslash paths: the subfolder is Tarvola, and a configuration folder
  // that already ends in a separator does not get a second one.
  const ChoiceCase cases[] = {
      {"program folder writable",
       "C:\\Tarvola\\Tarvola.exe",
       "C:\\Users\\a\\AppData\\Roaming",
       {},
       {"C:\\Tarvola\\"},
       {},
       "C:\\Tarvola\\Tarvola.ini",
       "C:\\Tarvola\\Tarvola.ini"},
      {"a file beside that may not be written, none in the configuration folder",
       "C:\\Program Files\\Tarvola\\Tarvola.exe",
       "C:\\Users\\a\\AppData\\Roaming",
       {"C:\\Program Files\\Tarvola\\Tarvola.ini"},
       {},
       {},
       "C:\\Program Files\\Tarvola\\Tarvola.ini",
       "C:\\Users\\a\\AppData\\Roaming\\Tarvola\\Tarvola.ini"},
      {"read-only folder, no file",
       "C:\\Program Files\\Tarvola\\Tarvola.exe",
       "C:\\Users\\a\\AppData\\Roaming",
       {},
       {},
       {},
       "C:\\Users\\a\\AppData\\Roaming\\Tarvola\\Tarvola.ini",
       "C:\\Users\\a\\AppData\\Roaming\\Tarvola\\Tarvola.ini"},
      {"configuration folder with its separator",
       "C:\\Program Files\\T\\fares.exe",
       "D:\\Roaming\\",
       {},
       {},
       {},
       "D:\\Roaming\\Tarvola\\fares.ini",
       "D:\\Roaming\\Tarvola\\fares.ini"},
  };
  ExpectChoices(cases);
}

// The probe reads UTF-8 paths as such, not in the Windows code page.
TEST(SettingsLocationTest, TheSystemProbeFindsAFileWithAJapaneseName) {
  TemporaryFolder folder;
  const std::string path = folder.Path("定期券.ini");
  // The UTF-8 bytes go through std::u8string so that std::filesystem takes them as UTF-8 when
  // writing the file, whatever the code page.
  std::ofstream(std::filesystem::path(std::u8string(path.begin(), path.end()))) << "[DATA]";
  EXPECT_TRUE(SystemSettingsPlaceProbe().exists(path));
  // A missing file in the same folder must still read as absent, so the true answer above cannot
  // come from a probe that always says yes.
  EXPECT_FALSE(SystemSettingsPlaceProbe().exists(folder.Path("回数券.ini")));
}
#else
TEST(SettingsLocationTest, ChoosesBesideTheExecutableWhereThatWorks) {
  // The cases spell out the rule. A file beside that may be written is used for both paths. One
  // that may not be written is read until the configuration folder has its own file, and is
  // written there. With no file beside, a writable program folder decides. The folder's
  // writability does not matter once the file exists, the subfolder is tarvola whatever the
  // executable is called, and an empty configuration home keeps both paths beside even when
  // nothing there may be written.
  const ChoiceCase cases[] = {
      {"folder writable, no file yet",
       "/opt/t/tarvola",
       "/home/a/.config",
       {},
       {"/opt/t/"},
       {},
       "/opt/t/tarvola.ini",
       "/opt/t/tarvola.ini"},
      {"a file beside that may be written",
       "/usr/bin/tarvola",
       "/home/a/.config",
       {"/usr/bin/tarvola.ini", "/home/a/.config/tarvola/tarvola.ini"},
       {},
       {"/usr/bin/tarvola.ini"},
       "/usr/bin/tarvola.ini",
       "/usr/bin/tarvola.ini"},
      {"a file beside that may not be written, none in the configuration folder",
       "/usr/bin/tarvola",
       "/home/a/.config",
       {"/usr/bin/tarvola.ini"},
       {"/usr/bin/"},
       {},
       "/usr/bin/tarvola.ini",
       "/home/a/.config/tarvola/tarvola.ini"},
      {"a file beside that may not be written, one in the configuration folder",
       "/usr/bin/tarvola",
       "/home/a/.config",
       {"/usr/bin/tarvola.ini", "/home/a/.config/tarvola/tarvola.ini"},
       {"/usr/bin/"},
       {},
       "/home/a/.config/tarvola/tarvola.ini",
       "/home/a/.config/tarvola/tarvola.ini"},
      {"read-only folder, no file",
       "/usr/bin/tarvola",
       "/home/a/.config",
       {},
       {},
       {},
       "/home/a/.config/tarvola/tarvola.ini",
       "/home/a/.config/tarvola/tarvola.ini"},
      {"only the configuration folder's file",
       "/usr/bin/tarvola",
       "/home/a/.config",
       {"/home/a/.config/tarvola/tarvola.ini"},
       {},
       {},
       "/home/a/.config/tarvola/tarvola.ini",
       "/home/a/.config/tarvola/tarvola.ini"},
      {"the same file name, extension replaced",
       "/usr/lib/x/tarvola.bin",
       "/cfg/",
       {},
       {},
       {},
       "/cfg/tarvola/tarvola.ini",
       "/cfg/tarvola/tarvola.ini"},
      {"other executable name",
       "/usr/bin/fares",
       "/cfg",
       {},
       {},
       {},
       "/cfg/tarvola/fares.ini",
       "/cfg/tarvola/fares.ini"},
      {"another file's existence does not count",
       "/usr/bin/tarvola",
       "/cfg",
       {"/usr/bin/tarvola", "/usr/bin/fares.ini"},
       {},
       {"/usr/bin/tarvola"},
       "/cfg/tarvola/tarvola.ini",
       "/cfg/tarvola/tarvola.ini"},
      {"no configuration folder known",
       "/usr/bin/tarvola",
       "",
       {"/usr/bin/tarvola.ini"},
       {},
       {},
       "/usr/bin/tarvola.ini",
       "/usr/bin/tarvola.ini"},
  };
  ExpectChoices(cases);
}

// A program unpacked in one folder and the user's configuration folder, on real files. The
// program's folder is made read-only (no write bit, which counts also for root). Windows folders
// have no write bit, and under Wine as root every folder may be written.
class SettingsPlacesTest : public testing::Test {
 protected:
  // Both folders exist before each test, but the configuration subfolder tarvola does not, so a
  // save has to make it.
  SettingsPlacesTest() {
    std::filesystem::create_directories(programFolder);
    std::filesystem::create_directories(configHome);
  }
  // The destructor body runs before the members are destroyed, so the program folder is writable
  // again by the time root goes; the entries of a folder without the write bit cannot be removed.
  ~SettingsPlacesTest() override { chmod(programFolder.c_str(), 0755); }

  // Asks the real file system; in these fixtures reading and writing are expected to agree.
  std::string Chosen() const {
    const SettingsFilePaths paths =
        ChooseSettingsFilePaths(executable, configHome, SystemSettingsPlaceProbe());
    EXPECT_EQ(paths.read, paths.write);
    return paths.write;
  }
  // 0555 takes away every write bit but keeps the folder readable and searchable.
  void MakeProgramFolderReadOnly() const { ASSERT_EQ(chmod(programFolder.c_str(), 0555), 0); }

  // root must stay first: members start in declaration order, and each path below is built from
  // root or from an earlier path.
  TemporaryFolder root;
  const std::string programFolder = root.Path("program");
  const std::string executable = programFolder + "/tarvola";
  const std::string beside = programFolder + "/tarvola.ini";
  const std::string configHome = root.Path("config");
  const std::string inConfig = configHome + "/tarvola/tarvola.ini";
};

TEST_F(SettingsPlacesTest, AFileBesideTheExecutableWinsWhileItMayBeWritten) {
  EXPECT_EQ(Chosen(), beside) << "a writable program folder";

  WriteBytes(beside, FileBytes({"[DATA]", "片道料金=120"}));
  std::filesystem::create_directories(configHome + "/tarvola");
  WriteBytes(inConfig, FileBytes({"[DATA]", "片道料金=999"}));
  // A file beside that may be written wins over an existing one in the configuration folder,
  // whatever the two files hold.
  EXPECT_EQ(Chosen(), beside);

  MakeProgramFolderReadOnly();
  EXPECT_EQ(Chosen(), inConfig) << "the file beside cannot be replaced in a read-only folder";
  // With the folder writable again, the file's own mode 0444 is enough to move the choice.
  ASSERT_EQ(chmod(programFolder.c_str(), 0755), 0);
  ASSERT_EQ(chmod(beside.c_str(), 0444), 0);
  EXPECT_EQ(Chosen(), inConfig) << "a read-only file beside";
}

// A settings file beside the program that may not be written is the starting point once; the
// first close writes the configuration folder's file, which every later start reads.
TEST_F(SettingsPlacesTest, AReadOnlyFileBesideSeedsTheConfigurationFolderOnce) {
  // 状態保存=1 turns the option on, so the close below writes [DATA] with the changed fare.
  WriteBytes(beside, FileBytes({"[MODE]", "状態保存=1", "[DATA]", "片道料金=120"}));
  ASSERT_EQ(chmod(beside.c_str(), 0444), 0);
  const SettingsFilePaths first =
      ChooseSettingsFilePaths(executable, configHome, SystemSettingsPlaceProbe());
  EXPECT_EQ(first.read, beside);
  // The file is read from beside but, since it may not be written, saved into the configuration
  // folder.
  EXPECT_EQ(first.write, inConfig);

  ComparisonForm form;
  const StartupSettings startup =
      ReadStartupSettings(ReadProfileFile(first.read), PlacementDefaults());
  ApplyComparisonData(startup.data, form);
  EXPECT_EQ(form.Edit(EditId::LabeledEdit1).text, "120");
  form.SetEditText(EditId::LabeledEdit1, "230");
  // A default CloseSettings with only the option carried over from start-up.
  CloseSettings close;
  close.saveState = startup.saveState;
  const std::optional<Failure> saved = SaveSettingsAtClose(first.write, close, form);
  ASSERT_FALSE(saved) << saved->Describe();

  // Now the configuration folder has a file and the one beside is still read-only, so both paths
  // point there.
  EXPECT_EQ(Chosen(), inConfig);
  ComparisonForm next;
  ApplyComparisonData(ReadStartupSettings(ReadProfileFile(inConfig), PlacementDefaults()).data,
                      next);
  EXPECT_EQ(next.Edit(EditId::LabeledEdit1).text, "230");
  // The file beside keeps its bytes, so it seeds only the first start.
  EXPECT_EQ(ReadBytes(beside), FileBytes({"[MODE]", "状態保存=1", "[DATA]", "片道料金=120"}));
}

TEST_F(SettingsPlacesTest, AReadOnlyProgramFolderKeepsTheSettingsInTheConfigurationFolder) {
  MakeProgramFolderReadOnly();
  const std::string path = Chosen();
  ASSERT_EQ(path, inConfig);

  ComparisonForm form;
  EnterInputs(form, {"230", 1, "10", 10, true, "10", 10, "11", 11, "", "9430"});
  CloseSettings close;
  close.executableName = "tarvola";
  // Given with its trailing separator, the same form the written Path= value carries.
  close.executableFolder = programFolder + "/";
  close.saveState = true;
  close.placement = {0, 1, -1, -1, 40, 30, 521, 430};
  close.state = WindowState::Maximized;
  const std::optional<Failure> saved = SaveSettingsAtClose(path, close, form);
  ASSERT_FALSE(saved) << saved->Describe();

  struct stat status {};
  // The save made the tarvola subfolder itself, with the owner-only rights 0700.
  ASSERT_EQ(stat((configHome + "/tarvola").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u) << "the folder made for the settings";
  // Nothing is written into the read-only program folder.
  EXPECT_FALSE(std::filesystem::exists(beside));

  // The next start finds the same file and reads it back.
  EXPECT_EQ(Chosen(), path);
  // Reading the saved file back restores the option, the placement, the maximised state and every
  // input.
  const StartupSettings startup = ReadStartupSettings(ReadProfileFile(path), PlacementDefaults());
  EXPECT_TRUE(startup.saveState);
  EXPECT_EQ(startup.placement.left, 40);
  EXPECT_EQ(startup.placement.bottom, 430);
  EXPECT_EQ(startup.state, WindowState::Maximized);
  ComparisonForm restored;
  ApplyComparisonData(startup.data, restored);
  EXPECT_EQ(Shown(restored), Shown(form));
}

#endif

// Outside the platform switch: the configuration folder's parent is a regular file, so making the
// folder fails, the save reports it, and the file in the way is left as it was.
TEST(SettingsPlacesFailureTest, AConfigurationFolderThatCannotBeMadeFailsTheSave) {
  TemporaryFolder root;
  WriteBytes(root.Path("file"), "not a folder");
  ComparisonForm form;
  CloseSettings close;
  const std::optional<Failure> saved =
      SaveSettingsAtClose(root.Path("file/tarvola/tarvola.ini"), close, form);
  ASSERT_TRUE(saved);
  EXPECT_NE(saved->Describe().find("create the folder"), std::string::npos) << saved->Describe();
  EXPECT_EQ(ReadBytes(root.Path("file")), "not a folder");
}

}  // namespace
}  // namespace tarvola
