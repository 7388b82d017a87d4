// The --json output of tarvola-cli. The keys are a public interface: lower camel case
// everywhere, listed in CliUsage(), and kept stable.
#pragma once

#include "core/break_even.h"
#include "core/commute_plan.h"
#include "core/comparison.h"
#include "model/plan_inputs.h"
#include "output/route_batch.h"

#include <string>

namespace tarvola {

// compare: {"inputs":{...},"fareYen":..,...,"verdict":..,"verdictBold":..}
std::string ComparisonJson(const ComparisonInputs& inputs, const ComparisonResult& result);

// breakeven: {"tripKindIndex":..,"trips":[..],"cheapest":[..],"passBeatsCouponsFrom":..,
// "passBeatsTicketsFrom":..,"couponsBeatTicketsFrom":..}
std::string BreakEvenJson(const BreakEven& breakEven);

// batch: one object per route with the keys of the CSV header.
std::string BatchRouteJson(const BatchRoute& route);

// plan: {"inputs":{...},"period":{...},"best":{"total":..,"purchases":[..],"months":[..]},
// "ways":{"ticket":..,...},"breakEven":{"pass1":..,...}}
std::string PlanJson(const PlanInputs& inputs, const CommutePlanResult& result);

}  // namespace tarvola
