// Text-to-number readers for the input boxes, the files and the companion: strict grammars, 0 for
// anything else.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarvola {

// Which forms of whole number ParseInteger takes.
enum class IntegerForms { DecimalOnly, DecimalOrHexadecimal };

// The one grammar of whole numbers in the program's texts and files: leading blanks (the space
// character only), an optional sign, then decimal digits inside the signed 32-bit range or, where
// `forms` allows it, a hexadecimal number introduced by "$", "x", "X", "0x" or "0X" of up to
// eight significant digits, read as a signed 32-bit pattern and negated after a "-". Nothing may
// follow the digits. Every other text gives nothing.
std::optional<std::int32_t> ParseInteger(std::string_view text,
                                         IntegerForms forms = IntegerForms::DecimalOrHexadecimal);

// ParseInteger with hexadecimal numbers, 0 for every text it does not take.
// Leading blanks, an optional sign, then decimal digits or a hexadecimal number introduced by
// "$", "x", "X", "0x" or "0X" (up to eight significant digits, read as a signed 32-bit pattern).
// Nothing may follow the digits. Every other text, and decimals outside the 32-bit range, give 0.
std::int32_t TextToInteger(std::string_view text);

// Which forms of real number the one grammar of real numbers takes.
enum class RealForms {
  Typed,    // blanks around the number, and an exponent letter without digits (exponent 0)
  Written,  // the number alone with digits in any exponent, as a spreadsheet reads a cell
};

// The one grammar of real numbers: an optional sign, digits with an optional decimal point and
// fraction (one digit at least), an optional exponent ("e" or "E", an optional sign, digits), and
// what `forms` adds. No thousands separators. Whether `text` is such a number, whatever its size.
bool IsRealNumberText(std::string_view text, RealForms forms);

// The value of a Typed real number; every other text gives 0, and so does a value beyond the
// range of a double.
double TextToReal(std::string_view text);

}  // namespace tarvola
