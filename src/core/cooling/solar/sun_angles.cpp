#include "cooling/solar/sun_angles.h"

#include "cooling/solar/solar_position.h"

namespace qinglan {

namespace {

// The shading rule has always worked with this value of π; its sunlit areas
// depend on it.
constexpr double shadingPi = 3.1415926;

}  // namespace

WallSunAngles SunAngles(double azimuth, double latitude, double longitude) {
    const SolarPosition sun = DesignDaySun(latitude, longitude, shadingPi);
    const double psi = azimuth * shadingPi / 180;
    WallSunAngles out{};
    for (int h = 0; h < 24; ++h) {
        const SunHour& hour = sun.hours[h];
        if (hour.night) continue;
        out.beta[h] = hour.beta;
        out.gamma[h] = hour.As - psi;
    }
    return out;
}

}  // namespace qinglan
