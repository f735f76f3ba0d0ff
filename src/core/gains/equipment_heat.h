// Heat given off by the equipment of a room.
#pragma once

#include <optional>
#include <string_view>

#include "params/system_record.h"

namespace qinglan {

// Heat q_e (W) of equipment of installed power P by the placement mode of the
// system record; empty for a mode other than 1 to 3 of equipment that is not
// "电热设备".
std::optional<double> equipmentHeat(std::string_view type, double P, const SystemRecord& sys);

}  // namespace qinglan
