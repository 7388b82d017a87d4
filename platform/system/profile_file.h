// INI files on disk: reading one that may be anything, and the load-edit-save cycle of a write.
#pragma once

#include <string>

#include "platform/system/atomic_file_write.h"
#include "platform/system/profile_document.h"

namespace tarvola {

// Larger files are not taken for INI files.
inline constexpr std::size_t kMaxProfileFileBytes = 256u * 1024 * 1024;

// Never fails: a missing file, a folder, a device or pipe, an unreadable file or one larger than
// kMaxProfileFileBytes gives an empty document; any bytes of a regular file are accepted.
ProfileDocument ReadProfileFile(const std::string& path);

struct ProfileLoadResult {
  ProfileDocument document;
  std::string error;  // empty when `document` holds the whole file, or the file does not exist
  bool ok() const { return error.empty(); }
};

// The first half of a change to a file: a missing file gives an empty document; a path that
// exists but cannot be read whole fails, so that saving never drops what could not be read.
ProfileLoadResult LoadProfileForUpdate(const std::string& path);

// Replaces the file with the document's bytes (WriteFileAtomically).
FileWriteResult SaveProfileFile(const std::string& path, const ProfileDocument& document);

}  // namespace tarvola
