// The month table of the cheapest commute plan as CSV, for a spreadsheet.
#pragma once

#include "core/commute_plan.h"

#include <string>

namespace tarvola {

// A header row (月, 通う日, 乗車, 定期券, ICカード, 切符, 回数券, ポイント, 回数券の購入, 支払い),
// one row per calendar month ("2027-04") and a row of totals (合計), as UTF-8 text with CR LF
// after every line. The window saves it with WriteOutputFile (output/output_file.h), so the file
// is CP932 with CR LF like the worksheet and every other file the program writes.
std::string PlanMonthTableCsv(const CommutePlanResult& result);

}  // namespace tarvola
