// Where the stations of the climate table lie, and which one is nearest to a
// place given by latitude and longitude.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qinglan {

// Degrees-minutes form (39.48 = 39°48′) to decimal degrees.
double decimalDegrees(double degreesMinutes);

// Great-circle distance on a sphere of the Earth's mean radius 6371.0 km, km.
double greatCircleKm(double latitude1, double longitude1, double latitude2, double longitude2);

struct NearestStation {
    std::string province, city;
    double distanceKm = 0;
};

// The station of the climate table nearest to the point (decimal degrees,
// north and east positive); rows without a position are passed over, the
// first of equally near rows wins. None when no row has a position. Throws StoreError.
std::optional<NearestStation> nearestStation(const std::filesystem::path& climateFile, double latitude,
                                             double longitude);

}  // namespace qinglan
