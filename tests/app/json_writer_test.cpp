// JSON output: escaping and numbers that read back exactly.
#include "app/json_writer.h"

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

}  // namespace
}  // namespace tarvola
