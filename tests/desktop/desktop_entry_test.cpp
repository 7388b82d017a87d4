// Exec quoting and the text of a shortcut entry.
#include "desktop/desktop_entry.h"

#include <gtest/gtest.h>

namespace tarvola {
namespace {

// One argument paired with the exact text QuoteExecArgument must return for it.
struct QuotingCase {
  const char* argument;
  const char* quoted;
};

class QuoteExecArgumentTest : public testing::TestWithParam<QuotingCase> {};

TEST_P(QuoteExecArgumentTest, QuotesWhereTheRulesAsk) {
  EXPECT_EQ(QuoteExecArgument(GetParam().argument), GetParam().quoted);
}

// A path of plain characters, non-ASCII ones included, stays bare. An empty argument, or one with
// a space, gets double quotes. Inside the quotes, backslash, double quote, dollar and backtick
// each get a backslash, while a single quote and signs such as ( # ; & | < > ~ * ? get none. A
// percent sign is doubled but does not bring quotes by itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuoteExecArgumentTest,
    testing::Values(
        QuotingCase{"/usr/bin/tarvola", "/usr/bin/tarvola"},
        QuotingCase{"/opt/アプリ/tarvola-1.8", "/opt/アプリ/tarvola-1.8"}, QuotingCase{"", "\"\""},
        QuotingCase{"/home/a/My Apps/tarvola", "\"/home/a/My Apps/tarvola\""},
        QuotingCase{"/a/b\\c", "\"/a/b\\\\c\""}, QuotingCase{"/a/\"x\"", "\"/a/\\\"x\\\"\""},
        QuotingCase{"/a/$HOME`x`", "\"/a/\\$HOME\\`x\\`\""}, QuotingCase{"/a/it's", "\"/a/it's\""},
        QuotingCase{"/a/(1)#;&|<>~*?", "\"/a/(1)#;&|<>~*?\""}, QuotingCase{"/a/100%", "/a/100%%"},
        QuotingCase{"/a b/%f", "\"/a b/%%f\""}));

TEST(EscapeDesktopEntryStringTest, EscapesBackslashAndControlCharacters) {
  // Backslash doubles, and newline, tab and carriage return become \n, \t and \r.
  EXPECT_EQ(EscapeDesktopEntryString("a\\b\nc\td\re"), "a\\\\b\\nc\\td\\re");
  EXPECT_EQ(EscapeDesktopEntryString("Tarvola"), "Tarvola");
}

TEST(ShortcutEntryTextTest, NamesTheProgramItsIconAndItsExecutable) {
  EXPECT_EQ(ShortcutEntryText("/usr/bin/tarvola", "Tarvola", "tarvola"),
            "[Desktop Entry]\nType=Application\nName=Tarvola\nExec=/usr/bin/tarvola\n"
            "Icon=tarvola\nTerminal=false\n");
}

// Two escapes apply one after the other: Exec quoting turns the backslash into two, then the
// desktop-entry string escape doubles each of those again.
TEST(ShortcutEntryTextTest, BackslashInAQuotedPathIsWrittenFourTimes) {
  const std::string text = ShortcutEntryText("/a b/c\\d", "Tarvola", "tarvola");
  EXPECT_NE(text.find("\nExec=\"/a b/c\\\\\\\\d\"\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace tarvola
