// An INI file held in memory, read and edited by the rules of the Windows private-profile
// functions: the file's CP932 bytes in, UTF-8 names and values in the queries, CP932 bytes out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvola {

// Some keys of one section, found in a single pass over the document (ProfileDocument::
// ReadSection). Reading a key that was not asked for gives the fallback, as a missing key does.
class ProfileSection {
 public:
  // The value of a key, or `fallback` when the key is absent (lines without "=" are no keys).
  std::string ReadString(std::string_view key, std::string_view fallback) const;
  // The value read by ParseInteger (core/text_reading.h): decimal or hexadecimal behind "$",
  // "0x", "0X", "x" or "X". Anything else, an empty value included, gives `fallback`.
  std::int32_t ReadInteger(std::string_view key, std::int32_t fallback) const;
  // An integer read as above: non-zero is true, zero is false, anything unreadable `fallback`.
  bool ReadBool(std::string_view key, bool fallback) const;

 private:
  friend class ProfileDocument;
  struct Value {
    std::string key;  // as asked for
    std::string cp932Key;
    std::optional<std::string> cp932Value;  // quotes stripped and cut; nothing when absent
  };
  const std::optional<std::string>* Find(std::string_view key) const;
  std::optional<std::int32_t> FindInteger(std::string_view key) const;

  std::vector<Value> values_;
};

// A section to read and the keys wanted from it (ProfileDocument::ReadSections).
struct ProfileSectionRequest {
  std::string_view section;
  std::span<const std::string_view> keys;
};

// One "key=value" line to write.
struct ProfileEntry {
  std::string key;
  std::string value;
};

// Reading rules:
// - A section starts at a line whose first non-blank character is "[" and that holds a "]"
//   later on; its name is the text between "[" and the last "]", blanks around it dropped.
// - In a section, a line "name=value" is a key; lines starting with ";" (comments), lines
//   without "=" and lines before the first section belong to no key and are kept as they are.
// - Section and key names match without regard to ASCII letter case; the first section and
//   the first key of a name count.
// - Blanks (spaces and tabs) around names and values are dropped; a value enclosed in a pair of
//   the same quote character (" or ') is returned without them; a value ends at its first NUL
//   byte; at most 2047 bytes of a value (in CP932, never half a double-byte character) are
//   returned.
// - Lines read may end in LF, CR LF or a lone CR; every line of the document ends in CR LF.
// - A file that begins with the UTF-16LE byte-order mark (FF FE) is read as UTF-16 and held, and
//   written back, as CP932; a UTF-8 byte-order mark is not recognised and belongs to the first
//   line.
// Editing keeps every byte of the lines it does not touch.
//
// Every query and edit costs at most a few passes over the text, whatever it holds (a file of
// nothing but section headers, a section of millions of lines), and keeps no index of it. Keys
// are read with ReadSection(s) and written with WriteSection, so that a large file is walked once
// for all of them.
class ProfileDocument {
 public:
  static constexpr std::size_t kMaxValueBytes = 2047;

  ProfileDocument() = default;
  // Takes the file's bytes, CP932 or UTF-16LE behind its byte-order mark; any bytes are accepted.
  static ProfileDocument FromBytes(std::string fileBytes);

  // The document as CP932 bytes with CR LF line ends, ready to be written to a file.
  std::string Bytes() const;

  // The first line of each of `keys` in the first section of that name, in one pass.
  ProfileSection ReadSection(std::string_view section,
                             std::span<const std::string_view> keys) const;
  // The same for several sections at once, still in one pass; one result per request, in order.
  std::vector<ProfileSection> ReadSections(std::span<const ProfileSectionRequest> requests) const;

  // Writes each entry in turn: replaces the value of its key in place, or adds "key=value" after
  // the last non-blank line of the section, or adds the section with the key at the end of the
  // document; the section is found once. Line breaks inside a name or value are written as
  // spaces, so the document keeps its lines; a name or value ends at its first NUL, as
  // the C string handed to the platform's profile functions does.
  void WriteSection(std::string_view section, std::span<const ProfileEntry> entries);

  // Removes every section of that name: its header and all lines up to the next section.
  void RemoveSection(std::string_view section);

 private:
  // Edits work on CR LF lines only; a file read with LF line ends is converted at its first edit.
  void UseCrLfLineEnds();

  std::string text_;             // CP932
  bool hasCrLfLineEnds_ = true;  // every line, the last one too, ends in CR LF
};

}  // namespace tarvola
