// The text of the error box: the failure's message with a closing period where it lacks one.
#pragma once

#include <string>
#include <string_view>

namespace tarvola {

// `message` (UTF-8) followed by "." unless its last character already sorts at or before "."
// (code point U+002E or lower: blanks, control characters and ASCII punctuation such as "!", ")"
// and "."). Characters beyond ASCII, Japanese punctuation included, sort after ".". A message that
// does not end in a complete UTF-8 sequence counts as ending in a character after ".".
std::string ErrorBoxText(std::string_view message);

}  // namespace tarvola
