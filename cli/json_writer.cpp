// Writes JSON objects with properly escaped strings and exactly round-tripping numbers.
#include "cli/json_writer.h"

#include "core/number_format.h"
#include "core/utf8_text.h"

#include <cstdio>

namespace tarvola {

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  // Bytes of 0x80 and above pass through unescaped; ValidUtf8 has already replaced ill-formed
  // sequences.
  for (char c : ValidUtf8(text)) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
          out += escape;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

void JsonObjectWriter::Key(std::string_view key) {
  // text_ starts as "{", so a size above 1 means a member is already written and needs a comma.
  // For example, after Add("a", 1) the text is {"a":1 and the next key starts with ','.
  if (text_.size() > 1) text_ += ',';
  text_ += JsonString(key);
  text_ += ':';
}

void JsonObjectWriter::Add(std::string_view key, std::string_view text) {
  Key(key);
  text_ += JsonString(text);
}

void JsonObjectWriter::Add(std::string_view key, std::int64_t number) {
  Key(key);
  // std::to_string writes plain decimal digits, which are exact for any 64-bit integer.
  text_ += std::to_string(number);
}

void JsonObjectWriter::Add(std::string_view key, double number) {
  Key(key);
  AppendReal(text_, number);
}

void JsonObjectWriter::Add(std::string_view key, bool flag) {
  Key(key);
  text_ += flag ? "true" : "false";
}

void JsonObjectWriter::AddNull(std::string_view key) {
  Key(key);
  text_ += "null";
}

// The value is appended unchecked, so the caller must pass one complete JSON value, such as
// another writer's Finish().
void JsonObjectWriter::AddRaw(std::string_view key, std::string_view json) {
  Key(key);
  text_ += json;
}

void JsonArrayWriter::Add(std::string_view text) {
  AddRaw(JsonString(text));
}

void JsonArrayWriter::AddRaw(std::string_view json) {
  // The comma rule is the same as for objects, with "[" as the starting text.
  if (text_.size() > 1) text_ += ',';
  text_ += json;
}

}  // namespace tarvola
