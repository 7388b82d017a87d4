// Whole-file reading: opened without blocking, checked to be a regular file, read to its end.
// POSIX calls, and on Windows CreateFileW with the wide path.
#include "platform/system/file_read.h"

#ifdef _WIN32
#include "platform/system/win32_text.h"

#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace tarvola {
namespace {

Failure Failed(const char* step, int errorNumber) {
  return {step, std::error_code(errorNumber, std::generic_category())};
}

// Reads with `readSome(buffer, size, error)` until it gives 0 bytes, from a file expected to hold
// `expectedSize`, into `bytes`; `readSome` sets `error` (an errno value) when it fails.
template <typename ReadSome>
std::optional<Failure> ReadToEnd(std::size_t expectedSize, std::size_t maxBytes, std::string& bytes,
                                 ReadSome readSome) {
  // One byte more than expected shows a file that grew while being read.
  bytes.resize(expectedSize + 1);
  std::size_t filled = 0;
  while (true) {
    if (filled == bytes.size()) {
      if (bytes.size() > maxBytes) return Failed("read", EFBIG);
      bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
    }
    int error = 0;
    const std::size_t count = readSome(bytes.data() + filled, bytes.size() - filled, error);
    if (error != 0) return Failed("read", error);
    if (count == 0) break;
    filled += count;
  }
  bytes.resize(filled);
  return std::nullopt;
}

#ifdef _WIN32
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};
#else
class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~FileDescriptor() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};
#endif

}  // namespace

bool IsMissingFile(const Failure& failure) {
  return failure.error == std::errc::no_such_file_or_directory;
}

#ifdef _WIN32
std::optional<Failure> ReadWholeFile(const std::string& path, std::size_t maxBytes,
                                     std::string& bytes) {
  bytes.clear();
  const std::wstring widePath = WideFromUtf8(path);
  const DWORD attributes = GetFileAttributesW(widePath.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const int error = ErrnoFromWin32(GetLastError());
    return Failed("open", error);
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return Failed("open", EISDIR);
  // Others may go on reading, writing, renaming or deleting the file while it is read.
  const FileHandle file(CreateFileW(widePath.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) {
    const int error = ErrnoFromWin32(GetLastError());
    return Failed("open", error);
  }
  if (GetFileType(file.get()) != FILE_TYPE_DISK) {
    return Failed("open a file that is not a regular file", EINVAL);
  }
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size)) return Failed("stat", ErrnoFromWin32(GetLastError()));
  const auto expectedSize = static_cast<std::size_t>(size.QuadPart);
  if (expectedSize > maxBytes) return Failed("read", EFBIG);

  return ReadToEnd(expectedSize, maxBytes, bytes, [&](char* buffer, std::size_t size, int& error) {
    constexpr std::size_t kMaxChunk = std::size_t{1} << 30;
    DWORD count = 0;
    if (!ReadFile(file.get(), buffer, static_cast<DWORD>(std::min(size, kMaxChunk)), &count,
                  nullptr)) {
      error = ErrnoFromWin32(GetLastError());
    }
    return static_cast<std::size_t>(count);
  });
}
#else

std::optional<Failure> ReadWholeFile(const std::string& path, std::size_t maxBytes,
                                     std::string& bytes) {
  bytes.clear();
  // O_NONBLOCK keeps a pipe without a writer from blocking the open.
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) {
    const int error = errno;
    return Failed("open", error);
  }
  struct stat status {};
  if (fstat(file.get(), &status) != 0) return Failed("stat", errno);
  if (S_ISDIR(status.st_mode)) return Failed("open", EISDIR);
  if (!S_ISREG(status.st_mode)) return Failed("open a file that is not a regular file", EINVAL);
  const auto expectedSize = static_cast<std::size_t>(status.st_size);
  if (expectedSize > maxBytes) return Failed("read", EFBIG);

  return ReadToEnd(expectedSize, maxBytes, bytes, [&](char* buffer, std::size_t size, int& error) {
    while (true) {
      const ssize_t count = read(file.get(), buffer, size);
      if (count >= 0) return static_cast<std::size_t>(count);
      if (errno != EINTR) break;
    }
    error = errno;
    return std::size_t{0};
  });
}

#endif

}  // namespace tarvola
