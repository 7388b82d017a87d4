// Windows only: shortcut files written into the user's desktop, start-up and start menu programs
// folders and loaded back through the shell link object, and the settings' fallback folder.
#include "platform/system/shell_links.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/system/executable_path.h"
#include "platform/system/folders.h"
#include "tests/support/temporary_folder.h"

namespace tarvola {
namespace {

// Built from a u8string so that std::filesystem reads the bytes as UTF-8 and not in the ANSI code
// page of Windows.
std::filesystem::path PathOfUtf8(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

TEST(ShellLinksTest, EachFolderGetsALinkToTheExecutableThatLoadsBack) {
  const std::string target = ExecutablePath();
  // The process id keeps parallel runs apart, and the Japanese letters and ".Lnk" spelling check
  // non-ASCII names and letter case.
  const std::string name = "Tarvola テスト " + std::to_string(GetCurrentProcessId()) + ".Lnk";
  for (const ShortcutFolder kind :
       {ShortcutFolder::kDesktop, ShortcutFolder::kStartup, ShortcutFolder::kPrograms}) {
    const std::string folder = ShortcutFolderPath(kind);
    ASSERT_FALSE(folder.empty()) << static_cast<int>(kind);
    // The folder may not exist yet for this user.
    std::filesystem::create_directories(PathOfUtf8(folder));
    const std::string link = folder + "\\" + name;

    const std::optional<Failure> written = WriteShellLink(link, target);
    // The streamed message is only built when the check fails, so written holds a failure whenever
    // Describe runs.
    ASSERT_FALSE(written) << written->Describe();
    EXPECT_EQ(ReadShellLinkTarget(link), target) << link;
    // Written again, the file is replaced and still names the target.
    ASSERT_FALSE(WriteShellLink(link, target));
    EXPECT_EQ(ReadShellLinkTarget(link), target) << link;
    // Removed so the user's real folders keep no test shortcut.
    std::filesystem::remove(PathOfUtf8(link));
  }
  // The kinds map to different folders.
  EXPECT_NE(ShortcutFolderPath(ShortcutFolder::kDesktop),
            ShortcutFolderPath(ShortcutFolder::kStartup));
}

TEST(ShellLinksTest, ALinkThatCannotBeSavedIsReported) {
  TemporaryFolder folder;
  const std::optional<Failure> written =
      WriteShellLink(folder.Path("missing\\Tarvola.Lnk"), ExecutablePath());
  ASSERT_TRUE(written);
  EXPECT_EQ(written->step, "save the shortcut");
  EXPECT_EQ(ReadShellLinkTarget(folder.Path("missing\\Tarvola.Lnk")), "");
  // A failed save leaves no partial file behind.
  EXPECT_TRUE(folder.Entries().empty());
}

TEST(UserSettingsHomeTest, IsTheRoamingApplicationDataFolder) {
  const std::string home = UserSettingsHome();
  ASSERT_FALSE(home.empty());
  EXPECT_TRUE(std::filesystem::is_directory(PathOfUtf8(home))) << home;
  const char* appData = std::getenv("APPDATA");
  ASSERT_NE(appData, nullptr);
  // The settings home is the APPDATA folder exactly as the environment gives it.
  EXPECT_EQ(home, appData);
}

}  // namespace
}  // namespace tarvola
