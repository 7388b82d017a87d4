// Reading a whole file into memory, safely for whatever the path names.
#pragma once

#include "platform/system/failure.h"

#include <cstddef>
#include <optional>
#include <string>

namespace tarvola {

// Reads the regular file at `path` (bytes) whole into `bytes`. A path that does not exist fails
// with IsMissingFile true. A folder, a device, a pipe or a socket fails without being waited on,
// and so does a file of more than `maxBytes` bytes. `bytes` holds the whole file only on success.
std::optional<Failure> ReadWholeFile(const std::string& path, std::size_t maxBytes,
                                     std::string& bytes);

// True for the failure of reading a file that does not exist.
bool IsMissingFile(const Failure& failure);

}  // namespace tarvola
