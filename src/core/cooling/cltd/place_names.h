// The 40 places that have a cooling-load temperature correction, in the order
// the place picker lists them.
#pragma once

#include <string>
#include <vector>

namespace qinglan {

const std::vector<std::string>& placeNames();

// The place the picker proposes.
inline constexpr const char* defaultPlace = "北京";

}  // namespace qinglan
