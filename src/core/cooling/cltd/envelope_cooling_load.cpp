/*
 * Turns tabulated hourly temperatures of a wall or roof into 24 loads without multiplying by area:
 * shift for place, scale for colour and alphaW, subtract room temperature.
 */
#include "cooling/cltd/envelope_cooling_load.h"

namespace qinglan {

namespace {

constexpr double standardAlphaW = 18.6;

}  // namespace

// Falls 0.006 per unit above 18.6: 23.6 gives 1 − 5 × 0.006 = 0.97.
double kAlpha(double alphaW) { return 1 - (alphaW - standardAlphaW) * 0.006; }

double kRho(int colour, int orientation) {
    // Every code but 1 takes the lower factor.
    const bool medium = colour == 1;
    if (orientation == horizontalOrientation) return medium ? 0.94 : 0.88;
    return medium ? 0.97 : 0.94;
}

double placeCorrection(const PlaceCorrection* place, int typeClass, int orientation) {
    if (!place) return 0;
    const auto& group = typeClass <= 4 ? place->classes1to4 : place->classes5to6;
    // Tenths to degrees, −12 giving −1.2; at() throws for orientations outside 1 to 9.
    return group.at(static_cast<size_t>(orientation - 1)) / 10;
}

HourlySeries EnvelopeCoolingLoad(const CltdTables& tables, const PlaceCorrection* place, int colour, int typeClass,
                                 int orientation, double alphaW, double roomTemperature, double K) {
    const double delta = placeCorrection(place, typeClass, orientation);
    const HourlySeries& tc = tables.coolingLoadTemperatures(typeClass, orientation);
    const double ka = kAlpha(alphaW);
    const double kr = kRho(colour, orientation);
    HourlySeries q;
    // Not clamped: with positive K, hours whose corrected temperature is below the room's come out
    // negative.
    for (int h = 0; h < 24; ++h) q[h] = K * ((tc[h] + delta) * kr * ka - roomTemperature);
    return q;
}

}  // namespace qinglan
