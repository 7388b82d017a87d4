// JSON output: escaping and numbers that read back exactly.
#include "cli/json_writer.h"

#include <gtest/gtest.h>

namespace tarvola {
namespace {

TEST(JsonWriterTest, EscapesStringsAndWritesExactNumbers) {
  JsonObjectWriter json;
  json.Add("text", "a\"b\\c\n\x01円");
  json.Add("count", std::int64_t{-20});
  json.Add("ratio", 20.5);
  json.Add("third", 10000.0 / 300);
  json.Add("bold", true);
  json.AddNull("verdict");
  EXPECT_EQ(json.Finish(),
            "{\"text\":\"a\\\"b\\\\c\\n\\u0001円\",\"count\":-20,\"ratio\":20.5,"
            "\"third\":33.333333333333336,\"bold\":true,\"verdict\":null}");
}

// Option texts reach the JSON as typed; bytes that are not UTF-8 must not make it invalid JSON.
TEST(JsonWriterTest, ReplacesInvalidUtf8WithTheReplacementCharacter) {
  const struct {
    std::string_view text;
    std::string_view json;
  } cases[] = {
      {"230\xff", "\"230\xEF\xBF\xBD\""},            // a byte that never starts one
      {"\x82\xa0", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},  // CP932 bytes: two strays
      {"\xe3\x81"
       "a",
       "\"\xEF\xBF\xBD"
       "a\""},                                                       // a cut sequence counts once
      {"\xc0\xaf", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                  // an overlong "/"
      {"\xed\xa0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a surrogate
      {"\xf4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"片道\xf0\x9f\x9a\x83", "\"片道\xf0\x9f\x9a\x83\""},  // well-formed passes through
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JsonString(c.text), c.json) << testing::PrintToString(std::string(c.text));
  }
}

}  // namespace
}  // namespace tarvola
