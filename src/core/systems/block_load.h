// The load of the rooms one air-handling unit serves together: their hourly
// sum, its peak hour, and the sum of their own peaks beside it.
#pragma once

#include <vector>

#include "systems/room_load.h"

namespace qinglan {

struct BlockLoad {
    HourlySeries hourly{};  // W, Σ of the rooms' hourly loads
    int hour = 1;           // the peak hour of the sum, the earliest of equal maxima
    double value = 0;       // W, the sum at that hour
    double sumOfPeaks = 0;  // W, Σ LoadMax
    double ratio = 0;       // value / sumOfPeaks; 0 without peaks
};

BlockLoad blockLoad(const std::vector<const RoomLoad*>& rooms);

}  // namespace qinglan
