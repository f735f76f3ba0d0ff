/*
 * Adds the absorbed sun to the hourly outdoor air to get the temperature an outer surface
 * effectively faces. irradiance runs the solar model for the site's position and one orientation,
 * and throws if the model reports an error; solAirTemperatures scales that result.
 */
#include "sol_air.h"

#include <stdexcept>
#include <string>

#include "cooling/solar/solar_on_surface.h"
#include "surfaces/directions.h"

namespace qinglan::cltd {

HourlySeries irradiance(const Site& site, int orientation) {
    const bool roof = orientation == orientationCount;
    const double tilt = roof ? 0 : 90;
    const double azimuth = roof ? 0 : azimuthOf(*directionOfCode(orientation));
    auto sun = SolarOnSurface(clearnessGrade, groundType, site.latitude, site.longitude, tilt, azimuth);
    if (!sun) throw std::runtime_error(sun.error());
    HourlySeries total;
    for (int h = 0; h < 24; ++h) total[h] = sun->direct[h] + sun->diffuse[h];
    return total;
}

HourlySeries solAirTemperatures(const Site& site, const SolAirBasis& basis, int orientation) {
    const bool roof = orientation == orientationCount;
    const HourlySeries I = irradiance(site, orientation);
    // With a scale of 1, 500 W/m² adds 0.90 · 500 / 18.6 = 24.2 °C on a wall, and 20.7 °C on the
    // roof after the drop.
    const double scale = basis.solar.calibration * basis.solar.orientation.at(orientation - 1);
    HourlySeries t;
    for (int h = 0; h < 24; ++h)
        t[h] = basis.air[h] + absorptance * scale * I[h] / outerCoefficient - (roof ? skyLongWaveDrop : 0);
    return t;
}

}  // namespace qinglan::cltd
