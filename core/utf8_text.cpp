// UTF-8 well-formedness after the Unicode table of well-formed byte sequences.
#include "core/utf8_text.h"

#include <cstddef>

namespace tarvola {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed character at the start of `text`, or 0 with `prefix` set to the
// length of the longest start of one (at least 1) that cannot be completed.
std::size_t WellFormedLength(std::string_view text, std::size_t& prefix) {
  const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byteAt(0);
  prefix = 1;
  if (first < 0x80) return 1;
  std::size_t length = 0;
  unsigned char secondLow = 0x80;
  unsigned char secondHigh = 0xBF;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    if (first == 0xE0) secondLow = 0xA0;   // no overlong forms
    if (first == 0xED) secondHigh = 0x9F;  // no surrogates
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    if (first == 0xF0) secondLow = 0x90;   // no overlong forms
    if (first == 0xF4) secondHigh = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= text.size()) return 0;
    const unsigned char low = i == 1 ? secondLow : 0x80;
    const unsigned char high = i == 1 ? secondHigh : 0xBF;
    if (byteAt(i) < low || byteAt(i) > high) return 0;
    prefix = i + 1;
  }
  return length;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  std::size_t prefix = 0;
  while (!text.empty()) {
    const std::size_t length = WellFormedLength(text, prefix);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t prefix = 0;
  while (!text.empty()) {
    const std::size_t length = WellFormedLength(text, prefix);
    if (length == 0) {
      out += kReplacementCharacter;
      text.remove_prefix(prefix);
    } else {
      out.append(text.substr(0, length));
      text.remove_prefix(length);
    }
  }
  return out;
}

}  // namespace tarvola
