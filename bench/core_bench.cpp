// The comparison's hot paths: a full recalculation with all six texts, and pattern formatting
// beside a bare 18-significant-digit snprintf of the same value.
#include "core/comparison.h"
#include "core/number_format.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace tarvola {
namespace {

void BM_FullRecalculation(benchmark::State& state) {
  ComparisonInputs in;
  in.fareText = "230";
  in.passPriceText = "9430";
  for (auto _ : state) {
    ComparisonResult result = CalcCouponTickets(in);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_FullRecalculation);

// A whole amount and a ride equivalent with a fraction, each with its own pattern.
constexpr double kValues[] = {3599996400.0, 10000.0 / 300};
constexpr const char* kPatterns[] = {"合計 #,##0", "片道 ##0.0回分、"};

void BM_FormatByPattern(benchmark::State& state) {
  double value = kValues[state.range(0)];
  const char* pattern = kPatterns[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    std::string text = FormatByPattern(pattern, value);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_FormatByPattern)->Arg(0)->Arg(1);

void BM_BareSnprintf(benchmark::State& state) {
  double value = kValues[state.range(0)];
  char buffer[40];
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    std::snprintf(buffer, sizeof buffer, "%.17e", value);
    benchmark::DoNotOptimize(buffer);
  }
}
BENCHMARK(BM_BareSnprintf)->Arg(0)->Arg(1);

}  // namespace
}  // namespace tarvola

BENCHMARK_MAIN();
