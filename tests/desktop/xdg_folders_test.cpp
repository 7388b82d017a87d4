// XDG base directories and the desktop folder of user-dirs.dirs, from a given environment.
#include "desktop/xdg_folders.h"

#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace tarvola {
namespace {

// Gives the code under test a fixed environment instead of the process's own. The map is moved
// into the lambda, which owns it. A name absent from the map yields nullopt, while a name mapped
// to "" yields the empty string, so the two cases stay distinct.
Environment EnvironmentOf(std::map<std::string, std::string> variables) {
  return [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

// A trailing slash on HOME or on a variable is dropped before joining, so "/home/a/" still gives
// /home/a/.config/autostart. Absolute XDG variables win and need no HOME at all.
TEST(XdgFoldersTest, BaseDirectoriesFollowTheVariablesOrTheHomeFolder) {
  struct Case {
    std::map<std::string, std::string> variables;
    const char* autostart;
    const char* applications;
  };
  const Case cases[] = {
      {{{"HOME", "/home/a"}}, "/home/a/.config/autostart", "/home/a/.local/share/applications"},
      {{{"HOME", "/home/a/"}}, "/home/a/.config/autostart", "/home/a/.local/share/applications"},
      {{{"HOME", "/home/a"}, {"XDG_CONFIG_HOME", "/cfg/"}, {"XDG_DATA_HOME", "/data"}},
       "/cfg/autostart",
       "/data/applications"},
      // Empty and relative values do not count.
      {{{"HOME", "/home/a"}, {"XDG_CONFIG_HOME", ""}, {"XDG_DATA_HOME", "data"}},
       "/home/a/.config/autostart",
       "/home/a/.local/share/applications"},
      {{{"XDG_CONFIG_HOME", "/cfg"}, {"XDG_DATA_HOME", "/data"}},
       "/cfg/autostart",
       "/data/applications"},
  };
  for (const Case& c : cases) {
    const Environment environment = EnvironmentOf(c.variables);
    std::string autostart;
    std::string applications;
    // An empty optional means success, and the folder arrives through the second argument.
    EXPECT_FALSE(AutostartFolder(environment, autostart));
    EXPECT_FALSE(ApplicationsFolder(environment, applications));
    EXPECT_EQ(autostart, c.autostart);
    EXPECT_EQ(applications, c.applications);
  }
}

// HOME is tried missing, empty and relative ("home"); every lookup must then refuse and leave its
// out parameter empty.
TEST(XdgFoldersTest, NoUsableHomeIsAnErrorNotAFolderInTheRoot) {
  for (const auto& variables :
       {std::map<std::string, std::string>{}, std::map<std::string, std::string>{{"HOME", ""}},
        std::map<std::string, std::string>{{"HOME", "home"}}}) {
    const Environment environment = EnvironmentOf(variables);
    // The braced list deduces one function-pointer type, so all three lookups must share the
    // signature (const Environment&, std::string&) returning optional<Refusal>.
    for (const auto lookup : {AutostartFolder, ApplicationsFolder, DesktopFolder}) {
      std::string folder;
      const std::optional<Refusal> refusal = lookup(environment, folder);
      ASSERT_TRUE(refusal);
      EXPECT_EQ(refusal->message, "ホームフォルダが見つかりません");
      EXPECT_EQ(folder, "");
    }
  }
}

TEST(XdgFoldersTest, DesktopFolderComesFromUserDirsOrIsDesktopInTheHomeFolder) {
  struct Case {
    const char* userDirs;  // nullptr: no file
    const char* desktop;
  };
  // A file without the key falls back to Desktop under HOME. Blanks around the key and the '=' are
  // allowed, and a trailing slash is trimmed. "$HOME/" alone gives the home folder itself. Escaped
  // quote and backslash inside the quotes become plain characters. When the key appears twice, the
  // later line wins. XDG_DESKTOP_DIRS does not match the key.
  const Case cases[] = {
      {nullptr, "/home/a/Desktop"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", "/home/a/Desktop"},
      {"# comment\nXDG_DESKTOP_DIR=\"$HOME/デスクトップ\"\n", "/home/a/デスクトップ"},
      {"  XDG_DESKTOP_DIR =  \"/srv/desk/\"\n", "/srv/desk"},
      {"XDG_DESKTOP_DIR=\"$HOME/\"\n", "/home/a"},
      {"XDG_DESKTOP_DIR=\"$HOME/my \\\"desk\\\\top\"\n", "/home/a/my \"desk\\top"},
      {"XDG_DESKTOP_DIR=\"$HOME/first\"\nXDG_DESKTOP_DIR=\"$HOME/second\"\n", "/home/a/second"},
      // Values that are neither "$HOME/..." nor absolute are skipped, as are unquoted ones.
      {"XDG_DESKTOP_DIR=\"Desk\"\nXDG_DESKTOP_DIR=$HOME/Desk\n", "/home/a/Desktop"},
      {"XDG_DESKTOP_DIRS=\"/elsewhere\"\n", "/home/a/Desktop"},
  };
  for (const Case& c : cases) {
    TemporaryFolder config;
    // With no text given, no file is written, so the lookup must cope with a missing
    // user-dirs.dirs.
    if (c.userDirs != nullptr) WriteBytes(config.Path("user-dirs.dirs"), c.userDirs);
    std::string desktop;
    // XDG_CONFIG_HOME points at the temporary folder, so user-dirs.dirs is read from there and
    // never from the real home.
    EXPECT_FALSE(DesktopFolder(
        EnvironmentOf({{"HOME", "/home/a"}, {"XDG_CONFIG_HOME", config.Path("")}}), desktop));
    EXPECT_EQ(desktop, c.desktop) << (c.userDirs ? c.userDirs : "no file");
  }
}

// Without XDG_CONFIG_HOME the file is found under HOME/.config, and $HOME in its value expands to
// HOME exactly as given.
TEST(XdgFoldersTest, UserDirsAreReadFromTheConfigFolderUnderHome) {
  TemporaryFolder home;
  std::filesystem::create_directories(home.Path(".config"));
  WriteBytes(home.Path(".config/user-dirs.dirs"), "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
  std::string desktop;
  EXPECT_FALSE(DesktopFolder(EnvironmentOf({{"HOME", home.Path("")}}), desktop));
  EXPECT_EQ(desktop, home.Path("Schreibtisch"));
}

// With neither variable set the lookups refused earlier, yet here an absolute value in the file is
// used, so HOME matters only for finding the file, expanding $HOME and the fallback.
TEST(XdgFoldersTest, AnAbsoluteDesktopFolderNeedsNoHome) {
  TemporaryFolder config;
  WriteBytes(config.Path("user-dirs.dirs"), "XDG_DESKTOP_DIR=\"/srv/desk\"\n");
  std::string desktop;
  EXPECT_FALSE(DesktopFolder(EnvironmentOf({{"XDG_CONFIG_HOME", config.Path("")}}), desktop));
  EXPECT_EQ(desktop, "/srv/desk");
}

}  // namespace
}  // namespace tarvola
