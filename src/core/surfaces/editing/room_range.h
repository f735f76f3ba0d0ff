// The range group of the editing dialogs: all rooms, a range of room
// numbers or a range of floors, read from the typed boxes.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "base/reporter.h"

namespace qinglan {

enum class RangeMode { All, Rooms, Floors };

struct RangeTexts {
    RangeMode mode = RangeMode::All;
    std::string from, to;
};

// Room numbers first..last, both included; empty when first > last.
struct RoomRange {
    int64_t first = std::numeric_limits<int64_t>::min();
    int64_t last = std::numeric_limits<int64_t>::max();

    bool contains(int64_t roomNo) const { return first <= roomNo && roomNo <= last; }
    bool empty() const { return first > last; }
};

// Floor F holds the rooms F×1000 to F×1000+999.
RoomRange floorsRange(int64_t firstFloor, int64_t lastFloor);

// The two boxes "从" and "到" as whole numbers; a box that is not one stops with its message.
std::optional<RoomRange> readFromTo(const std::string& from, const std::string& to, Reporter& report);

// An empty box of the chosen range ("请输入房间范围！", "请输入楼层范围！"),
// then a box that is not a whole number, stops with its message.
std::optional<RoomRange> readRange(const RangeTexts& typed, Reporter& report);

}  // namespace qinglan
