// Prints what the CP932 converter makes of every single byte, every pair of bytes and every code
// point (as hexadecimal lines), so that the conversions of two systems can be compared whole:
// the cross build's test runs it on Linux and under Wine and compares the two outputs.
#include "platform/system/cp932.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <cstdio>
#include <string>

namespace {

void PrintLine(const std::string& input, const std::string& output) {
  std::string line;
  for (const std::string* text : {&input, &output}) {
    for (const char c : *text) {
      char digits[3];
      std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(c));
      line += digits;
    }
    line += ' ';
  }
  line.back() = '\n';
  std::fwrite(line.data(), 1, line.size(), stdout);
}

std::string Utf8Of(char32_t codePoint) {
  std::string text;
  const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
  if (codePoint < 0x80) {
    text += byte(codePoint);
  } else if (codePoint < 0x800) {
    text += {byte(0xC0 | (codePoint >> 6)), byte(0x80 | (codePoint & 0x3F))};
  } else if (codePoint < 0x10000) {
    text += {byte(0xE0 | (codePoint >> 12)), byte(0x80 | ((codePoint >> 6) & 0x3F)),
             byte(0x80 | (codePoint & 0x3F))};
  } else {
    text += {byte(0xF0 | (codePoint >> 18)), byte(0x80 | ((codePoint >> 12) & 0x3F)),
             byte(0x80 | ((codePoint >> 6) & 0x3F)), byte(0x80 | (codePoint & 0x3F))};
  }
  return text;
}

}  // namespace

int main() {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);  // LF, not CR LF, as on Linux
#endif
  for (int first = 0; first < 256; ++first) {
    const std::string single(1, static_cast<char>(first));
    PrintLine(single, tarvola::Cp932ToUtf8(single));
    for (int second = 0; second < 256; ++second) {
      const std::string pair = single + static_cast<char>(second);
      PrintLine(pair, tarvola::Cp932ToUtf8(pair));
    }
  }
  // Every code point of the first two planes; beyond them CP932 holds nothing.
  for (char32_t codePoint = 0; codePoint < 0x20000; ++codePoint) {
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) continue;
    const std::string utf8 = Utf8Of(codePoint);
    PrintLine(utf8, tarvola::Utf8ToCp932(utf8));
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
