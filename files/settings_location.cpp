// The choice between the settings file beside the executable and the one in the configuration
// folder.
#include "files/settings_location.h"

#include "files/file_names.h"
#include "platform/system/folders.h"
#include "platform/system/path_names.h"

#include <filesystem>

namespace tarvola {
namespace {

// The program's own folder within the user's configuration folder.
constexpr std::string_view kSettingsFolderName = "tarvola";

}  // namespace

SettingsPlaceProbe SystemSettingsPlaceProbe() {
  return {[](const std::string& path) {
            std::error_code ignored;
            return std::filesystem::exists(path, ignored);
          },
          FolderMayBeWritten};
}

std::string ChooseSettingsFilePath(std::string_view executablePath, std::string_view configHome,
                                   const SettingsPlaceProbe& probe) {
  const std::string beside = SettingsFilePath(executablePath);
  const std::string folder = FolderOfPath(beside);
  if (configHome.empty() || probe.exists(beside) || probe.mayWrite(folder.empty() ? "." : folder)) {
    return beside;
  }
  std::string configFolder(configHome);
  if (!configFolder.ends_with('/')) configFolder += '/';
  return configFolder + std::string(kSettingsFolderName) + "/" + NameOfPath(beside);
}

}  // namespace tarvola
