// Replacing a file's whole content so that a failure or a crash leaves the old file as it was.
#pragma once

#include "platform/system/failure.h"

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tarvola {

// Writes `bytes` to a new temporary file in the folder of `path` (bytes), flushes it to disk,
// gives it the old file's permissions (and, where allowed, its owner), and renames it over
// `path`; a symbolic link is followed and the file it names is replaced. On any failure the
// temporary file is removed and the old file stays byte for byte as it was. A temporary that a
// killed writer left behind (".<name>.<16 hex digits>.tmp", held by no one) is removed by the
// next write of the same file.
// An existing file that may not be written is refused and left alone: one this user lacks
// write permission for, and one without any write bit in its mode (also for root), as well as
// a folder or another file that is not a regular file. Gives nothing when the file was written.
std::optional<Failure> WriteFileAtomically(const std::string& path, std::string_view bytes);

// The steps of WriteFileAtomically at which a test can make the system call fail.
enum class FileWriteStep { kCreateTemporary, kWrite, kFlush, kRename };

// Test seam: while alive, WriteFileAtomically on this thread fails at `step` with `error`, as
// if the system had reported it. At kWrite half of the bytes are written before the failure.
class ScopedFileWriteFault {
 public:
  ScopedFileWriteFault(FileWriteStep step, std::errc error);
  ~ScopedFileWriteFault();
  ScopedFileWriteFault(const ScopedFileWriteFault&) = delete;
  ScopedFileWriteFault& operator=(const ScopedFileWriteFault&) = delete;
};

}  // namespace tarvola
