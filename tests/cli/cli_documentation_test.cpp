// The companion's documentation against its parser: every command and every option the parser
// takes is named in --help and in the manual page.
#include "cli/cli_options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace tarvola {
namespace {

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

// True when `name` stands in `text` as a word of its own ("--fare" is not in "--fares-per-book").
bool NamesWord(std::string_view text, std::string_view name) {
  for (std::size_t at = text.find(name); at != std::string_view::npos;
       at = text.find(name, at + 1)) {
    const std::size_t end = at + name.size();
    const bool startsWord = at == 0 || !IsNameCharacter(text[at - 1]);
    const bool endsWord = end == text.size() || !IsNameCharacter(text[end]);
    if (startsWord && endsWord) return true;
  }
  return false;
}

// The manual page as a reader sees it: "\-" is a hyphen and font changes are dropped.
std::string ManualPageText() {
  std::ifstream file(TARVOLA_CLI_MANUAL_PAGE, std::ios::binary);
  std::ostringstream source;
  source << file.rdbuf();
  const std::string roff = source.str();
  std::string text;
  for (std::size_t i = 0; i < roff.size(); ++i) {
    if (roff.compare(i, 2, "\\-") == 0) {
      text += '-';
      ++i;
    } else if (roff.compare(i, 2, "\\f") == 0 && i + 2 < roff.size()) {
      i += 2;
    } else {
      text += roff[i];
    }
  }
  return text;
}

TEST(CliDocumentationTest, HelpAndManualPageNameEveryCommandAndOption) {
  const std::string help = CliUsage();
  const std::string manual = ManualPageText();
  ASSERT_FALSE(manual.empty()) << "cannot read " << TARVOLA_CLI_MANUAL_PAGE;
  std::vector<std::string> names = CliCommandNames();
  const std::vector<std::string> options = CliOptionNames();
  names.insert(names.end(), options.begin(), options.end());
  for (const std::string& name : names) {
    EXPECT_TRUE(NamesWord(help, name)) << name << " is missing from --help";
    EXPECT_TRUE(NamesWord(manual, name)) << name << " is missing from the manual page";
  }
}

TEST(CliDocumentationTest, AWordIsFoundOnlyWhole) {
  EXPECT_TRUE(NamesWord("--fare TEXT", "--fare"));
  EXPECT_FALSE(NamesWord("--fares-per-book N", "--fare"));
  EXPECT_FALSE(NamesWord("--max-trips N", "--trips"));
  EXPECT_TRUE(NamesWord("[--max-trips N] --trips", "--trips"));
}

}  // namespace
}  // namespace tarvola
