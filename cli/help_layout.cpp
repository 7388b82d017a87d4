// Wraps the companion's help texts into columns.
#include "cli/help_layout.h"

namespace tarvola {
namespace {

// The columns `text` takes on a terminal. The help's texts are ASCII and Japanese: a character of
// three or four UTF-8 bytes is taken as wide, one or two bytes as narrow.
std::size_t ColumnsOf(std::string_view text) {
  std::size_t columns = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
    columns += byte >= 0xE0 ? 2 : 1;
  }
  return columns;
}

}  // namespace

void AppendHelpEntry(std::string& help, std::string_view term, std::size_t column,
                     std::string_view text) {
  help += term;
  std::size_t at = ColumnsOf(term);
  if (!term.empty() && at >= column) {
    help += '\n';
    at = 0;
  }
  bool lineHasWord = false;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    if (word.empty()) continue;
    if (lineHasWord && at + 1 + ColumnsOf(word) > kHelpWidth) {
      help += '\n';
      at = 0;
      lineHasWord = false;
    }
    if (lineHasWord) {
      help += ' ';
      ++at;
    } else if (at < column) {
      help.append(column - at, ' ');
      at = column;
    }
    help += word;
    at += ColumnsOf(word);
    lineHasWord = true;
  }
  help += '\n';
}

}  // namespace tarvola
