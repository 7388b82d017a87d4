// The private-profile rules over a file's bytes: finding sections and keys, reading values and
// integers, and editing lines in place so that everything else stays byte for byte.
#include "platform/system/profile_document.h"

#include <cstring>
#include <utility>

#include "platform/system/cp932.h"

namespace tarvola {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

char FoldAsciiCase(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Compares CP932 names without regard to ASCII letter case; the trail byte of a double-byte
// character is never folded, even where it has the code of a letter.
bool NamesMatch(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  std::size_t i = 0;
  while (i < a.size()) {
    if (IsCp932LeadByte(static_cast<unsigned char>(a[i])) && i + 1 < a.size()) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      i += 2;
    } else {
      if (FoldAsciiCase(a[i]) != FoldAsciiCase(b[i])) return false;
      ++i;
    }
  }
  return true;
}

std::string_view StripQuotes(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

std::string_view CutToMaxValueBytes(std::string_view value) {
  if (value.size() <= ProfileDocument::kMaxValueBytes) return value;
  std::size_t length = 0;
  while (length < value.size()) {
    const bool doubleByte =
        IsCp932LeadByte(static_cast<unsigned char>(value[length])) && length + 1 < value.size();
    const std::size_t step = doubleByte ? 2 : 1;
    if (length + step > ProfileDocument::kMaxValueBytes) break;
    length += step;
  }
  return value.substr(0, length);
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::int32_t> ParseHexadecimal(std::string_view digits, bool negative) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : digits) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return std::nullopt;
    value = (value << 4) | static_cast<std::uint64_t>(digit);
    if (value > 0xFFFFFFFFu) return std::nullopt;
  }
  auto bits = static_cast<std::uint32_t>(value);
  if (negative) bits = 0u - bits;
  return static_cast<std::int32_t>(bits);
}

std::optional<std::int32_t> ParseDecimal(std::string_view digits, bool negative) {
  if (digits.empty()) return std::nullopt;
  const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
  std::uint64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > limit) return std::nullopt;
  }
  auto bits = static_cast<std::uint32_t>(value);
  if (negative) bits = 0u - bits;
  return static_cast<std::int32_t>(bits);
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.starts_with("0x") || text.starts_with("0X")) {
    return ParseHexadecimal(text.substr(2), negative);
  }
  if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
    return ParseHexadecimal(text.substr(1), negative);
  }
  return ParseDecimal(text, negative);
}

// Every line ends in CR LF: a bare LF gets its CR, a last line without a line end gets one.
std::string WithCrLfLineEnds(std::string bytes) {
  const auto hasCrLfLineEnds = [&] {
    if (bytes.empty()) return true;
    if (bytes.back() != '\n') return false;
    std::size_t from = 0;
    while (const void* found = std::memchr(bytes.data() + from, '\n', bytes.size() - from)) {
      const auto newline = static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
      if (newline == 0 || bytes[newline - 1] != '\r') return false;
      from = newline + 1;
    }
    return true;
  };
  if (hasCrLfLineEnds()) return bytes;

  std::size_t bareLineFeeds = 0;
  char previous = '\0';
  for (const char c : bytes) {
    if (c == '\n' && previous != '\r') ++bareLineFeeds;
    previous = c;
  }
  const bool needsLastLineEnd = bytes.back() != '\n';
  std::string result(bytes.size() + bareLineFeeds + (needsLastLineEnd ? 2 : 0), '\0');
  char* out = result.data();
  previous = '\0';
  for (const char c : bytes) {
    if (c == '\n' && previous != '\r') *out++ = '\r';
    *out++ = c;
    previous = c;
  }
  if (needsLastLineEnd) {
    *out++ = '\r';
    *out = '\n';
  }
  return result;
}

// A name or value as it goes into a line: CP932, with line breaks turned into spaces.
std::string ToLineText(std::string_view utf8) {
  std::string text = Utf8ToCp932(utf8);
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;   // before the line end (LF or CR LF)
  std::size_t next = 0;  // start of the following line, or the end of the text
};

Line LineAt(const std::string& text, std::size_t begin) {
  const void* found = std::memchr(text.data() + begin, '\n', text.size() - begin);
  if (!found) return {begin, text.size(), text.size()};
  const auto newline = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
  const bool crLf = newline > begin && text[newline - 1] == '\r';
  return {begin, crLf ? newline - 1 : newline, newline + 1};
}

struct Header {
  Line line;
  std::string_view name;
};

// The name of a section header "[name]" starting at `bracket`, or nothing without a "]".
std::optional<std::string_view> HeaderName(std::string_view fromBracket) {
  std::optional<std::size_t> closing;
  std::size_t i = 1;
  while (i < fromBracket.size()) {
    if (IsCp932LeadByte(static_cast<unsigned char>(fromBracket[i]))) {
      i += 2;
      continue;
    }
    if (fromBracket[i] == ']') closing = i;
    ++i;
  }
  if (!closing) return std::nullopt;
  return TrimBlanks(fromBracket.substr(1, *closing - 1));
}

// The first section header at or after the line start `from`. Searches for "[" rather than
// walking every line, so long runs of other lines cost little.
std::optional<Header> NextHeader(const std::string& text, std::size_t from) {
  std::size_t searchFrom = from;
  while (searchFrom < text.size()) {
    const void* found = std::memchr(text.data() + searchFrom, '[', text.size() - searchFrom);
    if (!found) return std::nullopt;
    const auto bracket = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
    std::size_t lineBegin = bracket;
    while (lineBegin > 0 && IsBlank(text[lineBegin - 1])) --lineBegin;
    const bool startsLine = lineBegin == 0 || text[lineBegin - 1] == '\n';
    Line line = LineAt(text, bracket);
    if (startsLine) {
      const std::string_view fromBracket(text.data() + bracket, line.end - bracket);
      if (const auto name = HeaderName(fromBracket)) {
        line.begin = lineBegin;
        return Header{line, *name};
      }
    }
    searchFrom = line.next;
  }
  return std::nullopt;
}

}  // namespace

ProfileDocument ProfileDocument::FromBytes(std::string cp932Bytes) {
  ProfileDocument document;
  document.text_ = std::move(cp932Bytes);
  document.hasCrLfLineEnds_ = document.text_.empty();
  return document;
}

std::string ProfileDocument::Bytes() const {
  return hasCrLfLineEnds_ ? text_ : WithCrLfLineEnds(text_);
}

void ProfileDocument::UseCrLfLineEnds() {
  if (hasCrLfLineEnds_) return;
  text_ = WithCrLfLineEnds(std::move(text_));
  hasCrLfLineEnds_ = true;
}

std::optional<ProfileDocument::SectionSpan> ProfileDocument::FindSection(std::string_view cp932Name,
                                                                         std::size_t from) const {
  std::size_t searchFrom = from;
  while (const auto header = NextHeader(text_, searchFrom)) {
    if (NamesMatch(header->name, cp932Name)) {
      const auto following = NextHeader(text_, header->line.next);
      return SectionSpan{header->line.begin, header->line.next,
                         following ? following->line.begin : text_.size()};
    }
    searchFrom = header->line.next;
  }
  return std::nullopt;
}

std::optional<ProfileDocument::KeyLine> ProfileDocument::FindKey(const SectionSpan& section,
                                                                 std::string_view cp932Name) const {
  std::size_t lineBegin = section.bodyBegin;
  while (lineBegin < section.end) {
    const Line line = LineAt(text_, lineBegin);
    const std::string_view content =
        TrimBlanks(std::string_view(text_.data() + line.begin, line.end - line.begin));
    if (!content.empty() && content.front() != ';' && content.front() != '[') {
      const std::size_t equals = content.find('=');
      if (equals != std::string_view::npos) {
        const std::string_view name = TrimBlanks(content.substr(0, equals));
        if (NamesMatch(name, cp932Name)) {
          return KeyLine{line.begin, line.end, name, TrimBlanks(content.substr(equals + 1))};
        }
      }
    }
    lineBegin = line.next;
  }
  return std::nullopt;
}

std::optional<std::string_view> ProfileDocument::FindValue(std::string_view section,
                                                           std::string_view key) const {
  const auto sectionSpan = FindSection(Utf8ToCp932(section), 0);
  if (!sectionSpan) return std::nullopt;
  const auto keyLine = FindKey(*sectionSpan, Utf8ToCp932(key));
  if (!keyLine) return std::nullopt;
  return CutToMaxValueBytes(StripQuotes(keyLine->value));
}

std::optional<std::int32_t> ProfileDocument::FindInteger(std::string_view section,
                                                         std::string_view key) const {
  const auto value = FindValue(section, key);
  if (!value) return std::nullopt;
  return ParseInteger(*value);
}

std::string ProfileDocument::ReadString(std::string_view section, std::string_view key,
                                        std::string_view fallback) const {
  const auto value = FindValue(section, key);
  return value ? Cp932ToUtf8(*value) : std::string(fallback);
}

std::int32_t ProfileDocument::ReadInteger(std::string_view section, std::string_view key,
                                          std::int32_t fallback) const {
  return FindInteger(section, key).value_or(fallback);
}

std::int16_t ProfileDocument::ReadInteger16(std::string_view section, std::string_view key,
                                            std::int16_t fallback) const {
  const auto value = FindInteger(section, key);
  if (!value) return fallback;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(*value & 0xFFFF));
}

bool ProfileDocument::ReadBool(std::string_view section, std::string_view key,
                               bool fallback) const {
  const auto value = FindInteger(section, key);
  return value ? *value != 0 : fallback;
}

void ProfileDocument::WriteString(std::string_view section, std::string_view key,
                                  std::string_view value) {
  const std::string sectionText = ToLineText(section);
  const std::string keyText = ToLineText(key);
  const std::string valueText = ToLineText(value);

  UseCrLfLineEnds();
  const auto sectionSpan = FindSection(sectionText, 0);
  if (!sectionSpan) {
    text_ += '[' + sectionText + "]\r\n" + keyText + '=' + valueText + "\r\n";
    return;
  }
  if (const auto keyLine = FindKey(*sectionSpan, keyText)) {
    const std::string line = std::string(keyLine->name) + '=' + valueText;
    text_.replace(keyLine->lineBegin, keyLine->lineEnd - keyLine->lineBegin, line);
    return;
  }
  std::size_t insertAt = sectionSpan->bodyBegin;
  for (std::size_t lineBegin = sectionSpan->bodyBegin; lineBegin < sectionSpan->end;) {
    const Line line = LineAt(text_, lineBegin);
    const std::string_view content(text_.data() + line.begin, line.end - line.begin);
    if (!TrimBlanks(content).empty()) insertAt = line.next;
    lineBegin = line.next;
  }
  text_.insert(insertAt, keyText + '=' + valueText + "\r\n");
}

void ProfileDocument::WriteInteger(std::string_view section, std::string_view key,
                                   std::int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void ProfileDocument::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void ProfileDocument::RemoveSection(std::string_view section) {
  const std::string name = ToLineText(section);
  UseCrLfLineEnds();
  std::size_t searchFrom = 0;
  while (const auto span = FindSection(name, searchFrom)) {
    text_.erase(span->headerBegin, span->end - span->headerBegin);
    searchFrom = span->headerBegin;
  }
}

}  // namespace tarvola
