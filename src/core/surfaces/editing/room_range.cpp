/*
 * Turns typed range boxes into a RoomRange, with floors widened to the rooms they hold: floors 2
 * to 3 become 2000 to 3999.
 */
#include "surfaces/editing/room_range.h"

#include "base/numbers.h"
#include "base/room_numbers.h"

namespace qinglan {

RoomRange floorsRange(int64_t firstFloor, int64_t lastFloor) {
    return {firstRoomOnFloor(firstFloor), lastRoomOnFloor(lastFloor)};
}

std::optional<RoomRange> readFromTo(const std::string& from, const std::string& to, Reporter& report) {
    auto first = parseInteger(from);
    auto last = parseInteger(to);
    if (!first || !last) {
        report.error(!first ? first.error() : last.error());
        return std::nullopt;
    }
    // A reversed range is not an error here; it is passed on and contains no room.
    return RoomRange{*first, *last};
}

std::optional<RoomRange> readRange(const RangeTexts& typed, Reporter& report) {
    // The default range spans all of int64_t, so contains accepts every room, and the boxes are
    // not read.
    if (typed.mode == RangeMode::All) return RoomRange{};
    const bool floors = typed.mode == RangeMode::Floors;
    if (trim(typed.from).empty() || trim(typed.to).empty()) {
        report.error(floors ? "请输入楼层范围！" : "请输入房间范围！");
        return std::nullopt;
    }
    auto range = readFromTo(typed.from, typed.to, report);
    if (!range) return std::nullopt;
    return floors ? floorsRange(range->first, range->last) : *range;
}

}  // namespace qinglan
