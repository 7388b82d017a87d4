// XDG base directories and the desktop folder of user-dirs.dirs.
#include "desktop/xdg_folders.h"

#include "platform/system/path_names.h"

#include <cstdlib>
#include <fstream>
#include <string_view>

namespace tarvola {
namespace {

constexpr std::string_view kHomeNotFound = "ホームフォルダが見つかりません";

// True for a path from the root.
bool IsAbsolute(const std::optional<std::string>& path) {
  // An empty or relative value counts the same as an unset one.
  return path && !path->empty() && path->front() == '/';
}

// $HOME, which must be an absolute path to be of use.
std::optional<Refusal> Home(const Environment& environment, std::string& folder) {
  const std::optional<std::string> home = environment("HOME");
  if (!IsAbsolute(home)) return Refusal{std::string(kHomeNotFound)};
  folder = WithoutClosingSeparators(*home);
  return std::nullopt;
}

// The folder named by an XDG base directory variable, else `fallback` under the home folder.
std::optional<Refusal> BaseDirectory(const Environment& environment, const std::string& variable,
                                     std::string_view fallback, std::string& folder) {
  const std::optional<std::string> value = environment(variable);
  // A relative value is ignored and the fallback under $HOME is used instead.
  if (IsAbsolute(value)) {
    folder = WithoutClosingSeparators(*value);
    return std::nullopt;
  }
  std::string home;
  // $HOME is consulted only when the variable gives no absolute path, so an absolute $XDG_… works
  // without a home folder.
  if (std::optional<Refusal> refusal = Home(environment, home)) return refusal;
  folder = WithoutClosingSeparators(JoinedPath(home, fallback));
  return std::nullopt;
}

// `name` below the folder that `lookup` finds.
template <typename Lookup>
std::optional<Refusal> Below(Lookup lookup, std::string_view name, std::string& folder) {
  std::string parent;
  // The refusal is passed on as it is, and `folder` is left untouched.
  if (std::optional<Refusal> refusal = lookup(parent)) return refusal;
  folder = WithoutClosingSeparators(JoinedPath(parent, name));
  return std::nullopt;
}

std::string_view SkipBlanks(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t");
  // An all-blank line gives an empty view, so every starts_with test after it fails.
  return start == text.npos ? std::string_view() : text.substr(start);
}

// The value of one user-dirs.dirs line that sets XDG_DESKTOP_DIR, with "$HOME/" still in front
// where the line has it, or nothing for any other line.
std::optional<std::string> DesktopDirValue(std::string_view line) {
  constexpr std::string_view kKey = "XDG_DESKTOP_DIR";
  line = SkipBlanks(line);
  // A commented line such as "#XDG_DESKTOP_DIR=…" fails here. "XDG_DESKTOP_DIRS=…" passes here but
  // fails the "=" test below.
  if (!line.starts_with(kKey)) return std::nullopt;
  line = SkipBlanks(line.substr(kKey.size()));
  if (!line.starts_with('=')) return std::nullopt;
  line = SkipBlanks(line.substr(1));
  if (!line.starts_with('"')) return std::nullopt;
  line.remove_prefix(1);
  // A value that is neither under "$HOME/" nor absolute makes the line count as not setting the
  // folder.
  if (!line.starts_with("$HOME/") && !line.starts_with('/')) return std::nullopt;
  std::string value;
  // Copying stops at the first unescaped quote, or at the end of the line when there is none. For
  // example "$HOME/My\"Desk" gives $HOME/My"Desk, and a backslash at the very end is kept.
  for (std::size_t index = 0; index < line.size() && line[index] != '"'; ++index) {
    if (line[index] == '\\' && index + 1 < line.size()) ++index;
    value += line[index];
  }
  return value;
}

}  // namespace

Environment ProcessEnvironment() {
  return [](const std::string& name) -> std::optional<std::string> {
    // A variable that is set but empty gives an empty string, not nothing; IsAbsolute then rejects
    // it.
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
}

std::optional<Refusal> ConfigHome(const Environment& environment, std::string& folder) {
  return BaseDirectory(environment, "XDG_CONFIG_HOME", ".config", folder);
}

std::optional<Refusal> DataHome(const Environment& environment, std::string& folder) {
  return BaseDirectory(environment, "XDG_DATA_HOME", ".local/share", folder);
}

std::optional<Refusal> DesktopFolder(const Environment& environment, std::string& folder) {
  std::optional<std::string> configured;
  // When the config home cannot be found, or the file cannot be opened, no line is read and the
  // default applies.
  if (std::string config; !ConfigHome(environment, config)) {
    std::ifstream file(config + "/user-dirs.dirs");
    for (std::string line; std::getline(file, line);) {
      // Later matching lines overwrite earlier ones, so the last valid line wins.
      if (std::optional<std::string> value = DesktopDirValue(line)) configured = std::move(value);
    }
  }
  constexpr std::string_view kHomePrefix = "$HOME/";
  // An absolute configured path is used as it is and needs no $HOME.
  if (configured && !configured->starts_with(kHomePrefix)) {
    folder = WithoutClosingSeparators(*configured);
    return std::nullopt;
  }
  std::string home;
  if (std::optional<Refusal> refusal = Home(environment, home)) return refusal;
  // With "$HOME/Work desk" and a home of /home/u, this gives /home/u/Work desk.
  const std::string below = configured ? configured->substr(kHomePrefix.size()) : "Desktop";
  folder = WithoutClosingSeparators(JoinedPath(home, below));
  return std::nullopt;
}

std::optional<Refusal> AutostartFolder(const Environment& environment, std::string& folder) {
  // A refusal from ConfigHome is passed on as it is.
  return Below([&](std::string& config) { return ConfigHome(environment, config); }, "autostart",
               folder);
}

std::optional<Refusal> ApplicationsFolder(const Environment& environment, std::string& folder) {
  return Below([&](std::string& data) { return DataHome(environment, data); }, "applications",
               folder);
}

}  // namespace tarvola
