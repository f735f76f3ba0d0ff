// Where the sun stands on the design day, 21 July (day number 202), for each
// clock hour of the standard time of meridian 120° E.
#pragma once

#include <array>
#include <numbers>

namespace qinglan {

inline constexpr int designDayNumber = 202;

struct SunHour {
    bool night = true;
    double solarTime = 0;  // hours
    double omega = 0;      // hour angle, radians, positive before noon
    double beta = 0;       // solar altitude, radians
    double As = 0;         // solar azimuth, radians from south, positive towards east
};

struct SolarPosition {
    double delta = 0;    // declination, radians
    double E = 0;        // equation of time, hours
    double H0 = 0;       // half day length, hours
    double sunrise = 0;  // solar time, hours
    double sunset = 0;
    std::array<SunHour, 24> hours;  // hour 1 first
};

// Latitude and longitude in decimal degrees north and east. `pi` is the value
// of π used in every angle conversion (the shading routine uses 3.1415926).
// Beyond the polar circles the day length is taken as 0 or 24 hours.
SolarPosition DesignDaySun(double latitude, double longitude, double pi = std::numbers::pi);

}  // namespace qinglan
