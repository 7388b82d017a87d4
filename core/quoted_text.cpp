// Quoting a text for a message.
#include "core/quoted_text.h"

namespace tarvola {

std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  // Appended piece by piece: GCC 12 reports a false -Wrestrict on "..." + std::string + "...".
  quoted.append(1, '"').append(text).append(1, '"');
  return quoted;
}

}  // namespace tarvola
