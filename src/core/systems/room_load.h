// What the air side needs of a room's cooling results.
#pragma once

#include <cstdint>
#include <string>

#include "base/hourly_series.h"

namespace qinglan {

struct RoomLoad {
    int64_t RoomNo = 0;
    std::string name;
    double area = 0;       // m²
    double volume = 0;     // m³, area × room height
    double tRoom = 0;      // °C
    double phiRoom = 0;    // %
    HourlySeries total{};  // W, the room's hourly cooling load without fresh air
    double peak = 0;       // W, LoadMax
    int peakHour = 1;
    double moisture = 0;   // W, g/h, LoadW
    // W: the latent heat of the moisture of water surfaces and other loads,
    // which the hourly loads leave out: W_x·r/3600 with r = 2500 kJ/kg.
    double extraLatent = 0;
    double freshAir = 0;   // m³/h, the room's own fresh air

    // Q, W: the peak with that latent heat.
    double load() const { return peak + extraLatent; }
    double loadAt(int hour) const { return total[static_cast<size_t>(hour - 1)] + extraLatent; }
};

}  // namespace qinglan
