// Where the settings file lies: beside the executable wherever that works, otherwise in the
// user's configuration folder, so that an installation in a folder the user may not write still
// keeps its settings.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tarvola {

// What the choice asks of the file system; paths in UTF-8.
struct SettingsPlaceProbe {
  std::function<bool(const std::string& path)> exists;
  std::function<bool(const std::string& folder)> mayWrite;  // new files may be made there
};

// The probe on the files of this system.
SettingsPlaceProbe SystemSettingsPlaceProbe();

// The settings file beside the executable (SettingsFilePath) when it exists there or the
// executable's folder may be written; otherwise the same file name in the folder "tarvola" of
// `configHome` (the user's configuration folder: $XDG_CONFIG_HOME, else ~/.config), on Windows
// in the folder "Tarvola" of %APPDATA% (UserSettingsHome). Without a configuration folder
// (`configHome` empty) the file stays beside the executable.
std::string ChooseSettingsFilePath(std::string_view executablePath, std::string_view configHome,
                                   const SettingsPlaceProbe& probe);

}  // namespace tarvola
