// Where the settings file lies: beside the executable wherever that works, otherwise in the
// user's configuration folder, so that an installation in a folder the user may not write, or a
// settings file there that the user may not write, still keeps its settings.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tarvola {

// What the choice asks of the file system; paths are file-name bytes.
struct SettingsPlaceProbe {
  std::function<bool(const std::string& path)> exists;
  std::function<bool(const std::string& folder)> mayWrite;  // new files may be made there
  std::function<bool(const std::string& path)> mayReplace;  // an existing file may be rewritten
};

// The settings file that start-up reads and the one that closing writes.
struct SettingsFilePaths {
  std::string read;
  std::string write;
};

// The program's own folder in the user's configuration folder `configHome`: <configHome>/tarvola.
std::string ProgramConfigFolder(std::string_view configHome);

// The probe on the files of this system.
SettingsPlaceProbe SystemSettingsPlaceProbe();

// The settings file beside the executable (SettingsFilePath) when it exists there and may be
// rewritten, or when it does not exist and the executable's folder may be written. Otherwise the
// same file name in the folder "tarvola" of `configHome` (the user's configuration folder:
// $XDG_CONFIG_HOME, else ~/.config; on Windows the folder "Tarvola" of %APPDATA%,
// UserSettingsHome) is written; start-up reads it too, unless only the file
// beside the executable exists, which then serves as the starting point until the first close
// has written the one in the configuration folder. Without a configuration folder (`configHome`
// empty) the file stays beside the executable.
SettingsFilePaths ChooseSettingsFilePaths(std::string_view executablePath,
                                          std::string_view configHome,
                                          const SettingsPlaceProbe& probe);

}  // namespace tarvola
