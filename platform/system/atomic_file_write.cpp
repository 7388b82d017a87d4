// Whole-file replacement with POSIX calls: temporary file, write, fsync, permissions, rename.
// A Win32 version would sit behind the same function (ReplaceFileW/MoveFileExW).
#include "platform/system/atomic_file_write.h"

#include "platform/system/path_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <utility>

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

std::string RandomSuffix() {
  thread_local std::mt19937_64 generator{std::random_device{}()};
  char suffix[17];
  std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(generator()));
  return suffix;
}

// Creates ".<name>.<random>.tmp" beside the target; returns the descriptor or -1 with errno.
int CreateTemporaryFile(const std::string& target, mode_t mode, std::string& temporaryPath) {
  constexpr std::size_t kMaxNamePart = 200;  // keeps the name within the system's limit
  const std::string name = NameOfPath(target).substr(0, kMaxNamePart);
  const std::string prefix = FolderOfPath(target) + "." + name + ".";
  for (int attempt = 0; attempt < 16; ++attempt) {
    temporaryPath = prefix + RandomSuffix() + ".tmp";
    const int descriptor =
        open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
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

}  // namespace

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

  if (const int error = InjectedErrorAt(FileWriteStep::kCreateTemporary)) {
    return FailedAt("create a temporary file", error);
  }
  std::string temporaryPath;
  const int descriptor = CreateTemporaryFile(target, oldFileExists ? 0600 : 0666, temporaryPath);
  if (descriptor < 0) return FailedAt("create a temporary file", errno);

  std::string step;
  int error = FillTemporaryFile(descriptor, bytes, oldFileExists ? &oldStatus : nullptr, step);
  if (close(descriptor) != 0 && error == 0) {
    error = errno;
    step = "flush";
  }
  if (error == 0) {
    step = "rename";
    error = InjectedErrorAt(FileWriteStep::kRename);
    if (error == 0 && rename(temporaryPath.c_str(), target.c_str()) != 0) error = errno;
  }
  if (error != 0) {
    unlink(temporaryPath.c_str());
    return FailedAt(step, error);
  }
  const std::string folder = FolderOfPath(target);
  FlushFolder(folder.empty() ? "." : folder);
  return std::nullopt;
}

ScopedFileWriteFault::ScopedFileWriteFault(FileWriteStep step, std::errc error) {
  injectedFault = InjectedFault{step, static_cast<int>(error)};
}

ScopedFileWriteFault::~ScopedFileWriteFault() {
  injectedFault.reset();
}

}  // namespace tarvola
