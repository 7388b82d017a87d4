// One key at a time over the section reads and writes of ProfileDocument, for tests that look at
// single values.
#pragma once

#include "platform/system/profile_document.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvola {

// Each reader wraps its one key in a one-element view, {&key, 1}, over the argument itself, and
// asks the same key back from the section it got; the fallback is handed through unchanged.
inline std::string ReadString(const ProfileDocument& document, std::string_view section,
                              std::string_view key, std::string_view fallback) {
  return document.ReadSection(section, {&key, 1}).ReadString(key, fallback);
}

inline std::int32_t ReadInteger(const ProfileDocument& document, std::string_view section,
                                std::string_view key, std::int32_t fallback) {
  return document.ReadSection(section, {&key, 1}).ReadInteger(key, fallback);
}

inline bool ReadBool(const ProfileDocument& document, std::string_view section,
                     std::string_view key, bool fallback) {
  return document.ReadSection(section, {&key, 1}).ReadBool(key, fallback);
}

inline void WriteString(ProfileDocument& document, std::string_view section, std::string_view key,
                        std::string_view value) {
  // The views become owned strings for the entry, which stays alive through WriteSection's call
  // over a one-entry list.
  const ProfileEntry entry{std::string(key), std::string(value)};
  document.WriteSection(section, {&entry, 1});
}

}  // namespace tarvola
