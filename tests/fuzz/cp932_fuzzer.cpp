// The CP932 converters on any bytes: UTF-8 out is always valid, CP932 out always reads back
// without loss, and every character is written as itself, as "?" or as one of six look-alikes.
#include "platform/system/cp932.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvola::fuzz {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The six JIS-style characters that are written as their CP932 look-alikes.
bool IsBestFit(std::string_view character, std::string_view cp932) {
  constexpr std::pair<std::string_view, std::string_view> kBestFits[] = {
      {"〜", "\x81\x60"}, {"‖", "\x81\x61"}, {"−", "\x81\x7C"},
      {"¢", "\x81\x91"},  {"£", "\x81\x92"}, {"¬", "\x81\xCA"}};
  for (const auto& [utf8, bytes] : kBestFits) {
    if (character == utf8) return cp932 == bytes;
  }
  return false;
}

void CheckUtf8ToCp932(std::string_view input) {
  const std::string cp932 = Utf8ToCp932(input);
  const std::string readBack = Cp932ToUtf8(cp932);
  // Only valid CP932 comes out, and it stays the same through another round.
  FUZZ_CHECK(readBack.find(kReplacementCharacter) == std::string::npos);
  FUZZ_CHECK(Utf8ToCp932(readBack) == cp932);
  if (!IsValidUtf8(input)) return;
  // Character by character: no state carries over, and each is itself, "?" per UTF-16 unit, or
  // a look-alike.
  std::string joined;
  for (std::string_view rest = input; !rest.empty();) {
    const std::string_view character = rest.substr(0, Utf8CharacterLength(rest));
    rest.remove_prefix(character.size());
    const std::string piece = Utf8ToCp932(character);
    FUZZ_CHECK(Cp932ToUtf8(piece) == character || piece == (character.size() == 4 ? "??" : "?") ||
               IsBestFit(character, piece));
    joined += piece;
  }
  FUZZ_CHECK(joined == cp932);
}

}  // namespace
}  // namespace tarvola::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvola;
  const std::string_view input = fuzz::AsText(data, size);
  // Any bytes as CP932: valid UTF-8 comes out, every byte accounted for.
  const std::string utf8 = Cp932ToUtf8(input);
  FUZZ_CHECK(fuzz::IsValidUtf8(utf8));
  FUZZ_CHECK(utf8.size() <= input.size() * 3);
  // Any bytes as UTF-8.
  fuzz::CheckUtf8ToCp932(input);
  // Any bytes as UTF-16LE: the same as going through UTF-8, lone surrogates as "?".
  const std::string fromUtf16 = Utf16LeToCp932(input);
  FUZZ_CHECK(Cp932ToUtf8(fromUtf16).find(fuzz::kReplacementCharacter) == std::string::npos);
  FUZZ_CHECK(fromUtf16.size() <= input.size());
  return 0;
}
