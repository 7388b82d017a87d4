// INI files on disk: reading one that may be anything, and the load-edit-save cycle of a write.
#pragma once

#include <functional>
#include <optional>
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
  std::optional<Failure> failure;  // nothing when `document` holds the whole file or none exists
};

// The first half of a change to a file: a missing file gives an empty document; a path that
// exists but cannot be read whole fails, so that saving never drops what could not be read.
ProfileLoadResult LoadProfileForUpdate(const std::string& path);

// Replaces the file with the document's bytes (WriteFileAtomically).
std::optional<Failure> SaveProfileFile(const std::string& path, const ProfileDocument& document);

// The whole cycle: loads the file for update, lets `change` edit the document and saves it.
std::optional<Failure> UpdateProfileFile(const std::string& path,
                                         const std::function<void(ProfileDocument&)>& change);

}  // namespace tarvola
