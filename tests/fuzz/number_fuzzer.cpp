// The number readers and formats on any text and any value: readers agree with each other and
// with the formats they read back, formats keep their literals and put a minus before them.
#include "core/number_format.h"
#include "core/text_reading.h"
#include "tests/fuzz/fuzz_check.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tarvola::fuzz {
namespace {

void CheckReaders(std::string_view text) {
  const std::int32_t integer = TextToInteger(text);
  const double real = TextToReal(text);
  FUZZ_CHECK(std::isfinite(real));
  // Leading blanks are skipped; the real reader also skips trailing ones.
  FUZZ_CHECK(TextToInteger(" " + std::string(text)) == integer);
  const double padded = TextToReal(" " + std::string(text) + " ");
  FUZZ_CHECK(padded == real);
  // A decimal whole number reads the same either way.
  if (integer != 0 && text.find_first_of("$xX") == std::string_view::npos) {
    FUZZ_CHECK(real == static_cast<double>(integer));
  }
}

void CheckRoundTrips(std::int32_t integer, double value) {
  FUZZ_CHECK(IntegerToText(integer) == std::to_string(integer));
  FUZZ_CHECK(TextToInteger(IntegerToText(integer)) == integer);
  char hex[16];
  std::snprintf(hex, sizeof hex, "$%X", static_cast<std::uint32_t>(integer));
  FUZZ_CHECK(TextToInteger(hex) == integer);
  if (!std::isfinite(value)) return;
  char shortest[64];
  const auto written = std::to_chars(shortest, shortest + sizeof shortest, value);
  FUZZ_CHECK(TextToReal(std::string_view(shortest, written.ptr - shortest)) == value);
}

void CheckFormats(std::string_view pattern, double value) {
  if (!std::isfinite(value)) return;
  const double magnitude = std::fabs(value);
  const std::string text = FormatByPattern(pattern, magnitude);
  // A negative value is the magnitude behind a minus, unless it comes out as zero.
  const std::string negative = FormatByPattern(pattern, -magnitude);
  FUZZ_CHECK(negative == "-" + text || negative == text);
  std::string appended = "x";
  AppendByPattern(appended, pattern, magnitude);
  FUZZ_CHECK(appended == "x" + text);
  if (IsValidUtf8(pattern)) FUZZ_CHECK(IsValidUtf8(text));
  // Grouping only puts separators between the digits.
  std::string ungrouped = FormatByPattern("#,##0", magnitude);
  std::erase(ungrouped, ',');
  FUZZ_CHECK(ungrouped == FormatByPattern("0", magnitude));
  if (magnitude < 9007199254740992.0 && magnitude == std::floor(magnitude)) {
    FUZZ_CHECK(FormatByPattern("0", magnitude) ==
               std::to_string(static_cast<std::int64_t>(magnitude)));
  }
  if (magnitude < 1e15) {
    FUZZ_CHECK(std::fabs(TextToReal(FormatByPattern("0.0", magnitude)) - magnitude) <=
               0.05 + magnitude * 1e-15);
  }
}

}  // namespace
}  // namespace tarvola::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvola;
  fuzz::CheckReaders(fuzz::AsText(data, size));
  if (size < sizeof(double)) return 0;
  double value = 0;
  std::int32_t integer = 0;
  std::memcpy(&value, data, sizeof value);
  std::memcpy(&integer, data, sizeof integer);
  fuzz::CheckRoundTrips(integer, value);
  fuzz::CheckFormats(fuzz::AsText(data + sizeof value, size - sizeof value), value);
  return 0;
}
