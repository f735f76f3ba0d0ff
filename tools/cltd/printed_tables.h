// What the printed Beijing tables of the design practice give, as far as a
// secondary source copies them: one wall table of a heavy type on E, S, W and
// N, taken as class Ⅱ (its swing lies between our classes Ⅰ and Ⅲ), and the
// daily mean of the outdoor air they were made on.
//
// The source labels each table's 24 entries 0:00 to 23:00, and program hour h
// (1..24, clock time h:00 of the design day, hour 24 being midnight) reads the
// entry labelled h mod 24. The same source's east-window cooling-load
// coefficients with an inner shade confirm the labels: 0.04 at 5:00 and 0.47
// at 6:00, where our solar model has no direct sun on an east wall at 5:00 and
// 284 W/m² at 6:00.
#pragma once

#include <array>

#include "base/hourly_series.h"

namespace qinglan::cltd {

// The entry labelled 0:00 first.
using LabelledHours = std::array<double, 24>;

struct PrintedWall {
    int orientation;        // index 1..8
    LabelledHours byLabel;  // °C
};

inline constexpr std::array<PrintedWall, 4> printedClassTwoWalls{{
    {7, {38.5, 38.4, 38.2, 38.0, 37.6, 37.3, 36.9, 36.4, 36.0, 35.5, 35.2, 35.0,
         35.0, 35.2, 35.6, 36.1, 36.6, 37.1, 37.5, 37.9, 38.2, 38.4, 38.5, 38.6}},
    {1, {36.1, 36.2, 36.2, 36.1, 35.9, 35.6, 35.3, 35.0, 34.6, 34.2, 33.9, 33.5,
         33.2, 32.9, 32.8, 32.9, 33.1, 33.4, 33.9, 34.4, 34.9, 35.3, 35.7, 36.0}},
    {3, {38.5, 38.9, 39.1, 39.2, 39.1, 38.9, 38.6, 38.2, 37.8, 37.3, 36.8, 36.3,
         35.9, 35.5, 35.2, 34.9, 34.8, 34.8, 34.9, 35.3, 35.8, 36.5, 37.3, 38.0}},
    {5, {33.1, 33.2, 33.2, 33.2, 33.1, 33.0, 32.8, 32.6, 32.3, 32.1, 31.8, 31.6,
         31.4, 31.3, 31.2, 31.2, 31.3, 31.4, 31.6, 31.8, 32.1, 32.4, 32.6, 32.9}},
}};

// The printed entries in the order of the program's hours 1..24.
constexpr HourlySeries inProgramHours(const LabelledHours& byLabel) {
    HourlySeries t{};
    for (int h = 1; h <= 24; ++h) t[h - 1] = byLabel[h % 24];
    return t;
}

// Daily mean of the printed tables' outdoor air: that of their window
// conduction table, which follows the air because glass stores no heat.
inline constexpr double printedAirDailyMean = 28.75;

}  // namespace qinglan::cltd
