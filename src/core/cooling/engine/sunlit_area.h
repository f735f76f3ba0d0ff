// The sunlit part of a window behind external shading boards: a horizontal
// board of projection l at distance f above the window, a vertical board of
// projection m at distance g beside it.
#pragma once

#include "base/hourly_series.h"
#include "cooling/solar/sun_angles.h"

namespace qinglan {

struct ShadingBoards {
    double l = 0, m = 0, f = 0, g = 0;
};

// Sunlit area of one window of width W and height H for each hour, from the
// sun angles seen from its wall.
HourlySeries sunlitArea(double W, double H, const ShadingBoards& boards, const WallSunAngles& sun);

}  // namespace qinglan
