// Desktop entry text: Exec quoting, string escapes and the shortcut's keys.
#include "desktop/desktop_entry.h"

namespace tarvola {

std::string QuoteExecArgument(std::string_view argument) {
  constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
  constexpr std::string_view kEscapedInQuotes = "\"`$\\";
  // An empty argument is quoted as "" so that it stays one argument instead of vanishing from the
  // line.
  const bool quoted = argument.empty() || argument.find_first_of(kReserved) != argument.npos;
  std::string result;
  if (quoted) result += '"';
  for (const char character : argument) {
    // "%" is doubled inside and outside quotes and never gets a backslash, so "50%" gives 50%%.
    if (character == '%') {
      result += "%%";
      continue;
    }
    // A path such as /opt/a"b c is quoted for its blank and its " gets a backslash: "/opt/a\"b c".
    if (quoted && kEscapedInQuotes.find(character) != kEscapedInQuotes.npos) result += '\\';
    result += character;
  }
  if (quoted) result += '"';
  return result;
}

std::string EscapeDesktopEntryString(std::string_view value) {
  std::string result;
  for (const char character : value) {
    switch (character) {
      case '\\':
        result += "\\\\";
        break;
      case '\n':
        result += "\\n";
        break;
      case '\t':
        result += "\\t";
        break;
      case '\r':
        result += "\\r";
        break;
      default:
        result += character;
    }
  }
  return result;
}

std::string ShortcutEntryText(std::string_view executablePath, std::string_view name,
                              std::string_view iconName) {
  std::string text = "[Desktop Entry]\nType=Application\nName=";
  text += EscapeDesktopEntryString(name);
  text += "\nExec=";
  // Quoting comes first and string escaping second, so a backslash added by quoting is written
  // doubled in the file: "/opt/a\\"b c".
  text += EscapeDesktopEntryString(QuoteExecArgument(executablePath));
  text += "\nIcon=";
  text += EscapeDesktopEntryString(iconName);
  text += "\nTerminal=false\n";
  return text;
}

}  // namespace tarvola
