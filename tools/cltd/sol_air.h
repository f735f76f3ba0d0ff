// Hourly sol-air temperature of the design day on a dark outer surface.
#pragma once

#include "sites.h"
#include "store/hourly_series.h"

namespace qinglan::cltd {

inline constexpr int orientationCount = 9;  // 8 wall orientations, then the roof

// The fixed parameters of the surface and the sky, named for the documentation.
inline constexpr int clearnessGrade = 4;
inline constexpr int groundType = 3;
inline constexpr double absorptance = 0.90;
inline constexpr double outerCoefficient = 18.6;  // W/(m²·°C)
inline constexpr double skyLongWaveDrop = 3.5;     // °C, horizontal surfaces only

// t_z(h) = t_w(h) + ρ·I(h)/α_w, less the long-wave drop on the roof;
// orientation 1..9.
HourlySeries solAirTemperatures(const Site& site, int orientation);

}  // namespace qinglan::cltd
