#include "surfaces/editing/room_range.h"

#include "store/numbers.h"

namespace qinglan {

RoomRange floorsRange(int64_t firstFloor, int64_t lastFloor) { return {firstFloor * 1000, lastFloor * 1000 + 999}; }

std::optional<RoomRange> readRange(const RangeTexts& typed, Reporter& report) {
    if (typed.mode == RangeMode::All) return RoomRange{};
    const bool floors = typed.mode == RangeMode::Floors;
    if (trim(typed.from).empty() || trim(typed.to).empty()) {
        report.error(floors ? "请输入楼层范围！" : "请输入房间范围！");
        return std::nullopt;
    }
    auto from = parseInteger(typed.from);
    auto to = parseInteger(typed.to);
    if (!from || !to) {
        report.error(!from ? from.error() : to.error());
        return std::nullopt;
    }
    if (floors) return floorsRange(*from, *to);
    return RoomRange{*from, *to};
}

}  // namespace qinglan
