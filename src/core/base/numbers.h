// Conversion of typed texts to numbers and of numbers to their shortest text,
// with the one conversion message every dialog and command shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace qinglan {

std::string_view trim(std::string_view text);

// "'abc' 不是有效的数值。"
std::string notARealMessage(std::string_view text);
// "'3.5' 不是有效的整数。"
std::string notAnIntegerMessage(std::string_view text);

// Numbers read the same under every locale: "3.5" is three and a half, "3,5"
// is not a number.

// Decimal text with optional sign, fraction and exponent; blanks around it are ignored.
Expected<double> parseReal(std::string_view text);
// Whole decimal number that fits in 32 bits; blanks around it are ignored.
Expected<int> parseInteger(std::string_view text);
// The number a table cell holding text reads as: 0 when blank, as parseReal
// otherwise; empty for a text that is not a number.
std::optional<double> cellNumber(std::string_view text);

// A real in its shortest general form (15 significant digits, no trailing zeros).
std::string formatGeneral(double value);
// A real with a fixed number of decimals, as the display formats "0.0", "0.00" show it.
std::string formatFixed(double value, int decimals);
// The same text appended to `out`, for listings of many numbers.
void appendFixed(std::string& out, double value, int decimals);

}  // namespace qinglan
