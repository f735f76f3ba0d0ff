#include "tables.h"

#include <algorithm>
#include <cmath>

#include "refdb/thermal/periodic_response.h"

namespace qinglan::cltd {

namespace {

double dailyMax(const HourlySeries& t) { return *std::max_element(t.begin(), t.end()); }

// Tenths of a degree, rounded half away from zero; a negative zero is stored as 0.
double tenths(double degrees) { return std::round(degrees * 10) + 0.0; }

}  // namespace

SiteTables siteTables(const Site& site, const SolAirBasis& basis, const Representatives& representatives) {
    SiteTables tables;
    for (int o = 1; o <= orientationCount; ++o) {
        const HourlySeries solAir = solAirTemperatures(site, basis, o);
        for (int c = 1; c <= typeClassCount; ++c)
            tables[c - 1][o - 1] = coolingLoadTemperatures(representatives[c - 1].construction, solAir);
    }
    return tables;
}

Correction placeCorrection(const SiteTables& place, const SiteTables& reference) {
    Correction c;
    for (int o = 0; o < orientationCount; ++o) {
        // The daily mean is the sol-air mean whatever the class; class 1 stands for 1-4.
        c.classes1to4[o] = tenths(dailyMean(place[0][o]) - dailyMean(reference[0][o]));
        c.classes5to6[o] = tenths(dailyMax(place[lightClass - 1][o]) - dailyMax(reference[lightClass - 1][o]));
    }
    return c;
}

double tenth(double value) { return tenths(value) / 10; }

}  // namespace qinglan::cltd
