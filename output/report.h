// The comparison report: 17 lines read from the window's controls as they stand, the report text
// for the clipboard and the text file, and the "mailto:" address for the mail program.
#pragma once

#include "model/comparison_form.h"

#include <array>
#include <string>
#include <string_view>

namespace tarvola {

inline constexpr int kReportLineCount = 17;
using ReportLines = std::array<std::string, kReportLineCount>;

// The report of what `form` shows now (UTF-8). `timestamp` is the first line, as FormatTimestamp
// gives it. Lines 2, 5, 10, 14 and 16 are empty; an empty edit contributes nothing to its line.
// A control character (codes 0 to 31) or a Unicode line or paragraph separator (U+0085, U+2028,
// U+2029) in a text becomes a blank, so that the report keeps its 17 lines in every outlet.
ReportLines BuildReport(const ComparisonForm& form, std::string_view timestamp);

// The lines, each followed by CR LF, the last one included.
std::string ReportText(const ReportLines& lines);

// "mailto:?subject=【Tarvola】&body=" followed by every line and "%0D%0A". Within the lines the
// characters that would end the body or start another header field ("&", "%", "#", CR, LF) are
// percent-encoded; every other character is left as it is.
std::string ReportMailAddress(const ReportLines& lines);

}  // namespace tarvola
