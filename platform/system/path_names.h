// Splitting a path into folder and name and swapping the extension of its name: the one place
// that knows the platform's separators.
#pragma once

#include <string>
#include <string_view>

namespace tarvola {

// The folder of a path: everything up to and including its last separator ("/"; on Windows also
// "\" and ":"), or nothing when it has none.
std::string FolderOfPath(std::string_view path);

// The name of a path: everything after its last separator.
std::string NameOfPath(std::string_view path);

// The name of a path without its extension (the name's last "." and what follows it).
std::string NameWithoutExtension(std::string_view path);

// The folder above the path's last name, without the separators that close it; nothing when the
// path has no folder or its folder is a root ("/"; on Windows also "\", "C:" and "C:\").
std::string ParentFolder(std::string_view path);

// The path without the separators ("/"; on Windows also "\") that close it, a root kept whole.
std::string WithoutClosingSeparators(std::string_view path);

// `name` inside `folder`: joined by the platform's separator ("/"; "\" on Windows) unless the
// folder is empty or already ends in a separator.
std::string JoinedPath(std::string_view folder, std::string_view name);

// The path with the extension of its name (from the name's last "." on) replaced by `extension`,
// or `extension` appended when the name has no ".". A "." in a folder name does not count.
std::string WithExtension(std::string_view path, std::string_view extension);

}  // namespace tarvola
