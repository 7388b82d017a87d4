// What the Help menu's launchers hand to the desktop: the help file's path and the calculators.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvola {

// The executable's path with the extension of its file name (from the last "." of the name on)
// replaced by ".chm", or ".chm" appended when the name has no ".". A "." in a folder name does
// not count.
std::string HelpFilePath(std::string_view executablePath);

// The calculator programs to look for on the search path, the preferred one first.
std::vector<std::string> CalculatorPrograms();

}  // namespace tarvola
