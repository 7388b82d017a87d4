// Windows only: shortcut files (.lnk) through the shell link object, in the user's desktop,
// start-up and start menu programs folders.
#pragma once

#ifdef _WIN32

#include "platform/system/failure.h"

#include <optional>
#include <string>

namespace tarvola {

enum class ShortcutFolder { kDesktop, kStartup, kPrograms };

// The user's folder of that kind (SHGetKnownFolderPath), UTF-8; empty when the system does not
// tell.
std::string ShortcutFolderPath(ShortcutFolder folder);

// Writes a shell link at `linkPath` (UTF-8) whose only setting is its target, `targetPath`; an
// existing file there is replaced. Gives the failed step and the system's error otherwise.
std::optional<Failure> WriteShellLink(const std::string& linkPath, const std::string& targetPath);

// The target of the shell link at `linkPath`, or empty when it cannot be loaded.
std::string ReadShellLinkTarget(const std::string& linkPath);

}  // namespace tarvola

#endif
