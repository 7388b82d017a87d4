// Filling and writing the route batch table.
#include "output/route_batch.h"

#include "core/number_format.h"
#include "output/worksheet.h"

namespace tarvola {
namespace {

// An absent break-even count stays absent, so its cell comes out empty in CSV; a count of 20
// becomes the number 20.
std::optional<double> Figure(std::optional<int> trips) {
  if (!trips) return std::nullopt;
  return *trips;
}

}  // namespace

// Both calculations read the same inputs; the refusal is left unset, which is what makes
// BatchCells write the figures.
BatchRoute EvaluateBatchRoute(std::string name, const ComparisonInputs& inputs) {
  BatchRoute route;
  route.name = std::move(name);
  route.result = CalcCouponTickets(inputs);
  const BreakEven breakEven = CalcBreakEven(inputs);
  route.hasPass = breakEven.hasPass;
  route.passBeatsCouponsFrom = breakEven.passBeatsCouponsFrom;
  route.passBeatsTicketsFrom = breakEven.passBeatsTicketsFrom;
  route.couponsBeatTicketsFrom = breakEven.couponsBeatTicketsFrom;
  return route;
}

BatchRoute RefusedBatchRoute(std::string name, Refusal refusal) {
  BatchRoute route;
  route.name = std::move(name);
  route.refusal = std::move(refusal);
  return route;
}

// A refused row keeps only its name and error. The pass columns also need hasPass, and the verdict
// needs hasVerdict too. The break-even cells depend only on their counts, which RefusedBatchRoute
// leaves unset. The savings are differences: a ticketTotal of 30000 and a couponTotal of 27000
// give a couponSaving of 3000.
std::array<BatchCell, kBatchColumnCount> BatchCells(const BatchRoute& route) {
  const ComparisonResult& r = route.result;
  const bool figures = !route.refusal;
  const bool pass = figures && route.hasPass;
  const auto number = [](bool given, double value) {
    return given ? std::optional<double>(value) : std::nullopt;
  };
  return {{
      {"name", route.name, {}},
      {"ticketTotal", {}, number(figures, r.ticketTotal)},
      {"couponTotal", {}, number(figures, r.couponTotal)},
      {"passPrice", {}, number(pass, r.passPrice)},
      {"couponSaving", {}, number(figures, r.ticketTotal - r.couponTotal)},
      {"passSaving", {}, number(pass, r.ticketTotal - r.passPrice)},
      {"verdict", pass && r.hasVerdict ? std::optional<std::string>(r.verdict) : std::nullopt, {}},
      {"passBeatsCouponsFrom", {}, Figure(route.passBeatsCouponsFrom)},
      {"passBeatsTicketsFrom", {}, Figure(route.passBeatsTicketsFrom)},
      {"couponsBeatTicketsFrom", {}, Figure(route.couponsBeatTicketsFrom)},
      {"error", figures ? std::nullopt : std::optional<std::string>(route.refusal->message), {}},
  }};
}

// The keys come from the same BatchCells as every row, so the header always has the rows' columns
// in their order; the default route's values are never used.
std::string BatchCsvHeader() {
  std::string header;
  for (const BatchCell& cell : BatchCells(BatchRoute{})) {
    if (!header.empty()) header += ',';
    header += cell.key;
  }
  return header + "\r\n";
}

// A text cell is guarded by ValueCell and then quoted by CsvField, and a number is written by
// AppendReal. A cell with neither leaves nothing between its commas, so every line has 11 fields.
void AppendBatchCsvLine(std::string& out, const BatchRoute& route) {
  bool first = true;
  for (const BatchCell& cell : BatchCells(route)) {
    if (!first) out += ',';
    first = false;
    if (cell.text) {
      out += CsvField(ValueCell(*cell.text));
    } else if (cell.number) {
      AppendReal(out, *cell.number);
    }
  }
  out += "\r\n";
}

}  // namespace tarvola
