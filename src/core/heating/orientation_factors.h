// The orientation coefficients n of the infiltration air quantity, per city,
// from the shared table n_wind.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qinglan {

// n of the eight directions by compass step: "北", "东北", "东", "东南", "南",
// "西南", "西", "西北" (the fields N, NE, E, SE, S, SW, W, NW).
struct OrientationFactors {
    std::array<double, 8> n{};

    // n of a direction name; none for a text outside the eight names.
    std::optional<double> of(std::string_view direction) const;
    // The shipped stand-in row: 1.0 in every orientation.
    bool allOne() const;
};

// The first row whose City equals the city name exactly. Throws StoreError.
std::optional<OrientationFactors> findOrientationFactors(const std::filesystem::path& nWindTable,
                                                         std::string_view city);

// Said once per heat run when the city's row is the stand-in.
std::string defaultOrientationFactorsWarning(std::string_view city);

}  // namespace qinglan
