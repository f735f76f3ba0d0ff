// The two bases of the sol-air series. The Beijing tables stand in for the
// printed tables of the design practice and are made on those tables' own
// basis; the place corrections compare each place with Beijing, both on the
// design days of the climate data.
#pragma once

#include <array>

#include "sites.h"
#include "sol_air.h"

namespace qinglan::cltd {

// Outdoor air of the printed Beijing tables, °C, hours 1..24: the printed
// window conduction cooling-load temperatures, which follow the air of their
// design day because glass stores no heat. Daily mean 28.75 °C.
inline constexpr HourlySeries printedAirTemperatures{
    27.2, 26.7, 26.2, 25.8, 25.5, 25.3, 25.4, 26.0, 26.9, 27.9, 29.0, 29.9,
    30.8, 31.5, 31.9, 32.2, 32.2, 32.0, 31.6, 30.8, 29.9, 29.1, 28.4, 27.8};

struct TextbookIrradiance {
    int orientation;  // index 1..9
    double mean;      // daily-mean total irradiance in July at 40° N, W/m²
};

// The orientations the textbook gives: south, west, north, east, horizontal.
inline constexpr std::array<TextbookIrradiance, 5> textbookIrradiance{
    {{1, 130}, {3, 186}, {5, 79}, {7, 186}, {9, 333}}};

// Factors that bring the model's daily-mean irradiance at the reference place
// to the textbook's; a diagonal orientation, for which the textbook gives
// none, takes the mean of the factors of its two neighbours.
IrradianceScales irradianceScales(const Site& reference);

// The Beijing tables: the printed tables' outdoor air.
SolAirBasis printedTablesBasis(const IrradianceScales& scales);
// A place, or Beijing as the place corrections compare it: its own design day
// from Txk and Txd.
SolAirBasis designDayBasis(const Site& site, const IrradianceScales& scales);

double dailyMean(const HourlySeries& t);

}  // namespace qinglan::cltd
