// Checking and repairing UTF-8 text that came from outside (arguments, files, typed text).
#pragma once

#include <string>
#include <string_view>

namespace tarvola {

// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or code points beyond
// U+10FFFF).
bool IsValidUtf8(std::string_view text);

// `text` with every ill-formed sequence replaced by U+FFFD: each maximal start of a sequence that
// cannot be completed counts as one, so "\xE3\x81" before an ASCII letter gives one U+FFFD and
// a stray continuation byte gives one per byte. Well-formed text comes back unchanged.
std::string ValidUtf8(std::string_view text);

}  // namespace tarvola
