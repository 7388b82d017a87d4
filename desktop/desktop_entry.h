// The text of the desktop entry a shortcut to the program is made of (freedesktop Desktop Entry).
#pragma once

#include <string>
#include <string_view>

namespace tarvola {

// One argument of an Exec key, quoted by the Desktop Entry rules: enclosed in double quotes when
// it is empty or holds a reserved character (blank, tab, newline, quotes, backslash, and
// > < ~ | & ; $ * ? # ( ) `), with " ` $ and \ inside the quotes preceded by a backslash, and every
// "%" written "%%" so that no part of it is taken for a field code.
std::string QuoteExecArgument(std::string_view argument);

// A value of type string as the file holds it: backslash, newline, tab and carriage return
// written as \\, \n, \t and \r.
std::string EscapeDesktopEntryString(std::string_view value);

// A complete entry that starts the program at `executablePath` (absolute, file-name bytes) without
// arguments, named `name`, with the icon of the icon theme named `iconName`.
std::string ShortcutEntryText(std::string_view executablePath, std::string_view name,
                              std::string_view iconName);

}  // namespace tarvola
