// The closing-period rule of the error box.
#include "platform/qt/error_box_text.h"

namespace tarvola {
namespace {

// True when the last character of `text` is a complete character whose code point is at most
// '.'. Only a single-byte (ASCII) character can be that small; a multi-byte sequence, complete or
// not, always encodes a larger code point, so the last byte decides.
bool EndsAtOrBeforePeriod(std::string_view text) {
  if (text.empty()) return false;
  const auto lastByte = static_cast<unsigned char>(text.back());
  return lastByte <= static_cast<unsigned char>('.');
}

}  // namespace

std::string ErrorBoxText(std::string_view message) {
  const std::string_view ending = EndsAtOrBeforePeriod(message) ? "" : ".";
  std::string text;
  text.reserve(message.size() + ending.size());
  // Appended piece by piece: GCC 12 reports a false -Wrestrict on "..." + std::string + "...".
  text.append(message).append(ending);
  return text;
}

}  // namespace tarvola
