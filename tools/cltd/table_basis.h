// The two bases of the sol-air series. The Beijing tables stand in for the
// printed tables of the design practice and are made on those tables' basis
// as far as it is known; the place corrections compare each place with
// Beijing, both on the design days of the climate data. Both share the
// design day's hourly shape of the air and the same solar scaling.
#pragma once

#include <array>

#include "sites.h"
#include "sol_air.h"

namespace qinglan::cltd {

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

// The Beijing design day's air moved to the printed tables' daily mean:
// t_w(h) = 28.75 + (Txk − Txd)·β(h)/0.52.
HourlySeries printedTablesAir(const Site& reference);

// One factor on the whole absorbed-solar term ρ·s·I/α_w, fitted by least
// squares so that the daily means of the reference place's sol-air series on
// the printed walls' orientations come closest to the printed daily means
// (the daily mean of a cooling-load temperature is that of its sol-air
// series). No published value gives it: it is a calibration to the printed
// table, an effective ρ/α_w.
double solarCalibration(const Site& reference, const HourlySeries& air, const IrradianceScales& scales);

SolarScaling solarScaling(const Site& reference);

// The Beijing tables: the printed tables' air.
SolAirBasis printedTablesBasis(const Site& reference, const SolarScaling& solar);
// A place, or Beijing as the place corrections compare it: its own design day
// from Txk and Txd.
SolAirBasis designDayBasis(const Site& site, const SolarScaling& solar);

double dailyMean(const HourlySeries& t);

}  // namespace qinglan::cltd
