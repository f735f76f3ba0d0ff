// The cooling-load temperature tables of a place and the corrections of a
// place against the reference place.
#pragma once

#include <array>
#include <vector>

#include "base/hourly_series.h"
#include "refdb/thermal/type_class.h"
#include "sites.h"
#include "sol_air.h"
#include "table_basis.h"
#include "type_constructions.h"

namespace qinglan::cltd {

// tables[class − 1][orientation − 1], unrounded.
using SiteTables = std::array<std::array<HourlySeries, orientationCount>, typeClassCount>;

SiteTables siteTables(const Site& site, const SolAirBasis& basis, const Representatives& representatives);

// The class whose daily maxima set the correction of classes 5 and 6.
inline constexpr int lightClass = 5;

struct Correction {
    std::array<double, orientationCount> classes1to4{};  // tenths of a degree, whole
    std::array<double, orientationCount> classes5to6{};
};

// Classes 1-4: difference of the daily means (heavy walls load the room all
// day); classes 5-6: difference of the daily maxima of the light class.
Correction placeCorrection(const SiteTables& place, const SiteTables& reference);

// A table value as the file keeps it: the nearest tenth of a degree.
double tenth(double value);

}  // namespace qinglan::cltd
