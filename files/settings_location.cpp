// The choice between the settings file beside the executable and the one in the configuration
// folder.
#include "files/settings_location.h"

#include "files/file_names.h"
#include "platform/system/folders.h"
#include "platform/system/path_names.h"

#include <filesystem>

namespace tarvola {
namespace {

// The program's own folder within the user's configuration folder (%APPDATA% on Windows).
#ifdef _WIN32
constexpr std::string_view kSettingsFolderName = "Tarvola";
#else
constexpr std::string_view kSettingsFolderName = "tarvola";
#endif

}  // namespace

std::string ProgramConfigFolder(std::string_view configHome) {
  return JoinedPath(configHome, kSettingsFolderName);
}

SettingsPlaceProbe SystemSettingsPlaceProbe() {
  return {[](const std::string& path) {
            // The path's bytes are UTF-8 on every system (not the Windows code page).
            const std::u8string utf8(path.begin(), path.end());
            std::error_code ignored;
            return std::filesystem::exists(std::filesystem::path(utf8), ignored);
          },
          FolderMayBeWritten,
          [](const std::string& path) {
            // The file is replaced by a new one made in its folder.
            const std::string folder = FolderOfPath(path);
            return FileMayBeWritten(path) && FolderMayBeWritten(folder.empty() ? "." : folder);
          }};
}

SettingsFilePaths ChooseSettingsFilePaths(std::string_view executablePath,
                                          std::string_view configHome,
                                          const SettingsPlaceProbe& probe) {
  const std::string beside = SettingsFilePath(executablePath);
  const std::string folder = FolderOfPath(beside);
  const bool besideExists = probe.exists(beside);
  const bool besideWorks =
      besideExists ? probe.mayReplace(beside) : probe.mayWrite(folder.empty() ? "." : folder);
  if (configHome.empty() || besideWorks) return {beside, beside};
  const std::string inConfig = JoinedPath(ProgramConfigFolder(configHome), NameOfPath(beside));
  if (besideExists && !probe.exists(inConfig)) return {beside, inConfig};
  return {inConfig, inConfig};
}

}  // namespace tarvola
