// Private-profile documents from any file bytes: values read within their rules, the written
// document holds CR LF lines only and reads back the same, edits change only what they name.
#include "platform/system/cp932.h"
#include "platform/system/profile_document.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/profile_keys.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvola::fuzz {
namespace {

constexpr std::string_view kMissing = "\x01missing";
constexpr std::array<std::string_view, 3> kSections = {"A", "DATA", "b"};
constexpr std::array<std::string_view, 3> kKeys = {"k", "片道料金", "K2"};

// Every value of the names above, in a fixed order.
std::string AllValues(const ProfileDocument& document) {
  std::string values;
  for (const std::string_view section : kSections) {
    for (const std::string_view key : kKeys) {
      values += ReadString(document, section, key, kMissing);
      values += '\n';
    }
  }
  return values;
}

void CheckValue(const ProfileDocument& document, std::string_view section, std::string_view key) {
  const std::string value = ReadString(document, section, key, kMissing);
  if (value == kMissing) return;
  FUZZ_CHECK(IsValidUtf8(value));
  FUZZ_CHECK(value.find_first_of(std::string_view("\0\r\n", 3)) == std::string::npos);
  FUZZ_CHECK(Utf8ToCp932(value).size() <= ProfileDocument::kMaxValueBytes);
  // Integers and booleans agree with each other, and unreadable is unreadable
  // whatever the fallback.
  const std::int32_t integer = ReadInteger(document, section, key, 7);
  const std::int32_t otherFallback = ReadInteger(document, section, key, -7);
  FUZZ_CHECK(integer == otherFallback || (integer == 7 && otherFallback == -7));
  if (integer == otherFallback) {
    FUZZ_CHECK(ReadBool(document, section, key, false) == (integer != 0));
  } else {
    FUZZ_CHECK(ReadBool(document, section, key, true) && !ReadBool(document, section, key, false));
  }
}

// Every line ends in CR LF; there is no other CR or LF.
bool HasCrLfLinesOnly(std::string_view bytes) {
  if (!bytes.empty() && !bytes.ends_with("\r\n")) return false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) return false;
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
  }
  return true;
}

}  // namespace
}  // namespace tarvola::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvola;
  using fuzz::kKeys;
  using fuzz::kSections;
  const std::string input(fuzz::AsText(data, size));
  ProfileDocument document = ProfileDocument::FromBytes(input);
  for (const std::string_view section : kSections) {
    for (const std::string_view key : kKeys) fuzz::CheckValue(document, section, key);
  }
  const std::string values = fuzz::AllValues(document);

  // Reading several keys in one pass gives what reading them one by one gives.
  const std::array<ProfileSectionRequest, 3> requests = {
      ProfileSectionRequest{kSections[0], kKeys}, ProfileSectionRequest{kSections[1], kKeys},
      ProfileSectionRequest{kSections[2], kKeys}};
  const std::vector<ProfileSection> read = document.ReadSections(requests);
  FUZZ_CHECK(read.size() == requests.size());
  for (std::size_t i = 0; i < requests.size(); ++i) {
    for (const std::string_view key : kKeys) {
      FUZZ_CHECK(read[i].ReadString(key, fuzz::kMissing) ==
                 ReadString(document, kSections[i], key, fuzz::kMissing));
    }
  }

  // The bytes to write: CR LF lines that read back as the document did.
  const std::string bytes = document.Bytes();
  FUZZ_CHECK(fuzz::HasCrLfLinesOnly(bytes));
  FUZZ_CHECK(fuzz::AllValues(ProfileDocument::FromBytes(bytes)) == values);

  // A write changes its own key only and reads back; the value is the input's last bytes, made
  // a plain value (no blanks at its ends, no quotes, no line breaks).
  std::string written(input.substr(input.size() - std::min<std::size_t>(input.size(), 24)));
  for (char& c : written) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x21 || byte >= 0x7F || c == '"' || c == '\'') c = '_';
  }
  ProfileDocument edited = ProfileDocument::FromBytes(input);
  WriteString(edited, "A", "k", written);
  FUZZ_CHECK(ReadString(edited, "A", "k", fuzz::kMissing) == written);
  FUZZ_CHECK(fuzz::HasCrLfLinesOnly(edited.Bytes()));
  for (const std::string_view section : {kSections[1], kSections[2]}) {
    for (const std::string_view key : kKeys) {
      FUZZ_CHECK(ReadString(edited, section, key, fuzz::kMissing) ==
                 ReadString(document, section, key, fuzz::kMissing));
    }
  }

  // Removing a section removes all of it and nothing else.
  edited.RemoveSection("a");
  for (const std::string_view key : kKeys) {
    FUZZ_CHECK(ReadString(edited, "A", key, fuzz::kMissing) == fuzz::kMissing);
  }
  for (const std::string_view key : kKeys) {
    FUZZ_CHECK(ReadString(edited, kSections[1], key, fuzz::kMissing) ==
               ReadString(document, kSections[1], key, fuzz::kMissing));
  }
  return 0;
}
