// The --json keys are a public interface: one naming style (lower camel case) in every command.
#include "cli/cli_json.h"

#include <gtest/gtest.h>

#include <regex>

namespace tarvola {
namespace {

std::vector<std::string> KeysOf(const std::string& json) {
  static const std::regex key(R"re("([^"]*)":)re");
  std::vector<std::string> keys;
  for (auto it = std::sregex_iterator(json.begin(), json.end(), key); it != std::sregex_iterator();
       ++it) {
    keys.push_back((*it)[1]);
  }
  return keys;
}

TEST(CliJsonTest, EveryKeyIsLowerCamelCase) {
  ComparisonInputs in;
  in.fareText = "230";
  in.passPriceText = "9430";
  const BatchRoute route = EvaluateBatchRoute("route", in);
  const std::string outputs[] = {ComparisonJson(in, CalcCouponTickets(in)),
                                 BreakEvenJson(CalcBreakEven(in)), BatchRouteJson(route),
                                 BatchRouteJson(RefusedBatchRoute("x", Refusal{"line 2: bad"}))};
  const std::regex lowerCamelCase("[a-z]+([A-Z0-9][a-z0-9]*)*");
  for (const std::string& json : outputs) {
    const std::vector<std::string> keys = KeysOf(json);
    EXPECT_GE(keys.size(), 5u) << json;
    for (const std::string& key : keys) {
      EXPECT_TRUE(std::regex_match(key, lowerCamelCase)) << key << " in " << json.substr(0, 80);
    }
  }
  EXPECT_EQ(KeysOf(ComparisonJson(in, CalcCouponTickets(in)))[9], "fareYen");
}

}  // namespace
}  // namespace tarvola
