// The private-profile reading and editing rules, as file bytes in and values or bytes out.
#include "platform/system/profile_document.h"
#include "tests/support/profile_keys.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>

namespace tarvola {
namespace {

constexpr const char* kMissing = "<default>";

struct ReadCase {
  const char* file;
  const char* section;
  const char* key;
  std::string expected;
};

TEST(ProfileDocumentTest, ReadsValuesByTheProfileRules) {
  const ReadCase cases[] = {
      // Names match without regard to ASCII letter case.
      {"[data]\r\nkey=1\r\n", "DATA", "KEY", "1"},
      {"[Position]\r\nstate=2\r\n", "POSITION", "State", "2"},
      {"[dAtA]\r\n\x89\xF1\x90\x94=500\r\n", "DATA", "回数", "500"},
      // ...but never fold the trail byte of a double-byte name: 0x8361 is not 0x8341.
      {"[S]\r\n\x83\x61=small\r\n\x83\x41=big\r\n", "S", "ア", "big"},
      {"[S]\r\n\x83\x61=small\r\n\x83\x41=big\r\n", "S", "ヂ", "small"},
      // Blanks around names and values, and a pair of quotes, are dropped.
      {"  [ DATA ]  \r\n \t key \t=  value with  blanks \t\r\n", "DATA", "key",
       "value with  blanks"},
      {"[A]\r\nk=\"  quoted  \"\r\n", "A", "k", "  quoted  "},
      {"[A]\r\nk= 'single' \r\n", "A", "k", "single"},
      {"[A]\r\nk=\"\"\r\n", "A", "k", ""},
      {"[A]\r\nk=\"mixed'\r\n", "A", "k", "\"mixed'"},
      {"[A]\r\nk=\"\r\n", "A", "k", "\""},
      {"[A]\r\nk=a \"b\"\r\n", "A", "k", "a \"b\""},
      {"[A]\r\nk=\r\n", "A", "k", ""},
      {"[A]\r\nk=a=b\r\n", "A", "k", "a=b"},
      // Values are CP932 and come back as UTF-8; invalid bytes as U+FFFD.
      {"[DATA]\r\n\x95\xD0\x93\xB9\x97\xBF\x8B\xE0=230\x89\x7E\r\n", "DATA", "片道料金", "230円"},
      {"[A]\r\nk=\x81\r\n", "A", "k", "\uFFFD"},
      // LF line ends read like CR LF; the last line needs no line end.
      {"[A]\nk=lf\n", "A", "k", "lf"},
      {"[A]\r\nk=last", "A", "k", "last"},
      // The first section and the first key of a name count.
      {"[A]\r\nk=1\r\nK=2\r\n", "A", "k", "1"},
      {"[A]\r\nx=1\r\n[a]\r\nk=2\r\n", "A", "k", kMissing},
      // Not keys: other sections, lines before the first section, comments, lines without "=".
      {"[B]\r\nk=1\r\n", "A", "k", kMissing},
      {"k=1\r\n[A]\r\n", "A", "k", kMissing},
      {"[A]\r\n;k=1\r\n", "A", "k", kMissing},
      {"[A]\r\nk\r\n", "A", "k", kMissing},
      {"[A\r\nk=1\r\n", "A", "k", kMissing},  // no "]": not a section
      {"", "A", "k", kMissing},
  };
  for (const ReadCase& entry : cases) {
    const ProfileDocument document = ProfileDocument::FromBytes(entry.file);
    EXPECT_EQ(ReadString(document, entry.section, entry.key, kMissing), entry.expected)
        << entry.file;
  }
}

// The bytes of a file saved as UTF-16LE with its byte-order mark.
std::string Utf16LeFile(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

struct FileReadCase {
  std::string file;
  const char* key;
  std::string expected;
};

// What other programs may leave in a file: NUL bytes, old Mac line ends, UTF-16 text.
TEST(ProfileDocumentTest, ReadsNulBytesLoneCrLineEndsAndUtf16FilesAsThePlatformDoes) {
  using namespace std::string_literals;
  const FileReadCase cases[] = {
      // A value ends at its first NUL, as the C string it is returned in.
      {"[A]\r\nk=ab\0cd\r\n"s, "k", "ab"},
      {"[A]\r\nk=\0=1+2\r\n"s, "k", ""},
      {"[A]\r\nk=\"ab\0\"\r\n"s, "k", "ab"},
      {"[A]\r\nk=1\r\nj=\0\r\n"s, "j", ""},
      // A lone CR ends a line like LF and CR LF.
      {"[A]\rk=1\rj=2\r", "j", "2"},
      {"[A]\rk=1\rj=2\r", "k", "1"},
      {"[A]\r\nk=1\rj=2\r\n", "k", "1"},
      {"[A]\r\nk=1\rj=2\r\n", "j", "2"},
      {"[A]\r\r\nk=v\r", "k", "v"},
      // UTF-16LE behind its byte-order mark, read as CP932 text.
      {Utf16LeFile(u"[a]\r\nK=230円\r\n"), "k", "230円"},
      {Utf16LeFile(u"[A]\nk=한\n"), "k", "?"},
      {Utf16LeFile(u"[A]\rk=\xD83D"), "k", "?"},
      {Utf16LeFile(u"[A]\r\nk=a\0b\r\n"s), "k", "a"},
      // A UTF-8 byte-order mark is not recognised: the first line is no section header.
      {"\xEF\xBB\xBF[A]\r\nk=1\r\n", "k", kMissing},
      {"\xEF\xBB\xBF\r\n[A]\r\nk=1\r\n", "k", "1"},
  };
  for (const FileReadCase& entry : cases) {
    const ProfileDocument document = ProfileDocument::FromBytes(entry.file);
    EXPECT_EQ(ReadString(document, "A", entry.key, kMissing), entry.expected)
        << testing::PrintToString(entry.file) << " " << entry.key;
  }
}

TEST(ProfileDocumentTest, CutsValuesAt2047BytesWithoutSplittingACharacter) {
  const std::string yen = "\x89\x7E";  // 円
  const struct {
    std::string value;
    std::string expected;
  } cases[] = {
      {std::string(2047, 'a'), std::string(2047, 'a')},
      {std::string(3000, 'a'), std::string(2047, 'a')},
      {"\"" + std::string(2047, 'b') + "\"", std::string(2047, 'b')},
      {std::string(2045, 'a') + yen + "z", std::string(2045, 'a') + "円"},
      {std::string(2046, 'a') + yen, std::string(2046, 'a')},
  };
  for (const auto& entry : cases) {
    const ProfileDocument document = ProfileDocument::FromBytes("[A]\r\nk=" + entry.value + "\r\n");
    EXPECT_EQ(ReadString(document, "A", "k", ""), entry.expected) << entry.value.size();
  }
}

TEST(ProfileDocumentTest, ReadsIntegers) {
  constexpr std::int32_t kFallback = 77;
  const struct {
    const char* value;
    std::int32_t expected;
  } cases[] = {
      {"10", 10},
      {"+5", 5},
      {"-5", -5},
      {"\"  12\"", 12},  // leading spaces
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"0x1", 1},
      {"0XfF", 255},
      {"$FF", 255},
      {"x1a", 26},
      {"X1A", 26},
      {"-0x1", -1},
      {"0xFFFFFFFF", -1},
      {"0x80000000", INT_MIN},
      {"0x000000001", 1},
      // Unreadable or out of range: the default.
      {"2147483648", kFallback},
      {"-2147483649", kFallback},
      {"0x100000000", kFallback},
      {"", kFallback},
      {"abc", kFallback},
      {"1a", kFallback},
      {"\"1 \"", kFallback},
      {"1.0", kFallback},
      {"0x", kFallback},
      {"$", kFallback},
      {"--1", kFallback},
      {"- 1", kFallback},
      {"00x1", kFallback},
      {"\x82\x50", kFallback},  // fullwidth digit one
  };
  for (const auto& entry : cases) {
    const ProfileDocument document =
        ProfileDocument::FromBytes(std::string("[DATA]\r\nn=") + entry.value + "\r\n");
    EXPECT_EQ(ReadInteger(document, "DATA", "n", kFallback), entry.expected) << entry.value;
  }
  EXPECT_EQ(ReadInteger(ProfileDocument(), "DATA", "n", kFallback), kFallback);
}

TEST(ProfileDocumentTest, ReadsBooleansAsIntegers) {
  const struct {
    const char* value;
    bool fallback;
    bool expected;
  } cases[] = {
      {"1", false, true},  {"0", true, false},    {"-3", false, true}, {"0x0", true, false},
      {"yes", true, true}, {"yes", false, false}, {"", true, true},    {"true", false, false},
  };
  for (const auto& entry : cases) {
    const ProfileDocument document =
        ProfileDocument::FromBytes(std::string("[MODE]\r\nb=") + entry.value + "\r\n");
    EXPECT_EQ(ReadBool(document, "MODE", "b", entry.fallback), entry.expected) << entry.value;
  }
}

struct EditCase {
  const char* name;
  const char* before;
  void (*edit)(ProfileDocument&);
  const char* after;
};

const EditCase kEdits[] = {
    {"replace in place, other lines kept",
     "; head\r\n[A]\r\nx = 1\r\n  Key = old \r\n[B]\r\nkey=2\r\n",
     [](ProfileDocument& d) { WriteString(d, "a", "KEY", "new"); },
     "; head\r\n[A]\r\nx = 1\r\nKey=new\r\n[B]\r\nkey=2\r\n"},
    {"append at the end of the section, before its blank lines", "[A]\r\nx=1\r\n\r\n\r\n[B]\r\n",
     [](ProfileDocument& d) {
       WriteString(d, "A", "y", "2");
       WriteString(d, "A", "z", "3");
     },
     "[A]\r\nx=1\r\ny=2\r\nz=3\r\n\r\n\r\n[B]\r\n"},
    {"append to an empty section", "[A]\r\n[B]\r\n",
     [](ProfileDocument& d) { WriteString(d, "A", "k", "v"); }, "[A]\r\nk=v\r\n[B]\r\n"},
    {"new section at the end", "[A]\r\nx=1",
     [](ProfileDocument& d) {
       WriteString(d, "B", "k", "v");
       WriteString(d, "B", "k2", "");
     },
     "[A]\r\nx=1\r\n[B]\r\nk=v\r\nk2=\r\n"},
    {"new file", "", [](ProfileDocument& d) { WriteString(d, "POSITION", "Left", "-120"); },
     "[POSITION]\r\nLeft=-120\r\n"},
    {"LF lines come out as CR LF", "top\n[A]\nx=1\n",
     [](ProfileDocument& d) { WriteString(d, "A", "x", "0"); }, "top\r\n[A]\r\nx=0\r\n"},
    {"remove a section in the middle",
     "top\r\n[A]\r\na=1\r\n[DATA]\r\nk=1\r\n; note\r\n[B]\r\nb=2\r\n",
     [](ProfileDocument& d) { d.RemoveSection("data"); }, "top\r\n[A]\r\na=1\r\n[B]\r\nb=2\r\n"},
    {"remove every section of the name", "[data]\r\nk=1\r\n[X]\r\n[DATA]\r\nk=2\r\n",
     [](ProfileDocument& d) { d.RemoveSection("DATA"); }, "[X]\r\n"},
    {"remove a missing section", "[A]\r\na=1\r\n", [](ProfileDocument& d) { d.RemoveSection("B"); },
     "[A]\r\na=1\r\n"},
    {"junk, comments and invalid CP932 survive",
     "\x01junk\xFF\r\n[A]\r\n;comment\r\nno equals\r\n\x81\r\nk=1\r\n[B\r\n",
     [](ProfileDocument& d) { WriteString(d, "A", "k", "2"); },
     "\x01junk\xFF\r\n[A]\r\n;comment\r\nno equals\r\n\x81\r\nk=2\r\n[B\r\n"},
    {"line breaks in a value stay on its line", "",
     [](ProfileDocument& d) { WriteString(d, "A", "k", "1\r\n[B]\nx=2"); },
     "[A]\r\nk=1  [B] x=2\r\n"},
    {"lone CR lines come out as CR LF", "[A]\rx=1\r\r[B]\rb=2",
     [](ProfileDocument& d) { WriteString(d, "A", "y", "2"); },
     "[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nb=2\r\n"},
    {"a value ends at its first NUL", "",
     [](ProfileDocument& d) { WriteString(d, "A", "k", std::string("1\0=2", 4)); },
     "[A]\r\nk=1\r\n"},
    {"Japanese names and values in CP932, '?' for the rest", "",
     [](ProfileDocument& d) { WriteString(d, "MODE", "フォルダ", "/home/jo/한/円"); },
     "[MODE]\r\n\x83\x74\x83\x48\x83\x8B\x83\x5F=/home/jo/?/\x89\x7E\r\n"},
};

// A file saved as UTF-16 is written back as CP932, every line with CR LF.
TEST(ProfileDocumentTest, WritesAUtf16FileBackAsCp932) {
  ProfileDocument document = ProfileDocument::FromBytes(Utf16LeFile(u"[A]\r\nx=円\n"));
  WriteString(document, "A", "y", "2");
  EXPECT_EQ(document.Bytes(), "[A]\r\nx=\x89\x7E\r\ny=2\r\n");
}

TEST(ProfileDocumentTest, EditsOnlyWhatItIsAskedTo) {
  for (const EditCase& entry : kEdits) {
    ProfileDocument document = ProfileDocument::FromBytes(entry.before);
    entry.edit(document);
    EXPECT_EQ(document.Bytes(), entry.after) << entry.name;
  }
}

// Replacing the DATA section of a file that holds other sections, as a data save does.
TEST(ProfileDocumentTest, ReplacesASectionAndKeepsTheRest) {
  ProfileDocument document = ProfileDocument::FromBytes(
      "[PROGRAM]\r\nName=tarvola\r\n[data]\r\n\x89\xF1\x90\x94=5\r\n[OTHER]\r\nx=\"kept\"\r\n");
  document.RemoveSection("DATA");
  WriteString(document, "DATA", "片道料金", "230");
  WriteString(document, "DATA", "行程区分", "1");
  WriteString(document, "DATA", "回数", "10");
  WriteString(document, "DATA", "回数券区分", "1");
  WriteString(document, "DATA", "定期券金額", "");
  EXPECT_EQ(document.Bytes(),
            "[PROGRAM]\r\nName=tarvola\r\n[OTHER]\r\nx=\"kept\"\r\n[DATA]\r\n"
            "\x95\xD0\x93\xB9\x97\xBF\x8B\xE0=230\r\n"
            "\x8D\x73\x92\xF6\x8B\xE6\x95\xAA=1\r\n"
            "\x89\xF1\x90\x94=10\r\n"
            "\x89\xF1\x90\x94\x8C\x94\x8B\xE6\x95\xAA=1\r\n"
            "\x92\xE8\x8A\xFA\x8C\x94\x8B\xE0\x8A\x7A=\r\n");
  EXPECT_EQ(ReadInteger(document, "data", "回数", 0), 10);
  EXPECT_EQ(ReadString(document, "Other", "X", ""), "kept");
}

// Several sections and keys found in one pass read exactly as one key at a time does.
TEST(ProfileDocumentTest, ReadsSeveralSectionsAsSingleKeysRead) {
  const std::string file =
      "k=before any section\r\n"
      "  [ position ]  \r\n"
      "Left=-5\r\n"
      "[POSITION\r\n"  // no "]": still POSITION's body
      "  State = 2 \r\n"
      "left=99\r\n"
      "[MODE] x ]\r\n"  // the name runs to the last "]": "MODE] x"
      "flag=1\r\n"
      "[]\r\n"
      "=empty name\r\n"
      "[mode]\r\n"
      ";flag=0\r\n"
      "flag\r\n"
      "FLAG = 'quoted' \r\n"
      "[Position]\r\n"
      "Top=7\r\n";
  const ProfileDocument document = ProfileDocument::FromBytes(file);
  const std::string_view positionKeys[] = {"left", "STATE", "Top", "k"};
  const std::string_view modeKeys[] = {"Flag"};
  const std::string_view emptyKeys[] = {""};
  const ProfileSectionRequest requests[] = {
      {"Position", positionKeys}, {"mode", modeKeys}, {"", emptyKeys}, {"MISSING", modeKeys}};
  const std::vector<ProfileSection> sections = document.ReadSections(requests);
  ASSERT_EQ(sections.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    for (const std::string_view key : requests[i].keys) {
      EXPECT_EQ(sections[i].ReadString(key, kMissing),
                ReadString(document, requests[i].section, key, kMissing))
          << requests[i].section << " " << key;
    }
  }
  EXPECT_EQ(sections[0].ReadInteger("LEFT", 0), -5);
  EXPECT_EQ(sections[0].ReadInteger("state", 0), 2);
  EXPECT_EQ(sections[0].ReadString("top", kMissing), kMissing);  // only the first POSITION counts
  EXPECT_EQ(sections[0].ReadString("k", kMissing), kMissing);
  EXPECT_EQ(sections[1].ReadString("flag", kMissing), "quoted");
  EXPECT_EQ(sections[2].ReadString("", kMissing), "empty name");
  EXPECT_EQ(sections[3].ReadString("Flag", kMissing), kMissing);
  // A key that was not asked for reads as missing.
  EXPECT_EQ(sections[0].ReadInteger("Bottom", 42), 42);
}

// Several entries written at once land exactly where one write after the other puts them.
TEST(ProfileDocumentTest, WritesSeveralEntriesAsSingleWritesDo) {
  const std::string file = "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n";
  const ProfileEntry entries[] = {{"y", "3"}, {"z", "4"}, {"X", "5"}, {"z", "6"}};
  for (const char* section : {"a", "B", "C"}) {
    ProfileDocument together = ProfileDocument::FromBytes(file);
    together.WriteSection(section, entries);
    ProfileDocument oneByOne = ProfileDocument::FromBytes(file);
    for (const ProfileEntry& entry : entries)
      WriteString(oneByOne, section, entry.key, entry.value);
    EXPECT_EQ(together.Bytes(), oneByOne.Bytes()) << section;
  }
  ProfileDocument document = ProfileDocument::FromBytes(file);
  document.WriteSection("C", entries);
  EXPECT_EQ(document.Bytes(), file + "[C]\r\ny=3\r\nz=6\r\nX=5\r\n");
}

}  // namespace
}  // namespace tarvola
