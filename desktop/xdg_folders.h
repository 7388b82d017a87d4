// Where the user's desktop, autostart and applications folders lie, by the XDG base directory
// and user directory rules, worked out from an environment the caller hands in.
#pragma once

#include "platform/system/failure.h"

#include <functional>
#include <optional>
#include <string>

namespace tarvola {

// The value of an environment variable, or nothing when it is not set.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;

// The environment of this process.
Environment ProcessEnvironment();

// Each lookup sets `folder` to a path (bytes as the environment holds them, without a trailing
// "/"), or refuses with a message for the error box when the environment names no home folder.

// $XDG_CONFIG_HOME when it holds an absolute path, else $HOME/.config.
std::optional<Refusal> ConfigHome(const Environment& environment, std::string& folder);

// $XDG_DATA_HOME when it holds an absolute path, else $HOME/.local/share.
std::optional<Refusal> DataHome(const Environment& environment, std::string& folder);

// The user's desktop folder as xdg-user-dir names it: the last XDG_DESKTOP_DIR line of
// <config home>/user-dirs.dirs ("$HOME/..." or an absolute path in double quotes, a backslash
// taking the next character as it is), else $HOME/Desktop. Whether the folder exists is not
// checked.
std::optional<Refusal> DesktopFolder(const Environment& environment, std::string& folder);

// <config home>/autostart, whose entries the desktop starts at every log-in.
std::optional<Refusal> AutostartFolder(const Environment& environment, std::string& folder);

// <data home>/applications, whose entries the applications menu shows.
std::optional<Refusal> ApplicationsFolder(const Environment& environment, std::string& folder);

}  // namespace tarvola
