// The companion's documentation against its parser and its JSON writers: every command and every
// option the parser takes is named in --help and in the manual page, and every key the JSON
// writers emit in --help.
#include "cli/cli_json.h"
#include "cli/cli_options.h"
#include "core/break_even.h"
#include "core/commute_plan.h"
#include "files/route_inputs.h"
#include "model/plan_inputs.h"
#include "output/route_batch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <regex>
#include <set>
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

// Every key of a JSON text: a quoted name after "{" or "," and before ":".
std::set<std::string> JsonKeys(const std::string& json) {
  static const std::regex key(R"re([{,]"([A-Za-z0-9]+)":)re");
  std::set<std::string> keys;
  for (auto it = std::sregex_iterator(json.begin(), json.end(), key); it != std::sregex_iterator();
       ++it) {
    keys.insert((*it)[1].str());
  }
  return keys;
}

TEST(CliDocumentationTest, HelpNamesEveryKeyTheJsonWritersEmit) {
  ComparisonInputs comparison;
  comparison.fareText = "230";
  comparison.passPriceText = "9430";
  ComparisonResult result = CalcCouponTickets(comparison);
  CalcCommuterPass(comparison, result);

  PlanInputs plan;
  ASSERT_FALSE(SetPlanInput("first", "2027-04-01", plan));
  ASSERT_FALSE(SetPlanInput("last", "2027-04-30", plan));
  plan.icFare = 208;
  plan.points = RidePoints{};
  plan.ticketFare = 210;
  plan.ticketsPerBook = 11;
  plan.faresPerBook = 10;
  plan.daysOff = {{2027, 4, 5}};
  plan.extraDays = {{2027, 4, 10}};
  plan.pass1Month = 7460;
  plan.pass3Months = 21270;
  plan.pass6Months = 40280;
  ASSERT_FALSE(CheckPlanInputs(plan, "--"));
  const std::optional<CommutePlanResult> planned = CalcCommutePlan(CommutePlanInputsOf(plan));
  ASSERT_TRUE(planned);

  const std::string writers[] = {
      ComparisonJson(comparison, result),
      BreakEvenJson(CalcBreakEven(comparison)),
      BatchRouteJson(EvaluateBatchRoute("A", comparison)),
      PlanJson(plan, *planned),
  };
  const std::string help = CliUsage();
  std::set<std::string> seen;
  for (const std::string& json : writers) {
    for (const std::string& key : JsonKeys(json)) {
      EXPECT_TRUE(NamesWord(help, key)) << key << " is missing from --help's --json keys";
      seen.insert(key);
    }
  }
  // The samples reach into the nested objects and arrays of every writer.
  for (const char* nested : {"ticketsPerBook", "cheapest", "error", "afterPercent", "validUntil",
                             "couponBooks", "pass6"}) {
    EXPECT_TRUE(seen.count(nested)) << nested << " was not emitted by the samples";
  }
}

// The defaults --help gives are what an input is when not given: each comparison input set to its
// start text comes back to the start values, and each plan input but the dates shows its help
// default.
TEST(CliDocumentationTest, HelpDefaultsAreTheValuesOfAnInputNotGiven) {
  const ComparisonInputs start;
  ComparisonInputs inputs;
  inputs.fareText = "230";
  inputs.tripKind = TripKind::OneWay;
  inputs.tripCount = 3;
  inputs.faresMode = false;
  inputs.faresPerBook = 5;
  inputs.ticketsPerBook = 6;
  inputs.bookPriceText = "2000";
  inputs.passPriceText = "9430";
  for (const ComparisonInputRow& row : kComparisonInputRows) {
    EXPECT_FALSE(SetRouteInput(row.routeName, row.startText, inputs)) << row.routeName;
  }
  EXPECT_EQ(inputs.fareText, start.fareText);
  EXPECT_EQ(inputs.tripKind, start.tripKind);
  EXPECT_EQ(inputs.tripCount, start.tripCount);
  EXPECT_EQ(inputs.faresMode, start.faresMode);
  EXPECT_EQ(inputs.faresPerBook, start.faresPerBook);
  EXPECT_EQ(inputs.ticketsPerBook, start.ticketsPerBook);
  EXPECT_EQ(inputs.bookPriceText, start.bookPriceText);
  EXPECT_EQ(inputs.passPriceText, start.passPriceText);

  for (const PlanInputRow& row : kPlanInputRows) {
    if (row.name == "first" || row.name == "last") continue;  // from the day it runs
    const std::string text = PlanInputText(row.name, PlanInputs{});
    EXPECT_EQ(row.helpDefault, text.empty() ? "none" : text) << row.name;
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
