// Strict readers of whole numbers and real numbers, as typed, pasted, loaded or given as arguments.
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

// Steps over an optional sign at `i`; true for "-".
bool ReadSign(std::string_view text, std::size_t& i) {
  if (i >= text.size() || (text[i] != '+' && text[i] != '-')) return false;
  return text[i++] == '-';
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// Digits with an optional decimal point and fraction, at least one digit in all; `i` moves past
// them. Nothing when there is no digit.
std::optional<std::string_view> ReadMantissa(std::string_view text, std::size_t& i) {
  const std::size_t start = i;
  std::size_t end = SkipDigits(text, i);
  std::size_t digits = end - start;
  if (end < text.size() && text[end] == '.') {
    const std::size_t fractionEnd = SkipDigits(text, end + 1);
    digits += fractionEnd - (end + 1);
    end = fractionEnd;
  }
  if (digits == 0) return std::nullopt;
  i = end;
  return text.substr(start, end - start);
}

// An optional exponent: "e" or "E", an optional sign, digits that may be missing (exponent 0);
// `i` moves past it. Huge exponents saturate, which still overflows or underflows as the value
// itself would.
long long ReadExponent(std::string_view text, std::size_t& i) {
  if (i >= text.size() || (text[i] != 'e' && text[i] != 'E')) return 0;
  ++i;
  const bool negative = ReadSign(text, i);
  long long exponent = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
  }
  return negative ? -exponent : exponent;
}

// A real number's parts as the one grammar of real numbers reads them.
struct RealParts {
  bool negative = false;
  std::string_view mantissa;
  long long exponent = 0;
};

std::optional<RealParts> ScanReal(std::string_view text, RealForms forms) {
  const bool typed = forms == RealForms::Typed;
  std::size_t i = typed ? SkipBlanks(text, 0) : 0;
  RealParts parts;
  parts.negative = ReadSign(text, i);
  const std::optional<std::string_view> mantissa = ReadMantissa(text, i);
  if (!mantissa) return std::nullopt;
  parts.mantissa = *mantissa;
  const std::size_t exponentStart = i;
  parts.exponent = ReadExponent(text, i);
  const bool bareExponent = i != exponentStart && !IsDigit(text[i - 1]);
  if (!typed && bareExponent) return std::nullopt;
  if ((typed ? SkipBlanks(text, i) : i) != text.size()) return std::nullopt;
  return parts;
}

}  // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text, IntegerForms forms) {
  std::size_t i = SkipBlanks(text, 0);
  const bool negative = ReadSign(text, i);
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

bool IsRealNumberText(std::string_view text, RealForms forms) {
  return ScanReal(text, forms).has_value();
}

double TextToReal(std::string_view text) {
  const std::optional<RealParts> parts = ScanReal(text, RealForms::Typed);
  if (!parts) return 0;
  std::string normal(parts->mantissa);
  normal += 'e';
  normal += std::to_string(parts->exponent);
  double value = 0;
  const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  if (result.ec != std::errc{}) return 0;  // beyond the range of a double
  return parts->negative ? -value : value;
}

}  // namespace tarvola
