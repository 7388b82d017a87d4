// The --json keys are a public interface: one naming style (lower camel case) in every command.
#include "cli/cli_json.h"

#include <gtest/gtest.h>

#include <regex>

namespace tarvola {
namespace {

// Collects each quoted name followed by a colon, nested ones included, in order and with repeats,
// so the position of a key can be checked.
std::vector<std::string> KeysOf(const std::string& json) {
  static const std::regex key(R"re("([^"]*)":)re");
  std::vector<std::string> keys;
  for (auto it = std::sregex_iterator(json.begin(), json.end(), key); it != std::sregex_iterator();
       ++it) {
    // Group 1 is the name without its quotes.
    keys.push_back((*it)[1]);
  }
  return keys;
}

// The first worked example of the commute plan, with its inputs as the options give them.
std::string FirstPlanExampleJson(std::initializer_list<std::pair<const char*, const char*>> more) {
  // The options are set by name and text, as the command line gives them, so any value
  // SetPlanInput refuses fails the test here.
  PlanInputs plan;
  for (const auto& [name, value] : {std::pair<const char*, const char*>{"first", "2027-04-01"},
                                    {"last", "2027-09-30"},
                                    {"ic-fare", "208"},
                                    {"points", "10:100:10"},
                                    {"ticket-fare", "210"},
                                    {"pass-1m", "7460"},
                                    {"pass-3m", "21270"},
                                    {"pass-6m", "40280"}}) {
    EXPECT_FALSE(SetPlanInput(name, value, plan));
  }
  for (const auto& [name, value] : more) EXPECT_FALSE(SetPlanInput(name, value, plan));
  const std::optional<CommutePlanResult> result = CalcCommutePlan(CommutePlanInputsOf(plan));
  EXPECT_TRUE(result);
  // When the plan yields no result, an empty string comes back, so the calling test still fails on
  // its own checks.
  return result ? PlanJson(plan, *result) : std::string();
}

TEST(CliJsonTest, EveryKeyIsLowerCamelCase) {
  ComparisonInputs in;
  in.fareText = "230";
  in.passPriceText = "9430";
  const BatchRoute route = EvaluateBatchRoute("route", in);
  const std::string outputs[] = {
      ComparisonJson(in, CalcCouponTickets(in)), BreakEvenJson(CalcBreakEven(in)),
      BatchRouteJson(route), BatchRouteJson(RefusedBatchRoute("x", Refusal{"line 2: bad"})),
      FirstPlanExampleJson({{"tickets-per-book", "11"}, {"fares-per-book", "10"}})};
  // Lower-case letters, then parts that each open with an upper-case letter or a digit: "fareYen"
  // and "pass1m" match, while "fare_yen" and "FareYen" do not.
  const std::regex lowerCamelCase("[a-z]+([A-Z0-9][a-z0-9]*)*");
  for (const std::string& json : outputs) {
    const std::vector<std::string> keys = KeysOf(json);
    // At least five keys, so an empty or cut-off output cannot pass without anything being
    // checked.
    EXPECT_GE(keys.size(), 5u) << json;
    for (const std::string& key : keys) {
      EXPECT_TRUE(std::regex_match(key, lowerCamelCase)) << key << " in " << json.substr(0, 80);
    }
  }
  // The tenth key of the comparison output pins both its order and its spelling.
  EXPECT_EQ(KeysOf(ComparisonJson(in, CalcCouponTickets(in)))[9], "fareYen");
}

// Each part is a contiguous stretch of the output, so key order and values are checked, not only
// presence. 122 commute days at 2 rides a day give 244 rides, which cost 51240 as single tickets
// at 210. The 6-month pass at 40280 is the best total, and coupon and the book inputs are null
// because no book was given.
TEST(CliJsonTest, ThePlanWithTheKeysOfItsFigures) {
  const std::string json = FirstPlanExampleJson({{"off", "2027-05-06"}});
  for (const char* part : {
           R"("inputs":{"first":"2027-04-01","last":"2027-09-30","weekdays":["mon","tue","wed",)"
           R"("thu","fri"],"holidaysOff":true,"off":["2027-05-06"],"extra":[],"ridesPerDay":2,)"
           R"("icFare":208,"points":{"fromRide":10,"atPercent":100,"afterPercent":10},)"
           R"("ticketFare":210,"ticketsPerBook":null,"faresPerBook":null,"bookPrice":null,)"
           R"("bookMonths":3,"pass1m":7460,"pass3m":21270,"pass6m":40280})",
           R"("period":{"first":"2027-04-01","last":"2027-09-30","commuteDays":122,"rides":244})",
           R"("best":{"total":40280,"purchases":[{"date":"2027-04-01","item":"pass6",)"
           R"("price":40280,"validUntil":"2027-09-30"}],"months":[{"month":"2027-04",)"
           R"("commuteDays":21,"rides":42,"passRides":42,"icRides":0,"ticketRides":0,)"
           R"("couponRides":0,"icPoints":0,"couponBooks":0,"paid":40280},{"month":"2027-05",)",
           R"("ways":{"ticket":51240,"ic":45824,"coupon":null,"pass1":44760,"pass3":42540,)"
           R"("pass6":40280},"breakEven":{"pass1":20,"pass3":19,"pass6":18}})",
       }) {
    EXPECT_NE(json.find(part), std::string::npos) << part << "\nin " << json;
  }
}

}  // namespace
}  // namespace tarvola
