// Names derived from file paths: the settings file beside the executable and the window caption
// that names the last data file.
#pragma once

#include <string>
#include <string_view>

namespace tarvola {

// The executable's path with the extension of its file name (from the name's last "." on)
// replaced by ".ini", or ".ini" appended when the name has no ".".
std::string SettingsFilePath(std::string_view executablePath);

// The caption of a window that shows the data of `path`: its name, " - " and the title.
std::string DataFileCaption(std::string_view path);

// The caption after a file was dropped and loaded: the file's caption while a fare is shown,
// the title alone otherwise.
std::string CaptionAfterDrop(std::string_view path, std::string_view fareText);

// The caption at start-up: with a command-line file that left a fare in the window and is not
// the settings file itself (the very same text), that file's caption; the title alone otherwise.
std::string CaptionAfterStartup(std::string_view commandLineFile, std::string_view settingsPath,
                                std::string_view fareText);

}  // namespace tarvola
