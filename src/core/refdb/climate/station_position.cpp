/*
 * Finds the station nearest to a point by scanning the whole wea table. Each row's Bw and Dj are
 * converted from degrees-minutes and passed to greatCircleKm, and the smallest distance so far is
 * kept. The caller's own point must already be in decimal degrees, as it is not converted.
 */
#include "refdb/climate/station_position.h"

#include <cmath>
#include <numbers>

#include "store/schema.h"
#include "store/table.h"

namespace qinglan {

double decimalDegrees(double degreesMinutes) {
    // For 39.48 the whole part is 39 and 0.48 / 0.6 = 0.8, giving 39.8. Truncating towards zero
    // makes -39.48 come out as -39.8; rounding down would not.
    const double whole = std::trunc(degreesMinutes);
    return whole + (degreesMinutes - whole) / 0.6;
}

double greatCircleKm(double latitude1, double longitude1, double latitude2, double longitude2) {
    constexpr double earthRadiusKm = 6371.0;
    constexpr double radian = std::numbers::pi / 180;
    const double dLat = (latitude2 - latitude1) * radian, dLon = (longitude2 - longitude1) * radian;
    // Haversine form: well conditioned for the short distances that matter here.
    const double h = std::pow(std::sin(dLat / 2), 2) +
                     std::cos(latitude1 * radian) * std::cos(latitude2 * radian) * std::pow(std::sin(dLon / 2), 2);
    // Rounding can lift the root just above 1 for opposite points, where asin would return NaN.
    return 2 * earthRadiusKm * std::asin(std::min(1.0, std::sqrt(h)));
}

std::optional<NearestStation> nearestStation(const std::filesystem::path& climateFile, double latitude,
                                             double longitude) {
    std::optional<NearestStation> nearest;
    for (const auto& row : Table(climateFile, schemas::wea()).rows()) {
        // Zero in both columns counts as no position; zero in just one of them is accepted.
        if (row.isEmpty("Bw") || row.isEmpty("Dj") || (row.real("Bw") == 0 && row.real("Dj") == 0)) continue;
        const double d =
            greatCircleKm(latitude, longitude, decimalDegrees(row.real("Bw")), decimalDegrees(row.real("Dj")));
        if (!nearest || d < nearest->distanceKm) nearest = NearestStation{row.text("Province"), row.text("City"), d};
    }
    return nearest;
}

}  // namespace qinglan
