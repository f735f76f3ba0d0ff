// Clear-sky irradiance of the design day on a surface of any tilt and azimuth.
#pragma once

#include "base/hourly_series.h"
#include "base/result.h"

namespace qinglan {

struct SurfaceIrradiance {
    HourlySeries theta;    // incidence angle, degrees (90 at night)
    HourlySeries direct;   // W/m²
    HourlySeries diffuse;  // sky + ground reflected, W/m²
};

// Clearness factor of `ClarityGrade` 1..6.
double clearnessFactor(int clearness);
// Ground reflectance of `GroundType` 1..6 at an incidence angle in degrees.
double groundReflectance(int groundType, double theta);

// clearness 1..6 (`ClarityGrade`), groundType 1..6 (`GroundType`); tilt Σ
// degrees (90 vertical, 0 horizontal); azimuth ψ degrees from south, positive
// towards east. Fails with a message when clearness or ground type lies outside 1..6.
Expected<SurfaceIrradiance> SolarOnSurface(int clearness, int groundType, double latitude, double longitude,
                                           double tilt, double azimuth);

}  // namespace qinglan
