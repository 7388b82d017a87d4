// Whole-file reading with POSIX calls: opened without blocking, checked to be a regular file,
// read to its end. A Win32 version would sit behind the same function.
#include "platform/system/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace tarvola {
namespace {

FileReadResult Failed(const char* step, int errorNumber) {
  FileReadResult result;
  result.status = FileReadResult::Status::kFailed;
  result.failure = {step, std::error_code(errorNumber, std::generic_category())};
  return result;
}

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

}  // namespace

FileReadResult ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  // O_NONBLOCK keeps a pipe without a writer from blocking the open.
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) {
    const int error = errno;
    if (error == ENOENT) return {};
    return Failed("open", error);
  }
  struct stat status {};
  if (fstat(file.get(), &status) != 0) return Failed("stat", errno);
  if (S_ISDIR(status.st_mode)) return Failed("open", EISDIR);
  if (!S_ISREG(status.st_mode)) return Failed("open a file that is not a regular file", EINVAL);
  const auto expectedSize = static_cast<std::size_t>(status.st_size);
  if (expectedSize > maxBytes) return Failed("read", EFBIG);

  FileReadResult result;
  result.status = FileReadResult::Status::kRead;
  // One byte more than expected shows a file that grew while being read.
  result.bytes.resize(expectedSize + 1);
  std::size_t filled = 0;
  while (true) {
    if (filled == result.bytes.size()) {
      if (result.bytes.size() > maxBytes) return Failed("read", EFBIG);
      result.bytes.resize(std::min(result.bytes.size() * 2, maxBytes + 1));
    }
    const ssize_t count =
        read(file.get(), result.bytes.data() + filled, result.bytes.size() - filled);
    if (count < 0) {
      if (errno == EINTR) continue;
      return Failed("read", errno);
    }
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  result.bytes.resize(filled);
  return result;
}

}  // namespace tarvola
