// The rooms of a run: the Load_Cal rows summed per room in the order of their
// first row, the ground loss of first-floor rooms, the total and the safety factor.
#pragma once

#include <vector>

#include "heating/heat_inputs.h"
#include "heating/load_cal_row.h"
#include "heating/room_heat_load.h"
#include "surfaces/surface_index.h"

namespace qinglan {

std::vector<RoomHeatLoad> aggregateRooms(const std::vector<LoadCalRow>& loads, const HeatInputs& in,
                                         const SurfaceIndex& index);

}  // namespace qinglan
