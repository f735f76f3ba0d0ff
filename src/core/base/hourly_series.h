// The 24 hourly values of the design day; the first value is hour 1.
#pragma once

#include <array>

namespace qinglan {

using HourlySeries = std::array<double, 24>;

}  // namespace qinglan
