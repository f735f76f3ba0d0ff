// The checks every save of the input dialog makes on what the user typed,
// each reporting its own message and giving the value it let through.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/reporter.h"
#include "store/table.h"

namespace qinglan {

inline constexpr const char* roomNumberTooSmallMessage = "房间编号不能小于1000！";

// A whole number; the conversion message otherwise.
std::optional<int64_t> roomNumberOf(std::string_view typed, Reporter& report);
// The room number a save writes: at least 1000 and on a floor of 1 to 100.
std::optional<int64_t> roomNumberToSave(std::string_view typed, Reporter& report);

// Non-empty, a number and greater than 0; `message` for empty and non-positive text.
std::optional<double> positiveNumber(std::string_view typed, std::string_view message, Reporter& report);
// Empty stays empty; other text must be a number.
std::optional<Value> optionalNumber(std::string_view typed, Reporter& report);

// Text the result files and reports can store whole: no control character,
// GB2312 only. The message names the box.
bool encodable(std::string_view typed, std::string_view label, Reporter& report);

// A label without its colon, for messages: "朝向:" -> "朝向".
std::string labelName(std::string_view label);

// Text as stored: without trailing blanks.
std::string storedText(std::string_view typed);

}  // namespace qinglan
