// Conversion between the program's UTF-8 text and the CP932 (Windows Shift-JIS) bytes of its files.
// Both directions give the same bytes on every system. Like Windows' own table, they map five
// single bytes that have no character in JIS: 0x80 <-> U+0080, 0xA0 <-> U+F8F0 and
// 0xFD, 0xFE, 0xFF <-> U+F8F1, U+F8F2, U+F8F3, so that such bytes in a hand-edited file come back
// unchanged after a load and a save.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvola {

// UTF-8 to CP932 with the Windows code page table. A character CP932 cannot hold becomes "?"
// (one per UTF-16 unit, so a character beyond U+FFFF becomes "??"), except the six JIS-style
// code points that Windows fits to their CP932 look-alikes: U+301C "〜" -> 0x8160,
// U+2016 "‖" -> 0x8161, U+2212 "−" -> 0x817C, U+00A2 "¢" -> 0x8191, U+00A3 "£" -> 0x8192,
// U+00AC "¬" -> 0x81CA. The yen sign U+00A5 has no code of its own (0x5C is the backslash) and
// becomes "?" as well. Each byte of malformed UTF-8 becomes "?".
std::string Utf8ToCp932(std::string_view utf8);

// UTF-16LE text (without its byte-order mark) to CP932 as Utf8ToCp932 writes it; an unpaired
// surrogate becomes "?" and an odd last byte is dropped.
std::string Utf16LeToCp932(std::string_view utf16le);

// The same for the UTF-16LE text from byte `begin` of `bytes` on, converted within `bytes`, which
// then holds the CP932 text alone: a large file is never held twice.
void Utf16LeToCp932InPlace(std::string& bytes, std::size_t begin);

// CP932 to UTF-8. Bytes that are not valid CP932 never stop the conversion: a lead byte with a
// trail byte that together name no character, and a lead byte without a trail byte, each become
// U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);

// True for the first byte of a CP932 double-byte character (0x81 to 0x9F and 0xE0 to 0xFC).
constexpr bool IsCp932LeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

}  // namespace tarvola
