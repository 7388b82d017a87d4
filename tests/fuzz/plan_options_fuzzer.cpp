// The commute plan's option and date readers on any bytes, given as the companion's arguments of
// "plan" (one a line): a date read back is the text it came from; an input taken is written back
// as text that reads to the same value, and a refused one leaves the inputs as they were, with
// the option named; inputs that the rules across them accept always give a plan (computed here for
// periods of up to three months), whose months add up to its total.
#include "cli/cli_options.h"
#include "core/commute_plan.h"
#include "model/plan_inputs.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvola::fuzz {
namespace {

void CheckDate(std::string_view text) {
  const std::optional<CivilDate> date = ParseIsoDate(text);
  if (!date) return;
  FUZZ_CHECK(IsValidDate(*date));
  FUZZ_CHECK(IsoDateText(*date) == text);
  FUZZ_CHECK(DateOfDayNumber(DayNumberOf(*date)) == *date);
}

// Each reader on `value`: taken and written back the same, or refused with nothing changed.
void CheckInputReaders(std::string_view value) {
  for (const std::string_view name : kPlanInputNames) {
    PlanInputs in;
    const std::string before = PlanInputText(name, in);
    const std::optional<Refusal> refusal = SetPlanInput(name, value, in);
    const std::string after = PlanInputText(name, in);
    if (refusal) {
      FUZZ_CHECK(refusal->message.starts_with(name));
      FUZZ_CHECK(after == before);
      continue;
    }
    PlanInputs again;
    FUZZ_CHECK(!SetPlanInput(name, after, again));
    FUZZ_CHECK(PlanInputText(name, again) == after);
  }
}

void CheckPlan(const std::vector<std::string>& arguments) {
  CliParseResult parsed = ParseCliArguments(arguments);
  if (!parsed.request) {
    FUZZ_CHECK(parsed.refusal && !parsed.refusal->message.empty());
    return;
  }
  CliRequest& request = *parsed.request;
  if (request.help || request.version) return;
  FUZZ_CHECK(request.command == CliCommand::Plan);
  if (CompletePlanInputs(request, {2027, 3, 15})) return;
  const CommutePlanInputs inputs = CommutePlanInputsOf(request.plan);
  if (DayNumberOf(inputs.last) - DayNumberOf(inputs.first) >= 92) return;
  const std::optional<CommutePlanResult> result = CalcCommutePlan(inputs);
  FUZZ_CHECK(result.has_value());
  std::int64_t paid = 0;
  for (const PlanMonth& month : result->best.months) paid += month.paid;
  FUZZ_CHECK(paid == result->best.total);
  for (const WayTotal& way : result->singleWays) FUZZ_CHECK(result->best.total <= way.total);
}

}  // namespace
}  // namespace tarvola::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvola;
  const std::string_view text = fuzz::AsText(data, size);
  std::vector<std::string> arguments = {"plan"};
  for (std::size_t from = 0; from <= text.size();) {
    std::size_t end = text.find('\n', from);
    if (end == std::string_view::npos) end = text.size();
    arguments.emplace_back(text.substr(from, end - from));
    from = end + 1;
  }
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    fuzz::CheckDate(arguments[i]);
    fuzz::CheckInputReaders(arguments[i]);
  }
  fuzz::CheckPlan(arguments);
  return 0;
}
