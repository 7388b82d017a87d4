// tarvola-cli: the comparison without a window, for scripts, spreadsheets and tests.
#include "app/cli_options.h"
#include "app/json_writer.h"
#include "core/comparison.h"

#include <cstdio>
#include <string>
#include <vector>

namespace tarvola {
namespace {

constexpr int kUsageError = 2;

std::string ComparisonJson(const ComparisonInputs& in, const ComparisonResult& r) {
  JsonObjectWriter inputs;
  inputs.Add("fareText", in.fareText);
  inputs.Add("tripKindIndex", std::int64_t{in.tripKindIndex});
  inputs.Add("tripCount", std::int64_t{in.tripCount});
  inputs.Add("faresMode", in.faresMode);
  inputs.Add("faresPerBook", std::int64_t{in.faresPerBook});
  inputs.Add("ticketsPerBook", std::int64_t{in.ticketsPerBook});
  inputs.Add("bookPriceText", in.bookPriceText);
  inputs.Add("passPriceText", in.passPriceText);

  JsonObjectWriter json;
  json.AddRaw("inputs", inputs.Finish());
  json.Add("FareYen", std::int64_t{r.fareYen});
  json.Add("RideCount", std::int64_t{r.rideCount});
  json.Add("TicketTotal", r.ticketTotal);
  json.Add("CouponTotal", r.couponTotal);
  json.Add("BookPrice", r.bookPrice);
  json.Add("BookCount", std::int64_t{r.bookCount});
  json.Add("BookTickets", std::int64_t{r.bookTickets});
  json.Add("RemainingRides", std::int64_t{r.remainingRides});
  json.Add("BooksCost", r.booksCost);
  json.Add("RemainderCost", r.remainderCost);
  json.Add("PassPrice", r.passPrice);
  json.Add("PassRides", r.passRides);
  json.Add("Label1", r.label1);
  json.Add("Label2", r.label2);
  json.Add("Label3", r.label3);
  json.Add("Label4", r.label4);
  json.Add("Label5", r.label5);
  if (r.hasVerdict) {
    json.Add("verdict", r.verdict);
  } else {
    json.AddNull("verdict");
  }
  json.Add("verdictBold", r.hasVerdict);
  return json.Finish();
}

int RunCompare(const CliRequest& request) {
  if (!request.files.empty()) {
    std::fprintf(stderr, "tarvola-cli: unexpected argument \"%s\"\n",
                 request.files.front().c_str());
    return kUsageError;
  }
  const ComparisonResult r = CalcCouponTickets(request.inputs);
  if (request.json) {
    std::printf("%s\n", ComparisonJson(request.inputs, r).c_str());
    return 0;
  }
  for (const std::string* line : {&r.label1, &r.label2, &r.label3, &r.label4, &r.label5}) {
    std::printf("%s\n", line->c_str());
  }
  std::printf("%s\n", r.hasVerdict ? r.verdict.c_str() : "");
  return 0;
}

}  // namespace
}  // namespace tarvola

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const tarvola::CliParseResult parsed = tarvola::ParseCliArguments(arguments);
  if (!parsed.request) {
    std::fprintf(stderr, "tarvola-cli: %s\n\n%s", parsed.error.c_str(), tarvola::CliUsage());
    return tarvola::kUsageError;
  }
  if (parsed.request->help) {
    std::fputs(tarvola::CliUsage(), stdout);
    return 0;
  }
  return tarvola::RunCompare(*parsed.request);
}
