// Sun angles seen from a wall, for the shadow of external shading boards.
#pragma once

#include "base/hourly_series.h"

namespace qinglan {

struct WallSunAngles {
    HourlySeries beta;   // solar altitude, radians; 0 at night
    HourlySeries gamma;  // solar azimuth relative to the wall, As − ψ, radians; 0 at night
};

// ψ the wall azimuth in degrees from south, positive towards east.
WallSunAngles SunAngles(double azimuth, double latitude, double longitude);

}  // namespace qinglan
