#include "sol_air.h"

#include <stdexcept>
#include <string>

#include "cooling/outdoor_temperature.h"
#include "cooling/solar/solar_on_surface.h"
#include "surfaces/directions.h"

namespace qinglan::cltd {

HourlySeries solAirTemperatures(const Site& site, int orientation) {
    const bool roof = orientation == orientationCount;
    const double tilt = roof ? 0 : 90;
    const double azimuth = roof ? 0 : azimuthOf(*directionOfCode(orientation));
    auto sun = SolarOnSurface(clearnessGrade, groundType, site.latitude, site.longitude, tilt, azimuth);
    if (!sun) throw std::runtime_error(sun.error());

    const HourlySeries air = outdoorTemperatures(site.Txk, site.Txd);
    HourlySeries t;
    for (int h = 0; h < 24; ++h)
        t[h] = air[h] + absorptance * (sun->direct[h] + sun->diffuse[h]) / outerCoefficient -
               (roof ? skyLongWaveDrop : 0);
    return t;
}

}  // namespace qinglan::cltd
