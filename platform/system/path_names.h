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

// The path with the extension of its name (from the name's last "." on) replaced by `extension`,
// or `extension` appended when the name has no ".". A "." in a folder name does not count.
std::string WithExtension(std::string_view path, std::string_view extension);

}  // namespace tarvola
