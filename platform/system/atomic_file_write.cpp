// Whole-file replacement with POSIX calls: temporary file, write, fsync, permissions, rename. On
// Windows: a named temporary held open while it is written, flushed (FlushFileBuffers) and put in
// the old file's place with ReplaceFileW (which keeps the old file's attributes and security), or
// MoveFileExW where there is no old file or ReplaceFileW refuses.
//
// No temporary file may outlive its writer. The bytes go into an unnamed file (O_TMPFILE) where
// the file system allows it, which vanishes with its writer; it gets a name only for the moment
// between linking it into the folder and renaming it over the target. Where unnamed files are
// not available, the temporary is named from the start. Either way the writer holds an exclusive
// lock (flock) on its temporary until it is gone or renamed, and every write first removes the
// temporaries of the same target that no one holds: those a killed writer left behind.
#include "platform/system/atomic_file_write.h"

#include "platform/system/path_names.h"

#ifdef _WIN32
#include "platform/system/win32_text.h"

#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvola {
namespace {

struct InjectedFault {
  FileWriteStep step;
  int errorNumber;
};

thread_local std::optional<InjectedFault> injectedFault;

// The error number a test asked for at `step`, or 0.
int InjectedErrorAt(FileWriteStep step) {
  return injectedFault && injectedFault->step == step ? injectedFault->errorNumber : 0;
}

std::optional<Failure> FailedAt(std::string step, int errorNumber) {
  return Failure{std::move(step), std::error_code(errorNumber, std::generic_category())};
}

#ifndef _WIN32
// The folder of `target` as a path that can be opened: "." for a bare file name.
std::string FolderToOpen(const std::string& target) {
  const std::string folder = FolderOfPath(target);
  return folder.empty() ? "." : folder;
}

// The file to replace: the path itself, or the file a symbolic link at the path names.
std::string ReplacementTarget(const std::string& path) {
  struct stat linkStatus {};
  if (lstat(path.c_str(), &linkStatus) != 0 || !S_ISLNK(linkStatus.st_mode)) return path;
  char* resolved = realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return path;
  std::string target(resolved);
  std::free(resolved);
  return target;
}
#endif

constexpr std::size_t kSuffixLength = 16;

std::string RandomSuffix() {
  thread_local std::mt19937_64 generator{std::random_device{}()};
  char suffix[kSuffixLength + 1];
  std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(generator()));
  return suffix;
}

// Temporaries of `target` are named ".<name>.<16 hex digits>.tmp" in its folder.
std::string TemporaryPrefix(const std::string& target) {
  constexpr std::size_t kMaxNamePart = 200;  // keeps the name within the system's limit
  return "." + NameOfPath(target).substr(0, kMaxNamePart) + ".";
}

bool IsTemporaryName(std::string_view entry, std::string_view prefix) {
  constexpr std::string_view kExtension = ".tmp";
  if (entry.size() != prefix.size() + kSuffixLength + kExtension.size()) return false;
  if (!entry.starts_with(prefix) || !entry.ends_with(kExtension)) return false;
  const std::string_view suffix = entry.substr(prefix.size(), kSuffixLength);
  return suffix.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

#ifdef _WIN32
std::optional<Failure> FailedWithLastError(std::string step) {
  return FailedAt(std::move(step), ErrnoFromWin32(GetLastError()));
}

// Removes the temporaries of `target` that killed writers left behind. A live writer keeps its
// temporary open, so the exclusive open that would delete it on closing fails for those.
void RemoveAbandonedTemporaries(const std::string& target) {
  const std::string folder = FolderOfPath(target);
  const std::string prefix = TemporaryPrefix(target);
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW(WideFromUtf8(folder + prefix + "*.tmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  std::vector<std::string> abandoned;
  do {
    const std::string name = Utf8FromWide(found.cFileName);
    const bool isFile = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    if (isFile && IsTemporaryName(name, prefix)) abandoned.push_back(folder + name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  for (const std::string& path : abandoned) {
    const HANDLE file = CreateFileW(WideFromUtf8(path).c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  }
}

// Creates a temporary beside the target, open for writing and for being renamed; the handle is
// INVALID_HANDLE_VALUE with the error in GetLastError() when none could be made.
HANDLE CreateTemporary(const std::string& target, std::string& path) {
  const std::string prefix = FolderOfPath(target) + TemporaryPrefix(target);
  for (int attempt = 0; attempt < 16; ++attempt) {
    path = prefix + RandomSuffix() + ".tmp";
    const HANDLE file = CreateFileW(WideFromUtf8(path).c_str(), GENERIC_WRITE | DELETE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    constexpr std::size_t kMaxChunk = std::size_t{1} << 30;
    DWORD count = 0;
    const auto size = static_cast<DWORD>(std::min(bytes.size(), kMaxChunk));
    if (!WriteFile(file, bytes.data(), size, &count, nullptr)) return false;
    bytes.remove_prefix(count);
  }
  return true;
}

// Writes and flushes the temporary, then puts it in the target's place; the step that failed.
std::optional<Failure> FillAndReplace(HANDLE file, const std::string& temporary,
                                      const std::string& target, bool oldFileExists,
                                      std::string_view bytes) {
  if (const int error = InjectedErrorAt(FileWriteStep::kWrite)) {
    WriteAll(file, bytes.substr(0, bytes.size() / 2));
    return FailedAt("write", error);
  }
  if (!WriteAll(file, bytes)) return FailedWithLastError("write");
  if (const int error = InjectedErrorAt(FileWriteStep::kFlush)) return FailedAt("flush", error);
  if (!FlushFileBuffers(file)) return FailedWithLastError("flush");
  if (const int error = InjectedErrorAt(FileWriteStep::kRename)) return FailedAt("rename", error);
  const std::wstring from = WideFromUtf8(temporary);
  const std::wstring to = WideFromUtf8(target);
  if (oldFileExists && ReplaceFileW(to.c_str(), from.c_str(), nullptr,
                                    REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
    return std::nullopt;
  }
  if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return FailedWithLastError("rename");
  }
  return std::nullopt;
}
#else
bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Opens a file in a way that allows taking a lock on it, whatever its permissions.
int OpenForLocking(const std::string& path) {
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  const int descriptor = open(path.c_str(), O_RDONLY | kFlags);
  if (descriptor >= 0 || errno != EACCES) return descriptor;
  return open(path.c_str(), O_WRONLY | kFlags);
}

// Removes `path` when it is a regular file of this user that no live writer holds.
void RemoveIfAbandoned(const std::string& path) {
  struct stat named {};
  if (lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_uid != geteuid()) {
    return;
  }
  const int descriptor = OpenForLocking(path);
  if (descriptor < 0) return;
  struct stat opened {};
  if (fstat(descriptor, &opened) == 0 && SameFile(opened, named) &&
      flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
    // Locked by us now, so no writer can take it up; the name must still be the file we hold.
    if (lstat(path.c_str(), &named) == 0 && SameFile(opened, named)) unlink(path.c_str());
  }
  close(descriptor);
}

// Removes the temporaries of `target` that writers killed before their rename left behind.
void RemoveAbandonedTemporaries(const std::string& target) {
  const std::string folder = FolderOfPath(target);
  const std::string prefix = TemporaryPrefix(target);
  DIR* listing = opendir(FolderToOpen(target).c_str());
  if (listing == nullptr) return;
  std::vector<std::string> abandoned;
  while (const dirent* entry = readdir(listing)) {
    if (IsTemporaryName(entry->d_name, prefix)) abandoned.push_back(folder + entry->d_name);
  }
  closedir(listing);
  for (const std::string& path : abandoned) RemoveIfAbandoned(path);
}

// The temporary file being written: its descriptor, locked, and its path once it has a name.
struct Temporary {
  int descriptor = -1;
  std::string path;  // empty while the file is unnamed
};

// Creates a named temporary beside the target and locks it; returns false with errno.
bool CreateNamedTemporary(const std::string& target, mode_t mode, Temporary& temporary) {
  const std::string prefix = FolderOfPath(target) + TemporaryPrefix(target);
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::string path = prefix + RandomSuffix() + ".tmp";
    const int descriptor =
        open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
    if (descriptor < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    // Another writer cleaning up may have taken the new name for abandoned and removed it before
    // the lock was ours; then try another name.
    struct stat opened {};
    struct stat named {};
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 && fstat(descriptor, &opened) == 0 &&
        lstat(path.c_str(), &named) == 0 && SameFile(opened, named)) {
      temporary = {descriptor, path};
      return true;
    }
    close(descriptor);
  }
  errno = EEXIST;
  return false;
}

// The path under which this process reaches an open descriptor, for linking an unnamed file.
std::string DescriptorPath(int descriptor) {
  return "/proc/self/fd/" + std::to_string(descriptor);
}

// Creates the temporary for `target`: unnamed where the system allows it, else named; locked
// either way. Returns false with errno.
bool CreateTemporary(const std::string& target, mode_t mode, Temporary& temporary) {
#ifdef O_TMPFILE
  const int descriptor = open(FolderToOpen(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
  if (descriptor >= 0) {
    // Giving it a name later goes through /proc; without /proc it is named from the start.
    if (access(DescriptorPath(descriptor).c_str(), F_OK) == 0 && flock(descriptor, LOCK_EX) == 0) {
      temporary = {descriptor, {}};
      return true;
    }
    close(descriptor);
  } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    return false;  // the folder itself is missing or may not be written
  }
#endif
  return CreateNamedTemporary(target, mode, temporary);
}

// Gives an unnamed temporary its name beside the target, just before the rename; returns 0 or
// the error number.
int NameTemporary(const std::string& target, Temporary& temporary) {
  if (!temporary.path.empty()) return 0;
  const std::string prefix = FolderOfPath(target) + TemporaryPrefix(target);
  const std::string source = DescriptorPath(temporary.descriptor);
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::string path = prefix + RandomSuffix() + ".tmp";
    if (linkat(AT_FDCWD, source.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      temporary.path = path;
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

// Makes the rename itself durable; a failure here no longer endangers either file.
void FlushFolder(const std::string& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

// Gives the temporary file its permissions, bytes and a flush to disk; returns 0, or the error
// number with the step that failed in `step`.
int FillTemporaryFile(int descriptor, std::string_view bytes, const struct stat* oldStatus,
                      std::string& step) {
  if (oldStatus != nullptr) {
    // Keep the old owner where the system allows it; the permissions always.
    if (oldStatus->st_uid != geteuid() || oldStatus->st_gid != getegid()) {
      [[maybe_unused]] const int ignored = fchown(descriptor, oldStatus->st_uid, oldStatus->st_gid);
    }
    step = "set permissions";
    if (fchmod(descriptor, oldStatus->st_mode & 07777) != 0) return errno;
  }
  step = "write";
  if (const int error = InjectedErrorAt(FileWriteStep::kWrite)) {
    WriteAll(descriptor, bytes.substr(0, bytes.size() / 2));
    return error;
  }
  if (!WriteAll(descriptor, bytes)) return errno;
  step = "flush";
  if (const int error = InjectedErrorAt(FileWriteStep::kFlush)) return error;
  if (fsync(descriptor) != 0) return errno;
  return 0;
}

#endif

}  // namespace

#ifdef _WIN32
std::optional<Failure> WriteFileAtomically(const std::string& path, std::string_view bytes) {
  const DWORD attributes = GetFileAttributesW(WideFromUtf8(path).c_str());
  const bool oldFileExists = attributes != INVALID_FILE_ATTRIBUTES;
  if (oldFileExists) {
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return FailedAt("replace", EISDIR);
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return FailedAt("read-only file", EACCES);
  } else if (const int error = ErrnoFromWin32(GetLastError()); error != ENOENT) {
    return FailedAt("check the file", error);
  }

  RemoveAbandonedTemporaries(path);
  if (const int error = InjectedErrorAt(FileWriteStep::kCreateTemporary)) {
    return FailedAt("create a temporary file", error);
  }
  std::string temporary;
  const HANDLE file = CreateTemporary(path, temporary);
  if (file == INVALID_HANDLE_VALUE) return FailedWithLastError("create a temporary file");
  std::optional<Failure> failure = FillAndReplace(file, temporary, path, oldFileExists, bytes);
  // Still open, so no other writer's clean-up can take it while it is in use.
  if (failure) DeleteFileW(WideFromUtf8(temporary).c_str());
  CloseHandle(file);
  return failure;
}
#else
std::optional<Failure> WriteFileAtomically(const std::string& path, std::string_view bytes) {
  const std::string target = ReplacementTarget(path);

  struct stat oldStatus {};
  bool oldFileExists = false;
  if (stat(target.c_str(), &oldStatus) == 0) {
    oldFileExists = true;
    if (S_ISDIR(oldStatus.st_mode)) return FailedAt("replace", EISDIR);
    if (!S_ISREG(oldStatus.st_mode))
      return FailedAt("replace a file that is not a regular file", EINVAL);
    // access() lets root through whatever the mode says, so the mode bits are checked as well.
    if (access(target.c_str(), W_OK) != 0) return FailedAt("read-only file", errno);
    if ((oldStatus.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
      return FailedAt("read-only file", EACCES);
    }
  } else if (errno != ENOENT) {
    return FailedAt("check the file", errno);
  }

  RemoveAbandonedTemporaries(target);
  if (const int error = InjectedErrorAt(FileWriteStep::kCreateTemporary)) {
    return FailedAt("create a temporary file", error);
  }
  Temporary temporary;
  if (!CreateTemporary(target, oldFileExists ? 0600 : 0666, temporary)) {
    return FailedAt("create a temporary file", errno);
  }

  std::string step;
  int error =
      FillTemporaryFile(temporary.descriptor, bytes, oldFileExists ? &oldStatus : nullptr, step);
  if (error == 0) {
    step = "name the temporary file";
    error = NameTemporary(target, temporary);
  }
  if (error == 0) {
    step = "rename";
    error = InjectedErrorAt(FileWriteStep::kRename);
    if (error == 0 && rename(temporary.path.c_str(), target.c_str()) != 0) error = errno;
  }
  if (error != 0 && !temporary.path.empty()) unlink(temporary.path.c_str());
  // The lock goes with the descriptor, so it is closed only once the temporary is renamed or
  // gone; fsync has already reported any failure to write the bytes back.
  close(temporary.descriptor);
  if (error != 0) return FailedAt(step, error);
  FlushFolder(FolderToOpen(target));
  return std::nullopt;
}
#endif

ScopedFileWriteFault::ScopedFileWriteFault(FileWriteStep step, std::errc error) {
  injectedFault = InjectedFault{step, static_cast<int>(error)};
}

ScopedFileWriteFault::~ScopedFileWriteFault() {
  injectedFault.reset();
}

}  // namespace tarvola
