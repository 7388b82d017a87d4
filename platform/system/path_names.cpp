// Folder, name and extension of a path by the platform's separators.
#include "platform/system/path_names.h"

namespace tarvola {
namespace {

bool IsSeparator(char c) {
#ifdef _WIN32
  return c == '\\' || c == '/' || c == ':';
#else
  return c == '/';
#endif
}

// A separator between folder names (not the ":" of a drive).
bool IsFolderSeparator(char c) {
#ifdef _WIN32
  return c == '\\' || c == '/';
#else
  return c == '/';
#endif
}

#ifdef _WIN32
constexpr char kFolderSeparator = '\\';
#else
constexpr char kFolderSeparator = '/';
#endif

// "/" alone; on Windows also "\" alone, a drive "C:" and its root "C:\".
bool IsRoot(std::string_view folder) {
  if (folder.size() == 1 && IsFolderSeparator(folder[0])) return true;
#ifdef _WIN32
  if (folder.ends_with(':')) return true;
  return folder.size() == 3 && folder[1] == ':' && IsFolderSeparator(folder[2]);
#else
  return false;
#endif
}

// The length of the folder part: up to and including the last separator.
std::size_t FolderLength(std::string_view path) {
  for (std::size_t i = path.size(); i > 0; --i) {
    if (IsSeparator(path[i - 1])) return i;
  }
  return 0;
}

// Where the extension of the path's name begins, or the path's end when the name has none.
std::size_t ExtensionStart(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  return dot != std::string_view::npos && dot >= FolderLength(path) ? dot : path.size();
}

}  // namespace

std::string FolderOfPath(std::string_view path) {
  return std::string(path.substr(0, FolderLength(path)));
}

std::string NameOfPath(std::string_view path) {
  return std::string(path.substr(FolderLength(path)));
}

std::string NameWithoutExtension(std::string_view path) {
  const std::size_t nameStart = FolderLength(path);
  return std::string(path.substr(nameStart, ExtensionStart(path) - nameStart));
}

std::string ParentFolder(std::string_view path) {
  const std::string folder = WithoutClosingSeparators(FolderOfPath(WithoutClosingSeparators(path)));
  return IsRoot(folder) ? std::string() : folder;
}

std::string WithoutClosingSeparators(std::string_view path) {
  while (path.size() > 1 && IsFolderSeparator(path.back()) && !IsRoot(path)) path.remove_suffix(1);
  return std::string(path);
}

std::string JoinedPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && !IsSeparator(path.back())) path += kFolderSeparator;
  path += name;
  return path;
}

std::string WithExtension(std::string_view path, std::string_view extension) {
  std::string result(path.substr(0, ExtensionStart(path)));
  result += extension;
  return result;
}

}  // namespace tarvola
