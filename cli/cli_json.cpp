// Writing the JSON objects of tarvola-cli.
#include "cli/cli_json.h"

#include "cli/json_writer.h"
#include "model/comparison_inputs_table.h"

namespace tarvola {
namespace {

void AddOptionalNumber(JsonObjectWriter& json, std::string_view key, std::optional<int> value) {
  if (value) {
    json.Add(key, std::int64_t{*value});
  } else {
    json.AddNull(key);
  }
}

std::string WaysJson(unsigned ways) {
  JsonArrayWriter names;
  if ((ways & kTicketsWay) != 0) names.Add("tickets");
  if ((ways & kCouponsWay) != 0) names.Add("coupons");
  if ((ways & kPassWay) != 0) names.Add("pass");
  return names.Finish();
}

}  // namespace

std::string ComparisonJson(const ComparisonInputs& in, const ComparisonResult& r) {
  const auto key = [](ComparisonInput input) { return InputRow(input).jsonKey; };
  JsonObjectWriter inputs;
  inputs.Add(key(ComparisonInput::Fare), in.fareText);
  inputs.Add(key(ComparisonInput::TripKind), std::int64_t{TripKindIndex(in.tripKind)});
  inputs.Add(key(ComparisonInput::Trips), std::int64_t{in.tripCount});
  inputs.Add(key(ComparisonInput::Mode), in.faresMode);
  inputs.Add(key(ComparisonInput::FaresPerBook), std::int64_t{in.faresPerBook});
  inputs.Add(key(ComparisonInput::TicketsPerBook), std::int64_t{in.ticketsPerBook});
  inputs.Add(key(ComparisonInput::BookPrice), in.bookPriceText);
  inputs.Add(key(ComparisonInput::Pass), in.passPriceText);

  JsonObjectWriter json;
  json.AddRaw("inputs", inputs.Finish());
  json.Add("fareYen", std::int64_t{r.fareYen});
  json.Add("rideCount", std::int64_t{r.rideCount});
  json.Add("ticketTotal", r.ticketTotal);
  json.Add("couponTotal", r.couponTotal);
  json.Add("bookPrice", r.bookPrice);
  json.Add("bookCount", std::int64_t{r.bookCount});
  json.Add("bookTickets", std::int64_t{r.bookTickets});
  json.Add("remainingRides", std::int64_t{r.remainingRides});
  json.Add("booksCost", r.booksCost);
  json.Add("remainderCost", r.remainderCost);
  json.Add("passPrice", r.passPrice);
  json.Add("passRides", r.passRides);
  json.Add("label1", r.label1);
  json.Add("label2", r.label2);
  json.Add("label3", r.label3);
  json.Add("label4", r.label4);
  json.Add("label5", r.label5);
  if (r.hasVerdict) {
    json.Add("verdict", r.verdict);
  } else {
    json.AddNull("verdict");
  }
  json.Add("verdictBold", r.hasVerdict);
  return json.Finish();
}

std::string BreakEvenJson(const BreakEven& b) {
  JsonArrayWriter trips;
  for (const TripCosts& costs : b.costs) {
    JsonObjectWriter entry;
    entry.Add("n", std::int64_t{costs.trips});
    entry.Add("tickets", costs.tickets);
    entry.Add("coupons", costs.coupons);
    if (b.hasPass) {
      entry.Add("pass", b.passPrice);
    } else {
      entry.AddNull("pass");
    }
    trips.AddRaw(entry.Finish());
  }
  JsonArrayWriter cheapest;
  for (const CheapestRange& range : b.cheapest) {
    JsonObjectWriter entry;
    entry.Add("from", std::int64_t{range.from});
    entry.Add("to", std::int64_t{range.to});
    entry.AddRaw("ways", WaysJson(range.ways));
    cheapest.AddRaw(entry.Finish());
  }

  JsonObjectWriter json;
  json.Add("tripKindIndex", std::int64_t{TripKindIndex(b.tripKind)});
  json.AddRaw("trips", trips.Finish());
  json.AddRaw("cheapest", cheapest.Finish());
  AddOptionalNumber(json, "passBeatsCouponsFrom", b.passBeatsCouponsFrom);
  AddOptionalNumber(json, "passBeatsTicketsFrom", b.passBeatsTicketsFrom);
  AddOptionalNumber(json, "couponsBeatTicketsFrom", b.couponsBeatTicketsFrom);
  return json.Finish();
}

std::string BatchRouteJson(const BatchRoute& route) {
  JsonObjectWriter json;
  for (const BatchCell& cell : BatchCells(route)) {
    if (cell.text) {
      json.Add(cell.key, *cell.text);
    } else if (cell.number) {
      json.Add(cell.key, *cell.number);
    } else {
      json.AddNull(cell.key);
    }
  }
  return json.Finish();
}

}  // namespace tarvola
