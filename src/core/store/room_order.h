// Result grids list rooms by room number, whatever order the run wrote them
// in (the tables themselves keep the run's order).
#pragma once

#include <vector>

#include "store/table.h"

namespace qinglan {

// Ascending by `RoomNo`; rows of one room keep their order.
std::vector<Row> byRoomNumber(std::vector<Row> rows);

}  // namespace qinglan
