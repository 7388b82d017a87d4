// The settings file's path and the caption rules for the paths the file commands handle.
#include "files/file_names.h"

#include "platform/system/path_names.h"
#include "resources/app_texts.h"

namespace tarvola {
std::string SettingsFilePath(std::string_view executablePath) {
  return WithExtension(executablePath, ".ini");
}

std::string DataFileCaption(std::string_view path) {
  return NameOfPath(path) + " - " + std::string(AppCaption);
}

std::string CaptionAfterDrop(std::string_view path, std::string_view fareText) {
  return fareText.empty() ? std::string(AppCaption) : DataFileCaption(path);
}

std::string CaptionAfterStartup(std::string_view commandLineFile, std::string_view settingsPath,
                                std::string_view fareText) {
  if (commandLineFile.empty() || fareText.empty() || commandLineFile == settingsPath) {
    return std::string(AppCaption);
  }
  return DataFileCaption(commandLineFile);
}

}  // namespace tarvola
