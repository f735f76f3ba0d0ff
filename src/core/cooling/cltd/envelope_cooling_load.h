// Hourly cooling load per m² of an external wall or roof by the cooling-load
// temperature method.
#pragma once

#include "base/hourly_series.h"
#include "cooling/cltd/cltd_tables.h"

namespace qinglan {

// kα: correction for an outer surface coefficient other than 18.6 W/(m²·°C).
double kAlpha(double alphaW);
// kρ: colour 1 "中色", any other value "浅色"; orientation 9 is a roof.
double kRho(int colour, int orientation);
// Δ in °C for a type class 1..6 and orientation 1..9; 0 without a record.
double placeCorrection(const PlaceCorrection* place, int typeClass, int orientation);

// place: the correction record of the project's city or the place chosen
// for it (PlaceChoice::lookup), null when none; colour: `WallColour` or
// `RoofColour`; typeClass 1..6 ("Ⅰ".."Ⅵ"); orientation 1..8 for a wall, 9 for
// a roof; alphaW `AlphaOut`; K of the surface. W/m², negative when the
// corrected cooling-load temperature is below the room temperature.
HourlySeries EnvelopeCoolingLoad(const CltdTables& tables, const PlaceCorrection* place, int colour, int typeClass,
                                 int orientation, double alphaW, double roomTemperature, double K);

}  // namespace qinglan
