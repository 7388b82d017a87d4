// Folder, name and caption rules for the paths the file commands handle.
#include "files/file_names.h"

#include "resources/app_texts.h"

namespace tarvola {
namespace {

bool IsSeparator(char c) {
#ifdef _WIN32
  return c == '\\' || c == '/' || c == ':';
#else
  return c == '/';
#endif
}

// The length of the folder part: up to and including the last separator.
std::size_t FolderLength(std::string_view path) {
  for (std::size_t i = path.size(); i > 0; --i) {
    if (IsSeparator(path[i - 1])) return i;
  }
  return 0;
}

}  // namespace

std::string FolderOfPath(std::string_view path) {
  return std::string(path.substr(0, FolderLength(path)));
}

std::string NameOfPath(std::string_view path) {
  return std::string(path.substr(FolderLength(path)));
}

std::string SettingsFilePath(std::string_view executablePath) {
  const std::size_t nameBegin = FolderLength(executablePath);
  const std::size_t dot = executablePath.rfind('.');
  const std::size_t stemEnd =
      dot != std::string_view::npos && dot >= nameBegin ? dot : executablePath.size();
  return std::string(executablePath.substr(0, stemEnd)) + ".ini";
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
