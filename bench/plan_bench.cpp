// The commute plan over two years (2027-04-01 to 2029-03-31, every weekday but the holidays, two
// rides a day) with every way sold: tickets, an IC card whose 10th ride of a month is free and
// which returns 10 % from the 11th, coupon books of 11 tickets for 10 fares valid 3 months, and
// 1-, 3- and 6-month passes. Beside the time of one plan, the process's peak and current resident
// memory after 10 plans and after 1,000, which stay the same when nothing grows from run to run.
// The wider states of the largest books and K are timed as well.
#include "core/commute_plan.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <unistd.h>
#include <cstdio>

namespace tarvola {
namespace {

CommutePlanInputs TwoYears(RidePoints points, int ticketsPerBook, int bookMonths, int ridesPerDay) {
  CommutePlanInputs in;
  in.first = {2027, 4, 1};
  in.last = {2029, 3, 31};
  in.ridesPerDay = ridesPerDay;
  in.ways = {TicketWay(210),
             IcCardWay(208, points),
             CouponBookWay(ticketsPerBook, 190LL * ticketsPerBook, bookMonths),
             PassWay(1, 7460),
             PassWay(3, 21270),
             PassWay(6, 40280)};
  return in;
}

double PeakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss);
}

double ResidentKiB() {
  long pages = 0;
  long resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024;
}

void RunPlans(benchmark::State& state, const CommutePlanInputs& in) {
  for (auto _ : state) {
    std::optional<CommutePlanResult> result = CalcCommutePlan(in);
    benchmark::DoNotOptimize(result);
  }
  state.counters["peakRssKiB"] = PeakResidentKiB();
  state.counters["rssKiB"] = ResidentKiB();
}

// The same plan 10 times, then 1,000 times: the memory counters of the two runs.
void BM_TwoYearPlanEveryWaySold(benchmark::State& state) {
  RunPlans(state, TwoYears({10, 100, 10}, 11, 3, 2));
}
BENCHMARK(BM_TwoYearPlanEveryWaySold)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoYearPlanEveryWaySold)->Iterations(1000)->Unit(benchmark::kMillisecond);

// Wider states: books of 99 tickets valid 12 months, points from the 30th or the 99th ride of a
// month, four rides every day.
void BM_TwoYearPlanWidestStates(benchmark::State& state) {
  CommutePlanInputs in = TwoYears({static_cast<int>(state.range(0)), 100, 50}, 99, 12, 4);
  in.weekdays = kEveryWeekday;
  RunPlans(state, in);
}
BENCHMARK(BM_TwoYearPlanWidestStates)
    ->Arg(30)
    ->Arg(99)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvola

BENCHMARK_MAIN();
