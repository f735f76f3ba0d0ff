// Turning every external wall and window of the building by whole 45° steps.
#pragma once

#include <filesystem>

#include "base/reporter.h"

namespace qinglan {

struct RotationOutcome {
    int steps = 0;       // 0 to 7, clockwise
    size_t turned = 0;   // walls and windows given their new direction
    size_t unknown = 0;  // walls and windows left alone: their direction is none of the eight
};

// `steps` clockwise, taken modulo 8 (a negative number turns the other way).
// Rows whose direction is none of the eight names are named in one warning.
// One transaction.
RotationOutcome rotateBuilding(const std::filesystem::path& facec, int steps, Reporter& report);

}  // namespace qinglan
