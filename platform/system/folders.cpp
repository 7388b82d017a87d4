// Folder checks and creation on POSIX.
#include "platform/system/folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tarvola {
namespace {

bool IsFolder(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::optional<Failure> CreateFailure(const std::string& folder, int error) {
  return Failure{"create the folder " + folder, std::error_code(error, std::generic_category())};
}

}  // namespace

bool FolderMayBeWritten(const std::string& folder) {
  struct stat status {};
  if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  return access(folder.c_str(), W_OK | X_OK) == 0;
}

bool FileMayBeWritten(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  return access(path.c_str(), W_OK) == 0;
}

std::optional<Failure> CreateFolders(const std::string& folder) {
  if (folder.empty() || IsFolder(folder)) return std::nullopt;
  const std::size_t lastSeparator = folder.find_last_of('/', folder.find_last_not_of('/'));
  if (lastSeparator != std::string::npos && lastSeparator > 0) {
    if (std::optional<Failure> parent = CreateFolders(folder.substr(0, lastSeparator))) {
      return parent;
    }
  }
  if (mkdir(folder.c_str(), 0700) != 0 && !(errno == EEXIST && IsFolder(folder))) {
    return CreateFailure(folder, errno);
  }
  return std::nullopt;
}

}  // namespace tarvola
