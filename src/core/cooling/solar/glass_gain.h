// Hourly heat gain of one m² of glazing on the design day.
#pragma once

#include "base/hourly_series.h"
#include "base/result.h"

namespace qinglan {

struct GlassGainSeries {
    HourlySeries conduction;  // conduction plus the inward part of the absorbed solar, W/m²
    HourlySeries solar;       // transmitted solar, W/m²
};

// Arguments as the glazing row and the system parameter record give them:
// L whole mm, layers 1 or 2, clearness and ground type 1..6, tOut the hourly
// outdoor temperature, K extinction per mm, n refractive index, tRoom the room
// temperature, alphaIn and alphaOut the surface coefficients, tilt and azimuth
// in degrees. Fails with a message for any other pane count and for a
// clearness or ground type outside 1..6.
Expected<GlassGainSeries> GlassGain(int L, int layers, int clearness, int groundType, const HourlySeries& tOut,
                                    double K, double n, double tRoom, double alphaIn, double alphaOut,
                                    double tilt, double azimuth, double latitude, double longitude);

}  // namespace qinglan
