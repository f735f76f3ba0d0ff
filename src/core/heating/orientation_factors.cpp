/*
 * Looks up a city's eight orientation coefficients and answers for them by direction name. The
 * lookup fills the array in the order of the field list, and of() indexes it by compass step, so
 * the two orders must agree.
 */
#include "heating/orientation_factors.h"

#include <fmt/format.h>

#include "store/schema.h"
#include "store/table.h"
#include "surfaces/directions.h"

namespace qinglan {

namespace {

// The fields of n_wind by compass step, north first.
constexpr std::array<const char*, 8> fields = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

}  // namespace

std::optional<double> OrientationFactors::of(std::string_view direction) const {
    auto d = directionNamed(direction);
    if (!d) return std::nullopt;
    return n[static_cast<size_t>(d->compassStep)];
}

// Exact comparison works because 1.0 has an exact floating-point form; one differing value is
// enough to make the row count as real data.
bool OrientationFactors::allOne() const {
    for (double value : n)
        if (value != 1.0) return false;
    return true;
}

std::optional<OrientationFactors> findOrientationFactors(const std::filesystem::path& nWindTable,
                                                         std::string_view city) {
    Table table(nWindTable, schemas::n_wind());
    for (const auto& row : table.rows()) {
        if (row.text("City") != city) continue;
        OrientationFactors factors;
        for (size_t i = 0; i < fields.size(); ++i) factors.n[i] = row.real(fields[i]);
        return factors;
    }
    // A city without a row gives an empty result, not a set of ones.
    return std::nullopt;
}

std::string defaultOrientationFactorsWarning(std::string_view city) {
    return fmt::format(
        "{}的渗透冷空气量朝向修正系数n在八个朝向均为1.0，这是随程序提供的缺省值，不是规范表中的数值："
        "冷风渗透负荷按不折减计算，结果偏大。",
        city);
}

}  // namespace qinglan
