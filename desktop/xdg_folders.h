// Where the user's desktop, autostart and applications folders lie, by the XDG base directory
// and user directory rules, worked out from an environment the caller hands in.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tarvola {

// The value of an environment variable, or nothing when it is not set.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;

// The environment of this process.
Environment ProcessEnvironment();

// A folder path (bytes as the environment holds them, without a trailing "/"), or the reason it
// could not be worked out.
struct FolderLookup {
  std::string path;
  std::string error;  // empty on success; otherwise a message for the error box
  bool ok() const { return error.empty(); }
};

// $XDG_CONFIG_HOME when it holds an absolute path, else $HOME/.config.
FolderLookup ConfigHome(const Environment& environment);

// $XDG_DATA_HOME when it holds an absolute path, else $HOME/.local/share.
FolderLookup DataHome(const Environment& environment);

// The user's desktop folder as xdg-user-dir names it: the last XDG_DESKTOP_DIR line of
// <config home>/user-dirs.dirs ("$HOME/..." or an absolute path in double quotes, a backslash
// taking the next character as it is), else $HOME/Desktop. Whether the folder exists is not
// checked.
FolderLookup DesktopFolder(const Environment& environment);

// <config home>/autostart, whose entries the desktop starts at every log-in.
FolderLookup AutostartFolder(const Environment& environment);

// <data home>/applications, whose entries the applications menu shows.
FolderLookup ApplicationsFolder(const Environment& environment);

}  // namespace tarvola
