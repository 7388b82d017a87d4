// Whether a folder takes new files or a file may be written, and making the folders a file is to be
// written into.
#pragma once

#include "platform/system/failure.h"

#include <optional>
#include <string>

namespace tarvola {

// Paths are file-name bytes (UTF-8 on Windows, converted at each Win32 call).

// True when `folder` is a folder this user may create files in. A folder without any
// write bit in its mode counts as read-only also for root, whom the system lets through.
bool FolderMayBeWritten(const std::string& folder);

// True when `path` is a regular file this user may write, counted as for folders above.
bool FileMayBeWritten(const std::string& path);

// Makes `folder` and the missing folders above it, each readable by the user alone.
// Succeeds at once when the folder exists.
std::optional<Failure> CreateFolders(const std::string& folder);

#ifdef _WIN32
// The user's roaming application data folder (%APPDATA%, from SHGetKnownFolderPath), UTF-8;
// empty when the system does not tell. Settings go there when the program's folder may not be
// written, as they go to the XDG configuration folder elsewhere.
std::string UserSettingsHome();
#endif

}  // namespace tarvola
