// Small JSON object and array writers for the command-line companion's --json output.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvola {

class JsonObjectWriter {
 public:
  void Add(std::string_view key, std::string_view text);
  void Add(std::string_view key, const char* text) { Add(key, std::string_view(text)); }
  void Add(std::string_view key, std::int64_t number);
  void Add(std::string_view key, double number);  // shortest text that reads back exactly
  void Add(std::string_view key, bool flag);
  void AddNull(std::string_view key);
  void AddRaw(std::string_view key, std::string_view json);  // an already written JSON value

  std::string Finish() const { return text_ + "}"; }

 private:
  void Key(std::string_view key);
  std::string text_ = "{";
};

class JsonArrayWriter {
 public:
  void Add(std::string_view text);
  void AddRaw(std::string_view json);  // an already written JSON value

  std::string Finish() const { return text_ + "]"; }

 private:
  std::string text_ = "[";
};

// The text as a JSON string literal, quotes included; well-formed UTF-8 passes through and each
// ill-formed sequence becomes U+FFFD, so that the output is always valid JSON.
std::string JsonString(std::string_view text);

}  // namespace tarvola
