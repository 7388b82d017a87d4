// An INI file held in memory, read and edited by the rules of the Windows private-profile
// functions: the file's CP932 bytes in, UTF-8 names and values in the queries, CP932 bytes out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvola {

// Reading rules:
// - A section starts at a line whose first non-blank character is "[" and that holds a "]"
//   later on; its name is the text between "[" and the last "]", blanks around it dropped.
// - In a section, a line "name=value" is a key; lines starting with ";" (comments), lines
//   without "=" and lines before the first section belong to no key and are kept as they are.
// - Section and key names match without regard to ASCII letter case; the first section and
//   the first key of a name count.
// - Blanks (spaces and tabs) around names and values are dropped; a value enclosed in a pair of
//   the same quote character (" or ') is returned without them; at most 2047 bytes of a value
//   (in CP932, never half a double-byte character) are returned.
// Editing keeps every byte of the lines it does not touch. Lines read may end in LF or CR LF;
// every line of the document ends in CR LF.
class ProfileDocument {
 public:
  static constexpr std::size_t kMaxValueBytes = 2047;

  ProfileDocument() = default;
  // Takes the file's bytes as they are; any bytes are accepted.
  static ProfileDocument FromBytes(std::string cp932Bytes);

  // The document as CP932 bytes with CR LF line ends, ready to be written to a file.
  std::string Bytes() const;

  // The value of a key, or `fallback` when the key is absent (lines without "=" are no keys).
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;

  // The value read as an integer: optional leading spaces, an optional "+" or "-", then decimal
  // digits inside the signed 32-bit range, or hexadecimal digits behind "$", "0x", "0X", "x" or
  // "X" worth up to 32 bits (a signed 32-bit pattern, negated after a "-"). Anything else,
  // including an empty value and trailing characters, gives `fallback`.
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t fallback) const;

  // An integer read as above and then taken by its low 16 bits as a signed 16-bit number.
  std::int16_t ReadInteger16(std::string_view section, std::string_view key,
                             std::int16_t fallback) const;

  // An integer read as above: non-zero is true, zero is false, anything unreadable `fallback`.
  bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

  // Replaces the value of the key in place, or adds "key=value" after the last non-blank line of
  // its section, or adds the section with the key at the end of the document. Line breaks inside
  // a name or value are written as spaces, so the document keeps its lines.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
  // Written as "1" or "0".
  void WriteBool(std::string_view section, std::string_view key, bool value);

  // Removes every section of that name: its header and all lines up to the next section.
  void RemoveSection(std::string_view section);

 private:
  struct SectionSpan {
    std::size_t headerBegin = 0;  // start of the header line
    std::size_t bodyBegin = 0;    // start of the line after the header
    std::size_t end = 0;          // start of the next header line, or the end of the text
  };
  struct KeyLine {
    std::size_t lineBegin = 0;
    std::size_t lineEnd = 0;  // before the CR LF
    std::string_view name;    // trimmed, as written in the file
    std::string_view value;   // trimmed, quotes still on
  };

  std::optional<SectionSpan> FindSection(std::string_view cp932Name, std::size_t from) const;
  std::optional<KeyLine> FindKey(const SectionSpan& section, std::string_view cp932Name) const;
  std::optional<std::string_view> FindValue(std::string_view section, std::string_view key) const;
  std::optional<std::int32_t> FindInteger(std::string_view section, std::string_view key) const;

  // Edits work on CR LF lines only; a file read with LF line ends is converted at its first edit.
  void UseCrLfLineEnds();

  std::string text_;             // CP932
  bool hasCrLfLineEnds_ = true;  // every line, the last one too, ends in CR LF
};

}  // namespace tarvola
