// The places for which cooling-load temperatures are computed: where they lie
// and their design-day air temperatures, from the climate reference data.
#pragma once

#include <string>
#include <vector>

#include "refdb/exchange/csv_file.h"

namespace qinglan::cltd {

struct Site {
    std::string name;        // the place picker's own text
    std::string station;     // the climate station whose Txk and Txd it takes
    double latitude = 0;     // decimal degrees north
    double longitude = 0;    // decimal degrees east
    double Txk = 0;          // summer air-conditioning dry bulb, °C
    double Txd = 0;          // summer daily mean, °C
    double distanceKm = 0;   // from its own position to that station; 0 when it is its own station
};

// Beijing, the place of the tables themselves.
Site referenceSite(const refdata::CsvFile& climate);
// The 40 places of the picker, in its order. Throws std::runtime_error when a
// place the climate data should hold is missing or incomplete.
std::vector<Site> correctionSites(const refdata::CsvFile& climate);

}  // namespace qinglan::cltd
