// The route batch table: for each route of a list the totals, the two savings, the verdict and
// the three break-even figures, as named cells that go out as CSV (here) or as JSON (the
// companion's cli_json).
#pragma once

#include "core/break_even.h"
#include "core/comparison.h"
#include "platform/system/failure.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tarvola {

struct BatchRoute {
  std::string name;                // passed through from the list
  std::optional<Refusal> refusal;  // why the row was refused ("line 7: ..."); then no figures
  ComparisonResult result;
  bool hasPass = false;
  std::optional<int> passBeatsCouponsFrom;
  std::optional<int> passBeatsTicketsFrom;
  std::optional<int> couponsBeatTicketsFrom;
};

// The window's calculation and the break-even figures for one route.
BatchRoute EvaluateBatchRoute(std::string name, const ComparisonInputs& inputs);

// A refused row: its name and what was wrong.
BatchRoute RefusedBatchRoute(std::string name, Refusal refusal);

// One cell of a row: a text, a number or nothing (an empty CSV cell, JSON null).
struct BatchCell {
  std::string_view key;
  std::optional<std::string> text;
  std::optional<double> number;
};

// The columns, in order: name, ticketTotal, couponTotal, passPrice, couponSaving, passSaving,
// verdict, passBeatsCouponsFrom, passBeatsTicketsFrom, couponsBeatTicketsFrom, error.
inline constexpr std::size_t kBatchColumnCount = 11;
std::array<BatchCell, kBatchColumnCount> BatchCells(const BatchRoute& route);

// The CSV header line and one route's line, each ending in CR LF. Text cells that a spreadsheet
// would take for a formula are guarded as in the worksheet.
std::string BatchCsvHeader();
void AppendBatchCsvLine(std::string& out, const BatchRoute& route);

}  // namespace tarvola
