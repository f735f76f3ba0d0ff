// The eight direction names a surface row may face.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace qinglan {

struct Direction {
    std::string_view name;
    int code;         // 1 南 .. 8 东南, the orientation of the wall tables
    int compassStep;  // 0 北, 1 东北 .. 7 西北: eighths of a turn clockwise from north
};

// In the order of the direction lists of the dialogs.
inline constexpr std::array<Direction, 8> directions{{
    {"东", 7, 2},
    {"东南", 8, 3},
    {"南", 1, 4},
    {"西南", 2, 5},
    {"西", 3, 6},
    {"西北", 4, 7},
    {"北", 5, 0},
    {"东北", 6, 1},
}};

// The direction of a name; none for a text outside the eight names.
std::optional<Direction> directionNamed(std::string_view name);

bool isDirectionName(std::string_view name);

// The direction of a compass step, taken modulo 8.
Direction directionAtStep(int compassStep);

// The direction of an orientation code 1 .. 8; none outside.
std::optional<Direction> directionOfCode(int code);

// ψ, degrees from south, positive towards east.
double azimuthOf(const Direction& direction);

}  // namespace qinglan
