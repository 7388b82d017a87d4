// Text-to-number readers for the input boxes: strict grammars, 0 for anything else.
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

// Leading blanks, an optional sign, digits with an optional decimal point and fraction, an
// optional exponent ("e" or "E", optional sign, optional digits), trailing blanks. No thousands
// separators. Every other text gives 0, and so does a value beyond the range of a double.
double TextToReal(std::string_view text);

}  // namespace tarvola
