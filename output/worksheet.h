// The CSV worksheet: the window's inputs as values, its captions as text and every derived figure
// as a spreadsheet formula, 11 columns (A to K) by 15 rows.
#pragma once

#include "model/comparison_form.h"

#include <array>
#include <string>
#include <string_view>

namespace tarvola {

inline constexpr int kWorksheetColumns = 11;
inline constexpr int kWorksheetRows = 15;
using WorksheetRow = std::array<std::string, kWorksheetColumns>;
using Worksheet = std::array<WorksheetRow, kWorksheetRows>;  // [row][column], both from 0

// The cells for what `form` shows now (UTF-8); `timestamp` goes into A1 as FormatTimestamp
// gives it. Cells not written stay empty.
Worksheet BuildWorksheet(const ComparisonForm& form, std::string_view timestamp);

// The cell for an edit's text. A text that is not a plain number and begins with "=", "+", "-",
// "@" or a control character (codes 0 to 31, NUL included) gets a leading apostrophe, so that a
// spreadsheet shows it as text instead of running it as a formula; every other text is taken as it
// is.
std::string ValueCell(std::string_view editText);

// One CSV field: the text in double quotes, inner quotes doubled, when it holds a control
// character (codes 0 to 31), a blank, a double quote or a comma; otherwise the text itself.
// Characters beyond ASCII never cause quoting.
std::string CsvField(std::string_view cell);

// The 15 rows as CSV lines of 11 fields, each line followed by CR LF.
std::string WorksheetText(const Worksheet& sheet);

}  // namespace tarvola
