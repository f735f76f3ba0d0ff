/*
 * Turns typed text into values fit to save. A check that refuses its text reports one message and
 * returns an empty optional or false, so the caller only has to stop. The save check for room
 * numbers builds on the plain conversion, and the two text helpers at the end refuse nothing.
 */
#include "surfaces/input/input_checks.h"

#include <fmt/format.h>

#include "base/control_characters.h"
#include "base/gb2312.h"
#include "base/numbers.h"
#include "base/room_numbers.h"
#include "params/floor_table.h"

namespace qinglan {

std::optional<int64_t> roomNumberOf(std::string_view typed, Reporter& report) {
    auto number = parseInteger(typed);
    if (!number) {
        report.error(number.error());
        return std::nullopt;
    }
    return *number;
}

std::optional<int64_t> roomNumberToSave(std::string_view typed, Reporter& report) {
    auto roomNo = roomNumberOf(typed, report);
    if (!roomNo) return std::nullopt;
    // Runs before the floor test, so 999 or a negative number gets the too-small message.
    if (*roomNo < 1000) {
        report.error(roomNumberTooSmallMessage);
        return std::nullopt;
    }
    if (floorOf(*roomNo) > maxFloors) {
        report.error(roomFloorOutOfRangeMessage(*roomNo));
        return std::nullopt;
    }
    return roomNo;
}

std::optional<double> positiveNumber(std::string_view typed, std::string_view message, Reporter& report) {
    // Blank text gets the caller's message, as 0 and -2 do below; unparsable text gets the
    // conversion's own.
    if (trim(typed).empty()) {
        report.error(message);
        return std::nullopt;
    }
    auto value = parseReal(typed);
    if (!value) {
        report.error(value.error());
        return std::nullopt;
    }
    if (*value <= 0) {
        report.error(message);
        return std::nullopt;
    }
    return *value;
}

std::optional<Value> optionalNumber(std::string_view typed, Reporter& report) {
    // An optional holding an empty Value means left blank; nullopt means refused.
    if (trim(typed).empty()) return Value{};
    auto value = parseReal(typed);
    if (!value) {
        report.error(value.error());
        return std::nullopt;
    }
    return Value{*value};
}

bool encodable(std::string_view typed, std::string_view label, Reporter& report) {
    if (holdsControlCharacter(typed)) {
        report.error(controlCharacterMessage(labelName(label)));
        return false;
    }
    if (toGb2312(typed)) return true;
    report.error(fmt::format("{}中有不能用GB2312编码保存的字符，请改写！", labelName(label)));
    return false;
}

std::string labelName(std::string_view label) {
    // The size test keeps the subtraction from wrapping on labels shorter than the colon; at most
    // one colon is removed.
    for (std::string_view colon : {":", "："})
        if (label.size() >= colon.size() && label.substr(label.size() - colon.size()) == colon)
            return std::string(label.substr(0, label.size() - colon.size()));
    return std::string(label);
}

// Leading blanks stay: " a \t" becomes " a".
std::string storedText(std::string_view typed) {
    while (!typed.empty() && (typed.back() == ' ' || typed.back() == '\t')) typed.remove_suffix(1);
    return std::string(typed);
}

}  // namespace qinglan
