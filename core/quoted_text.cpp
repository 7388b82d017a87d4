// Quoting a text for a message.
#include "core/quoted_text.h"

namespace tarvola {

std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.append(1, '"').append(text).append(1, '"');
  return quoted;
}

}  // namespace tarvola
