// The help's two columns: where the text starts, where it wraps and how wide Japanese text is.
#include "cli/help_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvola {
namespace {

TEST(HelpLayoutTest, PutsTheTextInItsColumnAndWrapsAtTheWidth) {
  const std::string words(40, 'a');  // 40 columns: two fit a line from column 10, three do not
  const struct {
    const char* what;
    std::string term;
    std::size_t column;
    std::string text;
    std::string expected;
  } cases[] = {
      {"short term, padded", "  -x N", 10, "the text", "  -x N    the text\n"},
      {"term reaching the column: text on the next line", "  --long-name", 10, "text",
       "  --long-name\n          text\n"},
      {"wrapped, later lines indented", "t", 10, words + " " + words + " " + words,
       "t         " + words + " " + words + "\n          " + words + "\n"},
      {"a paragraph", "", 0, words + " " + words + " " + words,
       words + " " + words + "\n" + words + "\n"},
      {"runs of spaces are one", "t", 2, "a   b", "t a b\n"},
      // Two columns a character, not one and not its three bytes.
      {"Japanese text fitting the last four columns", "", 0, std::string(91, 'a') + " 片道",
       std::string(91, 'a') + " 片道\n"},
      {"Japanese text wrapped with two columns to spare", "", 0, std::string(93, 'a') + " 往復",
       std::string(93, 'a') + "\n往復\n"},
  };
  static_assert(kHelpWidth == 96, "the cases above are laid out for 96 columns");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string help;
    AppendHelpEntry(help, c.term, c.column, c.text);
    EXPECT_EQ(help, c.expected);
  }
}

}  // namespace
}  // namespace tarvola
