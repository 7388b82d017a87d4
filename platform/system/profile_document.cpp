// The private-profile rules over a file's bytes: finding sections and keys, reading values and
// integers, and editing lines in place so that everything else stays byte for byte.
#include "platform/system/profile_document.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "core/text_reading.h"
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

// A value is a C string to the callers of the platform's profile functions: it ends at its first
// NUL byte.
std::string_view CutAtNul(std::string_view value) {
  return value.substr(0, value.find('\0'));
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

// A name or value as it goes into a line: CP932, up to its first NUL, with line breaks turned
// into spaces.
std::string ToLineText(std::string_view utf8) {
  std::string text = Utf8ToCp932(CutAtNul(utf8));
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

// Which bytes begin one of some names, ASCII letters in both cases; an empty name lets every
// byte pass. Lines that begin with no such byte need no closer look.
class FirstBytes {
 public:
  void Add(std::string_view name) {
    if (name.empty()) {
      bytes_.fill(true);
      return;
    }
    const char first = name.front();
    bytes_[static_cast<unsigned char>(first)] = true;
    if (first >= 'a' && first <= 'z') bytes_[static_cast<unsigned char>(first - 'a' + 'A')] = true;
    if (first >= 'A' && first <= 'Z') bytes_[static_cast<unsigned char>(first - 'A' + 'a')] = true;
  }
  bool Contains(char c) const { return bytes_[static_cast<unsigned char>(c)]; }

 private:
  std::array<bool, 256> bytes_{};
};

// The position of the first line feed at or after `from`, or `size`. Most lines are short: a
// few bytes are looked at one by one before the library's search takes over.
std::size_t LineFeedFrom(const char* bytes, std::size_t from, std::size_t size) {
  constexpr std::size_t kLookedAtOneByOne = 32;
  const std::size_t stop = std::min(size, from + kLookedAtOneByOne);
  for (std::size_t i = from; i < stop; ++i) {
    if (bytes[i] == '\n') return i;
  }
  if (stop == size) return size;
  const void* found = std::memchr(bytes + stop, '\n', size - stop);
  return found ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes) : size;
}

struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;   // before the line end (LF or CR LF)
  std::size_t next = 0;  // start of the following line, or the end of the text
};

// The line that starts at `begin`, or, given a position inside a line, the rest of it.
Line LineAt(const std::string& text, std::size_t begin) {
  const std::size_t newline = LineFeedFrom(text.data(), begin, text.size());
  if (newline == text.size()) return {begin, text.size(), text.size()};
  const bool crLf = newline > begin && text[newline - 1] == '\r';
  return {begin, crLf ? newline - 1 : newline, newline + 1};
}

// The name of a section header "[name]" given from its "[" to the end of its line, or nothing
// without a "]".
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

// A line whose first non-blank character is "[".
struct BracketLine {
  std::size_t begin = 0;    // start of the line
  std::size_t bracket = 0;  // where the "[" is
};

// The first line at or after the line start `from` whose first non-blank character is "[".
// Jumps from "[" to "[", so that long runs of other lines cost little.
std::optional<BracketLine> NextBracketLine(const std::string& text, std::size_t from) {
  const char* const bytes = text.data();
  const std::size_t size = text.size();
  std::size_t searchFrom = from;
  while (searchFrom < size) {
    // `searchFrom` starts a line; a bracket right there saves the search.
    std::size_t bracket = searchFrom;
    if (bytes[searchFrom] != '[') {
      const void* found = std::memchr(bytes + searchFrom, '[', size - searchFrom);
      if (!found) return std::nullopt;
      bracket = static_cast<std::size_t>(static_cast<const char*>(found) - bytes);
    }
    std::size_t lineBegin = bracket;
    while (lineBegin > searchFrom && IsBlank(bytes[lineBegin - 1])) --lineBegin;
    if (lineBegin == 0 || bytes[lineBegin - 1] == '\n') return BracketLine{lineBegin, bracket};
    searchFrom = LineAt(text, bracket).next;
  }
  return std::nullopt;
}

struct Header {
  std::size_t begin = 0;  // start of the header line
  std::size_t next = 0;   // start of the line after it
  std::string_view name;
};

// The header at a line whose first non-blank character is "[", or nothing; `next` is set to
// the start of the following line either way.
std::optional<Header> HeaderAt(const std::string& text, const BracketLine& candidate,
                               std::size_t& next) {
  const Line line = LineAt(text, candidate.bracket);
  next = line.next;
  const std::string_view fromBracket(text.data() + candidate.bracket, line.end - candidate.bracket);
  const auto name = HeaderName(fromBracket);
  if (!name) return std::nullopt;
  return Header{candidate.begin, line.next, *name};
}

// The first section header at or after the line start `from`.
std::optional<Header> NextHeader(const std::string& text, std::size_t from) {
  std::size_t searchFrom = from;
  while (const auto candidate = NextBracketLine(text, searchFrom)) {
    if (auto header = HeaderAt(text, *candidate, searchFrom)) return header;
  }
  return std::nullopt;
}

// Whether the name of the header whose "[" is at `bracket` may be one of some names: its first
// non-blank byte after "[" (or the "]" of an empty name) is one that they begin with.
bool NameMayMatch(const std::string& text, std::size_t bracket, const FirstBytes& firstBytes) {
  std::size_t first = bracket + 1;
  while (first < text.size() && IsBlank(text[first])) ++first;
  return first < text.size() && firstBytes.Contains(text[first]);
}

// Gives the body of `header` to each of `names` that it matches and that has none yet; returns
// how many it gave it to.
std::size_t TakeSectionBody(const Header& header, std::span<const std::string> names,
                            std::vector<std::optional<std::size_t>>& bodies) {
  std::size_t taken = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!bodies[i] && NamesMatch(header.name, names[i])) {
      bodies[i] = header.next;
      ++taken;
    }
  }
  return taken;
}

// Where the first section of each of `names` (CP932) begins: the start of the line after its
// header, or nothing. One pass; only header lines whose name begins like one of the names are
// read closely.
std::vector<std::optional<std::size_t>> FindSectionBodies(const std::string& text,
                                                          std::span<const std::string> names) {
  std::vector<std::optional<std::size_t>> bodies(names.size());
  FirstBytes firstBytes;
  for (const std::string& name : names) firstBytes.Add(name);
  std::size_t unfound = names.size();
  std::size_t searchFrom = 0;
  while (unfound > 0) {
    const std::optional<BracketLine> candidate = NextBracketLine(text, searchFrom);
    if (!candidate) break;
    if (!NameMayMatch(text, candidate->bracket, firstBytes)) {
      searchFrom = LineAt(text, candidate->bracket).next;
      continue;
    }
    if (const std::optional<Header> header = HeaderAt(text, *candidate, searchFrom)) {
      unfound -= TakeSectionBody(*header, names, bodies);
    }
  }
  return bodies;
}

// A key line of a section: its name and value, blanks around both dropped, quotes still on.
struct KeyValue {
  std::string_view name;
  std::string_view value;
};

// `content` is a line without blanks around it.
std::optional<KeyValue> KeyOfLine(std::string_view content) {
  if (content.empty() || content.front() == ';' || content.front() == '[') return std::nullopt;
  const std::size_t equals = content.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return KeyValue{TrimBlanks(content.substr(0, equals)), TrimBlanks(content.substr(equals + 1))};
}

// A line of a section's body.
struct BodyLine {
  Line line;
  std::string_view content;  // the line without blanks around it
  bool isHeader = false;     // the next section's header: the body ended before this line
};

BodyLine BodyLineAt(const std::string& text, std::size_t begin) {
  const Line line = LineAt(text, begin);
  const std::string_view content =
      TrimBlanks(std::string_view(text.data() + line.begin, line.end - line.begin));
  const bool isHeader = !content.empty() && content.front() == '[' && HeaderName(content);
  return {line, content, isHeader};
}

// Hands the lines of a section's body from `bodyBegin` to `visit(BodyLine)` until `visit`
// returns false or the next section header comes.
template <typename Visit>
void WalkSectionBody(const std::string& text, std::size_t bodyBegin, Visit visit) {
  for (std::size_t lineBegin = bodyBegin; lineBegin < text.size();) {
    const BodyLine body = BodyLineAt(text, lineBegin);
    if (body.isHeader || !visit(body)) return;
    lineBegin = body.line.next;
  }
}

// Gives the value of a key line to each wanted key (`Value` has cp932Key and cp932Value) that it
// matches and that has none yet; returns how many it gave it to.
template <typename Value>
std::size_t TakeKeyValue(const KeyValue& keyValue, std::vector<Value>& values) {
  std::size_t taken = 0;
  for (Value& wanted : values) {
    if (!wanted.cp932Value && NamesMatch(keyValue.name, wanted.cp932Key)) {
      wanted.cp932Value = std::string(CutToMaxValueBytes(CutAtNul(StripQuotes(keyValue.value))));
      ++taken;
    }
  }
  return taken;
}

// Reads the first line of each wanted key (`Value` has cp932Key and cp932Value) from a section's
// body, up to the next header or until every key is found. This loop may meet every line of a
// large file, so a line that cannot hold a wanted key costs one look at its first byte besides
// finding its end.
template <typename Value>
void ReadKeysOfSection(const std::string& text, std::size_t bodyBegin, std::vector<Value>& values) {
  FirstBytes firstBytes;
  for (const Value& value : values) firstBytes.Add(value.cp932Key);
  std::size_t missing = values.size();
  const char* const bytes = text.data();
  const char* const end = bytes + text.size();
  const char* lineBegin = bytes + bodyBegin;
  while (lineBegin < end && missing > 0) {
    const char* first = lineBegin;
    while (first < end && IsBlank(*first)) ++first;
    if (first == end) return;
    // A key's name begins with the line's first non-blank byte, or is empty and "=" is there.
    if (*first == '[' || firstBytes.Contains(*first)) {
      const BodyLine body = BodyLineAt(text, static_cast<std::size_t>(lineBegin - bytes));
      if (body.isHeader) return;
      if (const auto keyValue = KeyOfLine(body.content)) missing -= TakeKeyValue(*keyValue, values);
      lineBegin = bytes + body.line.next;
      continue;
    }
    const std::size_t lineFeed =
        LineFeedFrom(bytes, static_cast<std::size_t>(first - bytes), text.size());
    if (lineFeed == text.size()) return;
    lineBegin = bytes + lineFeed + 1;
  }
}

}  // namespace

const std::optional<std::string>* ProfileSection::Find(std::string_view key) const {
  // The names asked for, in UTF-8: ASCII letters match in either case, other bytes exactly.
  for (const Value& value : values_) {
    if (std::ranges::equal(value.key, key, {}, FoldAsciiCase, FoldAsciiCase)) {
      return &value.cp932Value;
    }
  }
  return nullptr;
}

std::optional<std::int32_t> ProfileSection::FindInteger(std::string_view key) const {
  const std::optional<std::string>* value = Find(key);
  if (value == nullptr || !*value) return std::nullopt;
  return ParseInteger(**value);
}

std::string ProfileSection::ReadString(std::string_view key, std::string_view fallback) const {
  const std::optional<std::string>* value = Find(key);
  return value != nullptr && *value ? Cp932ToUtf8(**value) : std::string(fallback);
}

std::int32_t ProfileSection::ReadInteger(std::string_view key, std::int32_t fallback) const {
  return FindInteger(key).value_or(fallback);
}

bool ProfileSection::ReadBool(std::string_view key, bool fallback) const {
  const auto value = FindInteger(key);
  return value ? *value != 0 : fallback;
}

ProfileDocument ProfileDocument::FromBytes(std::string fileBytes) {
  ProfileDocument document;
  constexpr std::string_view kUtf16LeByteOrderMark = "\xFF\xFE";
  if (fileBytes.starts_with(kUtf16LeByteOrderMark)) {
    Utf16LeToCp932InPlace(fileBytes, kUtf16LeByteOrderMark.size());
  }
  document.text_ = std::move(fileBytes);
  // A lone CR ends a line as LF does; as LF it gets its CR back when the lines are written.
  std::string& text = document.text_;
  for (std::size_t cr = text.find('\r'); cr != std::string::npos; cr = text.find('\r', cr + 1)) {
    if (cr + 1 == text.size() || text[cr + 1] != '\n') text[cr] = '\n';
  }
  document.hasCrLfLineEnds_ = text.empty();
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

ProfileSection ProfileDocument::ReadSection(std::string_view section,
                                            std::span<const std::string_view> keys) const {
  const ProfileSectionRequest request{section, keys};
  return std::move(ReadSections({&request, 1}).front());
}

std::vector<ProfileSection> ProfileDocument::ReadSections(
    std::span<const ProfileSectionRequest> requests) const {
  std::vector<ProfileSection> results(requests.size());
  std::vector<std::string> names;
  names.reserve(requests.size());
  for (std::size_t i = 0; i < requests.size(); ++i) {
    names.push_back(Utf8ToCp932(requests[i].section));
    results[i].values_.reserve(requests[i].keys.size());
    for (const std::string_view key : requests[i].keys) {
      results[i].values_.push_back({std::string(key), Utf8ToCp932(key), {}});
    }
  }
  const std::vector<std::optional<std::size_t>> bodies = FindSectionBodies(text_, names);
  for (std::size_t i = 0; i < requests.size(); ++i) {
    if (bodies[i]) ReadKeysOfSection(text_, *bodies[i], results[i].values_);
  }
  return results;
}

void ProfileDocument::WriteSection(std::string_view section,
                                   std::span<const ProfileEntry> entries) {
  if (entries.empty()) return;
  const std::string sectionText = ToLineText(section);
  UseCrLfLineEnds();
  std::optional<std::size_t> bodyBegin = FindSectionBodies(text_, {&sectionText, 1}).front();
  if (!bodyBegin) {
    text_ += '[' + sectionText + "]\r\n";
    bodyBegin = text_.size();
  }

  for (const ProfileEntry& entry : entries) {
    const std::string keyText = ToLineText(entry.key);
    const std::string valueText = ToLineText(entry.value);
    std::optional<KeyValue> found;
    Line foundLine;
    std::size_t insertAt = *bodyBegin;  // after the section's last non-blank line
    WalkSectionBody(text_, *bodyBegin, [&](const BodyLine& body) {
      if (const auto keyValue = KeyOfLine(body.content);
          keyValue && NamesMatch(keyValue->name, keyText)) {
        found = keyValue;
        foundLine = body.line;
        return false;
      }
      if (!body.content.empty()) insertAt = body.line.next;
      return true;
    });
    if (found) {
      const std::string line = std::string(found->name) + '=' + valueText;
      text_.replace(foundLine.begin, foundLine.end - foundLine.begin, line);
    } else {
      text_.insert(insertAt, keyText + '=' + valueText + "\r\n");
    }
  }
}

void ProfileDocument::RemoveSection(std::string_view section) {
  const std::string name = ToLineText(section);
  UseCrLfLineEnds();
  // One pass, copying what stays, so that many sections of the name cost no more than one.
  std::string kept;
  bool removedAny = false;
  bool removing = false;
  std::size_t keptFrom = 0;
  std::size_t searchFrom = 0;
  while (const auto header = NextHeader(text_, searchFrom)) {
    const bool matches = NamesMatch(header->name, name);
    if (matches && !removing) {
      if (!removedAny) kept.reserve(text_.size());
      kept.append(text_, keptFrom, header->begin - keptFrom);
      removedAny = true;
      removing = true;
    } else if (!matches && removing) {
      keptFrom = header->begin;
      removing = false;
    }
    searchFrom = header->next;
  }
  if (!removedAny) return;
  if (!removing) kept.append(text_, keptFrom);
  text_ = std::move(kept);
}

}  // namespace tarvola
