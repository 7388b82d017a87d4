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

FileWriteResult CreateFailure(const std::string& folder, int error) {
  const std::error_code code(error, std::generic_category());
  return {code, "create the folder " + folder + ": " + code.message()};
}

}  // namespace

bool FolderMayBeWritten(const std::string& folder) {
  struct stat status {};
  if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  return access(folder.c_str(), W_OK | X_OK) == 0;
}

FileWriteResult CreateFolders(const std::string& folder) {
  if (folder.empty() || IsFolder(folder)) return {};
  const std::size_t lastSeparator = folder.find_last_of('/', folder.find_last_not_of('/'));
  if (lastSeparator != std::string::npos && lastSeparator > 0) {
    if (FileWriteResult parent = CreateFolders(folder.substr(0, lastSeparator)); !parent.ok()) {
      return parent;
    }
  }
  if (mkdir(folder.c_str(), 0700) != 0 && !(errno == EEXIST && IsFolder(folder))) {
    return CreateFailure(folder, errno);
  }
  return {};
}

}  // namespace tarvola
