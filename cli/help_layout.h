// The layout of the companion's --help: a term and its text side by side, the text wrapped to the
// width of a terminal and every later line indented to where the text began.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvola {

// The columns a line of help may take.
inline constexpr std::size_t kHelpWidth = 96;

// Appends `term`, then `text` from column `column` (on the next line when the term reaches it),
// wrapped at spaces to kHelpWidth columns with each later line indented to `column`, and a line
// end. With an empty term and column 0 it appends a paragraph.
void AppendHelpEntry(std::string& help, std::string_view term, std::size_t column,
                     std::string_view text);

}  // namespace tarvola
