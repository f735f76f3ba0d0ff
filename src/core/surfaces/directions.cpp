/*
 * Looks directions up in the one fixed list by name, compass step or code, and converts a step to
 * an azimuth.
 */
#include "surfaces/directions.h"

namespace qinglan {

std::optional<Direction> directionNamed(std::string_view name) {
    for (const auto& d : directions)
        if (d.name == name) return d;
    return std::nullopt;
}

bool isDirectionName(std::string_view name) { return directionNamed(name).has_value(); }

Direction directionAtStep(int compassStep) {
    // The remainder of a negative number is negative in C++, so -1 becomes 7 (西北).
    const int step = ((compassStep % 8) + 8) % 8;
    for (const auto& d : directions)
        if (d.compassStep == step) return d;
    return directions[0];
}

std::optional<Direction> directionOfCode(int code) {
    for (const auto& d : directions)
        if (d.code == code) return d;
    return std::nullopt;
}

// South (step 4) gives 0, east (2) 90, west (6) -90.
double azimuthOf(const Direction& direction) { return 180 - 45 * direction.compassStep; }

}  // namespace qinglan
