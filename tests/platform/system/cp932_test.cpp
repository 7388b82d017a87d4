// CP932 conversion against the Windows code page table, and what happens to text it cannot hold.
#include "platform/system/cp932.h"

#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvola {
namespace {

struct Cp932Case {
  const char* utf8;
  const char* cp932;
};

// Texts the program writes, with their exact bytes in the Windows table.
constexpr Cp932Case kRoundTrips[] = {
    {"円", "\x89\x7E"},
    {"回数券", "\x89\xF1\x90\x94\x8C\x94"},
    {"～", "\x81\x60"},                  // U+FF5E FULLWIDTH TILDE
    {"－", "\x81\x7C"},                  // U+FF0D FULLWIDTH HYPHEN-MINUS
    {"＼", "\x81\x5F"},                  // U+FF3C FULLWIDTH REVERSE SOLIDUS
    {"C:\\Tools\\~1", "C:\\Tools\\~1"},  // 0x5C stays a backslash, 0x7E a tilde
    {"片道料金", "\x95\xD0\x93\xB9\x97\xBF\x8B\xE0"},
    {"行程区分", "\x8D\x73\x92\xF6\x8B\xE6\x95\xAA"},
    {"回数券区分", "\x89\xF1\x90\x94\x8C\x94\x8B\xE6\x95\xAA"},
    {"回数券金額換算", "\x89\xF1\x90\x94\x8C\x94\x8B\xE0\x8A\x7A\x8A\xB7\x8E\x5A"},
    {"回数券枚数換算", "\x89\xF1\x90\x94\x8C\x94\x96\x87\x90\x94\x8A\xB7\x8E\x5A"},
    {"定期券金額", "\x92\xE8\x8A\xFA\x8C\x94\x8B\xE0\x8A\x7A"},
    {"ファイル名", "\x83\x74\x83\x40\x83\x43\x83\x8B\x96\xBC"},
    {"状態保存", "\x8F\xF3\x91\xD4\x95\xDB\x91\xB6"},
    {"フォルダ", "\x83\x74\x83\x48\x83\x8B\x83\x5F"},
    {"ソ表", "\x83\x5C\x95\x5C"},  // trail bytes 0x5C
    {"ｶﾅ", "\xB6\xC5"},            // half-width katakana are single bytes
    {"①", "\x87\x40"},
    {"ⅰ", "\xFA\x40"},  // the IBM extension code, as Windows writes it
};

TEST(Cp932Test, ConvertsBothWaysWithTheWindowsTable) {
  for (const Cp932Case& entry : kRoundTrips) {
    EXPECT_EQ(Utf8ToCp932(entry.utf8), entry.cp932) << entry.utf8;
    EXPECT_EQ(Cp932ToUtf8(entry.cp932), entry.utf8) << entry.utf8;
  }
}

TEST(Cp932Test, ReadsDuplicateCodesAsTheirCharacter) {
  EXPECT_EQ(Cp932ToUtf8("\xEE\xEF"), "ⅰ");  // NEC-selected copy of 0xFA40
  EXPECT_EQ(Cp932ToUtf8("\x87\x90"), "≒");  // NEC copy of 0x81E0
}

TEST(Cp932Test, WritesQuestionMarksForCharactersItCannotHold) {
  const Cp932Case cases[] = {
      {"café", "caf?"},
      {"한글", "??"},
      {"a😀b", "a??b"},  // one "?" per UTF-16 unit
      {"€100", "?100"},
      {"〜", "\x81\x60"},  // U+301C WAVE DASH fits to the fullwidth tilde
      {"−", "\x81\x7C"},   // U+2212 MINUS SIGN fits to the fullwidth hyphen-minus
      // The C library's table writes these as other characters; CP932 has no code for them.
      {"C:¥dat", "C:?dat"},      // U+00A5 YEN SIGN is not the backslash 0x5C
      {"a‾b", "a?b"},            // U+203E OVERLINE is not the tilde
      {"—", "?"},                // U+2014 EM DASH is not the horizontal bar 0x815C
      {"=\U000E0001x", "=??x"},  // a tag character does not vanish
      {"¥¥\U000E007F", "????"},
      {"\xC3", "?"},            // truncated UTF-8
      {"\xED\xA0\x80", "???"},  // an encoded surrogate is not UTF-8
      {"x\xFF"
       "y",
       "x?y"},
  };
  for (const Cp932Case& entry : cases) {
    EXPECT_EQ(Utf8ToCp932(entry.utf8), entry.cp932) << entry.utf8;
  }
}

TEST(Cp932Test, ReplacesInvalidBytesWithReplacementCharacters) {
  const Cp932Case cases[] = {
      {"\x81", "\uFFFD"},      // lead byte at the end
      {"\x81 a", "\uFFFD a"},  // lead byte before a byte that cannot follow it
      {"\x85\x40"
       "A",
       "\uFFFD"
       "A"},                         // unassigned double-byte code: one character
      {"\x81\xFD", "\uFFFD\uF8F1"},  // a lead byte before one of the five single bytes below
  };
  for (const Cp932Case& entry : cases) {
    EXPECT_EQ(Cp932ToUtf8(entry.utf8), entry.cp932);
  }
}

// The five single bytes that Windows' table maps and the C library's lacks come back unchanged,
// as they would on Windows, whichever way they travel.
TEST(Cp932Test, TheFiveSingleBytesOfTheWindowsTableRoundTrip) {
  const Cp932Case cases[] = {
      {"\u0080", "\x80"}, {"\uF8F0", "\xA0"}, {"\uF8F1", "\xFD"},
      {"\uF8F2", "\xFE"}, {"\uF8F3", "\xFF"}, {"円\uF8F3円", "\x89\x7E\xFF\x89\x7E"},
  };
  for (const Cp932Case& entry : cases) {
    EXPECT_EQ(Cp932ToUtf8(entry.cp932), entry.utf8) << testing::PrintToString(entry.cp932);
    EXPECT_EQ(Utf8ToCp932(entry.utf8), entry.cp932) << entry.utf8;
  }
  const std::string handEdited = "[DATA]\r\nname=\x80\xA0\x95\xD0\xFD\xFE\xFF\r\n";
  EXPECT_EQ(Utf8ToCp932(Cp932ToUtf8(handEdited)), handEdited);
}

#ifdef _WIN32
// Where code page 932 itself fits one of the six look-alike characters (WideCharToMultiByte
// without WC_NO_BEST_FIT_CHARS), it fits it to the bytes this converter writes. (Wine 8's table
// fits U+00A2, U+00A3 and U+00AC and writes "?" for U+301C, U+2016 and U+2212.)
TEST(Cp932Test, TheLookAlikesAreTheCodePagesOwnFits) {
  for (const wchar_t character : {0x301C, 0x2016, 0x2212, 0x00A2, 0x00A3, 0x00AC}) {
    char bytes[4] = {};
    const int length =
        WideCharToMultiByte(932, 0, &character, 1, bytes, sizeof bytes, nullptr, nullptr);
    const std::wstring wide(1, character);
    std::string utf8;
    utf8.resize(8);
    utf8.resize(static_cast<std::size_t>(WideCharToMultiByte(
        CP_UTF8, 0, wide.data(), 1, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr)));
    const std::string fit(bytes, static_cast<std::size_t>(length));
    if (fit != "?") {
      EXPECT_EQ(Utf8ToCp932(utf8), fit) << "U+" << std::hex << int{character};
    }
  }
}
#endif

std::string EncodeUtf8(char32_t codePoint) {
  std::string text;
  if (codePoint < 0x80) {
    text += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    text += static_cast<char>(0xC0 | (codePoint >> 6));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    text += static_cast<char>(0xE0 | (codePoint >> 12));
    text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (codePoint >> 18));
    text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
  return text;
}

// Every character comes back as itself, or is written as "?" (one per UTF-16 unit); only the six
// look-alikes of the header are written as another character.
TEST(Cp932Test, WritesEveryCodePointAsItselfOrAsQuestionMarks) {
  const std::map<char32_t, std::string> bestFits = {{0x301C, "\x81\x60"}, {0x2016, "\x81\x61"},
                                                    {0x2212, "\x81\x7C"}, {0x00A2, "\x81\x91"},
                                                    {0x00A3, "\x81\x92"}, {0x00AC, "\x81\xCA"}};
  // Converted in one text, each character on a line of its own (no CP932 byte but LF is 0x0A).
  std::vector<char32_t> codePoints;
  std::string text;
  for (char32_t codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint == '\n') continue;
    codePoints.push_back(codePoint);
    text += EncodeUtf8(codePoint) + '\n';
  }
  const std::string converted = Utf8ToCp932(text);
  ASSERT_EQ(static_cast<std::size_t>(std::count(converted.begin(), converted.end(), '\n')),
            codePoints.size());
  std::vector<std::string> broken;
  std::size_t lineBegin = 0;
  for (const char32_t codePoint : codePoints) {
    const std::size_t lineEnd = converted.find('\n', lineBegin);
    const std::string cp932 = converted.substr(lineBegin, lineEnd - lineBegin);
    lineBegin = lineEnd + 1;
    const std::string utf8 = EncodeUtf8(codePoint);
    const auto bestFit = bestFits.find(codePoint);
    const bool sound = bestFit != bestFits.end() ? cp932 == bestFit->second
                                                 : Cp932ToUtf8(cp932) == utf8 ||
                                                       cp932 == (codePoint > 0xFFFF ? "??" : "?");
    if (!sound && broken.size() < 20)
      broken.push_back(utf8 + " -> " + testing::PrintToString(cp932));
  }
  EXPECT_TRUE(broken.empty()) << testing::PrintToString(broken);
}

TEST(Cp932Test, ConvertsUtf16LeText) {
  using namespace std::string_literals;
  const std::pair<std::string, std::string> cases[] = {
      {"A\0\x86\x51"s, "A\x89\x7E"},  // "A円"
      {"\x3D\xD8\x00\xDE"s, "??"},    // a surrogate pair beyond CP932
      {"\x3D\xD8"
       "A\0"s,
       "?A"},  // an unpaired high surrogate
      {"\x00\xDE"
       "A\0"s,
       "?A"},            // an unpaired low surrogate
      {"A\0B"s, "A"},    // the odd last byte
      {"\xA5\0"s, "?"},  // U+00A5 as from UTF-8
      {"\0\0"s, "\0"s},
  };
  for (const auto& [utf16le, cp932] : cases) {
    EXPECT_EQ(Utf16LeToCp932(utf16le), cp932) << testing::PrintToString(utf16le);
  }
}

// A whole file behind its byte-order mark is converted within the string that holds it, through
// many pieces, a surrogate pair never split between two: the file is never held twice.
TEST(Cp932Test, ConvertsUtf16LeTextWithinItsOwnString) {
  // "片道", U+1F600 and "a" in UTF-16LE, and what CP932 makes of them.
  const std::string unit(
      "\x47\x72\x53\x90\x3D\xD8\x00\xDE"
      "a\0",
      10);
  const std::string cp932 = "\x95\xD0\x93\xB9??a";
  std::string bytes = "\xFF\xFE";
  std::string expected;
  for (int i = 0; i < 30000; ++i) {
    bytes += unit;
    expected += cp932;
  }
  const char* const buffer = bytes.data();
  Utf16LeToCp932InPlace(bytes, 2);
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(bytes.data(), buffer) << "converted in another string";
}

bool IsValidUtf8(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = byte < 0x80    ? 1
                               : byte >= 0xF0 ? 4
                               : byte >= 0xE0 ? 3
                               : byte >= 0xC2 ? 2
                                              : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

TEST(Cp932Test, GivesValidUtf8ForEveryBytePair) {
  std::string bytes;
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      bytes += static_cast<char>(first);
      bytes += static_cast<char>(second);
    }
  }
  EXPECT_TRUE(IsValidUtf8(Cp932ToUtf8(bytes)));
}

}  // namespace
}  // namespace tarvola
