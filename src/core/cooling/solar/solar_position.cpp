/*
 * Computes the sun's declination, day length and hourly position on the design day for a latitude
 * and longitude. The values for the whole day come first, because the solar time, night flag and
 * angles of each hour are derived from them.
 */
#include "cooling/solar/solar_position.h"

#include <algorithm>
#include <cmath>

namespace qinglan {

SolarPosition DesignDaySun(double latitude, double longitude, double pi) {
    const double radian = pi / 180;
    const double phi = latitude * radian;
    SolarPosition sun;

    double x = 2 * pi * designDayNumber / 366;
    sun.delta = 0.006322 - 0.405748 * std::cos(x + 0.153231) - 0.005880 * std::cos(2 * x - 0.207099) -
                0.003223 * std::cos(3 * x + 0.620129);
    sun.E = -0.000279 + 0.122772 * std::cos(x + 1.498311) - 0.165458 * std::cos(2 * x - 1.261546) -
            0.005354 * std::cos(3 * x - 1.15716);

    // Beyond the polar circles the sun never sets (or never rises) in July.
    double cosH0 = -std::sin(phi) * std::sin(sun.delta) / (std::cos(phi) * std::cos(sun.delta));
    // Half the day in hours, at 15 degrees to the hour: a cosH0 of 0 gives 90 degrees, so 6 hours,
    // sunrise at 6 and sunset at 18.
    sun.H0 = std::acos(std::clamp(cosH0, -1.0, 1.0)) / radian / 15;
    sun.sunrise = 12 - sun.H0;
    sun.sunset = 12 + sun.H0;

    for (int h = 1; h <= 24; ++h) {
        SunHour& hour = sun.hours[h - 1];
        // The hour h is clock time of the 120 degree meridian; at longitude 105 solar time is one
        // hour behind it, before sun.E is added.
        hour.solarTime = h + (longitude - 120) / 15 + sun.E;
        hour.night = hour.solarTime < sun.sunrise || hour.solarTime > sun.sunset;
        hour.omega = (12 - hour.solarTime) * 15 * radian;
        hour.beta = std::asin(std::sin(phi) * std::sin(sun.delta) +
                              std::cos(phi) * std::cos(sun.delta) * std::cos(hour.omega));
        double cosAs = (std::sin(hour.beta) * std::sin(phi) - std::sin(sun.delta)) /
                       (std::cos(hour.beta) * std::cos(phi));
        if (std::fabs(cosAs) > 1) cosAs = 1;
        hour.As = std::acos(cosAs);
        // acos gives no sign, so the afternoon, where omega is negative, gets a negative azimuth.
        if (hour.omega < 0 && hour.As > 0) hour.As = -hour.As;
    }
    return sun;
}

}  // namespace qinglan
