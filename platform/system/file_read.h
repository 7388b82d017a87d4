// Reading a whole file into memory, safely for whatever the path names.
#pragma once

#include "platform/system/failure.h"

#include <cstddef>
#include <string>

namespace tarvola {

struct FileReadResult {
  enum class Status { kRead, kMissing, kFailed };
  Status status = Status::kMissing;
  std::string bytes;  // the whole file for kRead
  Failure failure;    // for kFailed: the step and the system's error
};

// Reads the regular file at `path` (bytes) whole. A path that does not exist gives kMissing.
// A folder, a device, a pipe or a socket gives kFailed without being waited on, and so does a
// file of more than `maxBytes` bytes.
FileReadResult ReadWholeFile(const std::string& path, std::size_t maxBytes);

}  // namespace tarvola
