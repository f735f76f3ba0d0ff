// How a room number names its floor: floor × 1000 + the number on the floor,
// so floor F holds the rooms F×1000 to F×1000+999.
#pragma once

#include <cstdint>

namespace qinglan {

constexpr int64_t floorOf(int64_t roomNo) { return roomNo / 1000; }

constexpr int64_t firstRoomOnFloor(int64_t floor) { return floor * 1000; }

constexpr int64_t lastRoomOnFloor(int64_t floor) { return floor * 1000 + 999; }

}  // namespace qinglan
