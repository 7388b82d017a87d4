// Number-to-text conversions used by every figure the program shows or writes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvola {

// Formats |value| by one of the program's display patterns ("#,##0", " #,###0円。",
// "片道 ##0.0回分、", ...). '#' and '0' are digit placeholders, the first '.' marks the decimal
// point and a ',' anywhere switches on grouping in threes; everything else is copied literally.
// The value is first taken to 18 significant digits, then rounded half away from zero.
// Magnitudes of 10^18 and more come out in general notation ("1E18") without the pattern.
std::string FormatByPattern(std::string_view pattern, double value);

// The same text appended to `out`, for building sentences without temporaries.
void AppendByPattern(std::string& out, std::string_view pattern, double value);

// The shortest decimal text that reads back as exactly |value|: "12", "0.1", "1e+21". The CSV and
// JSON of the companion write their figures so.
std::string RealToText(double value);
void AppendReal(std::string& out, double value);

// |value| rounded to one decimal, without a trailing ".0" and without a negative zero: "12.5",
// "12", "0". The chart's coordinates are written so.
std::string RealToTenthsText(double value);

// |value| in exponent form with two decimals: "1.50e+308", "-2.00e+15". The chart labels figures
// too long for grouped digits so.
std::string RealToExponentText(double value);

// Plain decimal text of a 32-bit integer: "-5", "0", "12345".
std::string IntegerToText(std::int32_t value);
void AppendInteger(std::string& out, std::int32_t value);

}  // namespace tarvola
