// Hourly sol-air temperature of the design day on a dark outer surface.
#pragma once

#include "base/hourly_series.h"
#include "sites.h"

namespace qinglan::cltd {

inline constexpr int orientationCount = 9;  // 8 wall orientations, then the roof

// The fixed parameters of the surface and the sky, named for the documentation.
inline constexpr int clearnessGrade = 4;
inline constexpr int groundType = 3;
inline constexpr double absorptance = 0.90;
inline constexpr double outerCoefficient = 18.6;  // W/(m²·°C)
inline constexpr double skyLongWaveDrop = 3.5;     // °C, horizontal surfaces only

// Factor on the solar model's irradiance, orientation index 1..9 at index 0..8.
using IrradianceScales = std::array<double, orientationCount>;

// The factors on the model's sun: one per orientation on the irradiance, and
// one calibration on the whole absorbed-solar term.
struct SolarScaling {
    IrradianceScales orientation{};
    double calibration = 1;
};

// What a sol-air series takes besides the place's sun: the hourly outdoor air
// and the factors on the model's irradiance.
struct SolAirBasis {
    HourlySeries air;
    SolarScaling solar;
};

// Total (direct and diffuse) irradiance of the design-day solar model, W/m²,
// on orientation 1..9.
HourlySeries irradiance(const Site& site, int orientation);

// t_z(h) = t_w(h) + c·ρ·s·I(h)/α_w, less the long-wave drop on the roof, with
// t_w, the orientation's factor s and the calibration c of the basis;
// orientation 1..9.
HourlySeries solAirTemperatures(const Site& site, const SolAirBasis& basis, int orientation);

}  // namespace qinglan::cltd
