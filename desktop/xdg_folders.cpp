// XDG base directories and the desktop folder of user-dirs.dirs.
#include "desktop/xdg_folders.h"

#include <cstdlib>
#include <fstream>
#include <string_view>

namespace tarvola {
namespace {

constexpr std::string_view kHomeNotFound = "ホームフォルダが見つかりません";

FolderLookup Found(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return {std::move(path), {}};
}

FolderLookup NotFound(std::string_view error) {
  return {{}, std::string(error)};
}

bool IsAbsolute(const std::optional<std::string>& path) {
  return path && !path->empty() && path->front() == '/';
}

// $HOME, which must be an absolute path to be of use.
FolderLookup Home(const Environment& environment) {
  const std::optional<std::string> home = environment("HOME");
  if (!IsAbsolute(home)) return NotFound(kHomeNotFound);
  return Found(*home);
}

// The folder named by an XDG base directory variable, else `fallback` under the home folder.
FolderLookup BaseDirectory(const Environment& environment, const std::string& variable,
                           std::string_view fallback) {
  const std::optional<std::string> value = environment(variable);
  if (IsAbsolute(value)) return Found(*value);
  FolderLookup home = Home(environment);
  if (!home.ok()) return home;
  return Found(home.path + "/" + std::string(fallback));
}

FolderLookup Below(FolderLookup folder, std::string_view name) {
  if (!folder.ok()) return folder;
  return Found(folder.path + "/" + std::string(name));
}

std::string_view SkipBlanks(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t");
  return start == text.npos ? std::string_view() : text.substr(start);
}

// The value of one user-dirs.dirs line that sets XDG_DESKTOP_DIR, with "$HOME/" still in front
// where the line has it, or nothing for any other line.
std::optional<std::string> DesktopDirValue(std::string_view line) {
  constexpr std::string_view kKey = "XDG_DESKTOP_DIR";
  line = SkipBlanks(line);
  if (!line.starts_with(kKey)) return std::nullopt;
  line = SkipBlanks(line.substr(kKey.size()));
  if (!line.starts_with('=')) return std::nullopt;
  line = SkipBlanks(line.substr(1));
  if (!line.starts_with('"')) return std::nullopt;
  line.remove_prefix(1);
  if (!line.starts_with("$HOME/") && !line.starts_with('/')) return std::nullopt;
  std::string value;
  for (std::size_t index = 0; index < line.size() && line[index] != '"'; ++index) {
    if (line[index] == '\\' && index + 1 < line.size()) ++index;
    value += line[index];
  }
  return value;
}

}  // namespace

Environment ProcessEnvironment() {
  return [](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
}

FolderLookup ConfigHome(const Environment& environment) {
  return BaseDirectory(environment, "XDG_CONFIG_HOME", ".config");
}

FolderLookup DataHome(const Environment& environment) {
  return BaseDirectory(environment, "XDG_DATA_HOME", ".local/share");
}

FolderLookup DesktopFolder(const Environment& environment) {
  std::optional<std::string> configured;
  if (const FolderLookup config = ConfigHome(environment); config.ok()) {
    std::ifstream file(config.path + "/user-dirs.dirs");
    for (std::string line; std::getline(file, line);) {
      if (std::optional<std::string> value = DesktopDirValue(line)) configured = std::move(value);
    }
  }
  constexpr std::string_view kHomePrefix = "$HOME/";
  if (configured && !configured->starts_with(kHomePrefix)) return Found(*configured);
  const FolderLookup home = Home(environment);
  if (!home.ok()) return home;
  const std::string below = configured ? configured->substr(kHomePrefix.size()) : "Desktop";
  return Found(home.path + "/" + below);
}

FolderLookup AutostartFolder(const Environment& environment) {
  return Below(ConfigHome(environment), "autostart");
}

FolderLookup ApplicationsFolder(const Environment& environment) {
  return Below(DataHome(environment), "applications");
}

}  // namespace tarvola
