// Writing the JSON objects of tarvola-cli.
#include "cli/cli_json.h"

#include "cli/json_writer.h"
#include "model/comparison_inputs_table.h"

#include <array>
#include <cstdio>

namespace tarvola {
namespace {

// Writes an int as a JSON integer, or the key with null when the optional is empty.
void AddOptionalNumber(JsonObjectWriter& json, std::string_view key, std::optional<int> value) {
  if (value) {
    json.Add(key, std::int64_t{*value});
  } else {
    json.AddNull(key);
  }
}

// Takes any number type and widens it to int64, so the same helper serves yen amounts as well as
// counts such as tickets per book and the break-even day counts.
template <typename Number>
void AddOptionalYen(JsonObjectWriter& json, std::string_view key,
                    const std::optional<Number>& value) {
  if (value) {
    json.Add(key, static_cast<std::int64_t>(*value));
  } else {
    json.AddNull(key);
  }
}

// An array of ISO date strings, in the vector's order.
std::string DatesJson(const std::vector<CivilDate>& dates) {
  JsonArrayWriter array;
  for (const CivilDate& date : dates) array.Add(IsoDateText(date));
  return array.Finish();
}

std::string PlanInputsJson(const PlanInputs& in) {
  JsonObjectWriter json;
  json.Add("first", IsoDateText(in.first));
  json.Add("last", IsoDateText(in.last));
  JsonArrayWriter weekdays;
  // The weekday text holds three-letter names four characters apart. For example, text of the form
  // "Mon" plus one separator plus "Tue" yields from = 0 giving "Mon" and from = 4 giving "Tue".
  // Empty text gives an empty array.
  const std::string weekdayText = PlanInputText("weekdays", in);
  for (std::size_t from = 0; from < weekdayText.size(); from += 4) {
    weekdays.Add(std::string_view(weekdayText).substr(from, 3));
  }
  json.AddRaw("weekdays", weekdays.Finish());
  json.Add("holidaysOff", in.holidaysOff);
  json.AddRaw("off", DatesJson(in.daysOff));
  json.AddRaw("extra", DatesJson(in.extraDays));
  json.Add("ridesPerDay", std::int64_t{in.ridesPerDay});
  AddOptionalYen(json, "icFare", in.icFare);
  // The ride-point rule is written as a nested object when the plan has one, and as null
  // otherwise.
  if (in.points) {
    JsonObjectWriter points;
    points.Add("fromRide", std::int64_t{in.points->fromRide});
    points.Add("atPercent", std::int64_t{in.points->atPercent});
    points.Add("afterPercent", std::int64_t{in.points->afterPercent});
    json.AddRaw("points", points.Finish());
  } else {
    json.AddNull("points");
  }
  AddOptionalYen(json, "ticketFare", in.ticketFare);
  AddOptionalYen(json, "ticketsPerBook", in.ticketsPerBook);
  AddOptionalYen(json, "faresPerBook", in.faresPerBook);
  AddOptionalYen(json, "bookPrice", in.bookPrice);
  json.Add("bookMonths", std::int64_t{in.bookMonths});
  AddOptionalYen(json, "pass1m", in.pass1Month);
  AddOptionalYen(json, "pass3m", in.pass3Months);
  AddOptionalYen(json, "pass6m", in.pass6Months);
  return json.Finish();
}

std::string PurchaseJson(const PlanPurchase& purchase) {
  JsonObjectWriter json;
  json.Add("date", IsoDateText(purchase.date));
  // A coupon book is always written as "couponBook"; every other purchase takes the key WayKey
  // gives its way.
  json.Add("item", purchase.way.kind == PaymentKind::CouponBook ? std::string("couponBook")
                                                                : WayKey(purchase.way));
  json.Add("price", purchase.way.price);
  if (purchase.validUntil) {
    json.Add("validUntil", IsoDateText(*purchase.validUntil));
  } else {
    json.AddNull("validUntil");
  }
  return json.Finish();
}

std::string MonthJson(const PlanMonth& month) {
  // Sixteen bytes hold "%04d-%02d" with room to spare. For example, year 2027 and month 4 give
  // "2027-04"; snprintf truncates rather than overrun if a year ever ran longer.
  char key[16];
  std::snprintf(key, sizeof key, "%04d-%02d", month.year, month.month);
  JsonObjectWriter json;
  json.Add("month", key);
  json.Add("commuteDays", std::int64_t{month.commuteDays});
  json.Add("rides", std::int64_t{month.rides});
  json.Add("passRides", std::int64_t{month.passRides});
  json.Add("icRides", std::int64_t{month.icRides});
  json.Add("ticketRides", std::int64_t{month.ticketRides});
  json.Add("couponRides", std::int64_t{month.couponRides});
  json.Add("icPoints", month.icPoints);
  json.Add("couponBooks", std::int64_t{month.couponBooks});
  json.Add("paid", month.paid);
  return json.Finish();
}

// The keys of the ways of the plan, each present: a total or a day count, or null.
constexpr std::array<std::string_view, 6> kPlanWayKeys = {"ticket", "ic",    "coupon",
                                                          "pass1",  "pass3", "pass6"};

// Names go in a fixed order (tickets, coupons, pass) whatever the set's order, and more than one
// name marks a tie.
std::string WaysJson(PaymentKinds ways) {
  JsonArrayWriter names;
  if (ways.Contains(PaymentKind::Ticket)) names.Add("tickets");
  if (ways.Contains(PaymentKind::CouponBook)) names.Add("coupons");
  if (ways.Contains(PaymentKind::Pass)) names.Add("pass");
  return names.Finish();
}

}  // namespace

std::string ComparisonJson(const ComparisonInputs& in, const ComparisonResult& r) {
  // The JSON keys of the inputs come from the shared input table rather than literals, so they
  // match the names used elsewhere for the same inputs.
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
  // Without a verdict the key is still present, as null, and verdictBold repeats hasVerdict.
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
    // The pass costs the same at every trip count, so each entry carries the one pass price, or
    // null in every entry when there is no pass.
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
  // Each break-even trip count is null when that pair of ways never crosses.
  AddOptionalNumber(json, "passBeatsCouponsFrom", b.passBeatsCouponsFrom);
  AddOptionalNumber(json, "passBeatsTicketsFrom", b.passBeatsTicketsFrom);
  AddOptionalNumber(json, "couponsBeatTicketsFrom", b.couponsBeatTicketsFrom);
  return json.Finish();
}

std::string PlanJson(const PlanInputs& inputs, const CommutePlanResult& result) {
  JsonObjectWriter period;
  period.Add("first", IsoDateText(result.first));
  period.Add("last", IsoDateText(result.last));
  period.Add("commuteDays", std::int64_t{result.commuteDays});
  period.Add("rides", std::int64_t{result.rides});

  JsonArrayWriter purchases;
  for (const PlanPurchase& purchase : result.best.purchases)
    purchases.AddRaw(PurchaseJson(purchase));
  JsonArrayWriter months;
  for (const PlanMonth& month : result.best.months) months.AddRaw(MonthJson(month));
  JsonObjectWriter best;
  best.Add("total", result.best.total);
  best.AddRaw("purchases", purchases.Finish());
  best.AddRaw("months", months.Finish());

  JsonObjectWriter ways;
  JsonObjectWriter breakEven;
  // Every one of the six keys is written, whether or not the plan computed that way, so the
  // object's shape is fixed. A total is found by scanning singleWays, where the last match wins. A
  // key with no match stays null.
  for (const std::string_view key : kPlanWayKeys) {
    std::optional<std::int64_t> total;
    for (const WayTotal& way : result.singleWays) {
      if (WayKey(way.way) == key) total = way.total;
    }
    AddOptionalYen(ways, key, total);
    // Only the pass keys (pass1, pass3, pass6) get a break-even entry; for example, "ic" gets a
    // total in ways and is skipped here.
    if (!key.starts_with("pass")) continue;
    std::optional<int> days;
    for (const PassBreakEven& pass : result.breakEven) {
      if (WayKey(pass.pass) == key) days = pass.daysPerMonth;
    }
    // AddOptionalYen serves here for a day count: commute days a month, or null when the pass
    // never pays.
    AddOptionalYen(breakEven, key, days);
  }

  JsonObjectWriter json;
  json.AddRaw("inputs", PlanInputsJson(inputs));
  json.AddRaw("period", period.Finish());
  json.AddRaw("best", best.Finish());
  json.AddRaw("ways", ways.Finish());
  json.AddRaw("breakEven", breakEven.Finish());
  return json.Finish();
}

std::string BatchRouteJson(const BatchRoute& route) {
  JsonObjectWriter json;
  // Keys follow BatchCells' order. Text wins over a number when a cell has both, and a cell with
  // neither becomes null, as the empty CSV cell would be.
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
