// Speed of the route batch: 10,000 routes read from a CSV list, each with the window's
// calculation and its break-even figures over trips 1 to 180, written as the CSV table.
#include "core/break_even.h"
#include "files/route_list.h"
#include "output/route_batch.h"

#include <benchmark/benchmark.h>

#include <string>

namespace tarvola {
namespace {

// A list of varied routes: fares 150 to 1,140 yen, both trip kinds, both coupon modes.
std::string RouteListText(int routes) {
  std::string text =
      "name,fare,trip-kind,trips,mode,fares-per-book,tickets-per-book,book-price,pass\r\n";
  for (int i = 0; i < routes; ++i) {
    const int fare = 150 + (i % 100) * 10;
    const bool amount = i % 3 == 0;
    text += "route " + std::to_string(i) + "," + std::to_string(fare) + "," +
            (i % 2 == 0 ? "往復" : "片道") + "," + std::to_string(1 + i % 180) + "," +
            (amount ? "amount" : "fares") + ",10,11," +
            (amount ? std::to_string(fare * 10 - 50) : "") + "," + std::to_string(fare * 38) +
            "\r\n";
  }
  return text;
}

void BM_Batch(benchmark::State& state) {
  const std::string list = RouteListText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string out = BatchCsvHeader();
    ReadRouteList(list, [&out](const RouteRow& row) {
      AppendBatchCsvLine(out, !row.refusal ? EvaluateBatchRoute(row.name, row.inputs)
                                           : RefusedBatchRoute(row.name, *row.refusal));
    });
    benchmark::DoNotOptimize(out);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Batch)->Arg(10'000)->Unit(benchmark::kMillisecond);

// One route's break-even figures alone.
void BM_BreakEven(benchmark::State& state) {
  ComparisonInputs inputs;
  inputs.fareText = "230";
  inputs.passPriceText = "9430";
  for (auto _ : state) benchmark::DoNotOptimize(CalcBreakEven(inputs));
}
BENCHMARK(BM_BreakEven)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvola

BENCHMARK_MAIN();
