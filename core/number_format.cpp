// Pattern formatting: exact 18-digit decimal first, then half-away rounding to the pattern's
// decimals.
#include "number_format.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tarvola {
namespace {

// The separators are fixed characters rather than taken from any locale, so every figure shows a
// ',' between thousands and a '.' before decimals.
constexpr char kThousandsSeparator = ',';
constexpr char kDecimalSeparator = '.';
// The digits of the exact value that are kept before rounding to the pattern. Values that still
// have more than 18 integer digits after rounding go to general notation instead.
constexpr int kSignificantDigits = 18;
constexpr int kGeneralDigits = 15;

bool IsPlaceholder(char c) {
  return c == '#' || c == '0';
}

// "片道 ##0.0回分、" reads as prefix "片道 ", suffix "回分、", one decimal and no grouping. " #,###0円。"
// reads as prefix " ", suffix "円。", no decimals, with grouping.
struct PatternShape {
  std::string_view prefix;  // literal text before the placeholders
  std::string_view suffix;  // literal text after them
  int decimals = 0;
  bool grouping = false;
};

PatternShape ReadPattern(std::string_view pattern) {
  PatternShape shape;
  const auto first = pattern.find_first_of("#0");
  // A pattern without placeholders is all prefix, and the number still comes out with at least one
  // integer digit and no decimals.
  if (first == std::string_view::npos) {
    shape.prefix = pattern;
    return shape;
  }
  const auto last = pattern.find_last_of("#0");
  shape.prefix = pattern.substr(0, first);
  shape.suffix = pattern.substr(last + 1);
  shape.grouping = pattern.find(',') != std::string_view::npos;
  const auto run = pattern.substr(first, last - first + 1);
  // Only placeholders after the point count, so "0.0#" gives two decimals.
  const auto point = run.find('.');
  if (point != std::string_view::npos) {
    for (char c : run.substr(point + 1)) {
      shape.decimals += IsPlaceholder(c) ? 1 : 0;
    }
  }
  return shape;
}

// A non-negative decimal: digits[0..count) with the decimal point after `integerDigits` of them
// (which may be zero or negative for values below 1, or larger than count for trailing zeros).
struct Decimal {
  // One spare place holds the carry that RoundToDigits can shift in front of 18 digits.
  std::array<char, kSignificantDigits + 1> digits{};
  int count = 0;
  int integerDigits = 0;

  bool IsZero() const {
    for (int i = 0; i < count; ++i) {
      if (digits[i] != '0') return false;
    }
    return true;
  }
};

// The exact value of |value| rounded to 18 significant digits (ties to even, as to_chars does).
Decimal ToDecimal18(double magnitude) {
  Decimal decimal;
  // The cast is taken only below 10^17, where it is in range, so the digit text has at most 17
  // characters.
  if (magnitude < 1e17 && magnitude == static_cast<double>(static_cast<std::uint64_t>(magnitude))) {
    // Whole amounts below 10^17 are their own 18-digit decimal; integer digits are much cheaper.
    const auto end =
        std::to_chars(decimal.digits.data(), decimal.digits.data() + decimal.digits.size(),
                      static_cast<std::uint64_t>(magnitude))
            .ptr;
    decimal.count = static_cast<int>(end - decimal.digits.data());
    decimal.integerDigits = decimal.count;
    return decimal;
  }
  // 12.5 gives "1.25000000000000000e+01", which becomes digits "125000000000000000" with
  // integerDigits 2.
  char buffer[40];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, kSignificantDigits - 1);
  // buffer holds "d.ddddddddddddddddde+XX"
  const char* p = buffer;
  decimal.digits[decimal.count++] = *p++;
  ++p;  // decimal point
  while (*p != 'e') decimal.digits[decimal.count++] = *p++;
  ++p;
  int exponent = 0;
  if (*p == '+') ++p;
  std::from_chars(p, result.ptr, exponent);
  decimal.integerDigits = exponent + 1;
  return decimal;
}

// Keeps `keep` leading digits and rounds half away from zero on the first dropped one.
void RoundToDigits(Decimal& decimal, int keep) {
  if (keep >= decimal.count) return;
  // A negative keep means even the first digit lies below half of the last kept place, so the
  // value rounds to nothing.
  if (keep < 0) {
    decimal.count = 0;
    return;
  }
  const bool up = decimal.digits[keep] >= '5';
  decimal.count = keep;
  if (!up) return;
  // A keep of 0 can still round up: 0.6 with no decimals carries all the way out and becomes
  // digits "1" with integerDigits 1.
  int i = keep - 1;
  for (; i >= 0 && decimal.digits[i] == '9'; --i) decimal.digits[i] = '0';
  if (i >= 0) {
    ++decimal.digits[i];
    return;
  }
  // Carry out of the leading digit: 999.6 -> 1000.
  for (int j = decimal.count; j > 0; --j) decimal.digits[j] = decimal.digits[j - 1];
  decimal.digits[0] = '1';
  ++decimal.count;
  ++decimal.integerDigits;
}

// Places before the first digit or past the last read as '0', which gives the leading zeros of
// values below 1 and the trailing zeros of short digit runs.
char DigitAt(const Decimal& decimal, int index) {
  return index >= 0 && index < decimal.count ? decimal.digits[index] : '0';
}

// "1E18", "-2.5E20": at most 15 significant digits, the point only where a fraction remains.
std::string GeneralNotation(Decimal decimal, bool negative) {
  RoundToDigits(decimal, kGeneralDigits);
  int significant = decimal.count;
  while (significant > 1 && decimal.digits[significant - 1] == '0') --significant;
  std::string text;
  if (negative) text += '-';
  text += decimal.digits[0];
  if (significant > 1) {
    text += kDecimalSeparator;
    text.append(decimal.digits.data() + 1, significant - 1);
  }
  // 2.5e20 arrives as digits "25" with integerDigits 21, so the exponent written is 21 - 1 = 20.
  text += 'E';
  char exponent[12];
  const auto end =
      std::to_chars(exponent, exponent + sizeof exponent, decimal.integerDigits - 1).ptr;
  text.append(exponent, end);
  return text;
}

std::string NonFiniteText(double value) {
  // A NaN is written without a sign, and neither text gets the pattern's prefix or suffix.
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

}  // namespace

std::string FormatByPattern(std::string_view pattern, double value) {
  std::string text;
  AppendByPattern(text, pattern, value);
  return text;
}

void AppendByPattern(std::string& text, std::string_view pattern, double value) {
  if (!std::isfinite(value)) {
    text += NonFiniteText(value);
    return;
  }
  const PatternShape shape = ReadPattern(pattern);
  // signbit counts -0.0 as negative too, so the minus is decided only once rounding is done.
  const bool negative = std::signbit(value);

  Decimal decimal;
  if (value != 0) {
    decimal = ToDecimal18(std::fabs(value));
    // keep is the integer digits plus the pattern's decimals. For 0.05 with one decimal the digits
    // are "5" with integerDigits -1, so keep is 0 and the value rounds up to "1" with
    // integerDigits 0, shown as "0.1".
    RoundToDigits(decimal, decimal.integerDigits + shape.decimals);
  }
  // Anything that rounded to zero is normalised here, so -0.04 with "##0.0" prints "0.0" without a
  // minus.
  if (decimal.count == 0 || decimal.IsZero()) {
    decimal.count = 0;
    decimal.integerDigits = 0;
  } else if (decimal.integerDigits > kSignificantDigits) {
    text += GeneralNotation(decimal, negative);
    return;
  }
  const bool showMinus = negative && decimal.count > 0;

  // The minus goes before the prefix, not next to the digits.
  if (showMinus) text += '-';
  text.append(shape.prefix);
  const int integerDigits = decimal.integerDigits > 0 ? decimal.integerDigits : 1;
  for (int i = 0; i < integerDigits; ++i) {
    const int remaining = integerDigits - i;
    // For 1234567 there are seven integer digits, and separators go before the digits with 6 and 3
    // places remaining, giving "1,234,567".
    if (shape.grouping && i > 0 && remaining % 3 == 0) text += kThousandsSeparator;
    text += DigitAt(decimal, decimal.integerDigits - integerDigits + i);
  }
  if (shape.decimals > 0) {
    text += kDecimalSeparator;
    for (int i = 0; i < shape.decimals; ++i) text += DigitAt(decimal, decimal.integerDigits + i);
  }
  text.append(shape.suffix);
}

std::string RealToText(double value) {
  std::string text;
  AppendReal(text, value);
  return text;
}

void AppendReal(std::string& out, double value) {
  char buffer[32];
  // This is the shortest text that reads back exactly, and 32 characters hold any double in this
  // form.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  out.append(buffer, end);
}

std::string RealToExponentText(double value) {
  char buffer[32];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 2);
  return std::string(buffer, end.ptr);
}

std::string RealToTenthsText(double value) {
  char buffer[32];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1).ptr;
  std::string text(buffer, end);
  // -0.04 gives "-0.0", then "-0", and is returned as "0".
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  return text == "-0" ? "0" : text;
}

std::string IntegerToText(std::int32_t value) {
  std::string text;
  AppendInteger(text, value);
  return text;
}

void AppendInteger(std::string& out, std::int32_t value) {
  // Twelve characters hold "-2147483648", the longest 32-bit integer text.
  char buffer[12];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  out.append(buffer, end);
}

}  // namespace tarvola
