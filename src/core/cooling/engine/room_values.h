// What the surface rows of a room take from its room row in the cooling run.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "surfaces/surface_rows.h"

namespace qinglan {

struct RoomValues {
    std::string name;             // as the result records hold it
    double area = 0;              // m²
    double temperature = 0;       // t_r, °C
    double humidity = 0;          // φ_r, %
    double freshAirStandard = 0;  // m³ per person and hour
};

// The values of each room's first room row, by room number, the rows added in table order.
using RoomValuesByNumber = std::unordered_map<int64_t, RoomValues>;
void addRoomValues(RoomValuesByNumber& rooms, const SurfaceRow& row);

}  // namespace qinglan
