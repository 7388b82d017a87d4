// Cost of one typed character in the fare box: the change rule and the recalculation up to the
// updated result sentences, with the other inputs of a typical comparison present.
#include "model/comparison_form.h"

#include <benchmark/benchmark.h>

namespace tarvola {
namespace {

void BM_TypeFareCharacter(benchmark::State& state) {
  ComparisonForm form;
  form.SetEditText(EditId::LabeledEdit1, "230");
  form.SetEditText(EditId::LabeledEdit5, "9430");
  bool shortFare = true;
  for (auto _ : state) {
    form.SetEditText(EditId::LabeledEdit1, shortFare ? "23" : "230");
    shortFare = !shortFare;
    benchmark::DoNotOptimize(form.Label(LabelId::Label2).caption.data());
    form.TakeEffects();
  }
}
BENCHMARK(BM_TypeFareCharacter)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tarvola

BENCHMARK_MAIN();
