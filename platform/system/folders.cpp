// Folder checks and creation: POSIX calls, and the wide Win32 calls on Windows.
#include "platform/system/folders.h"

#include "platform/system/path_names.h"

#ifdef _WIN32
#include "platform/system/win32_text.h"

#include <windows.h>
// shlobj.h needs windows.h first.
#include <shlobj.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>

namespace tarvola {
namespace {

#ifdef _WIN32
bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(WideFromUtf8(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Makes one folder; 0 or the errno value of the failure.
int MakeFolder(const std::string& folder) {
  if (CreateDirectoryW(WideFromUtf8(folder).c_str(), nullptr)) return 0;
  return ErrnoFromWin32(GetLastError());
}
#else
bool IsFolder(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

int MakeFolder(const std::string& folder) {
  return mkdir(folder.c_str(), 0700) == 0 ? 0 : errno;
}
#endif

std::optional<Failure> CreateFailure(const std::string& folder, int error) {
  return Failure{"create the folder " + folder, std::error_code(error, std::generic_category())};
}

}  // namespace

#ifdef _WIN32
// Windows keeps no write bit for folders (their read-only attribute only marks a customised
// folder), so the one answer that holds is trying: a file made there and gone again on closing.
bool FolderMayBeWritten(const std::string& folder) {
  if (!IsFolder(folder)) return false;
  const std::string probe = JoinedPath(folder, ".tarvola-write-probe.tmp");
  const HANDLE file =
      CreateFileW(WideFromUtf8(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

std::string UserSettingsHome() {
  wchar_t* path = nullptr;
  std::string folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &path))) {
    folder = Utf8FromWide(path);
  }
  CoTaskMemFree(path);
  return folder;
}
#else
bool FolderMayBeWritten(const std::string& folder) {
  struct stat status {};
  if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  return access(folder.c_str(), W_OK | X_OK) == 0;
}
#endif

#ifdef _WIN32
// A file marked read-only may not be written; whether the user may write it is asked by opening it
// for writing without changing it.
bool FileMayBeWritten(const std::string& path) {
  const std::wstring widePath = WideFromUtf8(path);
  const DWORD attributes = GetFileAttributesW(widePath.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES ||
      (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
    return false;
  }
  const HANDLE file =
      CreateFileW(widePath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}
#else
bool FileMayBeWritten(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  return access(path.c_str(), W_OK) == 0;
}
#endif

std::optional<Failure> CreateFolders(const std::string& folder) {
  if (folder.empty() || IsFolder(folder)) return std::nullopt;
  // The folder above first, unless this is the first name after a root ("/a", "C:\\a", "C:a").
  if (std::optional<Failure> parent = CreateFolders(ParentFolder(folder))) return parent;
  if (const int error = MakeFolder(folder); error != 0 && !(error == EEXIST && IsFolder(folder))) {
    return CreateFailure(folder, error);
  }
  return std::nullopt;
}

}  // namespace tarvola
