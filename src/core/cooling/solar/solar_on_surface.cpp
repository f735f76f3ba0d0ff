/*
 * Works out the hourly direct and diffuse irradiance on a tilted surface from the sun's position
 * on the design day. Beam strength falls with the path through the atmosphere and is scaled by the
 * clearness level; the surface's tilt then divides its view between sky and ground. Levels and
 * ground types are validated before the tables are indexed.
 */
#include "cooling/solar/solar_on_surface.h"

#include <array>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "cooling/solar/solar_position.h"

namespace qinglan {

namespace {

// Clear-sky model of July: apparent extraterrestrial irradiance (kW/m²),
// atmospheric extinction, diffuse factor.
constexpr double skyA = 1.085;
constexpr double skyB = 0.207;
constexpr double skyC = 0.136;

constexpr std::array<double, 6> clearness{1.2, 1.14, 1.08, 1.0, 0.95, 0.88};

// Columns 20°, 30°, ..., 70°.
constexpr std::array<std::array<double, 6>, 6> reflectance{{
    {0.31, 0.31, 0.32, 0.32, 0.33, 0.34},
    {0.22, 0.22, 0.22, 0.23, 0.23, 0.25},
    {0.21, 0.22, 0.23, 0.25, 0.28, 0.32},
    {0.20, 0.20, 0.20, 0.20, 0.20, 0.20},
    {0.14, 0.14, 0.14, 0.14, 0.14, 0.14},
    {0.09, 0.09, 0.10, 0.10, 0.11, 0.12},
}};

constexpr double radian = std::numbers::pi / 180;

}  // namespace

// Level 4 is the neutral factor 1.0. A level outside the table throws, so callers check it first.
double clearnessFactor(int level) { return clearness.at(level - 1); }

double groundReflectance(int groundType, double theta) {
    const auto& R = reflectance.at(groundType - 1);
    if (theta < 20) return R[0];
    // From 70° on the last column: interpolating at exactly 70° would need a column past the table.
    if (theta >= 70) return R[5];
    // Picks the column just above the angle. For 34° i is 2, and ground type 1 gives 0.31 + 0.01 ×
    // 4 / 10 = 0.314.
    int i = static_cast<int>(theta / 10) - 1;
    return R[i - 1] + (R[i] - R[i - 1]) * (theta - 10 * (i + 1)) / 10;
}

Expected<SurfaceIrradiance> SolarOnSurface(int level, int groundType, double latitude, double longitude,
                                           double tilt, double azimuth) {
    if (level < 1 || level > 6)
        return Expected<SurfaceIrradiance>::failure(fmt::format("大气透明度等级{}不在1至6级之间", level));
    if (groundType < 1 || groundType > 6)
        return Expected<SurfaceIrradiance>::failure(fmt::format("地面类型{}不在1至6之间", groundType));

    const SolarPosition sun = DesignDaySun(latitude, longitude);
    const double sigma = tilt * radian;
    const double psi = azimuth * radian;
    SurfaceIrradiance out;
    for (int h = 0; h < 24; ++h) {
        const SunHour& hour = sun.hours[h];
        // Night hours skip the beam formula, which divides by the sine of the sun's height.
        if (hour.night) {
            out.theta[h] = 90;
            out.direct[h] = 0;
            out.diffuse[h] = 0;
            continue;
        }
        double gamma = hour.As - psi;
        double theta = std::acos(std::sin(hour.beta) * std::cos(sigma) +
                                 std::cos(hour.beta) * std::cos(gamma) * std::sin(sigma)) / radian;
        // In kW/m², hence the factor 1000 below. A sun 30° high at level 4 gives 1.085 ×
        // exp(-0.414) = 0.717.
        double IDN = skyA * std::exp(-skyB / std::sin(hour.beta)) * clearnessFactor(level);
        // Beyond 90° the sun is behind the surface, and the cosine would turn the direct part
        // negative.
        double direct = theta > 90 ? 0 : 1000 * IDN * std::cos(theta * radian);
        // A horizontal surface sees the whole sky and no ground, a vertical one half of each.
        double sky = 1000 * skyC * IDN * (1 + std::cos(sigma)) / 2;
        double ground = 1000 * groundReflectance(groundType, theta) * IDN * (std::sin(hour.beta) + skyC) *
                        (1 - std::cos(sigma)) / 2;
        out.theta[h] = theta;
        out.direct[h] = direct;
        out.diffuse[h] = sky + ground;
    }
    return out;
}

}  // namespace qinglan
