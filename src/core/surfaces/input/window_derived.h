// The two window fields the window panel derives at save when the window is
// not an entry of the project library: the U-value from the window type and
// the length of the opening joints from the size.
#pragma once

#include <optional>
#include <string_view>

namespace qinglan {

// W/(m²·°C) of the eight window types; empty for any other text.
std::optional<double> windowUValueOfType(std::string_view type);

// Joint length of one window of width × height, m.
inline double windowJointLength(double width, double height) { return (width + height) * 3; }

}  // namespace qinglan
