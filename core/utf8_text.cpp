// UTF-8 well-formedness after the Unicode table of well-formed byte sequences.
#include "core/utf8_text.h"

#include <cstddef>

namespace tarvola {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// What the first byte of a character says: its length (0 for a byte that starts none) and the
// range its second byte must lie in.
struct SequenceShape {
  std::size_t length = 0;
  unsigned char secondLow = 0x80;
  unsigned char secondHigh = 0xBF;
};

SequenceShape ShapeOf(unsigned char first) {
  if (first < 0x80) return {1};
  if (first >= 0xC2 && first <= 0xDF) return {2};
  if (first == 0xE0) return {3, 0xA0, 0xBF};  // no overlong forms
  if (first == 0xED) return {3, 0x80, 0x9F};  // no surrogates
  if (first >= 0xE1 && first <= 0xEF) return {3};
  if (first == 0xF0) return {4, 0x90, 0xBF};  // no overlong forms
  if (first == 0xF4) return {4, 0x80, 0x8F};  // nothing beyond U+10FFFF
  if (first >= 0xF1 && first <= 0xF3) return {4};
  return {};
}

// The length of the well-formed character at the start of `text`, or 0 with `prefix` set to the
// length of the longest start of one (at least 1) that cannot be completed.
std::size_t WellFormedLength(std::string_view text, std::size_t& prefix) {
  const SequenceShape shape = ShapeOf(static_cast<unsigned char>(text[0]));
  prefix = 1;
  for (std::size_t i = 1; i < shape.length; ++i) {
    if (i >= text.size()) return 0;
    const auto byte = static_cast<unsigned char>(text[i]);
    const unsigned char low = i == 1 ? shape.secondLow : 0x80;
    const unsigned char high = i == 1 ? shape.secondHigh : 0xBF;
    if (byte < low || byte > high) return 0;
    prefix = i + 1;
  }
  return shape.length;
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
