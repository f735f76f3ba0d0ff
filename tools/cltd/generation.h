// Everything the generator computes from the climate data, in the order it
// is computed: the basis of the Beijing tables, the class Ⅱ fit, the tables
// and the place corrections.
#pragma once

#include <vector>

#include "class_two_fit.h"
#include "refdb/exchange/csv_file.h"
#include "sites.h"
#include "tables.h"
#include "type_constructions.h"

namespace qinglan::cltd {

struct GeneratedTables {
    Site reference;
    SolarScaling solar;
    SolAirBasis printedBasis;        // of the Beijing tables
    FirstHarmonic printedClassTwo;   // what the printed class Ⅱ wall implies
    Representatives representatives;
    SiteTables tables;               // Beijing, on the printed basis
    std::vector<Site> sites;
    std::vector<Correction> corrections;  // one per site, in the sites' order
};

// Throws std::runtime_error for climate data that lack a place.
GeneratedTables generateTables(const refdata::CsvFile& climate);

}  // namespace qinglan::cltd
