// CP932 conversion through the C library's iconv ("CP932" matches the Windows table on every
// double-byte code; one converter per direction and thread is opened on first use and kept), and
// on Windows through code page 932 one character at a time. What either table lacks or fits
// differently is settled here, the same on both, so that both give the same bytes.
#include "platform/system/cp932.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>

#include <cerrno>
#endif

#include <algorithm>
#include <cstddef>

namespace tarvola {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

#ifndef _WIN32
// The C library converts UTF-8 to CP932 in two steps and finds a character that CP932 cannot
// hold by converting everything it was given again; text goes to it in pieces of about this
// many bytes, so that a text full of such characters costs little more per character than
// any other.
constexpr std::size_t kIconvPieceBytes = 64;

class IconvConverter {
 public:
  IconvConverter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
  ~IconvConverter() {
    if (IsOpen()) iconv_close(handle_);
  }
  IconvConverter(const IconvConverter&) = delete;
  IconvConverter& operator=(const IconvConverter&) = delete;

  bool IsOpen() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

  // Appends `input` converted to `out`; at each byte iconv cannot take, `replace(rest, text)`
  // appends a replacement to `text` and returns how many bytes of `rest` it stands for (at least
  // one). No input byte gives more than `maxBytesPerInputByte` output bytes, so the buffer is
  // sized once.
  template <typename Replace>
  void Convert(std::string_view input, std::size_t maxBytesPerInputByte, Replace replace,
               std::string& out) const {
    std::size_t written = out.size();
    out.resize(written + input.size() * maxBytesPerInputByte + 16);
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    std::size_t consumed = 0;
    while (consumed < input.size()) {
      char* inPointer = const_cast<char*>(input.data() + consumed);
      std::size_t inLeft = input.size() - consumed;
      char* outPointer = out.data() + written;
      std::size_t outLeft = out.size() - written;
      const std::size_t result = iconv(handle_, &inPointer, &inLeft, &outPointer, &outLeft);
      const int error = errno;
      consumed = input.size() - inLeft;
      written = out.size() - outLeft;
      if (result != static_cast<std::size_t>(-1)) break;
      if (error == E2BIG) {
        out.resize(out.size() * 2);
        continue;
      }
      // EILSEQ or EINVAL: a byte sequence that cannot be converted here. The replacement goes
      // into the buffer as it stands, so that many of them cost no more than one each.
      std::string replacement;
      consumed += replace(input.substr(consumed), replacement);
      const std::size_t needed =
          written + replacement.size() + (input.size() - consumed) * maxBytesPerInputByte + 16;
      if (needed > out.size()) out.resize(needed);
      out.replace(written, replacement.size(), replacement);
      written += replacement.size();
      iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(written);
  }

 private:
  iconv_t handle_;
};

#endif

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// One UTF-8 character: its code point and length, or `valid == false` for a malformed byte.
struct Utf8Character {
  char32_t codePoint = 0;
  std::size_t length = 1;
  bool valid = false;
};

Utf8Character DecodeUtf8Character(std::string_view text) {
  const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byteAt(0);
  std::size_t length = 0;
  char32_t codePoint = 0;
  char32_t smallest = 0;
  if (first < 0x80) return {first, 1, true};
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2, codePoint = first & 0x1F, smallest = 0x80;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3, codePoint = first & 0x0F, smallest = 0x800;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4, codePoint = first & 0x07, smallest = 0x10000;
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byteAt(i) & 0xC0) != 0x80) return {};
    codePoint = (codePoint << 6) | (byteAt(i) & 0x3F);
  }
  if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    return {};
  return {codePoint, length, true};
}

// The JIS-style code points that Windows writes as the CP932 character they look like.
std::string_view BestFitCp932(char32_t codePoint) {
  switch (codePoint) {
    case 0x301C:
      return "\x81\x60";  // WAVE DASH -> FULLWIDTH TILDE
    case 0x2016:
      return "\x81\x61";  // DOUBLE VERTICAL LINE -> PARALLEL TO
    case 0x2212:
      return "\x81\x7C";  // MINUS SIGN -> FULLWIDTH HYPHEN-MINUS
    case 0x00A2:
      return "\x81\x91";  // CENT SIGN -> FULLWIDTH CENT SIGN
    case 0x00A3:
      return "\x81\x92";  // POUND SIGN -> FULLWIDTH POUND SIGN
    case 0x00AC:
      return "\x81\xCA";  // NOT SIGN -> FULLWIDTH NOT SIGN
    default:
      return {};
  }
}

// The single bytes that Windows' table maps to a control and to private-use code points of their
// own, where the C library's table has no character: 0x80 <-> U+0080, 0xA0 <-> U+F8F0 and
// 0xFD..0xFF <-> U+F8F1..U+F8F3. Their code point, or 0 for every other byte.
char32_t ExtraCodePoint(unsigned char byte) {
  switch (byte) {
    case 0x80:
      return 0x0080;
    case 0xA0:
      return 0xF8F0;
    case 0xFD:
    case 0xFE:
    case 0xFF:
      return 0xF8F1 + (byte - 0xFD);
    default:
      return 0;
  }
}

// The byte of one of those code points, or empty.
std::string_view ExtraByte(char32_t codePoint) {
  switch (codePoint) {
    case 0x0080:
      return "\x80";
    case 0xF8F0:
      return "\xA0";
    case 0xF8F1:
      return "\xFD";
    case 0xF8F2:
      return "\xFE";
    case 0xF8F3:
      return "\xFF";
    default:
      return {};
  }
}

#ifndef _WIN32
// The length of a character at the start of `text` that the C library's CP932 table writes as a
// different character instead of failing on it, or 0: U+00A5 "¥" as 0x5C (the backslash, a path
// separator), U+203E "‾" as "~", U+2014 "—" as 0x815C (which reads back as U+2015), and the tag
// characters U+E0000 to U+E007F as nothing at all.
std::size_t FalseFitLength(std::string_view text) {
  const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const auto isContinuation = [&](std::size_t i) { return (byteAt(i) & 0xC0) == 0x80; };
  switch (byteAt(0)) {
    case 0xC2:
      return text.size() >= 2 && byteAt(1) == 0xA5 ? 2 : 0;
    case 0xE2:
      return text.size() >= 3 && byteAt(1) == 0x80 && (byteAt(2) == 0x94 || byteAt(2) == 0xBE) ? 3
                                                                                               : 0;
    case 0xF3:
      return text.size() >= 4 && byteAt(1) == 0xA0 && (byteAt(2) == 0x80 || byteAt(2) == 0x81) &&
                     isContinuation(3)
                 ? 4
                 : 0;
    default:
      return 0;
  }
}

#endif

// What a character that the table does not write becomes: its extra byte, its look-alike, or "?".
std::size_t AppendCp932Replacement(std::string_view rest, std::string& out) {
  const Utf8Character character = DecodeUtf8Character(rest);
  if (!character.valid) {
    out += '?';
    return 1;
  }
  const std::string_view extraByte = ExtraByte(character.codePoint);
  const std::string_view bestFit = BestFitCp932(character.codePoint);
  if (!extraByte.empty()) {
    out += extraByte;
  } else if (!bestFit.empty()) {
    out += bestFit;
  } else {
    out += character.codePoint > 0xFFFF ? "??" : "?";
  }
  return character.length;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
  if (codePoint < 0x80) {
    out += byte(codePoint);
  } else if (codePoint < 0x800) {
    out += byte(0xC0 | (codePoint >> 6));
    out += byte(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += byte(0xE0 | (codePoint >> 12));
    out += byte(0x80 | ((codePoint >> 6) & 0x3F));
    out += byte(0x80 | (codePoint & 0x3F));
  } else {
    out += byte(0xF0 | (codePoint >> 18));
    out += byte(0x80 | ((codePoint >> 12) & 0x3F));
    out += byte(0x80 | ((codePoint >> 6) & 0x3F));
    out += byte(0x80 | (codePoint & 0x3F));
  }
}

// What bytes that the table does not read become: an extra byte's code point, or U+FFFD.
std::size_t AppendUtf8Replacement(std::string_view rest, std::string& out) {
  const auto first = static_cast<unsigned char>(rest[0]);
  if (const char32_t extra = ExtraCodePoint(first)) {
    AppendUtf8(out, extra);
    return 1;
  }
  out += kReplacementCharacter;
  if (IsCp932LeadByte(first) && rest.size() >= 2) {
    const auto second = static_cast<unsigned char>(rest[1]);
    const bool isTrailByte =
        (second >= 0x40 && second <= 0x7E) || (second >= 0x80 && second <= 0xFC);
    if (isTrailByte) return 2;  // an unassigned double-byte code counts as one character
  }
  return 1;
}

#ifdef _WIN32
// The CP932 bytes of one code point through code page 932, without Windows' best fits; empty
// when the code page has no character for it.
std::string CodePage932Bytes(char32_t codePoint) {
  wchar_t units[2];
  int unitCount = 1;
  if (codePoint > 0xFFFF) {
    units[0] = static_cast<wchar_t>(0xD800 + ((codePoint - 0x10000) >> 10));
    units[1] = static_cast<wchar_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
    unitCount = 2;
  } else {
    units[0] = static_cast<wchar_t>(codePoint);
  }
  char bytes[4];
  BOOL usedDefault = FALSE;
  const int length = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, units, unitCount, bytes,
                                         sizeof bytes, nullptr, &usedDefault);
  if (length <= 0 || usedDefault) return {};
  return std::string(bytes, static_cast<std::size_t>(length));
}

// The code point of one CP932 character (one or two bytes) through code page 932, or 0 when the
// code page has none.
char32_t CodePage932CodePoint(std::string_view character) {
  wchar_t unit = 0;
  const int length = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, character.data(),
                                         static_cast<int>(character.size()), &unit, 1);
  return length == 1 ? static_cast<char32_t>(unit) : 0;
}

}  // namespace

std::string Utf8ToCp932(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const Utf8Character character = DecodeUtf8Character(utf8.substr(i));
    const std::string bytes = character.valid && ExtraByte(character.codePoint).empty()
                                  ? CodePage932Bytes(character.codePoint)
                                  : std::string();
    if (bytes.empty()) {
      i += AppendCp932Replacement(utf8.substr(i), out);
    } else {
      out += bytes;
      i += character.length;
    }
  }
  return out;
}

std::string Cp932ToUtf8(std::string_view cp932) {
  if (IsAscii(cp932)) return std::string(cp932);
  std::string out;
  out.reserve(cp932.size() * 3 / 2);
  std::size_t i = 0;
  while (i < cp932.size()) {
    const auto first = static_cast<unsigned char>(cp932[i]);
    if (first < 0x80) {
      out += cp932[i++];
      continue;
    }
    const std::size_t length = IsCp932LeadByte(first) ? 2 : 1;
    const bool asksTable = i + length <= cp932.size() && ExtraCodePoint(first) == 0;
    const char32_t codePoint = asksTable ? CodePage932CodePoint(cp932.substr(i, length)) : 0;
    if (codePoint == 0) {
      i += AppendUtf8Replacement(cp932.substr(i), out);
    } else {
      AppendUtf8(out, codePoint);
      i += length;
    }
  }
  return out;
}
#else
const IconvConverter& Utf8ToCp932Converter() {
  thread_local const IconvConverter converter("CP932", "UTF-8");
  return converter;
}

const IconvConverter& Cp932ToUtf8Converter() {
  thread_local const IconvConverter converter("UTF-8", "CP932");
  return converter;
}

// Without a CP932 converter in the C library only ASCII survives; everything else is replaced.
template <typename Replace>
std::string ConvertAsciiOnly(std::string_view input, Replace replace) {
  std::string out;
  std::size_t i = 0;
  while (i < input.size()) {
    if (static_cast<unsigned char>(input[i]) < 0x80) {
      out += input[i++];
    } else {
      i += replace(input.substr(i), out);
    }
  }
  return out;
}

}  // namespace

std::string Utf8ToCp932(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  const IconvConverter& converter = Utf8ToCp932Converter();
  if (!converter.IsOpen()) return ConvertAsciiOnly(utf8, AppendCp932Replacement);
  // The text goes to iconv in short pieces, each false fit on its own as "?" per UTF-16 unit.
  std::string out;
  out.reserve(utf8.size());
  std::size_t pieceBegin = 0;
  const auto convertPieceUpTo = [&](std::size_t end) {
    converter.Convert(utf8.substr(pieceBegin, end - pieceBegin), 1, AppendCp932Replacement, out);
    pieceBegin = end;
  };
  std::size_t i = 0;
  while (i < utf8.size()) {
    if (const std::size_t falseFit = FalseFitLength(utf8.substr(i))) {
      convertPieceUpTo(i);
      out += falseFit == 4 ? "??" : "?";
      i += falseFit;
      pieceBegin = i;
      continue;
    }
    const bool startsCharacter = (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80;
    if (i - pieceBegin >= kIconvPieceBytes && startsCharacter) convertPieceUpTo(i);
    ++i;
  }
  convertPieceUpTo(utf8.size());
  return out;
}

std::string Cp932ToUtf8(std::string_view cp932) {
  if (IsAscii(cp932)) return std::string(cp932);
  const IconvConverter& converter = Cp932ToUtf8Converter();
  if (!converter.IsOpen()) return ConvertAsciiOnly(cp932, AppendUtf8Replacement);
  std::string out;
  converter.Convert(cp932, 3, AppendUtf8Replacement, out);
  return out;
}

#endif

void Utf16LeToCp932InPlace(std::string& bytes, std::size_t begin) {
  constexpr std::size_t kUtf16PieceBytes = 64 * 1024;  // of UTF-8 converted at a time
  const auto unitAt = [&bytes](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[i]) |
                                 (static_cast<unsigned char>(bytes[i + 1]) << 8));
  };
  // Each UTF-16 unit read gives at most two CP932 bytes (a pair of units gives "??" at most),
  // so what is written never overtakes what has been read.
  std::size_t read = begin;
  std::size_t written = 0;
  std::string utf8;
  const auto writePiece = [&] {
    const std::string cp932 = Utf8ToCp932(utf8);
    std::copy(cp932.begin(), cp932.end(), bytes.begin() + static_cast<std::ptrdiff_t>(written));
    written += cp932.size();
    utf8.clear();
  };
  while (read + 1 < bytes.size()) {
    char32_t codePoint = unitAt(read);
    read += 2;
    if (codePoint >= 0xD800 && codePoint <= 0xDBFF && read + 1 < bytes.size()) {
      const char32_t low = unitAt(read);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
        read += 2;
      }
    }
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) codePoint = 0xFFFD;
    AppendUtf8(utf8, codePoint);
    if (utf8.size() >= kUtf16PieceBytes) writePiece();
  }
  writePiece();
  bytes.resize(written);
}

std::string Utf16LeToCp932(std::string_view utf16le) {
  std::string bytes(utf16le);
  Utf16LeToCp932InPlace(bytes, 0);
  return bytes;
}

}  // namespace tarvola
