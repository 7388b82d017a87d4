// Strict readers of whole numbers and real numbers typed, pasted or loaded into the input boxes.
#include "text_reading.h"

#include <charconv>
#include <string>
#include <system_error>

namespace tarvola {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::size_t SkipBlanks(std::string_view text, std::size_t i) {
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

std::optional<std::int32_t> ReadHexadecimal(std::string_view digits, bool negative) {
  if (digits.empty()) return std::nullopt;
  std::uint32_t bits = 0;
  int significant = 0;
  for (char c : digits) {
    const int value = HexValue(c);
    if (value < 0) return std::nullopt;
    if (significant > 0 || value != 0) ++significant;
    if (significant > 8) return std::nullopt;
    bits = (bits << 4) | static_cast<std::uint32_t>(value);
  }
  if (negative) bits = 0u - bits;
  return static_cast<std::int32_t>(bits);
}

std::optional<std::int32_t> ReadDecimal(std::string_view digits, bool negative) {
  if (digits.empty()) return std::nullopt;
  const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
  std::uint64_t value = 0;
  for (char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > limit) return std::nullopt;
  }
  const auto bits = static_cast<std::uint32_t>(value);
  return static_cast<std::int32_t>(negative ? 0u - bits : bits);
}

}  // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text, IntegerForms forms) {
  std::size_t i = SkipBlanks(text, 0);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::string_view rest = text.substr(i);
  if (forms == IntegerForms::DecimalOrHexadecimal) {
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
      return ReadHexadecimal(rest.substr(1), negative);
    }
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
      return ReadHexadecimal(rest.substr(2), negative);
    }
  }
  return ReadDecimal(rest, negative);
}

std::int32_t TextToInteger(std::string_view text) {
  return ParseInteger(text).value_or(0);
}

double TextToReal(std::string_view text) {
  std::size_t i = SkipBlanks(text, 0);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t mantissaStart = i;
  bool anyDigit = false;
  while (i < text.size() && IsDigit(text[i])) {
    anyDigit = true;
    ++i;
  }
  bool point = false;
  if (i < text.size() && text[i] == '.') {
    point = true;
    ++i;
    while (i < text.size() && IsDigit(text[i])) {
      anyDigit = true;
      ++i;
    }
  }
  if (!anyDigit && !point) return 0;
  const std::string_view mantissa = text.substr(mantissaStart, i - mantissaStart);

  // The exponent's digits may be missing (exponent 0); huge exponents saturate, which still
  // overflows or underflows as the value itself would.
  long long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      ++i;
    }
    while (i < text.size() && IsDigit(text[i])) {
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    if (negativeExponent) exponent = -exponent;
  }
  i = SkipBlanks(text, i);
  if (i != text.size() || !anyDigit) return 0;

  std::string normal(mantissa);
  normal += 'e';
  normal += std::to_string(exponent);
  double value = 0;
  const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  if (result.ec != std::errc{}) return 0;  // beyond the range of a double
  return negative ? -value : value;
}

}  // namespace tarvola
