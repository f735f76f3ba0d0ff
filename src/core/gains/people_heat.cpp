/*
 * Looks up the heat and moisture given off by one person in a fixed table: one entry for each of
 * five activities, nine columns for the whole degrees 20 to 28 °C. The temperature is rounded and
 * then clamped, so it picks a column directly and nothing is interpolated.
 */
#include "gains/people_heat.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

namespace qinglan {

namespace {

using Row = std::array<double, 9>;  // room temperature 20, 21, ..., 28 °C

struct Activity {
    Row sensible, latent, moisture;
};

constexpr std::array<Activity, 5> table{{
    {{79, 76, 72, 69, 64, 60, 57, 52, 48}, {30, 33, 36, 39, 44, 48, 51, 56, 60}, {38, 41, 45, 50, 56, 61, 68, 75, 82}},
    {{90, 85, 79, 74, 70, 65, 61, 57, 51}, {47, 51, 56, 60, 64, 69, 73, 77, 83},
     {69, 76, 83, 89, 96, 102, 109, 115, 123}},
    {{104, 97, 88, 83, 77, 72, 66, 61, 56}, {69, 74, 83, 88, 94, 99, 105, 110, 115},
     {134, 140, 150, 158, 167, 175, 184, 193, 203}},
    {{118, 112, 104, 97, 88, 83, 74, 67, 60}, {118, 123, 131, 138, 147, 152, 161, 168, 175},
     {175, 184, 196, 207, 219, 227, 240, 250, 260}},
    {{169, 163, 157, 151, 145, 140, 134, 128, 122}, {238, 244, 250, 256, 262, 267, 273, 279, 285},
     {356, 365, 373, 382, 391, 400, 408, 417, 425}},
}};

// Nearest whole number, a half going to the even neighbour.
double roundHalfEven(double x) {
    double whole = std::floor(x);
    double rest = x - whole;
    if (rest > 0.5) return whole + 1;
    if (rest < 0.5) return whole;
    // fmod is 0 for an even whole number, so 24.5 stays at 24 while 25.5 goes up to 26.
    return std::fmod(whole, 2) == 0 ? whole : whole + 1;
}

}  // namespace

Expected<PeopleHeatValues> PeopleHeat(int activity, double roomTemperature) {
    if (activity < 1 || activity > 5)
        return Expected<PeopleHeatValues>::failure(fmt::format("劳动强度{}不在1至5之间", activity));
    // Keeps the column index below within 0 to 8: 19.2 °C reads column 0, and 31 °C reads column
    // 8.
    const double degree = std::clamp(roundHalfEven(roomTemperature), 20.0, 28.0);
    const auto column = static_cast<size_t>(degree - 20);
    const Activity& a = table[activity - 1];
    return PeopleHeatValues{a.sensible[column], a.latent[column], a.moisture[column]};
}

}  // namespace qinglan
